#include "host/host_road.h"

#include "foundation/status.h"
#include "platform/bstr.h"
#include "support/test_data.h"

namespace fielddef::testing {

namespace {

// Neither null nor a valid result, so an out parameter the driver never wrote can be told from one
// it cleared. HostVariant starts its string pointer at the same value.
constexpr std::uintptr_t sentinelWord = 0x55555555;
constexpr std::int32_t singleValue = 1;
constexpr std::int32_t typeUint32 = 5;
constexpr std::int32_t typeString = 11;
constexpr std::uint16_t variantEmpty = 0;
constexpr std::uint16_t variantBstr = 8;
// Goes into the transcript in place of a result that still holds the sentinel and so must not be
// followed.
const std::u16string untouchedText = u"(untouched)";

template <class T>
T* sentinel()
{
    return reinterpret_cast<T*>(sentinelWord);
}

template <class T>
bool untouched(T* pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer) == sentinelWord;
}

// Taking 64 bits keeps signed and unsigned 32-bit values apart: -1 prints as -1, and 0xffffffff as
// 4294967295.
std::u16string number(std::int64_t value) { return widen(std::to_string(value)); }

// Keeps a null text distinct from an empty one: null gives the bare word, an empty text gives a
// pair of quotes.
std::u16string quoted(const char16_t* text) { return text ? u"\"" + std::u16string(text) + u"\"" : u"null"; }

// The checks run in this order because kind and type decide how the payload may be read. Only
// single strings and 32-bit numbers are followed; anything else is shown by its code alone.
std::u16string valueText(const HostValue* value)
{
    if (!value)
        return u"no value";
    if (value->kind != singleValue)
        return u"kind " + number(value->kind);
    if (!value->payload)
        return u"no payload";
    if (value->valueType == typeString)
        return quoted(static_cast<const char16_t*>(value->payload));
    if (value->valueType == typeUint32)
        return number(*static_cast<const std::uint32_t*>(value->payload));
    return u"type " + number(value->valueType);
}

// Renders nested collections by calling itself. A string property without display name or
// description comes out as ["Data File"/null/null type 11 = "a.ttx" reserved 0]. No address enters
// the text, since addresses can differ between two equal walks.
std::u16string collectionText(const HostCollection* collection)
{
    if (!collection)
        return u"null";
    std::u16string text = u"[";
    for (std::uint32_t i = 0; i < collection->count; ++i) {
        // A count without a list gives null entries instead of a read through a null pointer.
        const HostProperty* entry = collection->entries ? collection->entries[i] : nullptr;
        if (i > 0)
            text += u", ";
        if (!entry) {
            text += u"null";
            continue;
        }
        text += quoted(entry->name) + u"/" + quoted(entry->displayName) + u"/" + quoted(entry->description) +
                u" type " + number(entry->valueType) + u" = " + valueText(entry->value) + u" reserved " +
                number(entry->reservedWord);
        if (entry->subProperties)
            text += u" " + collectionText(entry->subProperties);
    }
    return text + u"]";
}

// Leaves out extraBlock, word12 and ownsExtraBlock, so a change in those does not show in the
// transcript.
std::u16string logonInfoText(const HostLogonInfo* logon)
{
    if (!logon)
        return u"null";
    return u"size " + number(logon->size) + u" " + collectionText(logon->properties);
}

std::u16string tableText(const HostTableInfo* table)
{
    if (!table)
        return u"null";
    return u"size " + number(table->size) + u" " + quoted(table->name) + u"/" + quoted(table->secondName) +
           u" word24 " + number(table->word24);
}

} // namespace

// The failure sweep builds its expected error records with this same function, so a change of
// format reaches both sides of the comparison.
std::u16string errorRecordText(std::int32_t status, const char16_t* text) { return number(status) + u": " + quoted(text); }

// The binding goes first, then the rowset it was made on, then the session. A handle that was
// never opened is skipped. The failure sweep destroys the road before DbTerminate and before it
// counts the driver's blocks, so nothing prepared here may remain.
HostRoad::~HostRoad()
{
    if (binding_) {
        EXPECT_EQ(driver_.call("DbFreeFieldBinding", binding_), DbStatusOk);
    }
    if (rowset_) {
        EXPECT_EQ(driver_.call("DbCloseRowset", rowset_, nullptr), DbStatusOk);
    }
    if (session_) {
        EXPECT_EQ(driver_.call("DbLogoffServer", session_, nullptr), DbStatusOk);
    }
}

