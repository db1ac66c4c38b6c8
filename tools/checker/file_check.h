#pragma once
// What fielddef-check finds in one field definition file: every line as the
// driver's reader judged it, what a designer would not expect of the lines
// it accepts, and what a logon on the file would answer.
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
    std::u16string content;
    std::u16string name;
    std::u16string typeText;
    std::u16string countText;
};

struct CheckedLine {
    std::size_t number = 0;
    KeptVerdict verdict;
    std::u16string reason;                // Dropped: why, in plain words
    std::u16string hint;                  // Dropped: what was probably meant; may be empty
    std::vector<std::u16string> warnings; // what was read, but not as the designer meant
};

struct LogonVerdict {
    bool accepted = false;
    std::optional<int> message; // the message a failed logon shows: 9, 11 or 15
    std::u16string text;        // its text, the path filled in
};

struct FileCheck {
    std::u16string path;                      // the full path a logon would open
    std::vector<CheckedLine> lines;
    std::vector<std::u16string> fileWarnings; // about the file as a whole
    LogonVerdict logon;

    [[nodiscard]] std::size_t fieldCount() const;
    [[nodiscard]] std::size_t droppedCount() const;
    [[nodiscard]] std::size_t warningCount() const;
    // 0: accepted as written; 1: accepted, with dropped lines or warnings;
    // 2: a logon would fail.
    [[nodiscard]] int exitStatus() const;
};

// Reads the file at `path` (relative to the current directory) the way a
// logon does. The message catalog must be initialised.
[[nodiscard]] FileCheck checkFile(const std::u16string& path);

} // namespace fielddef::checker
