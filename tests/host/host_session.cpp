/*
 * Walks the driver's exported entry points through a report design: initialise, log on, list
 * tables and fields, run the query, read a column, log off. The helpers copy what the driver hands
 * over into strings and plain values, then give the memory back through the matching free call, so
 * a test holds no driver memory except its session and rowset. Those two are opaque pointers the
 * test carries from logOn through executeQuery to the reading helpers, and ends with closeRowset
 * and then logOff. Most helpers expect DbStatusOk themselves; logOn, readRecord and a refused
 * binding in readColumn report the status instead, so tests can provoke failures there.
 */
#include "host/host_session.h"

#include "foundation/status.h"

namespace fielddef::testing {

namespace {
// Constructing a std::u16string from null is undefined, so null becomes empty; the tests cannot
// tell a null text from an empty one.
std::u16string textOf(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }
} // namespace

void ReportDesignTest::SetUp()
{
    HostTest::SetUp();
    EXPECT_EQ(driver.call("DbInitialize", nullptr, nullptr, nullptr), DbStatusOk);
}

// Undoes SetUp in reverse: the driver is terminated while the base fixture is still up, and the
// one DbTerminate pairs with the one DbInitialize.
void ReportDesignTest::TearDown()
{
    EXPECT_EQ(driver.call("DbTerminate", nullptr, nullptr), DbStatusOk);
    HostTest::TearDown();
}

LogonResult ReportDesignTest::logOn(const HostLogon& logon, const std::u16string& baseDirectory,
                                    const char16_t* language)
{
    LogonResult result;
    // The sentinel 0x1 tells an output the driver left alone from one it cleared to null. The
    // session is passed on as it stands, so a caller must check the status before using it.
    HostLogonInfo* logonResult = reinterpret_cast<HostLogonInfo*>(0x1);
    HostErrorInfo* error = nullptr;
    void* session = reinterpret_cast<void*>(0x1);
    result.status = driver.call("DbLogonServer", logon.record(), &logonResult, nullptr, baseDirectory.c_str(),
                                language, &session, &error);
    result.session = session;
    if (error) {
        // Exactly one record is expected, with no further one chained behind it. Its text is
        // copied before the record is freed.
        EXPECT_EQ(error->status, DbStatusErrorInfo);
        EXPECT_EQ(error->next, nullptr);
        result.errorText = textOf(error->text);
        EXPECT_EQ(driver.call("DbFreeErrorInfo", error), DbStatusOk);
    }
    // Null and the sentinel both mean that no record came back, and neither may be read or freed.
    if (logonResult && logonResult != reinterpret_cast<HostLogonInfo*>(0x1)) {
        result.gotLogonResult = true;
        const HostCollection* properties = logonResult->properties;
        EXPECT_TRUE(properties && properties->count == 1) << "the logon form holds the data-file property alone";
        // EXPECT_TRUE records a failure but lets the function run on, so the condition is tested
        // again before entries[0] is touched.
        if (properties && properties->count == 1) {
            const HostProperty* dataFile = properties->entries[0];
            EXPECT_EQ(textOf(dataFile->name), u"Field Definition File");
            // The payload is text only for a single value; for any other kind the path stays
            // empty.
            if (dataFile->value && dataFile->value->kind == hostSingleValue)
                result.logonResultPath = textOf(static_cast<const char16_t*>(dataFile->value->payload));
        }
        EXPECT_EQ(driver.call("DbFreeLogonInfo", logonResult), DbStatusOk);
    }
    return result;
}

void ReportDesignTest::logOff(void* session) { EXPECT_EQ(driver.call("DbLogoffServer", session, nullptr), DbStatusOk); }

std::u16string ReportDesignTest::serverName(void* session)
{
    char16_t* name = nullptr;
    EXPECT_EQ(driver.call("DbFetchServerName", session, &name, nullptr), DbStatusOk);
    std::u16string text = textOf(name);
    EXPECT_EQ(driver.call("DbFreeString", name), DbStatusOk);
    return text;
}

std::vector<std::u16string> ReportDesignTest::tableNames(void* session)
{
    HostTableInfo** tables = nullptr;
    // Preset to a value no real list has, so that an unwritten count cannot pass for an empty
    // list.
    std::uint32_t count = 0x55555555;
    EXPECT_EQ(driver.call("DbFetchTableList", session, nullptr, nullptr, nullptr, &tables, &count, nullptr),
              DbStatusOk);
    std::vector<std::u16string> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        names.push_back(textOf(tables[i]->name));
        // names.back() is the name pushed just above, so both name fields of a record must hold
        // the same text.
        EXPECT_EQ(textOf(tables[i]->secondName), names.back());
        EXPECT_EQ(tables[i]->word24, 1u);
    }
    // This call takes the count by address, whereas DbFreeFieldList takes it by value.
    EXPECT_EQ(driver.call("DbFreeTableList", &count, tables), DbStatusOk);
    return names;
}