// The failure sweep calls this before its plan is in force, so a failure here is a fault of the
// preparation. The ASSERT leaves only this method; the caller carries on.
void HostRoad::openSession(const std::u16string& dataFile)
{
    const HostLogon logon(u"Data File", dataFile);
    HostLogonInfo* logonResult = nullptr;
    HostErrorInfo* error = nullptr;
    ASSERT_EQ(driver_.call("DbLogonServer", logon.record(), &logonResult, nullptr, u"", u"en", &session_, &error),
              DbStatusOk);
    // The session does not need the logon result, so it is freed at once and only session_ is kept
    // for later steps.
    EXPECT_EQ(driver_.call("DbFreeLogonInfo", logonResult), DbStatusOk);
}

// Needs the session from openSession. No query text is passed, while executeQuery passes one; both
// expect a rowset.
void HostRoad::openRowset()
{
    ASSERT_EQ(driver_.call("DbExecuteQuery", session_, nullptr, nullptr, nullptr, nullptr, nullptr, &rowset_, nullptr,
                           nullptr),
              DbStatusOk);
}

// Needs the rowset from openRowset. The reference selects by position 1 and carries no field name.
void HostRoad::bindFirstColumn()
{
    const HostFieldRef first{16, 1, 1, nullptr};
    ASSERT_EQ(driver_.call("DbBindToField", rowset_, &first, &binding_, nullptr), DbStatusOk);
}

// Every step records exactly once, so the sweep can match transcripts and expected statuses by
// index.
void HostRoad::record(const char* call, std::uint32_t status, std::u16string handedOver, std::u16string errorRecord)
{
    transcript_.push_back({call, status, std::move(handedOver), std::move(errorRecord)});
}

void HostRoad::fetchLogonUIInfo(const HostLogon& current, const char16_t* language)
{
    auto* dialog = sentinel<HostLogonInfo>();
    const std::uint32_t status =
        driver_.call("DbFetchLogonUIInfo", nullptr, current.record(), nullptr, language, &dialog, nullptr);
    EXPECT_EQ(dialog != nullptr, status == DbStatusOk) << "a description exactly when the status says so";
    EXPECT_FALSE(untouched(dialog)) << "the description was not cleared";
    // Rendered before the free below, because the text is read out of the driver's own memory.
    const std::u16string text = untouched(dialog) ? untouchedText : logonInfoText(dialog);
    if (!untouched(dialog)) {
        // Also runs with null after a failed call, so the free function must accept null and
        // answer OK.
        EXPECT_EQ(driver_.call("DbFreeLogonInfo", dialog), DbStatusOk);
    }
    record("DbFetchLogonUIInfo", status, text);
}

void HostRoad::logOn(const HostLogon& logon, const char16_t* language)
{
    auto* logonResult = sentinel<HostLogonInfo>();
    void* session = sentinel<void>();
    // Written when the logon fails with its record (null when that record
    // could not be made), and left alone otherwise.
    auto* error = sentinel<HostErrorInfo>();
    const std::uint32_t status =
        driver_.call("DbLogonServer", logon.record(), &logonResult, nullptr, u"", language, &session, &error);
    EXPECT_FALSE(untouched(session) || untouched(logonResult)) << "the results were not cleared";
    EXPECT_EQ(session != nullptr, status == DbStatusOk) << "a session exactly when the logon succeeded";
    if (status == DbStatusOutOfMemory) {
        EXPECT_EQ(logonResult, nullptr) << "a logon result alongside a failure that is not the logon's own";
    }
    if (status == DbStatusErrorInfo) {
        EXPECT_NE(logonResult, nullptr) << "the host keeps the name that was tried";
    }
    if (status == DbStatusErrorInfo) {
        EXPECT_FALSE(untouched(error)) << "the failed logon left the host's error record place as it was";
    } else {
        EXPECT_TRUE(untouched(error)) << "an error record place written without its status";
    }

    std::u16string errorText = noErrorRecord;
    if (error && !untouched(error)) {
        EXPECT_EQ(error->next, nullptr);
        errorText = errorRecordText(error->status, error->text);
        EXPECT_EQ(driver_.call("DbFreeErrorInfo", error), DbStatusOk);
    }
    const std::u16string text = untouched(logonResult) ? untouchedText : logonInfoText(logonResult);
    if (!untouched(logonResult)) {
        EXPECT_EQ(driver_.call("DbFreeLogonInfo", logonResult), DbStatusOk);
    }
    if (session && !untouched(session)) {
        EXPECT_EQ(driver_.call("DbLogoffServer", session, nullptr), DbStatusOk);
    }
    record("DbLogonServer", status, text, errorText);
}

