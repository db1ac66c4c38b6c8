#pragma once
// A file's bytes, read back whole. Header-only so that the fuzz replay
// runner, which is no GoogleTest program and links no test support, reads
// its corpus the same way.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace fielddef::testing {

// None when the file cannot be opened: a test then tells a missing file from an empty one.
[[nodiscard]] inline std::optional<std::string> fileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace fielddef::testing
