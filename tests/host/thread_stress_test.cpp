// Sixteen hosts at once under one DbInitialize: each thread walks the whole
// road many times on its own sessions and rowsets, in languages with and
// without resource modules, and must get exactly the answers one thread
// alone gets.
#include "foundation/status.h"
#include "host/host_session.h"
#include "support/placeholder_text.h"
#include "support/test_data.h"
#include "support/test_languages.h"
#include "support/threads.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr int threadCount = 16;
#ifdef _WIN32
// Wine's heap serialises sixteen allocating threads on one lock, so each
// road costs there a hundred times what it costs one thread alone: a few
// roads each keep the run to seconds.
constexpr int roadsPerThread = 10;
#else
// Sixteen threads at sixty roads make 960 walks, against 160 with ten roads each.
constexpr int roadsPerThread = 60;
#endif

std::u16string ordersPath() { return testDataPathWide("../examples/orders.ttx"); }
std::u16string missingPath() { return testDataPathWide("host/fixtures/missing.ttx"); }

std::u16string textOf(const char16_t* text) { return text ? std::u16string(text) : std::u16string(u"(null)"); }

const HostProperty* entryAt(const HostCollection* collection, std::uint32_t index)
{
    // A null collection, null entries or an index past the end all give null, so lookups can be
    // chained down a tree without assuming its shape.
    return collection && collection->entries && index < collection->count ? collection->entries[index] : nullptr;
}

// The fixture adds no data members of its own: walk gathers everything into a local Answers and
// returns it by value. That lets all threads call it on one fixture object, with only what the
// base class holds, such as the driver, shared between them.
class ThreadStress : public ReportDesignTest {
protected:
    // Everything the road gives a host, so that two walks compare whole.
    struct Answers {
        std::u16string databaseType;
        std::u16string caption;
        std::u16string createFile;
        std::uint32_t logonStatus = 0;
        std::u16string serverName;
        std::vector<std::u16string> tables;
        std::uint32_t tableInfo = 0;
        std::uint32_t otherTableInfo = 0;
        std::vector<Field> fields;
        std::vector<Field> rowsetFields;
        std::vector<std::u16string> valuesByPosition;
        std::vector<std::u16string> valuesByName;
        std::vector<std::uint32_t> moves;
        std::uint32_t missingStatus = 0;
        std::u16string missingError;
        // The worker threads judge a road by this comparison, which takes in each member. A member
        // added above is compared at once, but a mismatch in it is reported by name only if
        // expectSame lists it too.
        bool operator==(const Answers&) const = default;
    };

    // Only four texts depend on the language, the caption being the database type again; the rest
    // must equal the single-threaded walk. The expected error is the language's own message with
    // the missing path put in its placeholder.
    Answers expectedAnswers(const Answers& oneThread, const LanguageTexts& texts)
    {
        Answers expected = oneThread;
        expected.databaseType = texts.databaseType;
        expected.caption = texts.databaseType;
        expected.createFile = texts.createFile;
        expected.missingError = withArgument(texts.cannotOpen, missingPath());
        return expected;
    }

    // "(none)" marks a failed call, distinct from the "(null)" that textOf gives when the call
    // succeeds without a text. The text is copied before the driver's string goes back to
    // DbFreeString.
    std::u16string databaseType(const char16_t* language)
    {
        char16_t* name = nullptr;
        if (driver.call("DbFetchDatabaseType", language, &name, nullptr) != DbStatusOk)
            return u"(none)";
        std::u16string text = textOf(name);
        driver.call("DbFreeString", name);
        return text;
    }

