// The road of a report design, through the entry points as the host calls
// them: the dialog, the logon, the table and its fields, the one record.
#include "foundation/status.h"
#include "host/host_session.h"
#include "support/test_data.h"

#include <string>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// Codes that go with a property value's payload: 6 is passed with the address of a double, 11
// marks UTF-16 text.
constexpr std::int32_t typeNumber = 6;
constexpr std::int32_t typeString = 11;

std::u16string ordersPath() { return testDataPathWide("../examples/orders.ttx"); }
std::u16string fixture(const char* name) { return testDataPathWide(std::string("host/fixtures/") + name); }

// Compares names exactly, letter case included, and returns the first match. A null collection or
// an entry without a name is passed over, so a missing property comes back as null, which the two
// readers below accept. The result points into the collection and dies with it.
const HostProperty* entryNamed(const HostCollection* collection, const std::u16string& name)
{
    for (std::uint32_t i = 0; collection && i < collection->count; ++i)
        if (collection->entries[i]->name && collection->entries[i]->name == name)
            return collection->entries[i];
    return nullptr;
}

// Checks kind and type before the cast, because the payload is untyped and reading another type as
// text would run through foreign memory. A missing or different value becomes a marker text, so
// the comparison fails with a readable message instead of a crash.
std::u16string textValue(const HostProperty* property)
{
    if (!property || !property->value || property->value->kind != 1 || property->value->valueType != typeString)
        return u"(no text)";
    return static_cast<const char16_t*>(property->value->payload);
}

// Unlike textValue this does not look at the value type: it reads four bytes of whatever payload
// is there. Use it only for properties that hold a 32-bit number. The marker stands out in a
// failed comparison.
std::uint32_t numberValue(const HostProperty* property)
{
    if (!property || !property->value || property->value->kind != 1)
        return 0xdeadbeef;
    return *static_cast<const std::uint32_t*>(property->value->payload);
}

} // namespace

// Walks the dialog tree by fixed positions: entry 1 of the top is the page, entry 1 of the page
// the group of inputs, and entries 0 and 1 of that group the file name and the button. The order
// of the properties is therefore part of what is tested.
TEST_F(ReportDesignTest, DialogDescription)
{
    HostCollection empty;
    HostLogonInfo current;
    current.properties = &empty;
    HostLogonInfo* dialog = nullptr;
    ASSERT_EQ(driver.call("DbFetchLogonUIInfo", nullptr, &current, nullptr, u"en", &dialog, nullptr), DbStatusOk);
    ASSERT_NE(dialog, nullptr);
    const HostCollection* top = dialog->properties;
    // The counts are asserted, not just expected, because the lines after them index into the
    // entries.
    ASSERT_EQ(top->count, 2u);
    EXPECT_EQ(textValue(entryNamed(top, u"PropInfo_DialogCaption")), u"Field Definitions Only");

    const HostProperty* page = top->entries[1];
    EXPECT_EQ(std::u16string(page->name), u"Connection");
    EXPECT_EQ(std::u16string(page->description), u"Please enter connection information...");
    EXPECT_EQ(page->displayName, nullptr);
    ASSERT_EQ(page->subProperties->count, 2u);
    EXPECT_EQ(std::u16string(page->subProperties->entries[0]->name), u"PropInfo_Tab");
    const HostProperty* inputs = page->subProperties->entries[1];
    EXPECT_EQ(std::u16string(inputs->name), u"PropInfo_TabProperties");
    ASSERT_EQ(inputs->subProperties->count, 2u);

    const HostProperty* dataFile = inputs->subProperties->entries[0];
    EXPECT_EQ(std::u16string(dataFile->name), u"Field Definition File");
    EXPECT_EQ(std::u16string(dataFile->displayName), u"Field Definition File");
    EXPECT_EQ(dataFile->valueType, typeString);
    EXPECT_EQ(dataFile->value->kind, 0) << "an empty path is an empty value, not an empty text";
    EXPECT_EQ(numberValue(entryNamed(dataFile->subProperties, u"PropInfo_UiControlType")), 7u);
    // The filter is a run of description and pattern pairs with a bar after every part, the last
    // one included.
    EXPECT_EQ(textValue(entryNamed(dataFile->subProperties, u"PropInfo_FileBrowseFilter")),
              u"Field Definition Files|*.ttx|All Files|*.*|");

    const HostProperty* button = inputs->subProperties->entries[1];
    EXPECT_EQ(std::u16string(button->name), u"Create File...");
    EXPECT_EQ(numberValue(entryNamed(button->subProperties, u"PropInfo_UiControlType")), 11u);
    EXPECT_EQ(numberValue(entryNamed(button->subProperties, u"PropInfo_RequestHandler")), 1u);
    // The whole tree is given back through the driver. The pointers taken from it above are dead
    // after this call.
    EXPECT_EQ(driver.call("DbFreeLogonInfo", dialog), DbStatusOk);

    // At this point dialog still holds the address just freed, so finding null afterwards proves
    // that the refused call clears its output.
    EXPECT_EQ(driver.call("DbFetchLogonUIInfo", nullptr, nullptr, nullptr, u"en", &dialog, nullptr),
              DbStatusInvalidArgument);
    EXPECT_EQ(dialog, nullptr);
}

