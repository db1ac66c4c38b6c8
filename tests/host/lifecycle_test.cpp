// The entry points that need no session, called the way the host calls them.
#include "foundation/status.h"
#include "host/host_records.h"
#include "support/host_test.h"

#include <cstdint>
#include <string>

using fielddef::testing::HostInitInfo;
using fielddef::testing::HostTest;

namespace {

constexpr std::uint32_t ok = fielddef::DbStatusOk;
constexpr std::uint32_t failed = fielddef::DbStatusFailed;
constexpr std::uint32_t invalidArgument = fielddef::DbStatusInvalidArgument;
constexpr std::uint32_t unknownInfoType = fielddef::DbStatusUnknownInfoType;

// SetUp is not extended here, so each test starts with a driver it has not initialised and makes
// its own DbInitialize and DbTerminate calls. These move a use count inside the driver, and every
// test brings it back to where it found it.
class Lifecycle : public HostTest {
protected:
    std::uint32_t initialize(const void* info = nullptr) { return driver.call("DbInitialize", info, nullptr, nullptr); }
    std::uint32_t terminate() { return driver.call("DbTerminate", nullptr, nullptr); }

    // The database type name as the host receives it; "(none)" when the
    // entry point fails with DbStatusFailed and leaves the result alone.
    std::u16string databaseType(const char16_t* language = u"en")
    {
        // The sentinel is only compared, not read through: on failure the pointer must still equal
        // it, and on success the driver has replaced it.
        char16_t* const untouched = reinterpret_cast<char16_t*>(0x1);
        char16_t* name = untouched;
        const std::uint32_t status = driver.call("DbFetchDatabaseType", language, &name, nullptr);
        if (status != ok) {
            EXPECT_EQ(status, failed);
            EXPECT_EQ(name, untouched) << "result written on failure";
            return u"(none)";
        }
        std::u16string text(name);
        EXPECT_EQ(driver.call("DbFreeString", name), ok);
        return text;
    }
};

} // namespace

// The loop runs past both ends of the table. Types 1 to 21 and 26 are known; 0, the negatives, 22
// to 25 and everything above 26 are refused with the answer untouched.
TEST_F(Lifecycle, GetInfoAnswersItsTable)
{
    for (std::int32_t type = -1; type <= 30; ++type) {
        std::int32_t answer = 0x55555555;
        const std::uint32_t status = driver.call("DbGetInfo", nullptr, type, &answer, nullptr);
        if (type == 0 || type < 0 || (type >= 22 && type <= 25) || type > 26) {
            EXPECT_EQ(status, unknownInfoType) << "type " << type;
            EXPECT_EQ(answer, 0x55555555) << "type " << type << ": answer written";
        } else {
            // Only two known types answer something other than 0: 12 gives 1 and 21 gives
            // 0x08000000. Type 26, for instance, is accepted and answers 0.
            const std::int32_t expected = type == 12 ? 1 : type == 21 ? 0x08000000 : 0;
            EXPECT_EQ(status, ok) << "type " << type;
            EXPECT_EQ(answer, expected) << "type " << type;
        }
    }
    // Type 12 is a known one, so the refusal can only come from the null answer pointer.
    EXPECT_EQ(driver.call("DbGetInfo", nullptr, 12, nullptr, nullptr), invalidArgument) << "null answer";
}

TEST_F(Lifecycle, IsThreadSafe) { EXPECT_EQ(driver.call("IsThreadSafe"), 1u); }

// The rating depends on the last extension of the file name, in any letter case.
// "my.orders.v2.ttx" rates 6, while "orders.ttx.bak" and the dotless "ttx" rate 0. A rating of 0
// is still a successful call.
TEST_F(Lifecycle, CanOpenDataFileRatesTtxFiles)
{
    const struct {
        const char16_t* path;
        std::int32_t rating;
    } cases[] = {
        {u"C:\\Reports\\orders.ttx", 6},
        {u"orders.TTX", 6},
        {u"orders.Ttx", 6},
        {u"C:\\a.b\\my.orders.v2.ttx", 6},
        {u"/unix/style/path.ttx", 6},
        {u"orders.txt", 0},
        {u"ttx", 0},
        {u"orders.ttx.bak", 0},
        {u"C:\\dir.ttx\\orders", 0}, // the dot belongs to a directory, not the file
    };
    for (const auto& c : cases) {
        // The preset is neither 6 nor 0, so a rating the driver did not write fails for every
        // case.
        std::int32_t rating = 0x55555555;
        EXPECT_EQ(driver.call("DbCanOpenDataFile", c.path, nullptr, nullptr, &rating, nullptr), ok);
        EXPECT_EQ(rating, c.rating) << std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path));
    }

    // The cast gives both elements one pointer type; with a bare nullptr the list's element type
    // could not be deduced.
    for (const char16_t* empty : {u"", static_cast<const char16_t*>(nullptr)}) {
        std::int32_t rating = 0x55555555;
        EXPECT_EQ(driver.call("DbCanOpenDataFile", empty, nullptr, nullptr, &rating, nullptr), invalidArgument);
        EXPECT_EQ(rating, 0) << "rating not cleared first";
    }
    EXPECT_EQ(driver.call("DbCanOpenDataFile", u"a.ttx", nullptr, nullptr, nullptr, nullptr), invalidArgument);
}

