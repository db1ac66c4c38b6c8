// The bounded memory of language codes without a module of their own.
#include "messages/language_misses.h"

#include "support/test_data.h"

#include <gtest/gtest.h>

#include <string>

using fielddef::LanguageMisses;
using fielddef::rememberedMisses;
using fielddef::ResourceModule;
using fielddef::WString;

namespace {

WString code(std::size_t number) { return WString(fielddef::testing::widen("zz_" + std::to_string(number)).c_str()); }

} // namespace

TEST(LanguageMisses, RemembersWhatServesEachCode)
{
    const ResourceModule german(WString(u"fielddef_res_de.dll")); // never loaded
    const ResourceModule* const someModule = &german;
    LanguageMisses misses;
    EXPECT_EQ(misses.find(WString(u"de_ch")), std::nullopt);
    misses.remember(WString(u"de_ch"), someModule);
    misses.remember(WString(u"pt"), nullptr);
    EXPECT_EQ(misses.find(WString(u"de_ch")), someModule);
    EXPECT_EQ(misses.find(WString(u"DE_CH")), someModule) << "codes are compared ignoring case";
    EXPECT_EQ(misses.find(WString(u"pt")), std::optional<const ResourceModule*>(nullptr));
    misses.clear();
    EXPECT_EQ(misses.find(WString(u"de_ch")), std::nullopt);
    EXPECT_EQ(misses.find(WString(u"pt")), std::nullopt);
}

TEST(LanguageMisses, ForgetsTheLeastRecentlyUsedPastTheBound)
{
    LanguageMisses misses;
    for (std::size_t number = 0; number < rememberedMisses; ++number)
        misses.remember(code(number), nullptr);
    EXPECT_TRUE(misses.find(code(0))) << "used: now the most recent";
    misses.remember(code(rememberedMisses), nullptr);
    EXPECT_EQ(misses.find(code(1)), std::nullopt) << "the least recently used went";
    for (const std::size_t kept : {std::size_t(0), std::size_t(2), rememberedMisses - 1, rememberedMisses})
        EXPECT_TRUE(misses.find(code(kept))) << "code " << kept;
}

TEST(LanguageMisses, ManyCodesKeepOnlyTheBound)
{
    // As a host that makes up a code for every call (200,000 of them once
    // took 47 MB until the last DbTerminate).
    LanguageMisses misses;
    constexpr std::size_t asked = 10000;
    for (std::size_t number = 0; number < asked; ++number)
        misses.remember(code(number), nullptr);
    std::size_t remembered = 0;
    for (std::size_t number = 0; number < asked; ++number)
        remembered += misses.find(code(number)) ? 1 : 0;
    EXPECT_EQ(remembered, rememberedMisses);
}
