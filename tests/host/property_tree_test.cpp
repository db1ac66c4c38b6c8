// Property trees from the host that the driver must not walk: records
// nested past any dialog, inside themselves, or shared so often that the
// tree they stand for is far larger than the records themselves. The three entry points that
// read a host's tree refuse them alike and hand nothing out; a tree that
// uses one record in several places is an ordinary tree.
#include "foundation/status.h"
#include "host/host_session.h"
#include "host/record_shop.h"
#include "support/test_data.h"

#include <ostream>
#include <string>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// Records on the longest path of a tree the driver accepts, counting every
// collection and every value, the top collection included.
constexpr int deepestAccepted = 64;

// What each entry point answered for one tree: its status and what became
// of each output ("made", "null" or "untouched").
struct Answers {
    std::uint32_t logon = 0;
    std::string logonResult, session, error;
    std::uint32_t dialog = 0;
    std::string dialogResult;
    std::uint32_t matchAsFirst = 0;
    std::int16_t matchesAsFirst = 0;
    std::uint32_t matchAsSecond = 0;
    std::int16_t matchesAsSecond = 0;
    bool operator==(const Answers&) const = default;
};

void PrintTo(const Answers& a, std::ostream* out)
{
    *out << "DbLogonServer " << a.logon << " (result " << a.logonResult << ", session " << a.session << ", error "
         << a.error << "), DbFetchLogonUIInfo " << a.dialog << " (" << a.dialogResult << "), DbMatchLogonInfo "
         << a.matchAsFirst << " (" << a.matchesAsFirst << ") and " << a.matchAsSecond << " ("
         << a.matchesAsSecond << ")";
}

const Answers accepted{DbStatusOk, "made", "made", "untouched", DbStatusOk, "made", DbStatusOk, 1, DbStatusOk, 1};
const Answers refused{DbStatusInvalidArgument, "null", "null", "untouched", DbStatusInvalidArgument, "null",
                      DbStatusInvalidArgument, 0, DbStatusInvalidArgument, 0};

template <typename Record>
Record* sentinel()
{
    return reinterpret_cast<Record*>(std::uintptr_t(0x55555555));
}

template <typename Record>
std::string outcome(Record* output)
{
    return output == sentinel<Record>() ? "untouched" : output ? "made" : "null";
}

class PropertyTrees : public ReportDesignTest {
protected:
    // The data-file property at the top level, naming the example file,
    // with `beside` after it.
    HostCollection* besideDataFile(HostProperty* beside)
    {
        return shop.collection({dataFile(), beside});
    }
    HostProperty* dataFile() { return shop.property(u"Data File", shop.text(orders.c_str())); }

    // `levels` collections, each holding a property that holds the next.
    HostCollection* nestedCollections(int levels)
    {
        HostCollection* inner = shop.collection({});
        for (int level = 1; level < levels; ++level)
            inner = shop.collection({shop.property(u"Level", nullptr, inner)});
        return inner;
    }
    // `levels` values, each a list holding the next; the innermost a text.
    HostValue* nestedValues(int levels)
    {
        HostValue* inner = shop.text(u"innermost");
        for (int level = 1; level < levels; ++level)
            inner = shop.list({inner});
        return inner;
    }

    // Each entry point given the tree; Match with it as the first record and
    // as the second, against a logon naming the same file.
    Answers answersFor(HostCollection* properties)
    {
        Answers answers;
        HostLogonInfo logon;
        logon.properties = properties;

        HostLogonInfo* logonResult = sentinel<HostLogonInfo>();
        void* session = sentinel<void>();
        HostErrorInfo* error = sentinel<HostErrorInfo>();
        answers.logon = driver.call("DbLogonServer", &logon, &logonResult, nullptr, u"", u"en", &session, &error);
        answers.logonResult = outcome(logonResult);
        answers.session = outcome(session);
        answers.error = outcome(error);
        if (answers.logonResult == "made")
            driver.call("DbFreeLogonInfo", logonResult);
        if (answers.session == "made")
            logOff(session);
        if (answers.error == "made")
            driver.call("DbFreeErrorInfo", error);

        HostLogonInfo* dialog = sentinel<HostLogonInfo>();
        answers.dialog = driver.call("DbFetchLogonUIInfo", nullptr, &logon, nullptr, u"en", &dialog, nullptr);
        answers.dialogResult = outcome(dialog);
        if (answers.dialogResult == "made")
            driver.call("DbFreeLogonInfo", dialog);

        const HostLogon plain(u"Data File", orders);
        const int ignored = 0;
        answers.matchesAsFirst = 0x5555;
        answers.matchAsFirst = driver.call("DbMatchLogonInfo", &logon, plain.record(), u"", u"", u"en", &ignored,
                                           &answers.matchesAsFirst);
        answers.matchesAsSecond = 0x5555;
        answers.matchAsSecond = driver.call("DbMatchLogonInfo", plain.record(), &logon, u"", u"", u"en", &ignored,
                                            &answers.matchesAsSecond);
        return answers;
    }

    const std::u16string orders = testDataPathWide("../examples/orders.ttx");
    RecordShop shop;
};

} // namespace

