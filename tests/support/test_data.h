#pragma once
// Where the test fixtures are, as a path the program under test can open
// (under Wine, the Unix tree is drive Z:).
#include <string>

namespace fielddef::testing {

[[nodiscard]] std::string testDataPath(const std::string& relative);
// A path of the build machine (such as a build directory) as the program
// under test names it.
[[nodiscard]] std::string programPath(std::string path);
[[nodiscard]] std::u16string testDataPathWide(const std::string& relative);
[[nodiscard]] std::u16string widen(const std::string& ascii);

} // namespace fielddef::testing
