/*
 * Looks up the data file path among logon properties and builds the property descriptions for the
 * dialog and logon forms. The fixture initialises the message catalog before each test, shuts it
 * down afterwards, and turns short rows into property collections. The lookup test runs through
 * the fallback names in order of preference. The last test moves an allocation failure through the
 * whole build and accepts only an error or a full description.
 */
#include "properties/logon_properties.h"

#include "messages/message_catalog.h"
#include "platform/module.h"
#include "properties/property_builders.h"
#include "properties/property_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fielddef;

namespace {

struct Entry {
    const char16_t* name;
    const char16_t* displayName;
    const char16_t* value; // null: an empty value
};

class LogonProperties : public ::testing::Test {
protected:
    void SetUp() override { MessageCatalog::instance().initialise(platform::driverModule(), WString()); }
    void TearDown() override { MessageCatalog::instance().shutdown(); }

    static Owned<PropertyCollection> collectionOf(const std::vector<Entry>& entries)
    {
        Owned<PropertyCollection> collection = makePropertyCollection();
        for (const Entry& entry : entries) {
            // The type must be FT_STRING, since setText refuses a property that is not text.
            Owned<PropertyInfo> property = makeProperty(entry.name, entry.displayName, nullptr, FT_STRING);
            if (entry.value) {
                // EXPECT is needed here because the ASSERT macros return without a value, which a
                // function returning a collection cannot do.
                EXPECT_EQ(property->setText(entry.value), DbStatusOk);
            }
            // The collection stores its own copy, so the local property may die at the end of each
            // round.
            EXPECT_TRUE(collection->add(*property));
        }
        return collection;
    }
};

} // namespace

TEST_F(LogonProperties, FindDataFilePathFallbacks)
{
    // A property that is found but empty does not end the search. In the server row the database
    // entry comes first, so the result shows that the order of names decides, not the order of
    // entries.
    const struct {
        const char* name;
        std::vector<Entry> entries;
        const char16_t* path;
    } cases[] = {
        {"by message name", {{u"Field Definition File", nullptr, u"a.ttx"}}, u"a.ttx"},
        {"by label only", {{u"other", u"Field Definition File", u"b.ttx"}}, u"b.ttx"},
        {"empty first, then Data File",
         {{u"Field Definition File", nullptr, nullptr}, {u"Data File", nullptr, u"c.ttx"}},
         u"c.ttx"},
        {"letter case ignored", {{u"DATA FILE", nullptr, u"d.ttx"}}, u"d.ttx"},
        {"server name before database name",
         {{u"PreQEDatabaseName", nullptr, u"db.ttx"}, {u"PreQEServerName", nullptr, u"server.ttx"}},
         u"server.ttx"},
        {"database name last", {{u"PreQEDatabaseName", nullptr, u"db.ttx"}}, u"db.ttx"},
        {"nothing", {{u"Unrelated", nullptr, u"x"}}, u""},
    };
    for (const auto& c : cases) {
        const Owned<PropertyCollection> collection = collectionOf(c.entries);
        EXPECT_EQ(std::u16string(findDataFilePath(*collection, WString(u"en")).Chars()), c.path) << c.name;
    }
}

TEST_F(LogonProperties, LogonFormHoldsTheDataFilePropertyAlone)
{
    // An empty path still yields the property, with an empty value text.
    for (const char16_t* path : {u"C:\\x.ttx", u""}) {
        const Owned<PropertyCollection> target = makePropertyCollection();
        EXPECT_EQ(buildLogonProperties(*target, WString(u"en"), WString(path), LogonForm::Logon, true), DbStatusOk);
        // This has to stop the test on failure, because the first entry is read next.
        ASSERT_EQ(target->count, 1u);
        const PropertyInfo& dataFile = *target->entries[0];
        EXPECT_EQ(std::u16string(dataFile.name), u"Field Definition File");
        EXPECT_EQ(dataFile.subProperties, nullptr);
        EXPECT_EQ(std::u16string(dataFile.valueText().Chars()), path);
    }
}

TEST_F(LogonProperties, ADescriptionShortOfMemoryIsReportedNotAnswered)
{
    // A part left out would pass for a whole description: a dialog without
    // its file field, a logon result without the path.
    for (const LogonForm form : {LogonForm::Dialog, LogonForm::Logon}) {
        // Only top-level entries are counted: two for the dialog, one for the logon form.
        const std::uint32_t wholeCount = form == LogonForm::Dialog ? 2 : 1;
        // The count is the number of allocations let through before one fails. It starts at 0, so
        // the very first allocation fails, and each round moves the failure one step further until
        // the build completes.
        for (long successes = 0;; ++successes) {
            // The target is made before failures are switched on, so its own allocation is not
            // counted, and no round sees entries from an earlier one.
            const Owned<PropertyCollection> target = makePropertyCollection();
            platform::failAllocationsAfter(successes);
            const DbStatus status = buildLogonProperties(*target, WString(u"en"), WString(u"p"), form, true);
            // Failures are switched off before anything else, or the next round's target could not
            // be made.
            platform::clearAllocationFailure();
            if (status == DbStatusOk) {
                EXPECT_EQ(target->count, wholeCount);
                break;
            }
            EXPECT_EQ(status, DbStatusOutOfMemory) << successes << " allocations allowed";
            // The limit ends the loop if the build keeps failing however much it may allocate.
            ASSERT_LT(successes, 1000) << "the description never came whole";
        }
    }
}
