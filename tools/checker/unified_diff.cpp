#include "unified_diff.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

constexpr std::size_t contextLines = 3;

void writeLine(std::ostream& out, char mark, const std::string& line)
{
    out << mark << line;
    if (!line.ends_with('\n'))
        out << "\n\\ No newline at end of file\n";
}

class Diff {
public:
    Diff(std::ostream& out, const FileFix& fix) : out_(out), fix_(fix) {}

    [[nodiscard]] bool changed(std::size_t before) const
    {
        const std::size_t first = fix_.firstLineAfter[before];
        return fix_.firstLineAfter[before + 1] - first != 1 || fix_.linesBefore[before] != fix_.linesAfter[first];
    }

    // Lines [begin, end) before, with the lines they became.
    void writeHunk(std::size_t begin, std::size_t end) const
    {
        const std::size_t after = fix_.firstLineAfter[begin];
        out_ << "@@ -" << begin + 1 << ',' << end - begin << " +" << after + 1 << ','
             << fix_.firstLineAfter[end] - after << " @@\n";
        for (std::size_t i = begin; i < end; ++i) {
            if (!changed(i)) {
                writeLine(out_, ' ', fix_.linesBefore[i]);
                continue;
            }
            writeLine(out_, '-', fix_.linesBefore[i]);
            for (std::size_t j = fix_.firstLineAfter[i]; j < fix_.firstLineAfter[i + 1]; ++j)
                writeLine(out_, '+', fix_.linesAfter[j]);
        }
    }

private:
    std::ostream& out_;
    const FileFix& fix_;
};

} // namespace

void writeUnifiedDiff(std::ostream& out, const std::string& path, const FileFix& fix)
{
    const Diff diff(out, fix);
    const std::size_t lines = fix.linesBefore.size();
    bool headed = false;
    for (std::size_t i = 0; i < lines;) {
        if (!diff.changed(i)) {
            ++i;
            continue;
        }
        // The hunk runs on while the next change is near enough to share context.
        std::size_t last = i;
        for (std::size_t j = i + 1; j < lines && j <= last + 2 * contextLines; ++j)
            if (diff.changed(j))
                last = j;
        if (!headed) {
            out << "--- " << path << "\n+++ " << path << '\n';
            headed = true;
        }
        diff.writeHunk(i - std::min(i, contextLines), std::min(lines, last + 1 + contextLines));
        i = last + 1;
    }
}

} // namespace fielddef::checker
