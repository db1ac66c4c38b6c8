// Localised texts through the driver's entry points, from real resource
// modules beside the instrumented fielddef.dll. The debug switch lives in a
// private view of HKEY_LOCAL_MACHINE, so parallel tests never see it.
#include "foundation/status.h"
#include "messages/language_misses.h"
#include "resources/builtin_texts.h"
#include "support/host_test.h"
#include "support/resource_module_checks.h"
#include "support/resource_modules/test_module_texts.h"
#include "support/scratch_registry.h"
#include "support/test_data.h"

#include <string>
#include <thread>
#include <vector>

using fielddef::testing::describeCalls;
using fielddef::testing::failedLoadReports;
using fielddef::testing::HostTest;
using fielddef::testing::isModuleLoaded;
using fielddef::testing::resourceModulePath;
using fielddef::testing::sortedLines;

namespace {

constexpr std::uint32_t ok = fielddef::DbStatusOk;

// The tests start and stop the driver themselves instead of leaving it to the fixture, because the
// number of starts and stops is part of what they check.
class ResourceModules : public HostTest {
protected:
    // Uses are counted: after two calls the first terminate changes nothing visible, and the
    // second one releases the modules.
    std::uint32_t initialize() { return driver.call("DbInitialize", nullptr, nullptr, nullptr); }
    std::uint32_t terminate() { return driver.call("DbTerminate", nullptr, nullptr); }

    // The database type name in `language`; empty when the driver has none.
    std::u16string databaseType(const char16_t* language)
    {
        char16_t* name = nullptr;
        // Any failure becomes an empty text, so callers can compare one value; a stopped driver
        // therefore answers as empty.
        if (driver.call("DbFetchDatabaseType", language, &name, nullptr) != ok)
            return u"";
        // The text belongs to the driver, so it is copied first and then freed through the
        // driver's own function.
        const std::u16string copy(name);
        driver.call("DbFreeString", name);
        return copy;
    }
};

class ReportingResourceModules : public ResourceModules {
protected:
    // The driver already exists here, as part of the base class. The switch is set before the test
    // body initializes it, and the record is cleared so that only calls made from then on are
    // compared.
    ReportingResourceModules()
    {
        machine.setDebugResourceLoading(L"yes");
        driver.resetUserInterfaceRecord();
    }

    fielddef::testing::PrivateLocalMachine machine;
};

} // namespace

TEST_F(ResourceModules, DatabaseTypeInTheHostsLanguage)
{
    // Case and surrounding blanks do not matter, so " DE" with a tab finds the German module.
    // de_AT has its own text, de_ch falls back to de, and the languages without a usable text get
    // the built-in one.
    const fielddef::testing::LanguageText cases[] = {
        {u"de", u"" TEST_DE_TEXT_1},        {u" DE\t", u"" TEST_DE_TEXT_1},  {u"de_AT", u"" TEST_DE_AT_TEXT_1},
        {u"de_ch", u"" TEST_DE_TEXT_1},     {u"es", u"" FIELDDEF_TEXT_1},    {u"it", u"" FIELDDEF_TEXT_1},
        {u"nl", u"" FIELDDEF_TEXT_1},       {u"pt", u"" FIELDDEF_TEXT_1},    {u"", u"" FIELDDEF_TEXT_1},
        {u"   ", u"" FIELDDEF_TEXT_1},
    };
    ASSERT_EQ(initialize(), ok);
    for (const auto& c : cases)
        EXPECT_EQ(databaseType(c.language), c.text) << "language of " << std::char_traits<char16_t>::length(c.language);
    EXPECT_EQ(terminate(), ok);
    EXPECT_TRUE(driver.userInterfaceCalls().empty()) << "the debug switch is off";
}

TEST_F(ResourceModules, LastTerminateUnloadsEveryModule)
{
    const std::u16string german = resourceModulePath(u"fielddef", u"de");
    const std::u16string austrian = resourceModulePath(u"fielddef", u"de_at");
    ASSERT_EQ(initialize(), ok);
    ASSERT_EQ(initialize(), ok);
    EXPECT_EQ(databaseType(u"de"), u"" TEST_DE_TEXT_1);
    EXPECT_EQ(databaseType(u"de_at"), u"" TEST_DE_AT_TEXT_1);
    EXPECT_EQ(databaseType(u"de_ch"), u"" TEST_DE_TEXT_1);

    // One of two uses remains, so the modules must stay loaded and keep answering.
    EXPECT_EQ(terminate(), ok);
    EXPECT_TRUE(isModuleLoaded(german));
    EXPECT_TRUE(isModuleLoaded(austrian));
    EXPECT_EQ(databaseType(u"de"), u"" TEST_DE_TEXT_1);

    EXPECT_EQ(terminate(), ok);
    EXPECT_FALSE(isModuleLoaded(german));
    EXPECT_FALSE(isModuleLoaded(austrian));
    EXPECT_EQ(databaseType(u"de"), u"") << "every message is empty after the last terminate";
    // The empty language gets the built-in text while the driver runs; now even that is withheld.
    EXPECT_EQ(databaseType(u""), u"");
}

