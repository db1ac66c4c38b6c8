// Resource modules found beside the "driver", which here is the test
// program with the base name "fielddef" in place of its own (or "withxx",
// whose set includes the pseudo-language). The modules are real libraries
// the test build makes; the debug switch is written into a private view
// of HKEY_LOCAL_MACHINE.
#include "messages/language_misses.h"
#include "messages/message_catalog.h"
#include "support/wstring_text.h"
#include "platform/memory.h"
#include "resources/builtin_texts.h"
#include "support/resource_module_checks.h"
#include "support/scratch_registry.h"
#include "support/test_data.h"
#include "support/resource_modules/test_module_texts.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <new>
#include <string>
#include <thread>
#include <vector>

using fielddef::MessageCatalog;
using fielddef::ResourceModule;
using fielddef::WString;
using fielddef::testing::describeCalls;
using fielddef::testing::failedLoadReports;
using fielddef::testing::isModuleLoaded;
using fielddef::testing::resourceModulePath;
using fielddef::testing::sortedLines;

using fielddef::testing::textOf;

namespace {

// The expected failure reports name the test program's own file here, not the base name that start
// passes to the catalog.
const std::u16string driverFile = u"messages_tests.exe";

// The constructor leaves the catalog unstarted. Each test calls start itself, which lets it
// prepare the registry first, and the destructor shuts the catalog down even when an ASSERT ends
// the test early.
class ResourceLocator : public ::testing::Test {
protected:
    ResourceLocator() { fielddef::platform::recordUserInterface(true); }
    ~ResourceLocator() override { catalog.shutdown(); }

    // The base name and the language code together make the file name of a module, as in
    // fielddef_res_de_at.dll.
    void start(const char16_t* baseName = u"fielddef") { catalog.initialise(GetModuleHandleW(nullptr), baseName); }

    std::u16string message(std::int32_t id, const char16_t* language) { return textOf(catalog.getMessage(id, language)); }

    // A null module becomes the text "(none)", so a failed lookup shows as a mismatch of paths
    // instead of a crash in the test.
    static std::u16string pathOf(const ResourceModule* module) { return module ? textOf(module->path()) : u"(none)"; }

    static std::vector<std::u16string> record() { return describeCalls(fielddef::platform::recordedUserInterface()); }

    MessageCatalog catalog;
};

// The same with the debug switch on.
class ReportingResourceLocator : public ResourceLocator {
protected:
    // The base constructor and the machine member come before this body, so the switch lands in
    // the private view, and it is in place before a test calls start. On the way out machine goes
    // first, and the base destructor shuts the catalog down after that.
    ReportingResourceLocator() { machine.setDebugResourceLoading(L"YES"); }

    fielddef::testing::PrivateLocalMachine machine;
};

} // namespace

TEST_F(ResourceLocator, CodesDifferingInCaseAndBlanksShareOneEntry)
{
    // Case is folded and blanks are trimmed at both ends before the cache is asked, the
    // ideographic space and the tab among them. The checks compare addresses, because a second
    // load of the same file would give an equal path but another record.
    start();
    const ResourceModule* first = catalog.findModule(u"DE_at");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pathOf(first), resourceModulePath(u"fielddef", u"de_at"));
    for (const char16_t* code : {u"de_AT ", u" de_at", u"\u3000De_At\t"})
        EXPECT_EQ(catalog.findModule(code), first) << "a code of " << std::char_traits<char16_t>::length(code);
    EXPECT_EQ(message(1, u" dE_aT "), u"" TEST_DE_AT_TEXT_1);
}

TEST_F(ResourceLocator, LongCodeFallsBackToItsFirstTwoCharacters)
{
    start();
    const ResourceModule* swiss = catalog.findModule(u"de_ch");
    EXPECT_EQ(pathOf(swiss), resourceModulePath(u"fielddef", u"de"));
    // The fallback is de's own module: any number of codes share it.
    EXPECT_EQ(catalog.findModule(u"de"), swiss);
    EXPECT_EQ(catalog.findModule(u"de_li"), swiss);
    EXPECT_EQ(catalog.findModule(u"de_ch"), swiss);
    EXPECT_EQ(message(1, u"de_ch"), u"" TEST_DE_TEXT_1);
}

