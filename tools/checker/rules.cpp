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

constexpr RuleInfo rules[] = {
    {Rule::DroppedNoTab, "dropped-no-tab", Severity::Error, "The line has no TAB between the name and the type."},
    {Rule::DroppedSpacesForTabs, "dropped-spaces-for-tabs", Severity::Error,
     "The columns are separated by spaces instead of TABs."},
    {Rule::DroppedSemicolonSeparated, "dropped-semicolon-separated", Severity::Error,
     "The columns are separated by semicolons, and a semicolon starts a comment."},
    {Rule::DroppedCommaSeparated, "dropped-comma-separated", Severity::Error,
     "The columns are separated by commas instead of TABs."},
    {Rule::DroppedHeaderRow, "dropped-header-row", Severity::Error,
     "A header row of column titles, which the driver reads as a field."},
    {Rule::DroppedQuotedColumns, "dropped-quoted-columns", Severity::Error,
     "The columns are in double quotes, as a spreadsheet's CSV export writes texts."},
    {Rule::DroppedForeignComment, "dropped-foreign-comment", Severity::Error,
     "A comment starts with # or //; comments start with a semicolon."},
    {Rule::DroppedEmptyName, "dropped-empty-name", Severity::Error,
     "Nothing stands before the first TAB, so the type was read as the name."},
    {Rule::DroppedEmptyType, "dropped-empty-type", Severity::Error, "Nothing stands between the name's TAB and the next."},
    {Rule::DroppedUnknownType, "dropped-unknown-type", Severity::Error, "The type begins with no type keyword."},
    {Rule::DroppedForeignType, "dropped-foreign-type", Severity::Error,
     "The type is a name from SQL or a spreadsheet, not a type keyword."},
    {Rule::DroppedTypeTypo, "dropped-type-typo", Severity::Error, "The type is a misspelt type keyword."},
    {Rule::DroppedLengthInType, "dropped-length-in-type", Severity::Error,
     "A string's length is written in parentheses after the type, not in a column of its own."},
    {Rule::DroppedMissingLength, "dropped-missing-length", Severity::Error,
     "A string has no number of characters after its type."},
    {Rule::DroppedLengthNotPositive, "dropped-length-not-positive", Severity::Error,
     "A string's number of characters is 0 or less."},
    {Rule::DroppedLengthTooLarge, "dropped-length-too-large", Severity::Error,
     "A string's number of characters is too large for the driver."},
    {Rule::LogonNoPath, "logon-no-path", Severity::Error, "No file was named."},
    {Rule::LogonFileMissing, "logon-file-missing", Severity::Error, "The file does not exist."},
    {Rule::LogonNotAFile, "logon-not-a-file", Severity::Error, "The path names a directory or a device, not a file."},
    {Rule::LogonCannotOpen, "logon-cannot-open", Severity::Error, "The file exists but cannot be opened or read."},
    {Rule::LogonFileEmpty, "logon-file-empty", Severity::Error, "The file is empty."},
    {Rule::LogonNoFields, "logon-no-fields", Severity::Error, "No line of the file is a field."},
    {Rule::TypePrefixMatch, "type-prefix-match", Severity::Warning,
     "The type is not exactly a keyword; the driver read it as the keyword it begins with."},
    {Rule::SpaceForTab, "space-for-tab", Severity::Warning,
     "A space instead of a TAB after the type or the length, so the text after it is ignored."},
    {Rule::CommentCutsText, "comment-cuts-text", Severity::Warning,
     "A semicolon inside the text starts a comment and cuts the line there."},
    {Rule::DuplicateName, "duplicate-name", Severity::Warning,
     "An earlier field has the same name, so binding by name finds only that one."},
    {Rule::SampleNotWholeNumber, "sample-not-whole-number", Severity::Warning,
     "The sample of an integer field is not a whole number."},
    {Rule::SampleOutOfRange, "sample-out-of-range", Severity::Warning,
     "The sample of an integer field is outside the range of its type."},
    {Rule::SampleNotNumber, "sample-not-number", Severity::Warning,
     "The sample of a number or currency field is not a number."},
    {Rule::SampleNotTruthValue, "sample-not-truth-value", Severity::Warning,
     "The sample of a bool field is not a truth value."},
    {Rule::SampleNotDate, "sample-not-date", Severity::Warning, "The sample of a date field is not a date YYYY-MM-DD."},
    {Rule::SampleNotTime, "sample-not-time", Severity::Warning, "The sample of a time field is not a time HH:MM[:SS]."},
    {Rule::SampleNotDateTime, "sample-not-datetime", Severity::Warning,
     "The sample of a datetime field is not a date and time."},
    {Rule::SampleTooLong, "sample-too-long", Severity::Warning,
     "The sample of a string field is longer than its number of characters."},
    {Rule::LineTooLong, "line-too-long", Severity::Warning, lineTooLongSummary.c_str()},
    {Rule::NulInLine, "nul-in-line", Severity::Warning, "A NUL byte ends the line's text early."},
    {Rule::EndOfFileByte, "end-of-file-byte", Severity::Warning, endOfFileByteSummary.c_str()},
    {Rule::Utf8ByteOrderMark, "utf8-byte-order-mark", Severity::Warning,
     "The file begins with a UTF-8 byte-order mark, which becomes part of the first name."},
    {Rule::Utf8Text, "utf8-text", Severity::Warning,
     "The file is UTF-8 text, which the driver reads in the ANSI code page, so letters beyond ASCII are garbled."},
    {Rule::Utf16Text, "utf16-text", Severity::Warning, "The file is UTF-16 text, which the driver cannot read."},
    {Rule::CrLineEnds, "cr-line-ends", Severity::Warning,
     "The lines end in CR alone, which the driver does not take as a line end."},
    {Rule::SeparatedExport, "separated-export", Severity::Note,
     "The file looks like a comma- or semicolon-separated export from a spreadsheet."},
};

// ruleInfo indexes the table by the enumeration.
constexpr bool inEnumerationOrder()
{
    for (std::size_t i = 0; i < std::size(rules); ++i)
        if (std::size_t(rules[i].rule) != i)
            return false;
    return true;
}
static_assert(inEnumerationOrder());

} // namespace

const RuleInfo& ruleInfo(Rule rule) noexcept { return rules[std::size_t(rule)]; }

std::span<const RuleInfo> allRules() noexcept { return rules; }

} // namespace fielddef::checker
