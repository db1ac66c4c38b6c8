#include "raw_file_facts.h"

#include <cstdio>
#include <memory>

namespace fielddef::checker {
namespace {

constexpr int endOfTextByte = 0x1A;

struct FileClose {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

} // namespace

std::optional<EndOfText> findEndOfText(const std::string& ansiPath)
{
    const std::unique_ptr<std::FILE, FileClose> file(std::fopen(ansiPath.c_str(), "rb"));
    if (!file)
        return std::nullopt;

    std::optional<EndOfText> end;
    std::size_t line = 1;
    bool lineHasText = false; // past the 0x1A: the current line has more than a CR
    for (int byte; (byte = std::fgetc(file.get())) != EOF;) {
        if (byte == '\n') {
            if (end && lineHasText)
                ++end->linesIgnored;
            lineHasText = false;
            ++line;
        } else if (byte == endOfTextByte && !end) {
            end = EndOfText{line, 0};
        } else if (end && byte != '\r') {
            lineHasText = true;
        }
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    if (end && lineHasText)
        ++end->linesIgnored;
    return end;
}

} // namespace fielddef::checker
