#pragma once
// File arguments as users give them: a directory for every file of the
// tool's kind under it, as linters take ".", and on every system a pattern
// of * and ? that no file is named after for the files it matches (a
// Windows program gets the pattern as typed; a POSIX shell hands one over
// as typed when nothing matched, or when it was quoted).
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::toolkit {

struct PathArguments {
    // In the order given; the files of a directory (depth first) or of a
    // pattern in the order of their names, each named from the argument on.
    std::vector<std::u16string> files;
    std::vector<std::u16string> unmatched; // directories and patterns that gave no file
};

// `extension` (".ttx") is what a directory's files end with, case ignored.
// Directories whose names begin with "." (.git) are not entered. "-" stays
// as it is.
[[nodiscard]] PathArguments expandPathArguments(const std::vector<std::u16string>& arguments,
                                                std::u16string_view extension);

// Whether `name` matches `pattern` of * (any run) and ? (any one).
[[nodiscard]] bool matchesPattern(std::u16string_view name, std::u16string_view pattern, bool ignoreCase);

} // namespace fielddef::toolkit
