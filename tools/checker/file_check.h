#pragma once
// What fielddef-check finds in one field definition file: every line as the
// driver's reader judged it, what a designer would not expect of the lines
// it accepts, and what a logon on the file would answer.
#include "finding.h"
#include "name_key.h"

#include "definitions/definition_line.h"
#include "foundation/wstring.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fielddef::checker {

// A line's verdict with what the reports show of it copied out of the
// reader's line buffer: only that, as a file may have a million lines.
struct KeptVerdict {
    LineKind kind = LineKind::Blank;
    LineFault fault = LineFault::None;
    std::uint32_t sampleColumn = 0;    // Field with a sample: where it begins in the line
    DefinitionLine accepted;           // Field only
    const char16_t* keyword = nullptr; // Field only: the keyword the type was read as
    // Dropped: the whole line as read. Field: the type as written, when it
    // is not the keyword as it is spelt.
    std::u16string text;

    [[nodiscard]] std::u16string_view line() const { return text; }
    // Field only: the type as written.
    [[nodiscard]] std::u16string_view writtenType() const
    {
        return text.empty() ? std::u16string_view(keyword) : std::u16string_view(text);
    }
};

struct CheckedLine {
    std::size_t number = 0;
    KeptVerdict verdict;
    bool typeMeantOtherwise = false; // read as another type than meant: its sample is not judged
    NameKey nameKey;                 // Field only
    std::vector<Finding> findings;   // a dropped line's reason comes first
};

struct LogonVerdict {
    bool accepted = false;
    std::optional<int> message; // the message a failed logon shows: 9, 11 or 15
    std::u16string text;        // its text, the path filled in
};

struct FileCheck {
    std::u16string path; // as given
    std::vector<CheckedLine> lines;
    std::vector<Finding> fileFindings; // about the file as a whole, or found across its lines
    LogonVerdict logon;

    [[nodiscard]] std::size_t fieldCount() const { return counts_.fields; }
    [[nodiscard]] std::size_t droppedCount() const { return counts_.dropped; }
    // Findings of that severity, line and file.
    [[nodiscard]] std::size_t count(Severity severity) const { return counts_.findings[std::size_t(severity)]; }
    [[nodiscard]] std::size_t warningCount() const { return count(Severity::Warning); }
    // 0: accepted as written; 1: accepted, with dropped lines or warnings;
    // 2: a logon would fail.
    [[nodiscard]] int exitStatus() const;

    // Counts the lines and findings, once they are all there.
    void tally();

private:
    struct Counts {
        std::size_t fields = 0;
        std::size_t dropped = 0;
        std::size_t findings[3] = {}; // by severity
    };
    Counts counts_;
};

// How standard input is named in reports and messages.
inline constexpr const char16_t* standardInputName = u"<stdin>";

// Reads the file at `path` (relative to the current directory) the way a
// logon does; "-" reads standard input by the same rules. The message
// catalog must be initialised.
[[nodiscard]] FileCheck checkFile(const std::u16string& path);

// The same check of lines given in memory, each the bytes of one line as
// text mode gives them, without its line feed (as a file the definition
// tool is about to write will be read), numbered from 1: every finding a
// file of those lines gets but the one about an endOfFileByte, which only a
// file can hold. `name` stands for the file in the findings. Needs no
// message catalog.
[[nodiscard]] FileCheck checkLines(const std::u16string& name, std::span<const std::string> lines);

} // namespace fielddef::checker