TEST_F(ReportDesignTest, DialogIsPrefilledFromTheLogonResult)
{
    // The name goes in as "Data File" here and comes back as "Field Definition File" below, so the
    // test also shows that both property names are understood. The session is closed before the
    // dialog is asked for, which leaves the saved record as the source of the prefilled value.
    const HostLogon logon(u"Data File", ordersPath());
    const LogonResult result = logOn(logon, u"");
    ASSERT_EQ(result.status, DbStatusOk);
    logOff(result.session);

    // What the host saved after the logon comes back as the dialog's value.
    std::u16string saved = result.logonResultPath;
    const HostLogon current(u"Field Definition File", saved);
    HostLogonInfo* dialog = nullptr;
    ASSERT_EQ(driver.call("DbFetchLogonUIInfo", nullptr, current.record(), nullptr, u"en", &dialog, nullptr),
              DbStatusOk);
    // Takes the same path through the tree as DialogDescription, without checking counts; a change
    // of layout shows up there first.
    const HostProperty* dataFile = dialog->properties->entries[1]->subProperties->entries[1]->subProperties->entries[0];
    EXPECT_EQ(textValue(dataFile), ordersPath());
    EXPECT_EQ(driver.call("DbFreeLogonInfo", dialog), DbStatusOk);
}

// Both ways of laying out the logon record must lead to the same session, so every expectation
// runs once for each form and the trace tells which one failed.
TEST_F(ReportDesignTest, WholeRoadInBothLogonForms)
{
    for (const auto form : {HostLogon::Form::Logon, HostLogon::Form::Dialog}) {
        SCOPED_TRACE(form == HostLogon::Form::Logon ? "logon form" : "dialog form");
        const HostLogon logon(u"Field Definition File", ordersPath(), form);
        const LogonResult result = logOn(logon, u"");
        // The error text is narrowed character by character, which is readable for ASCII only; it
        // serves the failure message and nothing else.
        ASSERT_EQ(result.status, DbStatusOk) << std::string(result.errorText.begin(), result.errorText.end());
        ASSERT_NE(result.session, nullptr);
        EXPECT_EQ(result.logonResultPath, ordersPath());
        EXPECT_EQ(serverName(result.session), ordersPath());
        // The server name is the full path, while the table name is the file name without folder
        // and extension.
        EXPECT_EQ(tableNames(result.session), std::vector<std::u16string>{u"orders"});

        const std::vector<Field> fields = tableFields(result.session);
        ASSERT_EQ(fields.size(), 18u);
        EXPECT_EQ(fields[0], (Field{u"OrderId", 4, 0}));
        EXPECT_EQ(fields[1], (Field{u"Customer", 11, 82}));
        EXPECT_EQ(fields[16], (Field{u"Signature", 14, 0}));
        EXPECT_EQ(fields[17], (Field{u"Reference", 11, 42}));

        void* rowset = executeQuery(result.session);
        // The query must describe its columns exactly as the table did, in the same order.
        EXPECT_EQ(rowsetFields(rowset), fields);
        EXPECT_EQ(readRecord(rowset, 1), DbStatusOk);
        // With 1 as its second member the reference binds by the position in the third, counted
        // from 1: position 2 is fields[1], Customer, and position 18 below is fields[17],
        // Reference. With 2 it binds by the name in the fourth.
        EXPECT_EQ(readColumn(rowset, {16, 1, 2, nullptr}), u"Vins et alcools Chevalier");
        EXPECT_EQ(readColumn(rowset, {16, 1, 4, nullptr}), u"0.15") << "the comment is not part of the sample";
        EXPECT_EQ(readColumn(rowset, {16, 2, 0, u"orderdate"}), u"1996-07-04");
        EXPECT_EQ(readColumn(rowset, {16, 1, 17, nullptr}), u"(empty)");
        EXPECT_EQ(readColumn(rowset, {16, 1, 18, nullptr}), u"(empty)");
        closeRowset(rowset);
        logOff(result.session);
    }
}

