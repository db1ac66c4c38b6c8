#pragma once
// The records of a CSV text, read as spreadsheets write them and as
// Python's csv module reads them (RFC 4180 with its common liberties).
#include <string>
#include <string_view>
#include <vector>

namespace fielddef::tool {

using CsvRecord = std::vector<std::u16string>;

// Every record of the text, the header first.
//
// A record ends at LF, CR LF or a CR alone. A field that begins with '"'
// is quoted: it runs to the next lone '"', holding separators and line
// breaks as they are, and "" stands for one '"'; anything after the
// closing quote up to the separator is kept too. A '"' anywhere else is
// an ordinary character. Empty lines are no records, and lines of nothing
// but white space before the header are skipped.
//
// The separator: the one character of an Excel "sep=" first line (which
// is no record); otherwise whichever of ",", ";" and TAB splits the
// header record into the most fields, the first of them in that order
// on a tie, so "," when none does.
[[nodiscard]] std::vector<CsvRecord> csvRecords(std::u16string_view text);

} // namespace fielddef::tool