TEST_F(PropertyTrees, TreesNestedTooDeepAreRefused)
{
    // The top collection is one level, the chain beside the data file the rest.
    const struct {
        const char* row;
        HostCollection* properties;
        const Answers& expected;
    } cases[] = {
        {"10,000 nested collections", besideDataFile(shop.property(u"Deep", nullptr, nestedCollections(10000))),
         refused},
        {"10,000 nested values", besideDataFile(shop.property(u"Deep", nestedValues(10000))), refused},
        {"collections as deep as accepted",
         besideDataFile(shop.property(u"Deep", nullptr, nestedCollections(deepestAccepted - 1))), accepted},
        {"one collection deeper", besideDataFile(shop.property(u"Deep", nullptr, nestedCollections(deepestAccepted))),
         refused},
        {"values as deep as accepted", besideDataFile(shop.property(u"Deep", nestedValues(deepestAccepted - 1))),
         accepted},
        {"one value deeper", besideDataFile(shop.property(u"Deep", nestedValues(deepestAccepted))), refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answersFor(c.properties), c.expected) << c.row;
}

TEST_F(PropertyTrees, TreesInsideThemselvesAreRefused)
{
    HostProperty* toTop = shop.property(u"Loop", nullptr);
    HostCollection* containsItself = besideDataFile(toTop);
    toTop->subProperties = containsItself;

    HostProperty* toFirst = shop.property(u"Third", nullptr);
    HostCollection* first = shop.collection(
        {shop.property(u"First", nullptr, shop.collection({shop.property(u"Second", nullptr, shop.collection({toFirst}))}))});
    toFirst->subProperties = first;
    HostCollection* cycleOfThree = besideDataFile(shop.property(u"Loop", nullptr, first));

    HostValue* list = shop.list({nullptr});
    static_cast<HostValueList*>(const_cast<void*>(list->payload))->entries[0] = list;
    HostCollection* valueInsideItself = besideDataFile(shop.property(u"Loop", list));

    const struct {
        const char* row;
        HostCollection* properties;
    } cases[] = {
        {"a collection inside itself", containsItself},
        {"a cycle of three collections", cycleOfThree},
        {"a list value inside itself", valueInsideItself},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answersFor(c.properties), refused) << c.row;
}

TEST_F(PropertyTrees, RecordsUsedInSeveralPlacesAreAccepted)
{
    HostCollection* attributes = shop.collection({shop.property(u"PropInfo_UiControlType", shop.text(u"7"))});
    HostProperty* withAttributes = dataFile();
    withAttributes->subProperties = attributes;
    HostCollection* sharedCollection = shop.collection({withAttributes, shop.property(u"Other", nullptr, attributes)});

    // Two pages over one list of entries: the logon reads its inputs twice.
    HostCollection* pageEntries = shop.page(shop.collection({dataFile()}))->entries[0]->subProperties;
    HostCollection* sharedPage = shop.collection({dataFile(), shop.property(u"First page", nullptr, pageEntries),
                                                  shop.property(u"Second page", nullptr, pageEntries)});

    HostValue* path = shop.text(orders.c_str());
    HostCollection* sharedValue =
        shop.collection({shop.property(u"Data File", path), shop.property(u"Copy", shop.list({path, path}))});

    const struct {
        const char* row;
        HostCollection* properties;
    } cases[] = {
        {"one collection under two properties", sharedCollection},
        {"one page's entries under two pages", sharedPage},
        {"one value in three places", sharedValue},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answersFor(c.properties), accepted) << c.row;
}

TEST_F(PropertyTrees, TreesThatUnfoldTooFarAreRefused)
{
    // Levels of two properties that both hold the next: a few records each,
    // 2^(levels + 1) - 3 records and entry slots unfolded, which the logon's
    // search and copy would walk.
    const auto lattice = [&](int levels) {
        HostCollection* inner = shop.collection({});
        for (int level = 1; level < levels; ++level)
            inner = shop.collection({shop.property(u"Left", nullptr, inner), shop.property(u"Right", nullptr, inner)});
        return besideDataFile(shop.property(u"Shared", nullptr, inner));
    };
    // `count` entries that all hold one empty property: beside the data file
    // at the top level (copied whole by the logon), or as the inputs of a
    // page beside it (copied by the search of the pages).
    HostProperty* const empty = shop.property(u"Empty", nullptr);
    const auto wide = [&](std::size_t count) {
        std::vector<HostProperty*> entries(count, empty);
        entries.front() = dataFile();
        return shop.collection(std::move(entries));
    };
    const auto widePage = [&](std::size_t count) {
        std::vector<HostProperty*> inputs(count, empty);
        inputs.front() = dataFile();
        return besideDataFile(shop.page(shop.collection(std::move(inputs)))->entries[0]);
    };
    const struct {
        const char* row;
        HostCollection* properties;
        const Answers& expected;
    } cases[] = {
        {"14 levels: 32,765 records and slots unfolded", lattice(14), accepted},
        {"17 levels: 262,141 records and slots unfolded", lattice(17), refused},
        {"60 levels: 2^61 - 3 records and slots unfolded", lattice(60), refused},
        {"30,000 entries of one empty property", wide(30000), accepted},
        {"400,000 entries of one empty property", wide(400000), refused},
        {"a page of 30,000 inputs of one empty property", widePage(30000), accepted},
        {"a page of 400,000 inputs of one empty property", widePage(400000), refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answersFor(c.properties), c.expected) << c.row;
}