TEST_F(ResourceModules, CodesThatFallBackShareOneModule)
{
    // Each code once held a module record of its own until the last
    // DbTerminate, however many codes the host made up.
    ASSERT_EQ(initialize(), ok);
    EXPECT_EQ(databaseType(u"de_ch"), u"" TEST_DE_TEXT_1);
    const long blocks = driver.outstandingBlocks();
    for (int number = 0; number < 200; ++number) {
        const std::u16string code = u"de_" + fielddef::testing::widen(std::to_string(number));
        EXPECT_EQ(databaseType(code.c_str()), u"" TEST_DE_TEXT_1) << "code " << number;
    }
    EXPECT_EQ(driver.outstandingBlocks(), blocks) << "the driver kept memory for each code";
    EXPECT_EQ(terminate(), ok);
}

TEST_F(ReportingResourceModules, AMissTooLongAgoIsLookedForAgain)
{
    // Each code without a module was once kept until the last DbTerminate:
    // a host that made up 200,000 of them left 47 MB behind. Each failed
    // lookup is reported, so the reports show what was looked for again.
    ASSERT_EQ(initialize(), ok);
    const auto code = [](std::size_t number) { return u"zz_" + fielddef::testing::widen(std::to_string(number)); };
    std::vector<std::u16string> lookedFor{u"xx"};
    for (std::size_t number = 0; number <= fielddef::rememberedMisses; ++number) {
        EXPECT_EQ(databaseType(code(number).c_str()), u"" FIELDDEF_TEXT_1);
        lookedFor.push_back(code(number));
        if (number == 0)
            lookedFor.push_back(u"zz");
    }
    EXPECT_EQ(databaseType(code(0).c_str()), u"" FIELDDEF_TEXT_1);
    EXPECT_EQ(databaseType(code(fielddef::rememberedMisses).c_str()), u"" FIELDDEF_TEXT_1);
    lookedFor.push_back(code(0));
    EXPECT_EQ(describeCalls(driver.userInterfaceCalls()), failedLoadReports(u"fielddef.dll", lookedFor));
    EXPECT_EQ(terminate(), ok);
}

TEST_F(ReportingResourceModules, FailedLoadsAreReportedOncePerCode)
{
    ASSERT_EQ(initialize(), ok);
    EXPECT_EQ(databaseType(u"fr_ca"), u"" FIELDDEF_TEXT_1);
    // The same code in other letters must not be tried, and so not reported, a second time.
    EXPECT_EQ(databaseType(u"FR_CA"), u"" FIELDDEF_TEXT_1);
    // Compared in order: xx, which this test does not ask for, comes first, then fr_ca and the
    // plain fr it falls back to.
    EXPECT_EQ(describeCalls(driver.userInterfaceCalls()), failedLoadReports(u"fielddef.dll", {u"xx", u"fr_ca", u"fr"}));
    EXPECT_EQ(terminate(), ok);
}

TEST_F(ReportingResourceModules, ManyThreadsInSeveralLanguages)
{
    const fielddef::testing::LanguageText asks[] = {
        {u"de", u"" TEST_DE_TEXT_1}, {u"de_at", u"" TEST_DE_AT_TEXT_1}, {u"De_Ch", u"" TEST_DE_TEXT_1},
        {u"es", u"" FIELDDEF_TEXT_1}, {u"it", u"" FIELDDEF_TEXT_1},     {u"", u"" FIELDDEF_TEXT_1},
    };
    ASSERT_EQ(initialize(), ok);
    constexpr int threadCount = 10;
    constexpr int rounds = 20;
    // Every thread counts in its own slot, so no lock is needed; the slots are read after the
    // join.
    std::vector<int> wrongTexts(threadCount, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < rounds; ++round)
                for (std::size_t i = 0; i < std::size(asks); ++i) {
                    // Each thread starts at a different ask, so different languages are loaded at
                    // the same moment. Thread 7 of ten, with six asks, begins at index 1.
                    const auto& ask = asks[(i + std::size_t(t)) % std::size(asks)];
                    if (databaseType(ask.language) != ask.text)
                        ++wrongTexts[std::size_t(t)];
                }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < threadCount; ++t)
        EXPECT_EQ(wrongTexts[std::size_t(t)], 0) << "thread " << t;

    // Each code was tried once, by whichever thread came first.
    EXPECT_EQ(sortedLines(describeCalls(driver.userInterfaceCalls())),
              sortedLines(failedLoadReports(u"fielddef.dll", {u"xx", u"de_ch", u"es", u"it"})));

    EXPECT_EQ(terminate(), ok);
    EXPECT_FALSE(isModuleLoaded(resourceModulePath(u"fielddef", u"de")));
    EXPECT_FALSE(isModuleLoaded(resourceModulePath(u"fielddef", u"de_at")));
}