TEST_F(Lifecycle, DatabaseTypeNeedsAnInitialisedDriver)
{
    EXPECT_EQ(databaseType(), u"(none)") << "before DbInitialize";
    EXPECT_EQ(initialize(), ok);
    EXPECT_EQ(databaseType(), u"Field Definitions Only");
    EXPECT_EQ(databaseType(u""), u"Field Definitions Only");
    EXPECT_EQ(databaseType(nullptr), u"Field Definitions Only");
    EXPECT_EQ(terminate(), ok);
    EXPECT_EQ(databaseType(), u"(none)") << "after the last DbTerminate";
    EXPECT_EQ(driver.call("DbFetchDatabaseType", u"en", nullptr, nullptr), failed)
        << "no text to store: the missing text is told before the missing place for it";
    EXPECT_EQ(initialize(), ok);
    EXPECT_EQ(driver.call("DbFetchDatabaseType", u"en", nullptr, nullptr), invalidArgument);
    EXPECT_EQ(terminate(), ok);
}

TEST_F(Lifecycle, DatabaseTypeShortOfMemoryIsOutOfMemory)
{
    // Not DbStatusFailed: the text is there, the memory for it is not.
    EXPECT_EQ(initialize(), ok);
    // With 0 the first allocation fails, with 1 the second. Both must end in DbStatusOutOfMemory,
    // so the call needs at least two allocations to succeed.
    for (long successes : {0, 1}) {
        driver.failAllocationsAfter(successes);
        char16_t* name = nullptr;
        EXPECT_EQ(driver.call("DbFetchDatabaseType", u"", &name, nullptr), fielddef::DbStatusOutOfMemory)
            << successes << " allocations allowed";
        EXPECT_EQ(name, nullptr);
        // Lifted in each round, so that neither the next round nor the closing DbTerminate runs
        // under a planned failure.
        driver.clearPlannedFailures();
    }
    EXPECT_EQ(terminate(), ok);
}

// The count goes 1, 2, 1, 0, and the name must remain available at the second 1.
TEST_F(Lifecycle, UseCountKeepsTheCatalogUntilTheLastTerminate)
{
    EXPECT_EQ(initialize(), ok);
    EXPECT_EQ(initialize(), ok);
    EXPECT_EQ(terminate(), ok);
    EXPECT_EQ(databaseType(), u"Field Definitions Only") << "one user is left";
    EXPECT_EQ(terminate(), ok);
    EXPECT_EQ(databaseType(), u"(none)");
}

TEST_F(Lifecycle, UnpairedTerminateIsNotClamped)
{
    EXPECT_EQ(terminate(), ok); // the count goes to -1
    EXPECT_EQ(initialize(), ok); // back to 0: no first initialisation
    EXPECT_EQ(databaseType(), u"(none)");
    EXPECT_EQ(initialize(), ok); // 0 -> 1 initialises
    EXPECT_EQ(databaseType(), u"Field Definitions Only");
    // These two calls take the count from 1 to 0 and on to -1, which the final DbInitialize evens
    // out. Over the whole test it runs -1, 0, 1, 0, -1, 0.
    EXPECT_EQ(terminate(), ok);
    EXPECT_EQ(terminate(), ok);
    EXPECT_EQ(initialize(), ok); // and back to 0 for whoever runs next
}

TEST_F(Lifecycle, InitInfoSearchPathIsReadOnlyFromSixteenBytes)
{
    // With size 15 the driver must not touch the pointer field at all: a
    // read of this bogus pointer would crash the process.
    const HostInitInfo shortRecord{15, 0, 2, reinterpret_cast<const char16_t*>(0x10)};
    EXPECT_EQ(initialize(&shortRecord), ok);
    EXPECT_EQ(terminate(), ok);

    // Size 16 is the smallest that covers the path pointer, so here the driver may read it.
    const HostInitInfo fullRecord{16, 0, 0, u"C:\\Tools"};
    EXPECT_EQ(initialize(&fullRecord), ok);
    EXPECT_EQ(terminate(), ok);

    // A full-sized record may still carry a null path; initialising must succeed all the same.
    const HostInitInfo nullPath{16, 0, 0, nullptr};
    EXPECT_EQ(initialize(&nullPath), ok);
    EXPECT_EQ(terminate(), ok);
}

// No DbInitialize comes first, so these calls must work on a driver that is not initialised.
// DbFreeBookmark takes a number rather than a pointer and accepts 12345, although no bookmark was
// fetched here.
TEST_F(Lifecycle, FreeEntryPointsAcceptNull)
{
    EXPECT_EQ(driver.call("DbFreeString", nullptr), ok);
    EXPECT_EQ(driver.call("DbFreeFieldBinding", nullptr), ok);
    EXPECT_EQ(driver.call("DbFreeBookmark", 0), ok);
    EXPECT_EQ(driver.call("DbFreeBookmark", 12345), ok);
    EXPECT_EQ(driver.call("DbFreeErrorInfo", nullptr), ok);
}
