// Entry points with two outputs, called with one of them null: the call is
// refused, and the other output is cleared all the same, so a host that
// reads it finds nothing rather than what it held before.
#include "foundation/status.h"
#include "host/host_session.h"
#include "support/test_data.h"

#include <functional>
#include <ostream>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// An address that is neither null nor a real record, so after a call null means cleared and this
// value means never written. It is compared and printed but never followed.
void* const pointerSentinel = reinterpret_cast<void*>(std::uintptr_t(0x55555555));
constexpr std::uint32_t countSentinel = 0x55555555;

// Every output slot a call may be given, preset to sentinels.
struct Outputs {
    void* pointer = pointerSentinel; // the one pointer output given
    void* error = pointerSentinel;   // DbLogonServer's error record, written only with one
    std::uint32_t count = countSentinel;
    // Compares all three slots, so a row also fails when a call writes a slot it was expected to
    // leave alone.
    bool operator==(const Outputs&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to describe a mismatch. The
// stream is set back to decimal because it goes on to print other values.
void PrintTo(const Outputs& o, std::ostream* out)
{
    *out << "pointer " << o.pointer << ", error " << o.error << ", count 0x" << std::hex << o.count << std::dec;
}

// The expected state when the call may change the pointer slot alone; the other two must still
// hold their sentinels.
Outputs withPointer(void* pointer) { return {pointer, pointerSentinel, countSentinel}; }
Outputs withCount(std::uint32_t count) { return {pointerSentinel, pointerSentinel, count}; }

class OutputClearing : public ReportDesignTest {};

} // namespace

TEST_F(OutputClearing, TheOtherOutputIsClearedWhenOneIsNull)
{
    // A real session and rowset are opened first, so that the null output is what gets the calls
    // below refused and not a bad handle.
    const HostLogon logon(u"Data File", testDataPathWide("../examples/orders.ttx"));
    const LogonResult loggedOn = logOn(logon, u"");
    ASSERT_EQ(loggedOn.status, DbStatusOk);
    void* const session = loggedOn.session;
    void* const rowset = executeQuery(session);

    const struct {
        const char* row;
        // Takes the slots by reference when the row runs, so the table can be built before there
        // are any outputs to pass.
        std::function<std::uint32_t(Outputs&)> call;
        Outputs after;
    } cases[] = {
        {"DbLogonServer without a place for the logon result",
         [&](Outputs& o) {
             // The error slot is handed over as well but expected to keep its sentinel: this
             // refusal comes with no error record.
             return driver.call("DbLogonServer", logon.record(), nullptr, nullptr, u"", u"en", &o.pointer, &o.error);
         },
         withPointer(nullptr)},
        {"DbLogonServer without a place for the session",
         [&](Outputs& o) {
             return driver.call("DbLogonServer", logon.record(), &o.pointer, nullptr, u"", u"en", nullptr, &o.error);
         },
         withPointer(nullptr)},
        {"DbFetchTableList without a place for the list",
         [&](Outputs& o) {
             // The null sixth argument is the list; the count beside it must go from 0x55555555 to
             // 0.
             return driver.call("DbFetchTableList", session, nullptr, nullptr, nullptr, nullptr, &o.count, nullptr);
         },
         withCount(0)},
        {"DbFetchTableList without a place for the count",
         [&](Outputs& o) {
             return driver.call("DbFetchTableList", session, nullptr, nullptr, nullptr, &o.pointer, nullptr, nullptr);
         },
         withPointer(nullptr)},
        {"DbFetchTableFields without a place for the count",
         [&](Outputs& o) {
             return driver.call("DbFetchTableFields", session, u"orders", nullptr, nullptr, nullptr, nullptr,
                                &o.pointer, nullptr);
         },
         withPointer(nullptr)},
        {"DbFetchTableFields without a place for the list",
         [&](Outputs& o) {
             return driver.call("DbFetchTableFields", session, u"orders", nullptr, nullptr, nullptr, &o.count,
                                nullptr, nullptr);
         },
         withCount(0)},
        {"DbFetchRowsetFields without a place for the count",
         [&](Outputs& o) { return driver.call("DbFetchRowsetFields", rowset, nullptr, &o.pointer, nullptr); },
         withPointer(nullptr)},
        {"DbFetchRowsetFields without a place for the list",
         [&](Outputs& o) { return driver.call("DbFetchRowsetFields", rowset, &o.count, nullptr, nullptr); },
         withCount(0)},
        // Without a rowset nothing at all is written.
        {"DbFetchRowsetFields without a rowset",
         [&](Outputs& o) { return driver.call("DbFetchRowsetFields", nullptr, &o.count, &o.pointer, nullptr); },
         Outputs{}},
    };
    for (const auto& c : cases) {
        // Fresh sentinels for each row, or a slot cleared by one call would look cleared by the
        // next.
        Outputs outputs;
        EXPECT_EQ(c.call(outputs), DbStatusInvalidArgument) << c.row;
        EXPECT_EQ(outputs, c.after) << c.row;
    }
    // The rowset was opened from the session, so it is closed while that session still exists.
    closeRowset(rowset);
    logOff(session);
}
