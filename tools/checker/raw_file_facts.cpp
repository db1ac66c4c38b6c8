#include "raw_file_facts.h"

#include "definitions/definition_grammar.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

namespace fielddef::checker {
namespace {

struct FileClose {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

} // namespace

std::optional<EndOfText> findEndOfText(const std::string& ansiPath)
{
    const std::unique_ptr<std::FILE, FileClose> file(std::fopen(ansiPath.c_str(), "rb"));
    if (!file)
        return std::nullopt;

    // Nearly every file has no endOfFileByte: its lines are counted only once one is found.
    std::optional<EndOfText> end;
    std::size_t line = 1;
    bool lineHasText = false; // past the endOfFileByte: the current line has more than a CR
    char buffer[1 << 16];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        const std::string_view bytes(buffer, read);
        std::size_t from = 0;
        if (!end) {
            const std::size_t at = bytes.find(char(endOfFileByte));
            line += std::size_t(std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(std::min(at, read)), '\n'));
            if (at == std::string_view::npos)
                continue;
            end = EndOfText{line, 0};
            from = at + 1;
        }
        for (const char byte : bytes.substr(from)) {
            if (byte == '\n') {
                end->linesIgnored += lineHasText;
                lineHasText = false;
            } else if (byte != '\r') {
                lineHasText = true;
            }
        }
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    if (end && lineHasText)
        ++end->linesIgnored;
    return end;
}

} // namespace fielddef::checker
