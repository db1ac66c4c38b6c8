#pragma once
// What fielddef-check finds in one field definition file: every line as the
// driver's reader judged it, what a designer would not expect of the lines
// it accepts, and what a logon on the file would answer.
#include "finding.h"

#include "definitions/definition_line.h"
#include "foundation/wstring.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fielddef::checker {

// A line's verdict with its columns copied out of the reader's line buffer.
struct KeptVerdict {
    LineKind kind = LineKind::Blank;
    LineFault fault = LineFault::None;
    DefinitionLine accepted; // Field only
    std::u16string line;     // the whole line as read
    std::u16string content;
    std::u16string name;
    std::u16string typeText;
    std::u16string countText;
    std::size_t sampleColumn = 0; // Field with a sample: where it begins in the line
};

struct CheckedLine {
    std::size_t number = 0;
    KeptVerdict verdict;
    std::vector<Finding> findings; // a dropped line's reason comes first
    bool typeMeantOtherwise = false; // read as another type than meant: its sample is not judged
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

    [[nodiscard]] std::size_t fieldCount() const;
    [[nodiscard]] std::size_t droppedCount() const;
    [[nodiscard]] std::size_t count(Severity severity) const; // findings of that severity, line and file
    [[nodiscard]] std::size_t warningCount() const { return count(Severity::Warning); }
    // 0: accepted as written; 1: accepted, with dropped lines or warnings;
    // 2: a logon would fail.
    [[nodiscard]] int exitStatus() const;
};

// How standard input is named in reports and messages.
inline constexpr const char16_t* standardInputName = u"<stdin>";

// Reads the file at `path` (relative to the current directory) the way a
// logon does; "-" reads standard input by the same rules. The message
// catalog must be initialised.
[[nodiscard]] FileCheck checkFile(const std::u16string& path);

} // namespace fielddef::checker
