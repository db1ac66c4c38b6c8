#pragma once
// A long Open or Import, or Import Options reading the file again, read on
// a thread of its own while the dialog waits for it: disabled for input,
// but painting and moving as usual. After a moment the wait cursor shows, a
// little later a window owned by the dialog with how far the read has come
// and Cancel, which Escape and a WM_CLOSE of the dialog press too (its close
// box is disabled with it): the read then stops at its next stretch and what
// it read is thrown away, the dialog left as it was.
#include "foundation/wstring.h"
#include "platform/read_progress.h"
#include "tool_texts.h"

#include <windows.h>

#include <functional>
#include <optional>

namespace fielddef::tool {

// How long a read runs, in milliseconds, before the wait cursor shows and
// before the window with its progress does: a short one flashes neither.
struct WaitThresholds {
    DWORD cursorAfter = 500;
    DWORD windowAfter = 2000;
};

// The thresholds every read waits for, and a call on the reading thread
// before it reads, which returns at once. The tests link their own in
// place of these (wait_thresholds.cpp), to see the window of a read at once
// and to hold a read until they have looked at it.
[[nodiscard]] WaitThresholds waitThresholds() noexcept;
void readingThreadStarts() noexcept;

class BackgroundRead {
public:
    explicit BackgroundRead(const ToolTexts& texts) noexcept : texts_(texts) {}
    BackgroundRead(const BackgroundRead&) = delete;
    BackgroundRead& operator=(const BackgroundRead&) = delete;

    // Runs `read` on a thread of its own and returns when it has ended:
    // true when it ran to its end, false when the user stopped it. `owner`
    // is disabled meanwhile and its input dropped, so nothing of the
    // dialog runs again until the read is over; the window of the read
    // names `path` and has `title` for its caption. An exception that
    // leaves `read` is thrown here, once the thread has ended.
    bool run(HWND owner, const WString& title, const WString& path,
             const std::function<void(platform::ReadProgress&)>& read);

    // Whether a read is under way: the dialog takes no command of its own meanwhile.
    [[nodiscard]] bool running() const noexcept { return progress_ != nullptr; }
    // The user asked for the read under way to end (nothing when none is).
    void stop() noexcept;

private:
    // The wait once the wait cursor is due; the WM_QUIT it took, if any.
    std::optional<WPARAM> waitShowingProgress(HWND owner, HANDLE thread, WaitThresholds thresholds,
                                              const WString& title, const WString& path);
    // The window of the read: what it reads, the bar, Cancel; null when it cannot be made.
    HWND readingWindow(HWND owner, const WString& title, const WString& path);

    const ToolTexts& texts_;
    platform::ReadProgress* progress_ = nullptr;
};

} // namespace fielddef::tool