    // When the call fails, caption and createFile stay empty and the comparison with the expected
    // texts shows it.
    void readDialog(const char16_t* language, Answers& answers)
    {
        const HostLogon current;
        HostLogonInfo* dialog = nullptr;
        if (driver.call("DbFetchLogonUIInfo", nullptr, current.record(), nullptr, language, &dialog, nullptr)
            != DbStatusOk)
            return;
        const HostProperty* caption = entryAt(dialog->properties, 0);
        if (caption && caption->value && caption->value->kind == 1)
            answers.caption = textOf(static_cast<const char16_t*>(caption->value->payload));
        // The button is reached by position: entry 1 of the dialog is the page, entry 1 below it
        // holds the inputs, and entry 1 of those is the button. A change in the order of the
        // driver's properties breaks this path.
        const HostProperty* page = entryAt(dialog->properties, 1);
        const HostProperty* inputs = page ? entryAt(page->subProperties, 1) : nullptr;
        const HostProperty* button = inputs ? entryAt(inputs->subProperties, 1) : nullptr;
        if (button)
            answers.createFile = textOf(button->displayName);
        // Both texts have been copied into answers by now; the property pointers must not be used
        // after this call.
        driver.call("DbFreeLogonInfo", dialog);
    }

    // Needs answers.fields filled beforehand, since both reading loops run over it; with no fields
    // they read nothing.
    void readRowset(void* session, Answers& answers)
    {
        // Two rowsets at once on the session, each with its own state.
        void* rowset = executeQuery(session);
        void* other = executeQuery(session);
        answers.rowsetFields = rowsetFields(rowset);
        // Positions count from 1 while the vector counts from 0, so valuesByPosition[1] is the
        // column at position 2.
        for (std::uint32_t position = 1; position <= answers.fields.size(); ++position)
            answers.valuesByPosition.push_back(readColumn(rowset, {16, 1, position, nullptr}));
        // The same columns are read by name through the second rowset, with position 0. The name
        // pointer stays valid because answers.fields is not changed during the loop.
        for (const Field& field : answers.fields)
            answers.valuesByName.push_back(readColumn(other, {16, 2, 0, field.name.c_str()}));
        // The expected statuses are OK, no record, OK, no record, no record, OK. Mode 3 succeeds
        // once and then fails, so the order of the modes matters.
        for (const std::int32_t mode : {1, 2, 3, 3, 2, 5})
            answers.moves.push_back(readRecord(rowset, mode));
        // The first rowset has already been moved about, yet mode 3 must still succeed here, as it
        // did the first time there. A position shared between the two rowsets could spoil that.
        answers.moves.push_back(readRecord(other, 3));
        closeRowset(other);
        closeRowset(rowset);
    }

    // One complete road: texts without a session, a logon with all its reads, then a logon that
    // must fail. Nothing is asserted here, so that a worker thread can compare the result as a
    // whole.
    Answers walk(const char16_t* language)
    {
        Answers answers;
        answers.databaseType = databaseType(language);
        readDialog(language, answers);
        const LogonResult logon = logOn(HostLogon(u"Data File", ordersPath()), u"", language);
        answers.logonStatus = logon.status;
        // Without a session the members filled below keep their defaults, and the walk still goes
        // on to the missing file.
        if (logon.session) {
            answers.serverName = serverName(logon.session);
            answers.tables = tableNames(logon.session);
            HostTableInfo* table = nullptr;
            answers.tableInfo = driver.call("DbFetchTableInfo", logon.session, u"ORDERS", &table, nullptr);
            driver.call("DbFreeTableInfo", table);
            // This name differs from the table's and must give DbStatusTableNotFound, so only the
            // status is kept.
            answers.otherTableInfo = driver.call("DbFetchTableInfo", logon.session, u"Order", &table, nullptr);
            // Must come before readRowset, which takes its columns from this list.
            answers.fields = tableFields(logon.session);
            readRowset(logon.session, answers);
            logOff(logon.session);
        }
        const LogonResult missing = logOn(HostLogon(u"Data File", missingPath()), u"", language);
        answers.missingStatus = missing.status;
        answers.missingError = missing.errorText;
        return answers;
    }

