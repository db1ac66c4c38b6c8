#pragma once
// One row of the tool's grid: a field as the designer types it, before it
// becomes a line of a definition file.
#include "foundation/wstring.h"
#include "values/field_type.h"

namespace fielddef::tool {

struct FieldRow {
    WString name;
    WString keyword = u"string"; // one of fieldKeywords()
    WString length;              // characters, as typed; strings only
    WString sample;
    // What stood after the columns on the line the row was read from: a
    // comment with the blanks before it, written back after the columns.
    WString trailer{};
    // A line of the file that the reader drops, kept whole as it stands (and
    // edited as one text) until it reads as a field or becomes a comment, so
    // that no line of an opened file disappears unasked; empty for a field.
    WString droppedLine{};
};

[[nodiscard]] inline bool isDroppedLine(const FieldRow& row) noexcept { return !row.droppedLine.IsEmpty(); }

// A row added for a field not yet named: a string of 20 characters, until
// the designer says otherwise.
[[nodiscard]] FieldRow rowForNewField();

// Cell by cell, code unit by code unit.
[[nodiscard]] bool operator==(const FieldRow& a, const FieldRow& b) noexcept;

// Whether the row's type takes a length column (strings do).
[[nodiscard]] bool takesLength(const FieldRow& row);

// The line the tool writes for the row: the trimmed cells separated by
// TABs, the length only for strings, the sample only when there is one,
// then the trailer; a dropped line as it stands; no line end.
[[nodiscard]] WString composeLine(const FieldRow& row);

// The place of the row's keyword in fieldKeywords(), compared exactly (a
// prefix would take "date" for "datetime"); -1 when it is none of them.
[[nodiscard]] int keywordPosition(const WString& keyword);

// The first keyword, in the order the reader tries them, that reads as
// `type`; null for a code no keyword gives.
[[nodiscard]] const char16_t* keywordFor(FieldType type);

} // namespace fielddef::tool