void HostRoad::matchLogonInfo(const HostLogon& first, const HostLogon& second, const char16_t* language)
{
    const int required = 0;
    std::int16_t matches = 0x5555;
    const std::uint32_t status = driver_.call("DbMatchLogonInfo", first.record(), second.record(), u"", u"",
                                              language, &required, &matches);
    // A failure must write 0 over the start value, so a host that overlooks the status does not
    // take leftover bits for a match. If a successful call wrote nothing, the transcript would
    // show 21845.
    if (status != DbStatusOk) {
        EXPECT_EQ(matches, 0) << "a match with a failure";
    }
    record("DbMatchLogonInfo", status, u"matches " + number(matches));
}

void HostRoad::fetchDatabaseType(const char16_t* language)
{
    char16_t* name = nullptr; // written on success only
    const std::uint32_t status = driver_.call("DbFetchDatabaseType", language, &name, nullptr);
    EXPECT_EQ(name != nullptr, status == DbStatusOk);
    const std::u16string text = quoted(name);
    // After a failure the name is still null, and freeing null must answer OK.
    EXPECT_EQ(driver_.call("DbFreeString", name), DbStatusOk);
    record("DbFetchDatabaseType", status, text);
}

void HostRoad::handleUIPropertyRequest(const char16_t* language)
{
    HostCollection* answer = nullptr; // written only when the tool gave a path
    const std::uint32_t status = driver_.call("DbHandleUIPropertyRequest", nullptr, 1, nullptr, nullptr, language,
                                              nullptr, &answer, nullptr);
    if (status != DbStatusOk) {
        EXPECT_EQ(answer, nullptr) << "an answer with a failure";
    }
    // Without a path from the tool the answer stays null and the transcript reads null, even
    // though the status is OK.
    const std::u16string text = collectionText(answer);
    EXPECT_EQ(driver_.call("DbFreePropertyCollection", answer), DbStatusOk);
    record("DbHandleUIPropertyRequest", status, text);
}

void HostRoad::fetchServerName()
{
    auto* name = sentinel<char16_t>();
    const std::uint32_t status = driver_.call("DbFetchServerName", session_, &name, nullptr);
    // Only success promises a name here. After a failure the pointer may still hold the sentinel,
    // so it is checked again before it is read or freed.
    if (status == DbStatusOk) {
        EXPECT_FALSE(untouched(name) || !name);
    }
    const std::u16string text = untouched(name) ? untouchedText : quoted(name);
    if (!untouched(name)) {
        EXPECT_EQ(driver_.call("DbFreeString", name), DbStatusOk);
    }
    record("DbFetchServerName", status, text);
}

void HostRoad::fetchTableList()
{
    auto** tables = sentinel<HostTableInfo*>();
    std::uint32_t count = 0x55555555;
    const std::uint32_t status =
        driver_.call("DbFetchTableList", session_, nullptr, nullptr, nullptr, &tables, &count, nullptr);
    EXPECT_FALSE(untouched(tables) || count == 0x55555555) << "the results were not cleared";
    std::u16string text = u"count " + number(count);
    // An untouched list pointer would be followed both by the loop and by the free, so both are
    // skipped for it.
    if (!untouched(tables)) {
        for (std::uint32_t i = 0; tables && i < count; ++i)
            text += u" " + tableText(tables[i]);
        // This free function takes the address of the count, whereas DbFreeFieldList takes the
        // count itself.
        EXPECT_EQ(driver_.call("DbFreeTableList", &count, tables), DbStatusOk);
    }
    record("DbFetchTableList", status, text);
}

void HostRoad::fetchTableInfo(const char16_t* tableName)
{
    auto* table = sentinel<HostTableInfo>();
    const std::uint32_t status = driver_.call("DbFetchTableInfo", session_, tableName, &table, nullptr);
    EXPECT_FALSE(untouched(table)) << "the result was not cleared";
    EXPECT_EQ(table != nullptr, status == DbStatusOk);
    const std::u16string text = untouched(table) ? untouchedText : tableText(table);
    if (!untouched(table)) {
        EXPECT_EQ(driver_.call("DbFreeTableInfo", table), DbStatusOk);
    }
    record("DbFetchTableInfo", status, text);
}

