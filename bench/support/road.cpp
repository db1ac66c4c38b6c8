/*
 * Calls the driver through untyped entry points and counts the values that one pass over a
 * definition file can read. In travel() each step feeds the next: the session gives the table, the
 * table its fields, and the query a rowset to which the fields are bound. What the driver hands
 * out goes back through its matching release call, the rowset before the session.
 */
#include "support/road.h"

#include "host/host_records.h"
#include "platform/bstr.h"

namespace fielddef::bench {
namespace {

using testing::HostErrorInfo;
using testing::HostFieldInfo;
using testing::HostFieldRef;
using testing::HostLogonInfo;
using testing::HostTableInfo;
using testing::HostVariant;

#if defined(_WIN32)
#define FIELDDEF_ENTRY_CALL __stdcall
#else
#define FIELDDEF_ENTRY_CALL
#endif

constexpr std::int32_t ok = 0;
constexpr std::int32_t readFirst = 1;
constexpr std::int32_t byPosition = 1;
constexpr std::int32_t byName = 2;
constexpr std::uint16_t variantBstr = 8;
// Typed as void* because a bare nullptr would make invoke() deduce std::nullptr_t as the parameter
// type.
void* const none = nullptr;

// Calls an entry point with exactly these 4-byte arguments.
template <typename... Args>
std::int32_t invoke(void* entryPoint, Args... args)
{
    // The signature is built from the argument types alone, so callers must pass the exact types
    // and count. Under 32-bit __stdcall the callee removes the arguments, and a wrong count would
    // unbalance the stack.
    return reinterpret_cast<std::int32_t(FIELDDEF_ENTRY_CALL*)(Args...)>(entryPoint)(args...);
}

} // namespace

void Road::initialize() const { invoke(initialize_, none, none, none); }

void Road::terminate() const { invoke(terminate_, none, none); }

void* Road::logOn(const FileLogon& logon) const
{
    HostLogonInfo* logonResult = nullptr;
    HostErrorInfo* error = nullptr;
    void* session = nullptr;
    const std::int32_t status =
        invoke(logonServer_, logon.logon.record(), &logonResult, none, logon.baseDirectory.c_str(), u"en",
                                         &session, &error);
    // Both records are released whatever the status, so a failed logon leaves neither behind.
    invoke(freeLogonInfo_, logonResult);
    invoke(freeErrorInfo_, error);
    return status == ok ? session : nullptr;
}

void Road::logOff(void* session) const { invoke(logoffServer_, session, none); }

long Road::travel(const FileLogon& logon, Binding binding) const
{
    void* session = logOn(logon);
    if (!session)
        return -1;

    HostTableInfo** tables = nullptr;
    std::uint32_t tableCount = 0;
    invoke(fetchTableList_, session, none, none, none, &tables, &tableCount, none);
    // The name is copied because the list that holds it is freed next; no table, or a null name,
    // gives an empty string.
    const std::u16string table = tableCount && tables[0]->name ? tables[0]->name : u"";
    invoke(freeTableList_, static_cast<const std::uint32_t*>(&tableCount), tables);

    HostFieldInfo** fields = nullptr;
    std::uint32_t fieldCount = 0;
    invoke(fetchTableFields_, session, table.c_str(), none, none, none, &fieldCount, &fields, none);

    void* rowset = nullptr;
    invoke(executeQuery_, session, u"SELECT *", none, none, none, none, &rowset, none, none);
    std::int32_t required = 0;
    invoke(readRecord_, rowset, readFirst, std::int32_t(0), &required, none);

    long read = 0;
    for (std::uint32_t i = 0; i < fieldCount; ++i) {
        HostFieldRef field;
        field.kind = binding == Binding::ByPosition ? byPosition : byName;
        field.position = i + 1;
        // This points into the field list, which is why the list is freed only after the loop.
        field.fieldName = fields[i]->name;
        void* bound = nullptr;
        // A field that fails to bind is not counted: one failure among 10 fields returns 9, which
        // a caller can compare with the number it expected.
        if (invoke(bindToField_, rowset, static_cast<const HostFieldRef*>(&field), &bound, none) != ok)
            continue;
        HostVariant value;
        if (invoke(readValue_, rowset, bound, none, none, &value, none) == ok) {
            ++read;
            if (value.type == variantBstr)
                platform::freeBstr(value.bstr);
        }
        invoke(freeFieldBinding_, bound);
    }

    invoke(freeFieldList_, fieldCount, fields);
    invoke(closeRowset_, rowset, none);
    logOff(session);
    return read;
}

} // namespace fielddef::bench
