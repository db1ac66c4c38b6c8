#pragma once
// Where the test program lies, as Windows names it. Windows only.
#include <string>

namespace fielddef::testing {

// The directory of the running program, without a final separator.
[[nodiscard]] std::u16string programDirectory();

} // namespace fielddef::testing
