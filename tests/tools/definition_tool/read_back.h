#pragma once
// A definition file as a logon would see it, read by the driver's reader,
// and as the bytes written.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fielddef::testing {

struct ReadField {
    std::u16string name;
    std::int32_t type;
    std::int32_t length;
    std::u16string sample;
    bool operator==(const ReadField&) const = default;
};

// The fields and samples of the file; the test fails when it cannot be read.
[[nodiscard]] std::vector<ReadField> readBack(const std::u16string& path);

// The file's bytes as they are; none for a file not there.
[[nodiscard]] std::string fileBytes(const std::filesystem::path& path);

} // namespace fielddef::testing
