#pragma once
// fielddef-import run in the test's own process, as its main runs it, and
// the files it writes read back.
#include "run_import.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fielddef::testing {

struct ImportRun {
    int status;
    std::string out, errors;
};

inline ImportRun runImportWith(const std::vector<std::u16string>& arguments)
{
    std::ostringstream out, errors;
    const int status = tool::runImport(arguments, out, errors);
    return {status, out.str(), errors.str()};
}

inline std::optional<std::string> fileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace fielddef::testing
