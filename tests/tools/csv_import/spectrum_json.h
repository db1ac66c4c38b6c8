#pragma once
// The expected records of the csv-spectrum suite: a JSON array of objects
// whose values are all strings, or one such object alone.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fielddef::testing {

using JsonRecord = std::vector<std::pair<std::u16string, std::u16string>>; // in the file's order

// Throws std::runtime_error, saying where, on anything else.
[[nodiscard]] std::vector<JsonRecord> readJsonRecords(std::string_view json);

} // namespace fielddef::testing
