#pragma once
// What fielddef-check finds in one field definition file: every line as the
// driver's reader judged it, what a designer would not expect of the lines
// it accepts, and what a logon on the file would answer.
#include "finding.h"
#include "name_key.h"

#include "definitions/definition_line.h"
#include "foundation/wstring.h"
#include "platform/read_progress.h"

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
    std::vector<CheckedLine> lines; // empty when a LineSink took them
    std::vector<Finding> fileFindings; // about the file as a whole, or found across its lines
    std::vector<AppliedFix> fixed;     // --fix: what was put right before the check
    std::vector<AppliedFix> withheld;  // --fix: the unsafe fixes left for --unsafe-fixes
    LogonVerdict logon;

    [[nodiscard]] std::size_t lineCount() const { return counts_.lines; }
    [[nodiscard]] std::size_t fieldCount() const { return counts_.fields; }
    [[nodiscard]] std::size_t droppedCount() const { return counts_.dropped; }
    [[nodiscard]] std::size_t commentCount() const { return counts_.comments; }
    [[nodiscard]] std::size_t blankCount() const { return counts_.blanks; }
    // Findings of that severity, line and file.
    [[nodiscard]] std::size_t count(Severity severity) const;
    [[nodiscard]] std::size_t warningCount() const { return count(Severity::Warning); }
    // 0: accepted as written; 1: accepted, with dropped lines or warnings;
    // 2: a logon would fail.
    [[nodiscard]] int exitStatus() const;

    // Counts a line and its findings as it is checked, kept or not.
    void countLine(const CheckedLine& line);
    // Counts the file's findings, once they are all there.
    void tally();

private:
    struct Counts {
        std::size_t lines = 0;
        std::size_t fields = 0;
        std::size_t dropped = 0;
        std::size_t comments = 0;
        std::size_t blanks = 0;
        std::size_t findings[3] = {}; // of the lines, by severity
    };
    std::size_t fileFindings_[3] = {};
    Counts counts_;
};

// Where a check hands each line once it is judged: a report that is
// written as the check goes keeps nothing of it, so that a check's memory
// does not grow with the file's lines.
class LineSink {
public:
    virtual void lineChecked(CheckedLine&& line) = 0;

protected:
    ~LineSink() = default;
};

// How standard input is named in reports and messages.
inline constexpr const char16_t* standardInputName = u"<stdin>";

// The path a logon opens for `path` as given: resolved against the current
// directory.
[[nodiscard]] WString resolvedPath(const std::u16string& path);

// Reads the file at `path` (relative to the current directory) the way a
// logon does; "-" reads standard input by the same rules. The message
// catalog must be initialised.
[[nodiscard]] FileCheck checkFile(const std::u16string& path);
// The same check, each line handed to `sink` instead of kept in `lines`.
[[nodiscard]] FileCheck checkFile(const std::u16string& path, LineSink& sink);

// The same check of lines given in memory, each the bytes of one line as
// text mode gives them, without its line feed (as a file the definition
// tool is about to write will be read), numbered from 1: every finding a
// file of those lines gets but the one about an endOfFileByte, which only a
// file can hold. `name` stands for the file in the findings. Needs no
// message catalog. With a `progress`, the bytes of each line (and its line
// feed) are counted there as it is checked; once it is stopped, the lines
// after are left unchecked (the check is to be thrown away).
[[nodiscard]] FileCheck checkLines(const std::u16string& name, std::span<const std::string> lines,
                                   platform::ReadProgress* progress = nullptr);

} // namespace fielddef::checker
