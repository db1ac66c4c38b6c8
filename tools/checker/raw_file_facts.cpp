#include "raw_file_facts.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace fielddef::checker {
namespace {

constexpr unsigned char endOfTextByte = 0x1A;

struct FileClose {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// UTF-16 text of Latin letters has a NUL in every other byte; ANSI text
// has none. A quarter of the opening bytes is far past any accident.
bool looksLikeUtf16(const std::vector<unsigned char>& head)
{
    if (head.size() >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) || (head[0] == 0xFE && head[1] == 0xFF)))
        return true;
    const auto nuls = std::size_t(std::count(head.begin(), head.end(), 0));
    return head.size() >= 8 && nuls * 4 >= head.size();
}

} // namespace

std::optional<RawFileFacts> readRawFileFacts(const std::string& ansiPath)
{
    const std::unique_ptr<std::FILE, FileClose> file(std::fopen(ansiPath.c_str(), "rb"));
    if (!file)
        return std::nullopt;

    RawFileFacts facts;
    std::vector<unsigned char> head;
    std::size_t line = 1;
    bool lineHasText = false; // past the 0x1A: the current line has more than a CR
    for (int byte; (byte = std::fgetc(file.get())) != EOF;) {
        if (head.size() < 1024)
            head.push_back((unsigned char)byte);
        if (byte == '\n') {
            if (facts.endOfText && lineHasText)
                ++facts.endOfText->linesIgnored;
            lineHasText = false;
            ++line;
        } else if (byte == endOfTextByte && !facts.endOfText) {
            facts.endOfText = RawFileFacts::EndOfText{line, 0};
        } else if (facts.endOfText && byte != '\r') {
            lineHasText = true;
        }
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    if (facts.endOfText && lineHasText)
        ++facts.endOfText->linesIgnored;
    facts.utf8ByteOrderMark = head.size() >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF;
    facts.utf16 = looksLikeUtf16(head);
    return facts;
}

} // namespace fielddef::checker