TEST_F(ReportDesignTest, RelativeNameResolvesAgainstTheBaseDirectory)
{
#ifndef _WIN32
    GTEST_SKIP() << "a base directory without a drive leaves the name unresolved; POSIX paths have none";
#endif
    // The upper case spelling differs from the file's own on purpose: it shows below which results
    // repeat the host's spelling. The logon result stays relative, the server name gets the base
    // directory and a backslash in front, and the table becomes ORDERS.
    const HostLogon logon(u"Data File", u"ORDERS.ttx");
    const LogonResult result = logOn(logon, directoryOf(ordersPath()));
    ASSERT_EQ(result.status, DbStatusOk);
    EXPECT_EQ(result.logonResultPath, u"ORDERS.ttx") << "the logon result keeps the name as found";
    EXPECT_EQ(serverName(result.session), directoryOf(ordersPath()) + u"\\ORDERS.ttx");
    EXPECT_EQ(tableNames(result.session), std::vector<std::u16string>{u"ORDERS"});

    // The table is found whatever its case, and named as the host spelled it.
    HostTableInfo* table = nullptr;
    ASSERT_EQ(driver.call("DbFetchTableInfo", result.session, u"orders", &table, nullptr), DbStatusOk);
    EXPECT_EQ(std::u16string(table->name), u"orders");
    EXPECT_EQ(std::u16string(table->secondName), u"orders");
    EXPECT_EQ(driver.call("DbFreeTableInfo", table), DbStatusOk);
    // The old pointer was freed above, so a recognisable non-null value takes its place; null
    // afterwards must come from the driver. "Order" is only the beginning of the table name, so a
    // lookup that accepted prefixes would fail here.
    table = reinterpret_cast<HostTableInfo*>(0x1);
    EXPECT_EQ(driver.call("DbFetchTableInfo", result.session, u"Order", &table, nullptr), DbStatusTableNotFound);
    EXPECT_EQ(table, nullptr);
    logOff(result.session);
}

TEST_F(ReportDesignTest, FailedLogons)
{
    // The folder exists and only the file is absent, so the failure comes from opening the file.
    const std::u16string missing = directoryOf(ordersPath()) + u"\\missing.ttx";
    const struct {
        const char* name;
        const HostLogon logon;
        std::uint32_t status;
        std::u16string message;
    } cases[] = {
        {"no data file name", HostLogon(), DbStatusErrorInfo, u"No field definition file was specified."},
        {"empty data file value", HostLogon(u"Data File", u""), DbStatusErrorInfo,
         u"No field definition file was specified."},
        {"missing file", HostLogon(u"Data File", missing), DbStatusErrorInfo,
         u"Could not open the field definition file '" + missing + u"'."},
        {"no valid line", HostLogon(u"Data File", fixture("no_fields.ttx")), DbStatusErrorInfo,
         u"'" + fixture("no_fields.ttx") + u"' is not a valid field definition file."},
    };
    // A refused logon must leave no session, yet still hand back a logon result and a message.
    // Nothing is logged off here, because there is no session to close.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LogonResult result = logOn(c.logon, u"");
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.session, nullptr);
        EXPECT_TRUE(result.gotLogonResult) << "the host keeps the name that was tried";
        EXPECT_EQ(result.errorText, c.message);
    }

    // Both outputs start as non-null markers, so the null checks show that a call without a logon
    // record clears them rather than leaving them alone.
    HostLogonInfo* logonResult = reinterpret_cast<HostLogonInfo*>(0x1);
    void* session = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(driver.call("DbLogonServer", nullptr, &logonResult, nullptr, u"", u"en", &session, nullptr),
              DbStatusInvalidArgument);
    EXPECT_EQ(logonResult, nullptr);
    EXPECT_EQ(session, nullptr);
}

