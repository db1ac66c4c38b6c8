// A string-table block whose entry runs past the block's end, as a damaged
// module would hand it over: the lookup finds nothing, reads nothing past
// the block, and the built-in text stands in for a language's.
#include "messages/message_catalog.h"
#include "messages/program_module.h"
#include "platform/call_failures.h"
#include "resources/builtin_texts.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fielddef;
using fielddef::testing::programModule;
using fielddef::testing::textOf;

namespace {

struct DamagedBlock {
    const char* row;
    std::int32_t id;                  // message id: entry id % 16 of block id / 16 + 1
    std::vector<std::uint16_t> units; // on the heap, so that a read past them is caught
    const char16_t* builtIn;          // the driver's own text of the message
};

// Twelve empty entries, then entry 12 (message 12) cut short.
std::vector<std::uint16_t> cutAtEntry12(std::vector<std::uint16_t> tail)
{
    std::vector<std::uint16_t> units(12, 0);
    units.insert(units.end(), tail.begin(), tail.end());
    return units;
}

const DamagedBlock damagedBlocks[] = {
    {"the first entry runs past the end", 16, {5, u'C', u'r'}, u"" FIELDDEF_TEXT_16},
    {"a later entry runs past the end", 12, cutAtEntry12({40, u'C', u'o'}), u"" FIELDDEF_TEXT_12},
    {"the block ends after an entry's length", 12, cutAtEntry12({1}), u"" FIELDDEF_TEXT_12},
};

class DamagedStringTable : public ::testing::Test {
protected:
    void TearDown() override { platform::clearPlannedFailures(); }

    // The next string-table lookup is handed `block` instead of the module's.
    static void damageNextLookup(const DamagedBlock& block)
    {
        platform::planDamagedStringBlock(block.units);
        platform::planCallFailure(platform::FallibleCall::StringResource, 0, platform::FailureSpan::ThatCallOnly);
    }
};

} // namespace

TEST_F(DamagedStringTable, TheLookupFindsNothing)
{
    for (const DamagedBlock& block : damagedBlocks) {
        damageNextLookup(block);
        EXPECT_EQ(loadStringFromModule(programModule(), block.id), nullptr) << block.row;

        damageNextLookup(block);
        WString out(u"untouched");
        EXPECT_FALSE(loadStringInto(programModule(), block.id, out)) << block.row;
        EXPECT_EQ(textOf(out), u"untouched") << block.row;
    }
}

TEST_F(DamagedStringTable, TheCatalogFindsNoTextInIt)
{
    MessageCatalog catalog;
    catalog.initialise(programModule(), WString());
    for (const DamagedBlock& block : damagedBlocks) {
        damageNextLookup(block);
        EXPECT_TRUE(catalog.getMessage(block.id, u"en").IsEmpty()) << block.row;
        EXPECT_EQ(textOf(catalog.getMessage(block.id, u"en")), block.builtIn) << block.row << ": the next lookup";
    }
    catalog.shutdown();
}

#ifdef _WIN32
TEST_F(DamagedStringTable, ADamagedLanguagePackGivesTheBuiltInText)
{
    // The German test pack beside the program has a text of its own for
    // message 16; with its block damaged, the driver's own table answers.
    MessageCatalog catalog;
    catalog.initialise(programModule(), u"fielddef");
    ASSERT_NE(catalog.findModule(u"de"), nullptr);
    ASSERT_NE(textOf(catalog.getMessage(16, u"de")), u"" FIELDDEF_TEXT_16);
    for (const DamagedBlock& block : damagedBlocks) {
        damageNextLookup(block);
        EXPECT_EQ(textOf(catalog.getMessage(block.id, u"de")), block.builtIn) << block.row;
    }
    catalog.shutdown();
}
#endif
