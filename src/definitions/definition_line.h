#pragma once
// The grammar of one line of a field definition file:
//   name TAB type [TAB sample [TAB ignored...]]
//   name TAB string-type TAB count [TAB sample [TAB ignored...]]
// Text from the first ";" is a comment. Every column is trimmed before the
// next cut, so runs of TABs separate like one.
#include "definitions/definition_grammar.h"
#include "definitions/field_def.h"
#include "definitions/field_keywords.h"
#include "foundation/wstring.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fielddef {

struct DefinitionLine {
    FieldDef field{};
    WString sample; // trimmed, may be empty
};

enum class LineKind : std::uint8_t {
    Field,   // accepted: `accepted` holds it
    Blank,   // nothing but white space
    Comment, // nothing before its ";" but white space
    Dropped, // breaks a rule: `fault` says which
};

// The rule a dropped line breaks, in the order the rules are applied. The
// line is trimmed before it is cut, so neither an empty name nor an empty
// type is ever seen: the next column moves into its place, or the TABs go
// with the blanks at the line's ends and leave none.
enum class LineFault : std::uint8_t {
    None,
    NoTab,            // no TAB between the name and the type
    UnknownType,      // the type text begins with no keyword
    MissingCount,     // a string type with nothing after it
    NonPositiveCount, // a count that reads as 0 or less, or as no number
    CountTooLarge,    // more than maxStringCharacters
};

// What the reader made of one line. Besides the verdict it keeps the
// columns as they were cut up to the rule that decided, so that a tool can
// show the user what the driver saw. The columns are views of the line
// checked, valid as long as its text is; only an accepted line's name and
// sample are strings of their own.
struct LineVerdict {
    LineKind kind = LineKind::Blank;
    LineFault fault = LineFault::None;
    DefinitionLine accepted;        // Field only
    std::u16string_view line;       // the whole line checked
    std::u16string_view content;    // the text before any ";", trimmed
    std::u16string_view comment;    // from the first ";" to the end; empty without one
    std::u16string_view name;       // NoTab: the whole content
    std::u16string_view typeText;
    std::u16string_view countText;
};

[[nodiscard]] LineVerdict checkDefinitionLine(std::u16string_view line);
// The same verdict, the type texts matched through `keywords`, which the
// reader keeps for all the lines of one file.
[[nodiscard]] LineVerdict checkDefinitionLine(std::u16string_view line, KeywordMemo& keywords);

// The text without the blanks at its ends, as every column is trimmed.
[[nodiscard]] std::u16string_view trimBlanks(std::u16string_view text);

} // namespace fielddef