// Shared by the table and the rowset field steps. It checks, renders and also frees the list, so
// the caller must not touch the fields afterwards.
std::u16string HostRoad::fieldList(std::uint32_t status, std::uint32_t count, HostFieldInfo** fields)
{
    EXPECT_FALSE(untouched(fields) || count == 0x55555555) << "the results were not cleared";
    if (untouched(fields))
        return untouchedText;
    // A null list is fine on success only when the count is 0.
    if (status == DbStatusOk) {
        EXPECT_TRUE(fields || count == 0) << "a count without its list";
    }
    std::u16string text = u"count " + number(count);
    for (std::uint32_t i = 0; fields && i < count; ++i) {
        const HostFieldInfo* field = fields[i];
        text += field ? u" " + quoted(field->name) + u" type " + number(field->type) + u" length " +
                            number(field->length) + u" word8 " + number(field->word8) + u" text24 " +
                            quoted(field->text24)
                      : u" null";
    }
    EXPECT_EQ(driver_.call("DbFreeFieldList", count, fields), DbStatusOk);
    return text;
}

void HostRoad::fetchTableFields()
{
    auto** fields = sentinel<HostFieldInfo*>();
    std::uint32_t count = 0x55555555;
    const std::uint32_t status =
        driver_.call("DbFetchTableFields", session_, u"any", nullptr, nullptr, nullptr, &count, &fields, nullptr);
    record("DbFetchTableFields", status, fieldList(status, count, fields));
}

// Opens a rowset of its own and closes it again, leaving rowset_ as it was. The transcript notes
// only that there was one, not its address.
void HostRoad::executeQuery()
{
    void* rowset = sentinel<void>();
    const std::uint32_t status = driver_.call("DbExecuteQuery", session_, u"SELECT *", nullptr, nullptr, nullptr,
                                              nullptr, &rowset, nullptr, nullptr);
    EXPECT_FALSE(untouched(rowset)) << "the result was not cleared";
    EXPECT_EQ(rowset != nullptr, status == DbStatusOk);
    if (rowset && !untouched(rowset)) {
        EXPECT_EQ(driver_.call("DbCloseRowset", rowset, nullptr), DbStatusOk);
    }
    record("DbExecuteQuery", status, rowset ? u"a rowset" : u"null");
}

void HostRoad::fetchRowsetFields()
{
    auto** fields = sentinel<HostFieldInfo*>();
    std::uint32_t count = 0x55555555;
    const std::uint32_t status = driver_.call("DbFetchRowsetFields", rowset_, &count, &fields, nullptr);
    record("DbFetchRowsetFields", status, fieldList(status, count, fields));
}

void HostRoad::bindToField(const HostFieldRef& field)
{
    auto* binding = sentinel<std::uint32_t>();
    const std::uint32_t status = driver_.call("DbBindToField", rowset_, &field, &binding, nullptr);
    EXPECT_FALSE(untouched(binding)) << "the result was not cleared";
    EXPECT_EQ(binding != nullptr, status == DbStatusOk);
    // The first 32 bits of a binding are read as its index, which must happen before the binding
    // is freed.
    const std::u16string text = binding && !untouched(binding) ? u"index " + number(*binding) : u"null";
    if (!untouched(binding)) {
        EXPECT_EQ(driver_.call("DbFreeFieldBinding", binding), DbStatusOk);
    }
    record("DbBindToField", status, text);
}

// Nothing is handed over, so the record carries the status alone.
void HostRoad::readRecord(std::int32_t mode)
{
    std::int32_t required = 0;
    const std::uint32_t status = driver_.call("DbReadRecord", rowset_, mode, 0, &required, nullptr);
    record("DbReadRecord", status, std::u16string());
}

// Needs both the rowset and the binding prepared beforehand. The variant starts filled with 0x55
// bytes, which shows exactly which parts the driver wrote.
void HostRoad::readColumn()
{
    HostVariant variant;
    const std::uint32_t status =
        driver_.call("DbReadVariantColumnValue", rowset_, binding_, nullptr, nullptr, &variant, nullptr);
    EXPECT_EQ(variant.reserved[0], 0x5555) << "bytes beyond the type word were written";
    EXPECT_EQ(variant.tail, 0x55555555u);
    std::u16string text = u"type " + number(variant.type);
    if (variant.type == variantBstr) {
        EXPECT_EQ(status, DbStatusOk) << "a string with a failure";
        text += u" " + quoted(variant.bstr);
        // A BSTR has its own allocator and must not go to DbFreeString. The text was copied just
        // before.
        driver_.freeBstr(variant.bstr);
    } else {
        // For any type but a string the pointer must keep its start value, as the host would not
        // know that there was something to free.
        EXPECT_EQ(variant.bstr, sentinel<char16_t>()) << "a string written without its type";
        if (status != DbStatusOk) {
            // After a failure the type word is either set to empty or never written; any other
            // type would claim a value.
            EXPECT_TRUE(variant.type == variantEmpty || variant.type == 0x5555) << "a value with a failure";
        }
    }
    record("DbReadVariantColumnValue", status, text);
}

} // namespace fielddef::testing
