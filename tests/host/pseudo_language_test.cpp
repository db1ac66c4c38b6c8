// A module for the pseudo-language "xx" beside the driver overrides every
// language. Its presence changes every other test's outcome, so this
// program runs in a directory of its own, with its own copy of the
// instrumented fielddef.dll and modules for xx and de.
#include "foundation/status.h"
#include "resources/builtin_texts.h"
#include "support/host_test.h"
#include "support/resource_module_checks.h"
#include "support/resource_modules/test_module_texts.h"

#include <string>

using fielddef::testing::HostTest;

namespace {

constexpr std::uint32_t ok = fielddef::DbStatusOk;

class PseudoLanguage : public HostTest {
protected:
    std::u16string databaseType(const char16_t* language)
    {
        char16_t* name = nullptr;
        EXPECT_EQ(driver.call("DbFetchDatabaseType", language, &name, nullptr), ok);
        const std::u16string copy(name ? name : u"");
        driver.call("DbFreeString", name);
        return copy;
    }
};

} // namespace

TEST_F(PseudoLanguage, OverridesEveryLanguage)
{
    const std::u16string pseudo = fielddef::testing::resourceModulePath(u"fielddef", u"xx");
    const std::u16string german = fielddef::testing::resourceModulePath(u"fielddef", u"de");
    ASSERT_EQ(driver.call("DbInitialize", nullptr, nullptr, nullptr), ok);
    EXPECT_EQ(databaseType(u"de"), u"" TEST_XX_TEXT_1);
    EXPECT_EQ(databaseType(u"fr_ca"), u"" TEST_XX_TEXT_1);
    EXPECT_EQ(databaseType(u""), u"" FIELDDEF_TEXT_1) << "an empty language asks no module";
    EXPECT_TRUE(fielddef::testing::isModuleLoaded(pseudo));
    EXPECT_FALSE(fielddef::testing::isModuleLoaded(german)) << "never needed";
    EXPECT_EQ(driver.call("DbTerminate", nullptr, nullptr), ok);
    EXPECT_FALSE(fielddef::testing::isModuleLoaded(pseudo));
}
