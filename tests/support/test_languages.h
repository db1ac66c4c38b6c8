#pragma once
// Languages with and without the test resource modules that the Windows
// build places beside the program under test (tests/support/resource_modules,
// base name "fielddef"), and the texts each must give.
#include "resources/builtin_texts.h"
#include "support/resource_modules/test_module_texts.h"

namespace fielddef::testing {

struct LanguageTexts {
    const char16_t* language;
    const char16_t* databaseType; // message 1, also the dialog caption
    const char16_t* cannotOpen;   // message 11, "%1" still in it
    const char16_t* createFile;   // message 16, the button's label
};

#ifdef _WIN32
// de translates 1, 11 and 16, de_at only 1, es and it are refused, nl is no
// library; fr, en and the rest have none.
inline constexpr LanguageTexts testLanguages[] = {
    {u"", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
    {u"en", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
    {u"de", u"" TEST_DE_TEXT_1, u"" TEST_DE_TEXT_11, u"" TEST_DE_TEXT_16},
    {u"DE", u"" TEST_DE_TEXT_1, u"" TEST_DE_TEXT_11, u"" TEST_DE_TEXT_16},
    {u"de_at", u"" TEST_DE_AT_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
    {u"De_Ch", u"" TEST_DE_TEXT_1, u"" TEST_DE_TEXT_11, u"" TEST_DE_TEXT_16},
    {u"fr", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
    {u"es", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
    {u"it", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
    {u"nl", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
};
// Asking for every language above tries to load a module this many times,
// once for each code's own file, in whatever order the codes come: xx
// (asked before every other), en, de, de_at, fr, es, it, nl and de_ch (de's
// module, once loaded, serves de_ch too).
inline constexpr long testLanguageLoadAttempts = 9;
#else
// The stand-in platform loads no module: every language gets the built-in texts.
inline constexpr LanguageTexts testLanguages[] = {
    {u"", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
    {u"en", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
    {u"de", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
    {u"De_Ch", u"" FIELDDEF_TEXT_1, u"" FIELDDEF_TEXT_11, u"" FIELDDEF_TEXT_16},
};
// Tries as above: xx, en, de and de_ch.
inline constexpr long testLanguageLoadAttempts = 4;
#endif

} // namespace fielddef::testing
