#pragma once
// What the bytes of the lines say about how the file was saved: a
// byte-order mark, UTF-16, UTF-8, CR-only line ends. Gathered from the
// bytes the reader read, so standard input is judged as a file is.
#include "file_check.h"

#include "definitions/definition_line_observer.h"

#include <cstddef>
#include <string>

namespace fielddef::checker {

class TextFacts {
public:
    void lineRead(const LineReport& report);
    // Whether the opening bytes are all read, so that utf16 says what it
    // will say at the end.
    [[nodiscard]] bool headKnown() const noexcept;
    [[nodiscard]] bool utf16() const;
    // A line of a UTF-16 file: its NUL is the file's, not the line's.
    static void markUtf16Line(CheckedLine& line);
    // The first line, `bytes` as read: a UTF-8 byte-order mark at its start.
    static void markFirstLine(CheckedLine& first, std::string_view bytes);
    // Adds the findings about the file's encoding and line ends to `check`.
    void addFindings(FileCheck& check) const;

private:
    std::string head_; // the first bytes, line feeds restored
    bool utf8Valid_ = true;
    std::size_t utf8Lines_ = 0;
    Finding utf8First_{Rule::Utf8Text, 0, 0, {}};
    std::size_t crLine_ = 0; // the first line that holds a CR inside its text
    std::size_t crCount_ = 0; // CRs with text after them, on that line
};

} // namespace fielddef::checker