TEST_F(ResourceLocator, IdTheModuleLacksGetsTheBuiltInText)
{
    start();
    // The German module holds texts 1, 11 and 16 but not 13, so id 13 falls through to the
    // built-in text for that one id while the module goes on serving the others.
    EXPECT_EQ(message(11, u"de"), u"" TEST_DE_TEXT_11);
    EXPECT_EQ(message(13, u"de"), u"" FIELDDEF_TEXT_13);
    EXPECT_EQ(message(16, u""), u"" FIELDDEF_TEXT_16) << "an empty language asks no module";
    EXPECT_EQ(message(16, u"de"), u"" TEST_DE_TEXT_16);

    // The preset text proves that a failed loadString empties its output, so a caller cannot take
    // an old value for the message.
    WString out(u"sentinel");
    EXPECT_FALSE(catalog.findModule(u"de")->loadString(13, out));
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(ResourceLocator, UnacceptableModulesAreUnloadedAndServeNothing)
{
    start();
    // Each row fails at a different stage: the version answer, the missing version function, the
    // loading itself and the search for the file. All four must end alike, with a null module, no
    // library left in the process and the built-in text.
    const struct {
        const char16_t* code;
        const char* why;
    } cases[] = {
        {u"es", "GetResDllVersion answers 0x08000001"},
        {u"it", "no GetResDllVersion"},
        {u"nl", "not a library"},
        {u"pt", "no file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalog.findModule(c.code), nullptr) << c.why;
        EXPECT_FALSE(isModuleLoaded(resourceModulePath(u"fielddef", c.code))) << c.why;
        EXPECT_EQ(message(1, c.code), u"" FIELDDEF_TEXT_1) << c.why;
    }
}

TEST_F(ResourceLocator, ShutdownUnloadsEveryModule)
{
    start();
    ASSERT_NE(catalog.findModule(u"de"), nullptr);
    ASSERT_NE(catalog.findModule(u"de_at"), nullptr);
    ASSERT_NE(catalog.findModule(u"de_ch"), nullptr);
    const std::u16string german = resourceModulePath(u"fielddef", u"de");
    const std::u16string austrian = resourceModulePath(u"fielddef", u"de_at");
    EXPECT_TRUE(isModuleLoaded(german));
    EXPECT_TRUE(isModuleLoaded(austrian));

    catalog.shutdown();
    EXPECT_FALSE(isModuleLoaded(german));
    EXPECT_FALSE(isModuleLoaded(austrian));
    EXPECT_EQ(catalog.findModule(u"de"), nullptr);
    EXPECT_TRUE(catalog.getMessage(1, u"de").IsEmpty());
    EXPECT_TRUE(catalog.getMessage(1, u"").IsEmpty());

    // A new start loads again.
    start();
    EXPECT_EQ(message(1, u"de"), u"" TEST_DE_TEXT_1);
}

TEST_F(ResourceLocator, PseudoLanguageTakesPrecedence)
{
    // With this base name an xx module exists, and getMessage asks it before the module of the
    // requested language.
    start(u"withxx");
    EXPECT_EQ(message(1, u"de"), u"" TEST_XX_TEXT_1);
    EXPECT_EQ(message(1, u"fr"), u"" TEST_XX_TEXT_1);
    // An id xx lacks is the built-in text, never the requested language's.
    EXPECT_EQ(message(16, u"de"), u"" FIELDDEF_TEXT_16);
    // The xx module has a text 1, yet an empty language still gets the built-in one: the
    // pseudo-language stands in for a requested language, not for none.
    EXPECT_EQ(message(1, u""), u"" FIELDDEF_TEXT_1);
    EXPECT_EQ(pathOf(catalog.findModule(u"XX")), resourceModulePath(u"withxx", u"xx"));
    catalog.shutdown();
    EXPECT_FALSE(isModuleLoaded(resourceModulePath(u"withxx", u"xx")));
}

TEST_F(ResourceLocator, CodeNamingADirectoryIsNotTried)
{
    start();
    // Without the check these would reach fielddef_res_de_at.dll through
    // a directory that need not even exist.
    for (const char16_t* code : {u"x\\..\\fielddef_res_de_at", u"x/../fielddef_res_de_at"})
        EXPECT_EQ(catalog.findModule(code), nullptr);
    EXPECT_FALSE(isModuleLoaded(resourceModulePath(u"fielddef", u"de_at")));
}

TEST_F(ReportingResourceLocator, EachFailedCodeIsReportedOnce)
{
    start();
    EXPECT_EQ(catalog.findModule(u"fr_ca"), nullptr);
    // One lookup makes two attempts, the full code and then its first two characters, and reports
    // both in that order. There is no report for xx, since findModule looks up just the code it is
    // given; getMessage is what asks for xx.
    EXPECT_EQ(record(), failedLoadReports(driverFile, {u"fr_ca", u"fr"}));
    // FR_CA and "pt " reduce to codes that already have an entry. A failed lookup is cached like a
    // successful one, so neither adds a report.
    EXPECT_EQ(catalog.findModule(u"FR_CA"), nullptr);
    EXPECT_EQ(catalog.findModule(u"pt"), nullptr);
    EXPECT_EQ(catalog.findModule(u"pt "), nullptr);
    EXPECT_EQ(record(), failedLoadReports(driverFile, {u"fr_ca", u"fr", u"pt"}))
        << "cached codes are not tried again; a two-letter code is not shortened";
}

TEST_F(ReportingResourceLocator, OnlyTheMostRecentlyUsedMissesAreRemembered)
{
    // A failed code is reported each time it is looked for: the reports
    // show which codes were remembered and which were looked for again.
    start();
    const auto code = [](std::size_t number) { return u"zz_" + fielddef::testing::widen(std::to_string(number)); };
    ASSERT_NE(catalog.findModule(u"de"), nullptr);
    std::vector<std::u16string> lookedFor;
    // Two codes past the bound, each asked twice; code 0 kept in use
    // throughout, as zz is by every fallback.
    for (std::size_t number = 0; number < fielddef::rememberedMisses + 1; ++number) {
        for (const std::size_t asked : {number, number, std::size_t(0)})
            EXPECT_EQ(catalog.findModule(code(asked).c_str()), nullptr);
        lookedFor.push_back(code(number));
        if (number == 0)
            lookedFor.push_back(u"zz");
    }
    EXPECT_EQ(record(), failedLoadReports(driverFile, lookedFor)) << "each code was looked for once";

    // zz, code 0 and the codes from 3 on fill the bound: codes 1 and 2,
    // the least recently used, are looked for again, the others are not.
    for (const std::size_t asked : {std::size_t(0), std::size_t(1), std::size_t(2), fielddef::rememberedMisses})
        EXPECT_EQ(catalog.findModule(code(asked).c_str()), nullptr);
    lookedFor.insert(lookedFor.end(), {code(1), code(2)});
    EXPECT_EQ(record(), failedLoadReports(driverFile, lookedFor));

    // A module found is kept whatever the number of misses.
    EXPECT_EQ(pathOf(catalog.findModule(u"de")), resourceModulePath(u"fielddef", u"de"));
    EXPECT_EQ(record(), failedLoadReports(driverFile, lookedFor)) << "de was looked for again";
}

TEST_F(ReportingResourceLocator, FallbackThatSucceedsReportsOnlyTheLongCode)
{
    start();
    EXPECT_EQ(pathOf(catalog.findModule(u"de_ch")), resourceModulePath(u"fielddef", u"de"));
    // The failed attempt at de_ch is reported although the lookup as a whole succeeds, and loading
    // de adds nothing to the record.
    EXPECT_EQ(record(), failedLoadReports(driverFile, {u"de_ch"}));
}

TEST_F(ReportingResourceLocator, EveryUnacceptableModuleIsReported)
{
    start();
    for (const char16_t* code : {u"es", u"it", u"nl"})
        EXPECT_EQ(catalog.findModule(code), nullptr);
    // A file that is present but refused is reported in the same form as a missing one, in the
    // order of the lookups.
    EXPECT_EQ(record(), failedLoadReports(driverFile, {u"es", u"it", u"nl"}));
}

TEST_F(ReportingResourceLocator, FirstLookupReportsTheMissingPseudoLanguage)
{
    start();
    EXPECT_EQ(message(1, u"de"), u"" TEST_DE_TEXT_1);
    EXPECT_EQ(message(1, u"   "), u"" FIELDDEF_TEXT_1);
    // Two messages were asked for but xx is reported once, because its absence is cached by the
    // first. The blank language adds no report of its own.
    EXPECT_EQ(record(), failedLoadReports(driverFile, {u"xx"})) << "a blank language still asks for xx first";
}

TEST_F(ReportingResourceLocator, PathBeyondThePlatformLimitIsNotTried)
{
    start();
    // The code alone is 3 + 300 = 303 characters, more than the 260 of MAX_PATH. It is reported in
    // full as a failure, and the fallback to its first two characters still finds the German
    // module.
    const std::u16string longCode = u"de_" + std::u16string(300, u'x');
    EXPECT_EQ(pathOf(catalog.findModule(longCode.c_str())), resourceModulePath(u"fielddef", u"de"));
    EXPECT_EQ(record(), failedLoadReports(driverFile, {longCode}));
}

TEST_F(ReportingResourceLocator, NoMemoryForTheModuleRecordIsNotCached)
{
    // Cached as missing, one short moment would serve the built-in texts
    // for the language until the last DbTerminate.
    start();
    // Zero successes are allowed, so the very next allocation inside findModule fails. The
    // exception has to reach the caller instead of turning into a null module.
    fielddef::platform::failAllocationsAfter(0);
    EXPECT_THROW((void)catalog.findModule(u"de"), std::bad_alloc);
    fielddef::platform::clearAllocationFailure();
    EXPECT_TRUE(record().empty()) << "no load was tried";
    EXPECT_FALSE(isModuleLoaded(resourceModulePath(u"fielddef", u"de")));
    // The same code now loads, which shows that the failed attempt left no entry behind.
    EXPECT_EQ(pathOf(catalog.findModule(u"de")), resourceModulePath(u"fielddef", u"de"));
    EXPECT_EQ(message(1, u"de"), u"" TEST_DE_TEXT_1);
}

TEST_F(ResourceLocator, NoMemoryForAModuleTextIsNotAMissingText)
{
    start();
    // Both lookups cached beforehand (xx as none): the next allocation is the text's.
    EXPECT_EQ(catalog.findModule(u"xx"), nullptr);
    ASSERT_NE(catalog.findModule(u"de"), nullptr);
    fielddef::platform::failAllocationsAfter(0);
    EXPECT_THROW((void)catalog.getMessage(1, u"de"), std::bad_alloc) << "the built-in text would stand in";
    fielddef::platform::clearAllocationFailure();
    // With memory available again the module's own text comes back, so the failure changed nothing
    // in the cached module.
    EXPECT_EQ(message(1, u"de"), u"" TEST_DE_TEXT_1);
}

TEST_F(ResourceLocator, DebugSwitchReadsYesInAnyCase)
{
    // Case does not matter but the rest of the value must match exactly: "yes " with a trailing
    // blank leaves the switch off, as do an empty value and a missing one.
    const struct {
        const wchar_t* value; // null: no value at all
        bool reports;
    } cases[] = {
        {L"yes", true}, {L"Yes", true},   {L"YES", true},     {L"no", false},
        {L"", false},   {L"yes ", false}, {nullptr, false},
    };
    for (const auto& c : cases) {
        // A fresh private view for each row keeps the value of the row before from leaking into
        // the row that sets none.
        fielddef::testing::PrivateLocalMachine machine;
        if (c.value)
            machine.setDebugResourceLoading(c.value);
        // The record has to start empty for each row. Otherwise the three rows that report would
        // count 2, 4 and 6 calls instead of 2 each.
        fielddef::platform::recordUserInterface(true);
        start();
        EXPECT_EQ(catalog.findModule(u"pt"), nullptr);
        // One failed load leaves two recorded calls. The code pt has two letters, so there is no
        // second attempt that would add more.
        EXPECT_EQ(record().size(), c.reports ? 2u : 0u) << (c.value ? "value given" : "no value");
        // Shutdown drops the cached failure for pt; with it still cached, the next row would try
        // no load and report nothing.
        catalog.shutdown();
    }
}

TEST_F(ResourceLocator, DebugSwitchOfAnotherTypeIsOff)
{
    fielddef::testing::PrivateLocalMachine machine;
    // The number is 1, not 0, so the switch stays off because of the value's type and not because
    // of what it holds.
    const DWORD one = 1;
    machine.machine().setValue(fielddef::testing::debugSwitchKey, fielddef::testing::debugSwitchValue, REG_DWORD,
                               &one, sizeof one);
    start();
    EXPECT_EQ(catalog.findModule(u"pt"), nullptr);
    EXPECT_TRUE(record().empty());
}

TEST_F(ReportingResourceLocator, ManyThreadsShareOneModulePerCode)
{
    start();
    // The requests mix plain hits, two spellings of de_at, the fallback from de_ch, a refused
    // module, a missing one and the empty language, so threads race on each kind of entry.
    const fielddef::testing::LanguageText asks[] = {
        {u"de", u"" TEST_DE_TEXT_1},      {u"DE_AT", u"" TEST_DE_AT_TEXT_1}, {u"de_at ", u"" TEST_DE_AT_TEXT_1},
        {u"de_ch", u"" TEST_DE_TEXT_1},   {u"es", u"" FIELDDEF_TEXT_1},      {u"pt", u"" FIELDDEF_TEXT_1},
        {u"", u"" FIELDDEF_TEXT_1},
    };
    constexpr int threadCount = 12;
    constexpr int rounds = 50;
    std::atomic<int> wrongTexts = 0;
    // The outer vector has its full size before the threads start and each thread appends to its
    // own element, so no lock is needed.
    std::vector<std::vector<const ResourceModule*>> seen(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The loop variable t is captured by value, because it goes on changing while the threads
        // run.
        threads.emplace_back([&, t] {
            for (int round = 0; round < rounds; ++round)
                for (std::size_t i = 0; i < std::size(asks); ++i) {
                    // Each thread starts at another language.
                    const auto& ask = asks[(i + std::size_t(t)) % std::size(asks)];
                    if (textOf(catalog.getMessage(1, ask.language)) != ask.text)
                        ++wrongTexts;
                }
            // All threads collect in the order of asks, so that the lists can be compared element
            // by element afterwards.
            for (const auto& ask : asks)
                seen[std::size_t(t)].push_back(catalog.findModule(ask.language));
        });
    }
    // Joining comes before the checks, which read what the threads wrote.
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(wrongTexts, 0);
    // Equal lists mean equal addresses: no thread got a duplicate record for a code that another
    // was loading at the same time.
    for (int t = 1; t < threadCount; ++t)
        EXPECT_EQ(seen[std::size_t(t)], seen[0]) << "thread " << t << " got other module records";
    // One load attempt per code: each failure was reported exactly once.
    EXPECT_EQ(sortedLines(record()), sortedLines(failedLoadReports(driverFile, {u"xx", u"de_ch", u"es", u"pt"})));
}