    // Equality of two Answers says only that something differs; comparing member by member names
    // what differs and prints both values.
    static void expectSame(const Answers& actual, const Answers& expected)
    {
        EXPECT_EQ(actual.databaseType, expected.databaseType);
        EXPECT_EQ(actual.caption, expected.caption);
        EXPECT_EQ(actual.createFile, expected.createFile);
        EXPECT_EQ(actual.logonStatus, expected.logonStatus);
        EXPECT_EQ(actual.serverName, expected.serverName);
        EXPECT_EQ(actual.tables, expected.tables);
        EXPECT_EQ(actual.tableInfo, expected.tableInfo);
        EXPECT_EQ(actual.otherTableInfo, expected.otherTableInfo);
        EXPECT_EQ(actual.fields, expected.fields);
        EXPECT_EQ(actual.rowsetFields, expected.rowsetFields);
        EXPECT_EQ(actual.valuesByPosition, expected.valuesByPosition);
        EXPECT_EQ(actual.valuesByName, expected.valuesByName);
        EXPECT_EQ(actual.moves, expected.moves);
        EXPECT_EQ(actual.missingStatus, expected.missingStatus);
        EXPECT_EQ(actual.missingError, expected.missingError);
    }
};

} // namespace

TEST_F(ThreadStress, SixteenHostsWalkTheRoadAtOnce)
{
    const long loadsBefore = driver.callsMade(platform::FallibleCall::ModuleLoad);
    // The empty language consults no resource module, so the module cache
    // is still cold when the threads start.
    const Answers oneThread = walk(u"");
    ASSERT_EQ(oneThread.logonStatus, DbStatusOk);
    ASSERT_EQ(oneThread.fields.size(), 18u);
    EXPECT_EQ(oneThread.valuesByPosition[1], u"Vins et alcools Chevalier");
    EXPECT_EQ(oneThread.moves, (std::vector<std::uint32_t>{DbStatusOk, DbStatusNoRecord, DbStatusOk,
                                                            DbStatusNoRecord, DbStatusNoRecord, DbStatusOk,
                                                            DbStatusOk}));
    EXPECT_EQ(oneThread.tableInfo, DbStatusOk);
    EXPECT_EQ(oneThread.otherTableInfo, DbStatusTableNotFound);
    EXPECT_EQ(oneThread.missingStatus, DbStatusErrorInfo);
    std::vector<Answers> expected;
    for (const LanguageTexts& texts : testLanguages)
        expected.push_back(expectedAnswers(oneThread, texts));
    expectSame(oneThread, expected[0]);

    struct Outcome {
        int wrongRoads = 0;
        std::optional<std::size_t> firstWrongLanguage;
        Answers firstWrong;
    };
    std::vector<Outcome> outcomes(threadCount);
    const long callsBefore = driver.entryPointCalls();
    runTogether(threadCount, [&](int t) {
        Outcome& outcome = outcomes[std::size_t(t)];
        for (int road = 0; road < roadsPerThread; ++road) {
            const std::size_t language = std::size_t(road + t) % std::size(testLanguages);
            Answers answers = walk(testLanguages[language].language);
            if (answers == expected[language])
                continue;
            if (outcome.wrongRoads++ == 0) {
                outcome.firstWrongLanguage = language;
                outcome.firstWrong = std::move(answers);
            }
        }
    });
    const long calls = driver.entryPointCalls() - callsBefore;
    std::cout << threadCount << " threads made " << calls << " entry point calls on "
              << threadCount * roadsPerThread << " roads\n";
    RecordProperty("entryPointCalls", std::to_string(calls));

    for (int t = 0; t < threadCount; ++t) {
        const Outcome& outcome = outcomes[std::size_t(t)];
        EXPECT_EQ(outcome.wrongRoads, 0) << "thread " << t;
        if (outcome.firstWrongLanguage) {
            SCOPED_TRACE("thread " + std::to_string(t) + ", language #" + std::to_string(*outcome.firstWrongLanguage));
            expectSame(outcome.firstWrong, expected[*outcome.firstWrongLanguage]);
        }
    }
    // Each code is loaded by every thread that asks while no module is kept
    // for it yet: none waits for another's load (see the catalog).
    const long loads = driver.callsMade(platform::FallibleCall::ModuleLoad) - loadsBefore;
    EXPECT_GE(loads, testLanguageLoadAttempts) << "each language code is loaded";
    EXPECT_LE(loads, testLanguageLoadAttempts * threadCount) << "each thread loads a language code once at most";
}