std::vector<ReportDesignTest::Field> ReportDesignTest::tableFields(void* session, const char16_t* table)
{
    HostFieldInfo** fields = nullptr;
    std::uint32_t count = 0x55555555;
    EXPECT_EQ(driver.call("DbFetchTableFields", session, table, nullptr, nullptr, nullptr, &count, &fields, nullptr),
              DbStatusOk);
    std::vector<Field> result;
    for (std::uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(fields[i]->word8, 1u);
        result.push_back({textOf(fields[i]->name), fields[i]->type, fields[i]->length});
    }
    EXPECT_EQ(driver.call("DbFreeFieldList", count, fields), DbStatusOk);
    return result;
}

std::vector<ReportDesignTest::Field> ReportDesignTest::rowsetFields(void* rowset)
{
    HostFieldInfo** fields = nullptr;
    std::uint32_t count = 0x55555555;
    EXPECT_EQ(driver.call("DbFetchRowsetFields", rowset, &count, &fields, nullptr), DbStatusOk);
    std::vector<Field> result;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Fields read from a rowset must carry no text here; tableFields checks word8 instead.
        EXPECT_EQ(fields[i]->text24, nullptr);
        result.push_back({textOf(fields[i]->name), fields[i]->type, fields[i]->length});
    }
    EXPECT_EQ(driver.call("DbFreeFieldList", count, fields), DbStatusOk);
    return result;
}

void* ReportDesignTest::executeQuery(void* session)
{
    void* rowset = nullptr;
    EXPECT_EQ(driver.call("DbExecuteQuery", session, u"SELECT *", nullptr, nullptr, nullptr, nullptr, &rowset,
                          nullptr, nullptr),
              DbStatusOk);
    return rowset;
}

void ReportDesignTest::closeRowset(void* rowset)
{
    EXPECT_EQ(driver.call("DbCloseRowset", rowset, nullptr), DbStatusOk);
}

// Binds, reads, frees the binding and only then looks at the variant, so the string has to outlive
// the binding it was read through.
std::u16string ReportDesignTest::readColumn(void* rowset, const HostFieldRef& field)
{
    void* binding = reinterpret_cast<void*>(0x1);
    const std::uint32_t bound = driver.call("DbBindToField", rowset, &field, &binding, nullptr);
    if (bound != DbStatusOk) {
        EXPECT_EQ(binding, nullptr) << "binding not cleared on failure";
        // The number is plain ASCII digits, so copying it char by char into UTF-16 is exact;
        // status 7 would give "(status 7)".
        const std::string number = std::to_string(bound);
        return u"(status " + std::u16string(number.begin(), number.end()) + u")";
    }
    HostVariant variant;
    const std::uint32_t read = driver.call("DbReadVariantColumnValue", rowset, binding, nullptr, nullptr, &variant,
                                           nullptr);
    EXPECT_EQ(driver.call("DbFreeFieldBinding", binding), DbStatusOk);
    EXPECT_EQ(read, DbStatusOk);
    EXPECT_EQ(variant.reserved[0], 0x5555) << "bytes beyond the type word were written";
    EXPECT_EQ(variant.tail, 0x55555555u);
    // With an empty value the string pointer must still hold its preset pattern, so this branch
    // returns before freeBstr could be handed it.
    if (variant.type == 0) {
        EXPECT_EQ(variant.bstr, reinterpret_cast<char16_t*>(0x55555555)) << "VT_EMPTY with a string written";
        return u"(empty)";
    }
    EXPECT_EQ(variant.type, 8) << "VT_BSTR";
    std::u16string text = textOf(variant.bstr);
    driver.freeBstr(variant.bstr);
    return text;
}

std::uint32_t ReportDesignTest::readRecord(void* rowset, std::int32_t mode)
{
    std::int32_t required = 0;
    // The status goes back unchecked, so a test can expect a refusal as well as a success; the
    // value written to required is dropped.
    return driver.call("DbReadRecord", rowset, mode, 0, &required, nullptr);
}

std::u16string ReportDesignTest::directoryOf(const std::u16string& path)
{
    // Either separator counts, whichever comes last: "C:\data\a.ttx" gives "C:\data". A bare
    // "a.ttx" gives an empty string, and so does "/a.ttx", whose slash is at position 0.
    const std::size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
}

} // namespace fielddef::testing
