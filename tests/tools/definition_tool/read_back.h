#pragma once
// A definition file as a logon would see it, read by the driver's reader.
#include <cstdint>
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

} // namespace fielddef::testing
