// A host that ends the driver's last use while its other threads still ask
// for the database type: a question that comes too late is answered as
// before the first DbInitialize, never with a crash or a wrong text.
#include "foundation/status.h"
#include "support/host_test.h"
#include "support/test_languages.h"
#include "support/threads.h"

#include <atomic>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr int fetcherCount = 8;
// Each fetcher asks at least this often, and goes on until the driver has
// been shut down and started again at least minimumCycles times meanwhile.
#ifdef _WIN32
constexpr int minimumFetches = 2000;
constexpr long minimumCycles = 200;
#else
constexpr int minimumFetches = 20000;
constexpr long minimumCycles = 2000;
#endif

struct Answer {
    std::uint32_t status = 0;
    bool written = false;
    std::u16string text;
};

struct Tally {
    long answered = 0;
    long refused = 0;
    long wrong = 0;
    std::optional<Answer> firstWrong;
};

class TerminateWhileFetching : public HostTest {
protected:
    std::uint32_t initialize() { return driver.call("DbInitialize", nullptr, nullptr, nullptr); }
    std::uint32_t terminate() { return driver.call("DbTerminate", nullptr, nullptr); }

    // One DbFetchDatabaseType, whatever it answers; the text received is
    // freed through DbFreeString.
    Answer fetchDatabaseType(const char16_t* language)
    {
        char16_t* const untouched = reinterpret_cast<char16_t*>(0x1);
        char16_t* name = untouched;
        Answer answer;
        answer.status = driver.call("DbFetchDatabaseType", language, &name, nullptr);
        answer.written = name != untouched;
        if (answer.written && name) {
            answer.text = name;
            driver.call("DbFreeString", name);
        }
        return answer;
    }
};

} // namespace

TEST_F(TerminateWhileFetching, EightThreadsAskWhileTheDriverStopsAndStartsAgain)
{
    ASSERT_EQ(initialize(), DbStatusOk);
    std::vector<Tally> tallies(fetcherCount);
    std::atomic<int> fetchersLeft = fetcherCount;
    std::atomic<long> cycles = 0;
    runTogether(fetcherCount + 1, [&](int t) {
        if (t == fetcherCount) {
            // The last DbTerminate and a first DbInitialize, over and over.
            while (fetchersLeft > 0 || cycles < minimumCycles) {
                terminate();
                initialize();
                ++cycles;
            }
            return;
        }
        const LanguageTexts& texts = testLanguages[std::size_t(t) % std::size(testLanguages)];
        Tally& tally = tallies[std::size_t(t)];
        for (int fetch = 0; fetch < minimumFetches || cycles < minimumCycles; ++fetch) {
            Answer answer = fetchDatabaseType(texts.language);
            if (answer.status == DbStatusOk && answer.written && answer.text == texts.databaseType) {
                ++tally.answered;
            } else if (answer.status == DbStatusFailed && !answer.written) {
                ++tally.refused;
            } else if (tally.wrong++ == 0) {
                tally.firstWrong = std::move(answer);
            }
        }
        --fetchersLeft;
    });
    EXPECT_EQ(terminate(), DbStatusOk);

    long answered = 0;
    long refused = 0;
    for (int t = 0; t < fetcherCount; ++t) {
        const Tally& tally = tallies[std::size_t(t)];
        answered += tally.answered;
        refused += tally.refused;
        const Answer first = tally.firstWrong.value_or(Answer());
        const std::u16string language = testLanguages[std::size_t(t) % std::size(testLanguages)].language;
        EXPECT_EQ(tally.wrong, 0) << "thread " << t << " in language " << ::testing::PrintToString(language)
                                  << ", first wrong answer: status " << first.status << ", result "
                                  << (first.written ? ::testing::PrintToString(first.text) : "untouched");
    }
    std::cout << fetcherCount << " threads: " << answered << " answers, " << refused << " refused during "
              << cycles << " stops and starts\n";
}
