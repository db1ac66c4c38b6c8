#pragma once
// The rules behind the checker's findings. An id never changes once
// released: CI configurations, editor settings and the format guide name
// findings by it.
#include "severity.h"

#include <cstdint>
#include <span>

namespace fielddef::checker {

using toolkit::Severity;
using toolkit::severityName;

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
    SampleInQuotes,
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
    const char* fix;     // how to put it right, as the format guide says
};

[[nodiscard]] const RuleInfo& ruleInfo(Rule rule) noexcept;
// Every rule, in the order of the enumeration.
[[nodiscard]] std::span<const RuleInfo> allRules() noexcept;

} // namespace fielddef::checker
