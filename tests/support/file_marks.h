#pragma once
// What a user may have set on a file, which writing new contents over it
// must keep: the hidden attribute on Windows, the permissions 0640
// elsewhere (a new file gets neither).
#include <string>

namespace fielddef::testing {

void setMark(const std::u16string& path);
[[nodiscard]] bool hasMark(const std::u16string& path);
// Takes the mark off again, so that the file can be removed.
void clearMark(const std::u16string& path);

} // namespace fielddef::testing
