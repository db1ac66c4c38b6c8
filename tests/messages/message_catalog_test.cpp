// The catalog where no resource module serves: built-in texts, and the
// codes that consult no module at all.
#include "messages/message_catalog.h"
#include "messages/program_module.h"
#include "support/wstring_text.h"
#include "platform/user_interface.h"
#include "resources/builtin_texts.h"

#include <gtest/gtest.h>

#include <string>

using fielddef::MessageCatalog;
using fielddef::WString;
using fielddef::testing::programModule;
using fielddef::testing::textOf;

namespace {

class Catalog : public ::testing::Test {
protected:
    Catalog()
    {
        // Recording is switched on before initialise, so the empty record that the first test
        // demands covers the start of the catalog as well as the lookups.
        fielddef::platform::recordUserInterface(true);
        catalog.initialise(programModule(), WString());
    }
    ~Catalog() override { catalog.shutdown(); }

    MessageCatalog catalog;
};

} // namespace

TEST_F(Catalog, EmptyOrBlankCodeConsultsNoModule)
{
    // Blank means more than ASCII white space: the last code is a no-break space followed by an
    // ideographic space, and it too must count as empty.
    for (const char16_t* code : {u"", u" ", u" \t\r\n", u"\u00A0\u3000"})
        EXPECT_EQ(catalog.findModule(code), nullptr) << "code of " << std::char_traits<char16_t>::length(code);
    EXPECT_TRUE(fielddef::platform::recordedUserInterface().empty());
}

TEST_F(Catalog, LanguageWithoutModuleGetsTheBuiltInText)
{
    EXPECT_EQ(catalog.findModule(u"de"), nullptr);
    EXPECT_EQ(textOf(catalog.getMessage(1, u"de")), u"" FIELDDEF_TEXT_1);
    EXPECT_EQ(textOf(catalog.getMessage(16, u"  ")), u"" FIELDDEF_TEXT_16);
    EXPECT_EQ(textOf(catalog.getMessage(16, u"")), u"" FIELDDEF_TEXT_16);
    EXPECT_TRUE(catalog.getMessage(2, u"de").IsEmpty()) << "id outside the table";
}

TEST_F(Catalog, NoModuleBeforeInitialiseOrAfterShutdown)
{
    MessageCatalog fresh;
    EXPECT_EQ(fresh.findModule(u"de"), nullptr);
    // Id 1 has a built-in text, yet a catalog that is not started returns an empty string for it.
    EXPECT_TRUE(fresh.getMessage(1, u"de").IsEmpty());
    // The fixture's destructor calls shutdown once more after this, so a second shutdown in a row
    // has to be harmless.
    catalog.shutdown();
    EXPECT_EQ(catalog.findModule(u"de"), nullptr);
    EXPECT_TRUE(catalog.getMessage(1, u"").IsEmpty());
}
