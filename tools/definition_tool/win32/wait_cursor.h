#pragma once
// The wait cursor while the dialog does what can take a while (reading and
// judging a long file, waiting on a database): it handles no message
// meanwhile, so nothing puts the arrow back before the work is done.
#include <windows.h>

namespace fielddef::tool {

class WaitCursor {
public:
    WaitCursor() : before_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(before_); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR before_;
};

} // namespace fielddef::tool
