// The driver's built-in texts as the native program's string table.
#include "platform/program_strings.h"

#include "builtin_texts.h"

namespace fielddef::platform {
namespace {

constexpr ProgramString builtInTexts[] = {
    {1, u"" FIELDDEF_TEXT_1},   {9, u"" FIELDDEF_TEXT_9},   {10, u"" FIELDDEF_TEXT_10},
    {11, u"" FIELDDEF_TEXT_11}, {12, u"" FIELDDEF_TEXT_12}, {13, u"" FIELDDEF_TEXT_13},
    {14, u"" FIELDDEF_TEXT_14}, {15, u"" FIELDDEF_TEXT_15}, {16, u"" FIELDDEF_TEXT_16},
    {17, u"" FIELDDEF_TEXT_17}, {18, u"" FIELDDEF_TEXT_18},
};

} // namespace

std::span<const ProgramString> programStrings() noexcept { return builtInTexts; }

} // namespace fielddef::platform
