#pragma once
// The rules behind the checker's findings. An id never changes once
// released: CI configurations, editor settings and the format guide name
// findings by it.
#include <cstdint>
#include <span>

namespace fielddef::checker {

enum class Severity : std::uint8_t {
    Error,   // a line the driver drops, or a logon that fails
    Warning, // read, but not as the designer meant
    Note,    // worth knowing; changes no exit status
};

enum class Rule : std::uint8_t {
    DroppedNoTab,
    DroppedSpacesForTabs,
    DroppedSemicolonSeparated,
    DroppedCommaSeparated,
    DroppedHeaderRow,
    DroppedQuotedColumns,
    DroppedForeignComment,
    DroppedEmptyName,
    DroppedEmptyType,
    DroppedUnknownType,
    DroppedForeignType,
    DroppedTypeTypo,
    DroppedLengthInType,
    DroppedMissingLength,
    DroppedLengthNotPositive,
    DroppedLengthTooLarge,
    LogonNoPath,
    LogonFileMissing,
    LogonNotAFile,
    LogonCannotOpen,
    LogonFileEmpty,
    LogonNoFields,
    TypePrefixMatch,
    SpaceForTab,
    CommentCutsText,
    DuplicateName,
    SampleNotWholeNumber,
    SampleOutOfRange,
    SampleNotNumber,
    SampleNotTruthValue,
    SampleNotDate,
    SampleNotTime,
    SampleNotDateTime,
    SampleTooLong,
    LineTooLong,
    NulInLine,
    EndOfFileByte,
    Utf8ByteOrderMark,
    Utf8Text,
    Utf16Text,
    CrLineEnds,
    SeparatedExport,
};

struct RuleInfo {
    Rule rule;
    const char* id;
    Severity severity;
    const char* summary; // one sentence, for tools that list the rules
};

[[nodiscard]] const RuleInfo& ruleInfo(Rule rule) noexcept;
// Every rule, in the order of the enumeration.
[[nodiscard]] std::span<const RuleInfo> allRules() noexcept;
[[nodiscard]] const char* severityName(Severity severity) noexcept; // "error", "warning", "note"

} // namespace fielddef::checker
