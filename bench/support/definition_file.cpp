/*
 * Builds TAB-separated files of made-up fields, one file per requested line count, and remembers
 * their paths. A request looks in a map first; on a miss, write() cycles through the column table
 * and truncates whatever an earlier run left under that name. The map has no lock, so requests
 * must not overlap between threads.
 */
#include "support/definition_file.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace fielddef::bench {
namespace {

struct Column {
    const char* type;
    const char* count; // string fields only
    const char* sample;
};

constexpr Column columns[] = {
    {"string", "40", "Vins et alcools Chevalier"},
    {"number", nullptr, "1234.5"},
    {"currency", nullptr, "12.50"},
    {"date", nullptr, "2024-01-31"},
    {"long", nullptr, "42"},
    {"string", "10", "Reims"},
    {"datetime", nullptr, "2024-01-31 12:00"},
    {"bool", nullptr, "1"},
    {"short", nullptr, "7"},
    {"memo", nullptr, "Deliver before noon"},
};

std::filesystem::path scratchDirectory()
{
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / "fielddef_bench";
    std::filesystem::create_directories(directory);
    return directory;
}

std::filesystem::path write(int lines)
{
    const std::filesystem::path path = scratchDirectory() / ("fields_" + std::to_string(lines) + ".ttx");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < lines; ++i) {
        // Line i takes row i % 10: i = 10 writes Field11 with the first row's type, count and
        // sample again.
        const Column& column = columns[std::size_t(i) % std::size(columns)];
        out << "Field" << i + 1 << '\t' << column.type << '\t';
        if (column.count)
            out << column.count << '\t';
        out << column.sample << "\r\n";
    }
    // The flush brings out a failed open or a full disk here, before the path can enter the map.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

} // namespace

const std::filesystem::path& definitionFile(int lines)
{
    static std::map<int, std::filesystem::path> written;
    const auto found = written.find(lines);
    if (found != written.end())
        return found->second;
    // Adding entries to a std::map moves none of the others, so references returned earlier stay
    // valid.
    return written.emplace(lines, write(lines)).first->second;
}

std::uintmax_t fileSize(const std::filesystem::path& path) { return std::filesystem::file_size(path); }

} // namespace fielddef::bench
