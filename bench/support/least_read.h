#pragma once
// The floor of reading a definition file: the least work any reader can do
// and still keep what a session keeps. One pass with the C library (fgets,
// and strchr and strrchr for the TABs around the type), and of each line
// only the name and the sample, converted from the ANSI code page and kept
// as a WString each (a fresh block by the string's capacity rule), in two
// lists that grow as the lines come, as a reader of one pass must let them.
#include "foundation/wstring.h"

#include <filesystem>
#include <vector>

namespace fielddef::bench {

struct KeptStrings {
    std::vector<WString> names;
    std::vector<WString> samples;
};

// Appends the names and samples of the file's lines; false when it does
// not open. It reads only the generated files, whose every line is a field
// with its sample last.
[[nodiscard]] bool readLeastWork(const std::filesystem::path& path, KeptStrings& kept);

} // namespace fielddef::bench
