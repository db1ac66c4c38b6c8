/*
 * Checks the texts the driver module itself carries, first through MessageCatalog and then through
 * loadStringFromModule below it. The fixture gives each test a catalog initialised on the driver
 * module and shuts it down afterwards. Some tests make allocation fail on purpose; that setting
 * lies outside the catalog, so they clear it again before they go on.
 */
#include "messages/message_catalog.h"
#include "support/wstring_text.h"

#include "platform/memory.h"
#include "platform/module.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

using namespace fielddef;

using fielddef::testing::textOf;

namespace {

class BuiltInCatalog : public ::testing::Test {
protected:
    void SetUp() override { catalog.initialise(platform::driverModule(), WString()); }
    // Also runs after a test that has shut the catalog down itself, which a repeated shutdown
    // allows.
    void TearDown() override { catalog.shutdown(); }

    MessageCatalog catalog;
};

} // namespace

TEST_F(BuiltInCatalog, BuiltInTexts)
{
    const struct {
        MessageId id;
        const char16_t* text;
    } table[] = {
        {MessageId::DatabaseType, u"Field Definitions Only"},
        {MessageId::NoDefinitionFile, u"No field definition file was specified."},
        {MessageId::DefinitionFile, u"Field Definition File"},
        {MessageId::CannotOpenFile, u"Could not open the field definition file '%1'."},
        {MessageId::ConnectionPage, u"Connection"},
        {MessageId::ConnectionPageText, u"Please enter connection information..."},
        {MessageId::BrowseFilter, u"Field Definition Files|*.ttx|All Files|*.*|"},
        {MessageId::NotADefinitionFile, u"'%1' is not a valid field definition file."},
        {MessageId::CreateFile, u"Create File..."},
        {MessageId::DefinitionTool, u"Database Definition Tool"},
        {MessageId::CannotLoadTool, u"Unable to load '%1'."},
    };
    // Each id is asked for without a language and with "en"; both must give the built-in text.
    for (const auto& row : table) {
        EXPECT_EQ(textOf(catalog.getMessage(row.id, WString())), row.text) << "id " << int(row.id);
        EXPECT_EQ(textOf(catalog.getMessage(row.id, WString(u"en"))), row.text) << "id " << int(row.id);
    }
}

TEST_F(BuiltInCatalog, NoMemoryForATextIsNotAMissingText)
{
    // An empty text would pass for a message the table lacks: a dialog
    // without its labels, a logon that cannot find its data-file property.
    platform::failAllocationsAfter(0);
    EXPECT_THROW((void)catalog.getMessage(MessageId::DefinitionFile, WString()), std::bad_alloc);
    EXPECT_TRUE(catalog.getMessage(2, WString()).IsEmpty()) << "a missing text needs no memory";
    platform::clearAllocationFailure();
    // The same lookup works once memory is back, so the failure was not remembered as a missing
    // text.
    EXPECT_EQ(textOf(catalog.getMessage(MessageId::DefinitionFile, WString())), u"Field Definition File");
}

// A string table keeps sixteen entries to a block: id n lies in block n / 16 + 1 at slot n % 16.
// So 19 and 31 fall to block 2, at slots 3 and 15.
TEST_F(BuiltInCatalog, IdsOutsideTheTableAreEmpty)
{
    // 0, 2..8 share block 1 with real entries; 19 and 100000 have no block;
    // a negative id never matches a slot.
    for (std::int32_t id : {0, 2, 8, 19, 31, 100000, -1, -16})
        EXPECT_TRUE(catalog.getMessage(id, WString()).IsEmpty()) << "id " << id;
}

TEST_F(BuiltInCatalog, EmptyBeforeInitialiseAndAfterShutdown)
{
    MessageCatalog fresh;
    EXPECT_TRUE(fresh.getMessage(MessageId::DatabaseType, WString()).IsEmpty());
    catalog.shutdown();
    EXPECT_TRUE(catalog.getMessage(MessageId::DatabaseType, WString()).IsEmpty());
    catalog.shutdown(); // a second shutdown changes nothing
    // A catalog that has been shut down can be initialised again and then answers as before.
    catalog.initialise(platform::driverModule(), WString());
    EXPECT_EQ(textOf(catalog.getMessage(MessageId::CreateFile, WString())), u"Create File...");
}

TEST(StringTable, LoadStringFromModuleGivesAnExactCopy)
{
    char16_t* loaded = loadStringFromModule(platform::driverModule(), 12);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::u16string(loaded), u"Connection");
    // The caller owns the returned copy and must give it back through freeBlock.
    platform::freeBlock(loaded);

    EXPECT_EQ(loadStringFromModule(platform::driverModule(), 2), nullptr);

    platform::failAllocationsAfter(0);
    // Null stands for lack of memory as well as for an absent id, so a caller cannot tell the two
    // apart from the result alone.
    EXPECT_EQ(loadStringFromModule(platform::driverModule(), 12), nullptr);
    platform::clearAllocationFailure();
}
