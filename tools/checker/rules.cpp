#include "rules.h"

#include "constant_text.h"

#include "definitions/definition_grammar.h"

#include <iterator>

namespace fielddef::checker {
namespace {

constexpr auto lineTooLongSummary = [] {
    ConstantText<64> text;
    text << "The line is longer than " << maxDefinitionLineBytes << " bytes and was cut.";
    return text;
}();
constexpr auto endOfFileByteSummary = [] {
    ConstantText<64> text;
    text << "A byte " << HexByte{endOfFileByte} << " ends the file before its last line.";
    return text;
}();

constexpr auto lineTooLongFix = [] {
    ConstantText<64> text;
    text << "Shorten the line to at most " << maxDefinitionLineBytes << " bytes.";
    return text;
}();
constexpr auto lengthTooLargeFix = [] {
    ConstantText<96> text;
    text << "Write a number of characters of at most " << std::size_t(maxStringCharacters)
         << ", or use memo for a text of any length.";
    return text;
}();
constexpr auto endOfFileByteFix = [] {
    ConstantText<64> text;
    text << "Remove the byte " << HexByte{endOfFileByte} << " (Ctrl+Z).";
    return text;
}();

constexpr RuleInfo rules[] = {
    {Rule::DroppedNoTab, "dropped-no-tab", Severity::Error, "The line has no TAB between the name and the type.",
     "Separate the name and the type with a TAB: name TAB type TAB sample."},
    {Rule::DroppedSpacesForTabs, "dropped-spaces-for-tabs", Severity::Error,
     "The columns are separated by spaces instead of TABs.",
     "Put a TAB between the columns where the spaces are; fielddef-check --fix does it when the columns are plain."},
    {Rule::DroppedSemicolonSeparated, "dropped-semicolon-separated", Severity::Error,
     "The columns are separated by semicolons, and a semicolon starts a comment.",
     "Save the sheet as \"Text (Tab delimited)\", or make a definition of the CSV file with fielddef-import; fielddef-check --fix puts TABs for the semicolons."},
    {Rule::DroppedCommaSeparated, "dropped-comma-separated", Severity::Error,
     "The columns are separated by commas instead of TABs.",
     "Save the sheet as \"Text (Tab delimited)\", or make a definition of the CSV file with fielddef-import; fielddef-check --fix puts TABs for the commas."},
    {Rule::DroppedHeaderRow, "dropped-header-row", Severity::Error,
     "A header row of column titles, which the driver reads as a field.",
     "Remove the line, or make it a comment by putting ; before it."},
    {Rule::DroppedQuotedColumns, "dropped-quoted-columns", Severity::Error,
     "The columns are in double quotes, as a spreadsheet's CSV export writes texts.",
     "Write the columns without the double quotes (fielddef-check --unsafe-fixes takes them off)."},
    {Rule::DroppedForeignComment, "dropped-foreign-comment", Severity::Error,
     "A comment starts with # or //; comments start with a semicolon.",
     "Start the comment with ; instead (fielddef-check --fix does it)."},
    {Rule::DroppedEmptyName, "dropped-empty-name", Severity::Error,
     "Nothing stands before the first TAB, so the type was read as the name.",
     "Write the field's name before the first TAB."},
    {Rule::DroppedEmptyType, "dropped-empty-type", Severity::Error, "Nothing stands between the name's TAB and the next.",
     "Write a type keyword after the name's TAB."},
    {Rule::DroppedUnknownType, "dropped-unknown-type", Severity::Error, "The type begins with no type keyword.",
     "Write one of the type keywords: string, number, currency, long, ulong, short, ushort, int32, int16, char, byte, bool, datetime, date, time, memo, blob."},
    {Rule::DroppedForeignType, "dropped-foreign-type", Severity::Error,
     "The type is a name from SQL or a spreadsheet, not a type keyword.",
     "Write the keyword that holds the values, as the hint shows (fielddef-check --fix does it)."},
    {Rule::DroppedTypeTypo, "dropped-type-typo", Severity::Error, "The type is a misspelt type keyword.",
     "Write the keyword as it is spelt, as the hint shows (fielddef-check --fix does it)."},
    {Rule::DroppedLengthInType, "dropped-length-in-type", Severity::Error,
     "A string's length is written in parentheses after the type, not in a column of its own.",
     "Write the length as a column of its own: name TAB string TAB 30 TAB sample (fielddef-check --fix does it)."},
    {Rule::DroppedMissingLength, "dropped-missing-length", Severity::Error,
     "A string has no number of characters after its type.",
     "Write the number of characters after the type: name TAB string TAB 20 TAB sample."},
    {Rule::DroppedLengthNotPositive, "dropped-length-not-positive", Severity::Error,
     "A string's number of characters is 0 or less.",
     "Write a number of characters of 1 or more."},
    {Rule::DroppedLengthTooLarge, "dropped-length-too-large", Severity::Error,
     "A string's number of characters is too large for the driver.",
     lengthTooLargeFix.c_str()},
    {Rule::LogonNoPath, "logon-no-path", Severity::Error, "No file was named.",
     "Name the field definition file to read."},
    {Rule::LogonFileMissing, "logon-file-missing", Severity::Error, "The file does not exist.",
     "Check the path, or create the file."},
    {Rule::LogonNotAFile, "logon-not-a-file", Severity::Error, "The path names a directory or a device, not a file.",
     "Name a field definition file, not a directory or a device."},
    {Rule::LogonCannotOpen, "logon-cannot-open", Severity::Error, "The file exists but cannot be opened or read.",
     "Check the file's permissions, and that its path has only characters of the ANSI code page."},
    {Rule::LogonFileEmpty, "logon-file-empty", Severity::Error, "The file is empty.",
     "Write at least one field in the file: name TAB type TAB sample."},
    {Rule::LogonNoFields, "logon-no-fields", Severity::Error, "No line of the file is a field.",
     "Put right the dropped lines, as their findings say, so that at least one line is a field."},
    {Rule::TypePrefixMatch, "type-prefix-match", Severity::Warning,
     "The type is not exactly a keyword; the driver read it as the keyword it begins with.",
     "Write the keyword alone, or the keyword meant, as the hint shows (fielddef-check --fix does it where one keyword is meant)."},
    {Rule::SpaceForTab, "space-for-tab", Severity::Warning,
     "A space instead of a TAB after the type or the length, so the text after it is ignored.",
     "Put a TAB where the space is (fielddef-check --fix does it)."},
    {Rule::CommentCutsText, "comment-cuts-text", Severity::Warning,
     "A semicolon inside the text starts a comment and cuts the line there.",
     "A field's text cannot hold ;: write , or - instead."},
    {Rule::DuplicateName, "duplicate-name", Severity::Warning,
     "An earlier field has the same name, so binding by name finds only that one.",
     "Give each field a name of its own."},
    {Rule::SampleNotWholeNumber, "sample-not-whole-number", Severity::Warning,
     "The sample of an integer field is not a whole number.",
     "Write the sample as a whole number in digits, like 42."},
    {Rule::SampleOutOfRange, "sample-out-of-range", Severity::Warning,
     "The sample of an integer field is outside the range of its type.",
     "Write a sample inside the type's range, or choose a type that holds the value (ulong, number or string)."},
    {Rule::SampleNotNumber, "sample-not-number", Severity::Warning,
     "The sample of a number or currency field is not a number.",
     "Write the sample with digits and a decimal point, like 12.50."},
    {Rule::SampleNotTruthValue, "sample-not-truth-value", Severity::Warning,
     "The sample of a bool field is not a truth value.",
     "Write the sample as 1 or 0, true or false, yes or no."},
    {Rule::SampleNotDate, "sample-not-date", Severity::Warning, "The sample of a date field is not a date YYYY-MM-DD.",
     "Write the sample as YYYY-MM-DD, like 2024-01-31."},
    {Rule::SampleNotTime, "sample-not-time", Severity::Warning, "The sample of a time field is not a time HH:MM[:SS].",
     "Write the sample as HH:MM or HH:MM:SS, like 08:30."},
    {Rule::SampleNotDateTime, "sample-not-datetime", Severity::Warning,
     "The sample of a datetime field is not a date and time.",
     "Write the sample as YYYY-MM-DD HH:MM, like 2024-01-31 08:30."},
    {Rule::SampleTooLong, "sample-too-long", Severity::Warning,
     "The sample of a string field is longer than its number of characters.",
     "Shorten the sample, or give the field more characters."},
    {Rule::SampleInQuotes, "sample-in-quotes", Severity::Warning,
     "The sample stands in double quotes, which the driver delivers as part of it.",
     "Write the sample without the quotes (fielddef-check --unsafe-fixes takes them off)."},
    {Rule::LineTooLong, "line-too-long", Severity::Warning, lineTooLongSummary.c_str(),
     lineTooLongFix.c_str()},
    {Rule::NulInLine, "nul-in-line", Severity::Warning, "A NUL byte ends the line's text early.",
     "Remove the NUL byte; save the file as ANSI text."},
    {Rule::EndOfFileByte, "end-of-file-byte", Severity::Warning, endOfFileByteSummary.c_str(),
     endOfFileByteFix.c_str()},
    {Rule::Utf8ByteOrderMark, "utf8-byte-order-mark", Severity::Warning,
     "The file begins with a UTF-8 byte-order mark, which becomes part of the first name.",
     "Save the file as ANSI, without a byte-order mark (fielddef-check --fix removes it)."},
    {Rule::Utf8Text, "utf8-text", Severity::Warning,
     "The file is UTF-8 text, which the driver reads in the ANSI code page, so letters beyond ASCII are garbled.",
     "Save the file as ANSI (fielddef-check --fix converts it when every character fits the code page)."},
    {Rule::Utf16Text, "utf16-text", Severity::Warning, "The file is UTF-16 text, which the driver cannot read.",
     "Save the file in the ANSI code page (in PowerShell: Out-File -Encoding Default)."},
    {Rule::CrLineEnds, "cr-line-ends", Severity::Warning,
     "The lines end in CR alone, which the driver does not take as a line end.",
     "Save the file with Windows line ends, CR LF (fielddef-check --fix does it)."},
    {Rule::SeparatedExport, "separated-export", Severity::Note,
     "The file looks like a comma- or semicolon-separated export from a spreadsheet.",
     "Make the definition from the CSV file with fielddef-import, or save the sheet as \"Text (Tab delimited)\" without its header row."},
};

// ruleInfo indexes the table by the enumeration.
constexpr bool inEnumerationOrder()
{
    // Walks the rows, not the enumerators. With rows 4 and 5 swapped it stops at i = 4, where the
    // row holds the value 5. An enumerator added at the end has to bring its row along, since the
    // loop sees just the rows that exist.
    for (std::size_t i = 0; i < std::size(rules); ++i)
        if (std::size_t(rules[i].rule) != i)
            return false;
    return true;
}
// Makes a misplaced row a build error. Without it, ruleInfo would hand out another rule's id and
// severity with no sign that anything is wrong.
static_assert(inEnumerationOrder());

} // namespace

// The rule must be one of the enumerators, as the index is not checked. The reference points into
// the static table and stays valid for the whole run, so it may be kept.
const RuleInfo& ruleInfo(Rule rule) noexcept { return rules[std::size_t(rule)]; }

// The span takes its length from the array, so a new row shows up here by itself. It is a view of
// the table and not a copy.
std::span<const RuleInfo> allRules() noexcept { return rules; }

} // namespace fielddef::checker
