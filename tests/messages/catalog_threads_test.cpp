// One catalog, many threads: every text right, each language code loaded by
// each thread that asks while no module is kept for it yet, and every thread
// served by the same module record; and lookups that meet a shutdown get the
// empty text.
#include "messages/message_catalog.h"
#include "messages/program_module.h"
#include "platform/call_failures.h"
#include "platform/user_interface.h"
#include "support/test_languages.h"
#include "support/threads.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

using fielddef::MessageCatalog;
using fielddef::ResourceModule;
using fielddef::WString;
using fielddef::testing::LanguageTexts;
using fielddef::testing::testLanguages;
using fielddef::testing::textOf;

namespace {

constexpr int threadCount = 16;
constexpr int rounds = 50;
// Lookups go on until the catalog has been shut down and initialised again
// at least this often meanwhile.
constexpr int churnRounds = 500;
constexpr long minimumCycles = 500;

// What one thread saw: wrong texts, and the module each language gave it.
struct Sighting {
    int wrongTexts = 0;
    std::vector<const ResourceModule*> modules = std::vector<const ResourceModule*>(std::size(testLanguages));
};

} // namespace

TEST(CatalogThreads, SixteenThreadsAskInEveryLanguage)
{
    fielddef::platform::recordUserInterface(true);
    MessageCatalog catalog;
    catalog.initialise(fielddef::testing::programModule(), u"fielddef");
    const long loadsBefore = fielddef::platform::callsMade(fielddef::platform::FallibleCall::ModuleLoad);

    std::vector<Sighting> sightings(threadCount);
    fielddef::testing::runTogether(threadCount, [&](int t) {
        Sighting& seen = sightings[std::size_t(t)];
        for (int round = 0; round < rounds; ++round) {
            for (std::size_t i = 0; i < std::size(testLanguages); ++i) {
                // Each thread starts at another language, so that first
                // lookups of every code meet.
                const std::size_t index = (i + std::size_t(t)) % std::size(testLanguages);
                const LanguageTexts& texts = testLanguages[index];
                const WString language(texts.language);
                if (textOf(catalog.getMessage(1, language)) != texts.databaseType
                    || textOf(catalog.getMessage(11, language)) != texts.cannotOpen
                    || textOf(catalog.getMessage(16, language)) != texts.createFile)
                    ++seen.wrongTexts;
                seen.modules[index] = catalog.findModule(language);
            }
        }
    });

    for (int t = 0; t < threadCount; ++t) {
        EXPECT_EQ(sightings[std::size_t(t)].wrongTexts, 0) << "thread " << t;
        EXPECT_EQ(sightings[std::size_t(t)].modules, sightings[0].modules) << "thread " << t;
    }
    // A thread never waits for another's load (that one may wait for the
    // system's loader lock, which this one may hold), so first lookups that
    // meet each load the module; the copies not kept are freed at once.
    const long loads = fielddef::platform::callsMade(fielddef::platform::FallibleCall::ModuleLoad) - loadsBefore;
    EXPECT_GE(loads, fielddef::testing::testLanguageLoadAttempts);
    EXPECT_LE(loads, fielddef::testing::testLanguageLoadAttempts * threadCount);
    catalog.shutdown();
}

TEST(CatalogThreads, LookupsMeetShutdownAndInitialise)
{
    // The driver's last DbTerminate may come while host threads still ask:
    // each answer is the right text or, once shut down, the empty one.
    fielddef::platform::recordUserInterface(true);
    MessageCatalog catalog;
    std::atomic<int> askersLeft = threadCount;
    std::atomic<long> cycles = 0;
    std::vector<int> wrongTexts(threadCount);
    fielddef::testing::runTogether(threadCount + 1, [&](int t) {
        if (t == threadCount) {
            while (askersLeft > 0 || cycles < minimumCycles) {
                catalog.initialise(fielddef::testing::programModule(), u"fielddef");
                catalog.shutdown();
                ++cycles;
            }
            return;
        }
        for (int round = 0; round < churnRounds || cycles < minimumCycles; ++round) {
            const LanguageTexts& texts = testLanguages[std::size_t(round + t) % std::size(testLanguages)];
            const WString language(texts.language);
            for (const auto& [id, expected] : {std::pair{1, texts.databaseType}, std::pair{11, texts.cannotOpen},
                                               std::pair{16, texts.createFile}}) {
                const WString text = catalog.getMessage(id, language);
                if (!text.IsEmpty() && textOf(text) != expected)
                    ++wrongTexts[std::size_t(t)];
            }
        }
        --askersLeft;
    });

    for (int t = 0; t < threadCount; ++t)
        EXPECT_EQ(wrongTexts[std::size_t(t)], 0) << "thread " << t;
    EXPECT_TRUE(catalog.getMessage(1, u"de").IsEmpty()) << "shut down last";
}
