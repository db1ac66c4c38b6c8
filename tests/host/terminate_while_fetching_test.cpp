// A host that ends the driver's last use while its other threads still ask
// for the database type or press "Create File...": a question that comes
// too late is answered as before the first DbInitialize, never with a crash
// or a wrong text.
#include "foundation/status.h"
#include "host/host_records.h"
#include "support/host_test.h"
#include "support/test_languages.h"
#include "support/threads.h"

#include <atomic>
#include <iostream>
#include <optional>
#include <span>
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
constexpr int minimumRequests = 500;
constexpr long minimumCycles = 200;
#else
constexpr int minimumFetches = 20000;
constexpr int minimumRequests = 2000;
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
    std::uint32_t initialize(const HostInitInfo* info = nullptr)
    {
        return driver.call("DbInitialize", info, nullptr, nullptr);
    }
    std::uint32_t terminate() { return driver.call("DbTerminate", nullptr, nullptr); }

    // The last DbTerminate and a first DbInitialize, over and over, until the
    // other threads are done and minimumCycles have passed; each first
    // DbInitialize gets the next of `records` in turn (none when empty).
    void stopAndStart(const std::atomic<int>& othersLeft, std::atomic<long>& cycles,
                      std::span<const HostInitInfo> records = {})
    {
        while (othersLeft > 0 || cycles < minimumCycles) {
            terminate();
            initialize(records.empty() ? nullptr : &records[std::size_t(cycles) % records.size()]);
            ++cycles;
        }
    }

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

// A search path of a few directories too long to exist, `mark` in each:
// long enough that reading it takes a while, and no tool anywhere along it.
std::u16string searchPathWithout(const char16_t* mark)
{
    std::u16string path;
    for (char16_t n = u'a'; n <= u'd'; ++n)
        path += std::u16string(u"C:\\") + mark + n + std::u16string(4000, n) + u";";
    return path;
}

} // namespace

TEST_F(TerminateWhileFetching, EightThreadsAskWhileTheDriverStopsAndStartsAgain)
{
    ASSERT_EQ(initialize(), DbStatusOk);
    std::vector<Tally> tallies(fetcherCount);
    std::atomic<int> fetchersLeft = fetcherCount;
    std::atomic<long> cycles = 0;
    runTogether(fetcherCount + 1, [&](int t) {
        if (t == fetcherCount) {
            stopAndStart(fetchersLeft, cycles);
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

TEST_F(TerminateWhileFetching, CreateFileWhileEachFirstInitialiseGivesAnotherSearchPath)
{
    // Each first DbInitialize replaces the search path text, whose old copy
    // "Create File..." on another thread may be reading: the request finds
    // no tool along either path, tells the user (a recorded message box)
    // and answers nothing.
    const std::u16string paths[] = {searchPathWithout(u"one"), searchPathWithout(u"two")};
    constexpr std::uint32_t withSearchPath = sizeof(HostInitInfo); // 16 in the host's layout
    const HostInitInfo records[] = {{withSearchPath, 0, 0, paths[0].c_str()}, {withSearchPath, 0, 0, paths[1].c_str()}};
    driver.resetUserInterfaceRecord();
    ASSERT_EQ(initialize(&records[0]), DbStatusOk);
    std::vector<long> wrong(fetcherCount);
    std::atomic<int> requestersLeft = fetcherCount;
    std::atomic<long> cycles = 0;
    runTogether(fetcherCount + 1, [&](int t) {
        if (t == fetcherCount) {
            stopAndStart(requestersLeft, cycles, records);
            return;
        }
        for (int request = 0; request < minimumRequests || cycles < minimumCycles; ++request) {
            HostCollection* const untouched = reinterpret_cast<HostCollection*>(0x1);
            HostCollection* answer = untouched;
            const std::uint32_t status = driver.call("DbHandleUIPropertyRequest", nullptr, 1u, nullptr, nullptr,
                                                     u"en", nullptr, &answer, nullptr);
            if (status != DbStatusOk || answer != untouched)
                ++wrong[std::size_t(t)];
        }
        --requestersLeft;
    });
    EXPECT_EQ(terminate(), DbStatusOk);
    driver.resetUserInterfaceRecord();
    for (int t = 0; t < fetcherCount; ++t)
        EXPECT_EQ(wrong[std::size_t(t)], 0) << "thread " << t << ": requests answered other than with nothing";
    std::cout << fetcherCount << " threads pressed \"Create File...\" during " << cycles << " stops and starts\n";
}
