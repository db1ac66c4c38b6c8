#pragma once
// Generated field definition files: every line one field, the types mixed
// as a real report's file mixes them, the same content on every run.
#include <cstdint>
#include <filesystem>

namespace fielddef::bench {

// The file of `lines` fields in the benchmarks' scratch directory, written
// on the first request of each program run.
[[nodiscard]] const std::filesystem::path& definitionFile(int lines);

[[nodiscard]] std::uintmax_t fileSize(const std::filesystem::path& path);

} // namespace fielddef::bench