TEST_F(ReportDesignTest, DataFileNumberIsNamedAsTheSystemRuntimePrintsIt)
{
    // A host may give the data file as a number: the name tried is its text
    // with two decimals, the exact value's half rounded away from zero.
    const struct {
        // 0.125 is exact in binary, a true half, and goes away from zero to 0.13; its negative
        // goes to -0.13. 2.675 is stored slightly below that value, so it is no half and gives
        // 2.67. 1e21 must be written out in full, without an exponent.
        double number;
        std::u16string name;
    } cases[] = {
        {0.125, u"0.13"},
        {2.675, u"2.67"},
        {-0.125, u"-0.13"},
        {1e21, u"1000000000000000000000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.name));
        const LogonResult result = logOn(HostLogon(u"Data File", typeNumber, &c.number), u"");
        // No file has such a name, so the logon fails, and the text made from the number can be
        // read in both the logon result and the message.
        EXPECT_EQ(result.status, DbStatusErrorInfo);
        EXPECT_EQ(result.logonResultPath, c.name);
        EXPECT_EQ(result.errorText, u"Could not open the field definition file '" + c.name + u"'.");
    }
}

TEST_F(ReportDesignTest, NavigationFromEveryState)
{
    const LogonResult result = logOn(HostLogon(u"Data File", ordersPath()), u"");
    ASSERT_EQ(result.status, DbStatusOk);
    void* rowset = executeQuery(result.session);

    // From the state after the query: the sequence of the table of moves.
    const struct {
        // Modes 1, 4 and 5 find the record and mode 2 finds none, but all four make the next mode
        // 3 succeed. A second mode 3 in a row finds nothing, as steps 2 and 3 show. Other modes
        // fail without changing the state: step 14 succeeds, step 15 fails with -1, and step 16
        // still counts as the second step back.
        std::int32_t mode;
        std::uint32_t status;
    } steps[] = {
        {1, DbStatusOk}, {2, DbStatusNoRecord}, {3, DbStatusOk}, {3, DbStatusNoRecord}, {2, DbStatusNoRecord},
        {2, DbStatusNoRecord}, {3, DbStatusOk}, {5, DbStatusOk}, {3, DbStatusOk}, {4, DbStatusOk},
        {3, DbStatusOk}, {1, DbStatusOk}, {6, DbStatusFailed}, {0, DbStatusFailed}, {3, DbStatusOk},
        {-1, DbStatusFailed}, {3, DbStatusNoRecord},
    };
    int step = 0;
    for (const auto& s : steps) {
        EXPECT_EQ(readRecord(rowset, s.mode), s.status) << "step " << step << ", mode " << s.mode;
        // The value reads the same in every state.
        EXPECT_EQ(readColumn(rowset, {16, 1, 1, nullptr}), u"10248") << "step " << step;
        ++step;
    }
    std::int32_t required = 0;
    // Each of these two calls leaves out one pointer the entry point insists on: first the fifth
    // argument, then the rowset.
    EXPECT_EQ(driver.call("DbReadRecord", rowset, 1, 0, nullptr, nullptr), DbStatusInvalidArgument);
    EXPECT_EQ(driver.call("DbReadRecord", nullptr, 1, 0, &required, nullptr), DbStatusInvalidArgument);

    // The filler value makes sure that the 0 was written by the driver. The bookmark is freed by
    // value, not by address.
    std::int32_t bookmark = 0x55555555;
    EXPECT_EQ(driver.call("DbGetBookmark", rowset, &bookmark, nullptr), DbStatusOk);
    EXPECT_EQ(bookmark, 0);
    EXPECT_EQ(driver.call("DbFreeBookmark", bookmark), DbStatusOk);
    closeRowset(rowset);
    logOff(result.session);

    // Asked without a rowset and after the logoff, so the count of one record depends on no open
    // session.
    std::int32_t count = 0x55555555;
    EXPECT_EQ(driver.call("DbGetNRecords", nullptr, nullptr, &count, nullptr), DbStatusOk);
    EXPECT_EQ(count, 1);
}

TEST_F(ReportDesignTest, Binding)
{
    const LogonResult result = logOn(HostLogon(u"Data File", fixture("duplicate_names.ttx")), u"");
    ASSERT_EQ(result.status, DbStatusOk);
    void* rowset = executeQuery(result.session);
    const struct {
        const char* name;
        // A kind of 1 reads the position, a kind of 2 looks up the name whatever its case and
        // takes the first of duplicates. A bad position or name gives 400, an unknown kind 11;
        // readColumn shows either as text. The file has three fields, so 3 is the last valid
        // position and 4 is refused.
        HostFieldRef field;
        std::u16string value;
    } cases[] = {
        {"position 1", {16, 1, 1, nullptr}, u"first"},
        {"last position", {16, 1, 3, nullptr}, u"(empty)"},
        {"position 0", {16, 1, 0, nullptr}, u"(status 400)"},
        {"past the last", {16, 1, 4, nullptr}, u"(status 400)"},
        {"name in other case, first of two", {16, 2, 0, u"name"}, u"first"},
        {"unknown name", {16, 2, 0, u"Nope"}, u"(status 400)"},
        {"null name", {16, 2, 0, nullptr}, u"(status 400)"},
        {"empty name", {16, 2, 0, u""}, u"(status 400)"},
        {"blank name", {16, 2, 0, u" "}, u"(status 400)"},
        {"null name, bound by position", {16, 1, 1, nullptr}, u"first"},
        {"kind 3", {16, 3, 1, nullptr}, u"(status 11)"},
        {"kind 0", {16, 0, 1, nullptr}, u"(status 11)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readColumn(rowset, c.field), c.value) << c.name;

    void* binding = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(driver.call("DbBindToField", rowset, nullptr, &binding, nullptr), DbStatusInvalidArgument);
    EXPECT_EQ(binding, nullptr) << "no field reference at all";

    // This entry point counts columns from 0, so with three fields the index 3 is already one too
    // far, while position 3 above is valid.
    const std::uint32_t pastEnd = 3;
    HostVariant variant;
    EXPECT_EQ(driver.call("DbReadVariantColumnValue", rowset, &pastEnd, nullptr, nullptr, &variant, nullptr),
              DbStatusInvalidArgument);
    // The filler in the type is still there: a refused read does not touch the host's variant.
    EXPECT_EQ(variant.type, 0x5555);
    closeRowset(rowset);
    logOff(result.session);
}

TEST_F(ReportDesignTest, MatchLogonInfo)
{
#ifdef _WIN32
    const std::u16string base = u"C:\\Reports";
    const std::u16string sameFile = u"C:\\REPORTS\\Orders.ttx";
#else
    const std::u16string base = u"";
    const std::u16string sameFile = u"C:\\REPORTS\\orders.TTX";
#endif
    const HostLogon relative(u"Data File", u"orders.TTX");
    const HostLogon absolute(u"Field Definition File", sameFile);
    const HostLogon other(u"Data File", u"C:\\Reports\\other.ttx");
    // Paths without a drive letter: a relative one with no base to join, and
    // a network path, each against the same path in other letter case.
    const HostLogon inFolder(u"Data File", u"Reports\\Orders.ttx");
    const HostLogon inFolderOtherCase(u"Field Definition File", u"REPORTS\\orders.TTX");
    const HostLogon onShare(u"Data File", u"\\\\Server\\Share\\Orders.ttx");
    const HostLogon onShareOtherCase(u"Data File", u"\\\\SERVER\\share\\ORDERS.ttx");
    // One name against two bases, and one file named from two bases.
    const HostLogon orders(u"Data File", u"Orders.ttx");
    const HostLogon inReports(u"Data File", u"Reports\\Orders.ttx");
    const HostLogon fromSibling(u"Field Definition File", u"..\\Reports\\ORDERS.ttx");
    const int ignored = 0;
    const struct {
        const char* row;
        const HostLogon& a;
        const char16_t* baseA;
        const HostLogon& b;
        const char16_t* baseB;
        std::int16_t matches;
    } cases[] = {
#ifdef _WIN32
        {"relative name against its base", relative, base.c_str(), absolute, u"", 1},
#endif
        {"absolute path, whatever the base", absolute, u"", absolute, u"D:\\elsewhere", 1},
        {"another file", relative, base.c_str(), other, base.c_str(), 0},
        {"relative names in other case", inFolder, u"", inFolderOtherCase, u"", 1},
        {"network paths in other case", onShare, u"", onShareOtherCase, u"", 1},
        {"network path and a relative name", onShare, u"", inFolder, u"", 0},
        {"the same name in two folders", orders, u"C:\\Reports", orders, u"C:\\Archive", 0},
        {"the same name on two drives", orders, u"C:\\Reports", orders, u"D:\\Reports", 0},
        {"one file named from the folder above", orders, u"C:\\Reports", inReports, u"C:\\", 1},
        {"and from the folder below", inReports, u"C:\\", orders, u"C:\\Reports", 1},
        {"one file named from a sibling folder", orders, u"C:\\Reports", fromSibling, u"C:\\Archive", 1},
        {"a name that leads elsewhere from its base", inReports, u"C:\\Archive", orders, u"C:\\Reports", 0},
    };
    for (const auto& c : cases) {
        std::int16_t matches = 0x5555;
        EXPECT_EQ(driver.call("DbMatchLogonInfo", c.a.record(), c.b.record(), c.baseA, c.baseB, u"en", &ignored,
                              &matches),
                  DbStatusOk)
            << c.row;
        EXPECT_EQ(matches, c.matches) << c.row;
    }

    std::int16_t matches = 0x5555;
    EXPECT_EQ(driver.call("DbMatchLogonInfo", relative.record(), nullptr, u"", u"", u"en", &ignored, &matches),
              DbStatusInvalidArgument);
    EXPECT_EQ(matches, 0);
    matches = 0x5555;
    EXPECT_EQ(driver.call("DbMatchLogonInfo", relative.record(), relative.record(), u"", u"", u"en", nullptr,
                          &matches),
              DbStatusInvalidArgument);
    EXPECT_EQ(matches, 0);
}

TEST_F(ReportDesignTest, SessionsAndRowsetsAreIndependent)
{
    const LogonResult orders = logOn(HostLogon(u"Data File", ordersPath()), u"");
    const LogonResult names = logOn(HostLogon(u"Data File", fixture("duplicate_names.ttx")), u"");
    ASSERT_EQ(orders.status, DbStatusOk);
    ASSERT_EQ(names.status, DbStatusOk);
    // Two rowsets share one session and the third belongs to another. The second uses up its step
    // back; the first must still have its own.
    void* first = executeQuery(orders.session);
    void* second = executeQuery(orders.session);
    void* third = executeQuery(names.session);
    EXPECT_EQ(readRecord(first, 2), DbStatusNoRecord);
    EXPECT_EQ(readRecord(second, 3), DbStatusOk);
    EXPECT_EQ(readRecord(second, 3), DbStatusNoRecord);
    EXPECT_EQ(readRecord(first, 3), DbStatusOk) << "the second rowset's step back is its own";
    EXPECT_EQ(readColumn(third, {16, 1, 1, nullptr}), u"first");
    EXPECT_EQ(readColumn(first, {16, 1, 1, nullptr}), u"10248");
    closeRowset(first);
    closeRowset(second);
    closeRowset(third);
    logOff(orders.session);
    // Asked after the other session has ended, to show that closing one leaves the other's
    // definition usable.
    EXPECT_EQ(tableNames(names.session), std::vector<std::u16string>{u"duplicate_names"});
    logOff(names.session);
}
