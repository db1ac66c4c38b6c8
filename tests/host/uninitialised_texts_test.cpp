// What the descriptions hold while the driver has no messages: before
// DbInitialize and after the last DbTerminate every message text comes back
// empty, never null, so that a host may read it without a test. Only the
// texts a property does not have at all are null.
#include "foundation/status.h"
#include "host/host_logon.h"
#include "host/host_records.h"
#include "support/host_test.h"
#include "support/test_data.h"

#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

constexpr std::int32_t typeUnsigned = 5;

std::u16string quoted(const char16_t* text) { return text ? u"'" + std::u16string(text) + u"'" : u"null"; }

std::u16string valueText(const HostValue* value)
{
    if (!value)
        return u"no value";
    if (value->kind == 0)
        return u"empty";
    if (value->kind == hostSingleValue && value->valueType == hostStringType)
        return quoted(static_cast<const char16_t*>(value->payload));
    if (value->kind == hostSingleValue && value->valueType == typeUnsigned && value->payload)
        return widen(std::to_string(*static_cast<const std::uint32_t*>(value->payload)));
    return u"another value";
}

// One line per property, depth first: name, display name, description and
// value; nested properties indented.
void describe(const HostCollection* collection, const std::u16string& indent, std::vector<std::u16string>& lines)
{
    for (std::uint32_t i = 0; collection && i < collection->count; ++i) {
        const HostProperty* property = collection->entries[i];
        lines.push_back(indent + quoted(property->name) + u" " + quoted(property->displayName) + u" "
                        + quoted(property->description) + u" = " + valueText(property->value));
        describe(property->subProperties, indent + u"  ", lines);
    }
}

class UninitialisedTexts : public HostTest {
protected:
    std::vector<std::u16string> dialog()
    {
        HostCollection empty;
        HostLogonInfo current;
        current.properties = &empty;
        HostLogonInfo* dialog = nullptr;
        std::vector<std::u16string> lines;
        EXPECT_EQ(driver.call("DbFetchLogonUIInfo", nullptr, &current, nullptr, u"en", &dialog, nullptr), DbStatusOk);
        if (dialog)
            describe(dialog->properties, u"", lines);
        EXPECT_EQ(driver.call("DbFreeLogonInfo", dialog), DbStatusOk);
        return lines;
    }

    std::vector<std::u16string> logonResult()
    {
        const HostLogon logon(u"Data File", testDataPathWide("../examples/orders.ttx"));
        HostLogonInfo* result = nullptr;
        void* session = nullptr;
        std::vector<std::u16string> lines;
        EXPECT_EQ(driver.call("DbLogonServer", logon.record(), &result, nullptr, u"", u"en", &session, nullptr),
                  DbStatusOk);
        if (result)
            describe(result->properties, u"", lines);
        EXPECT_EQ(driver.call("DbFreeLogonInfo", result), DbStatusOk);
        EXPECT_EQ(driver.call("DbLogoffServer", session, nullptr), DbStatusOk);
        return lines;
    }

    // Each message text empty; null only where the property has no such text.
    const std::vector<std::u16string> emptyDialog = {
        u"'PropInfo_DialogCaption' null null = ''",
        u"'' null '' = empty", // the page: a title and a text, no label
        u"  'PropInfo_Tab' null null = empty",
        u"  'PropInfo_TabProperties' null null = empty",
        u"    '' '' null = empty", // the data file: a name and a label, no description
        u"      'PropInfo_UiControlType' null null = 7",
        u"      'PropInfo_FileBrowseFilter' null null = ''",
        u"    '' '' null = empty", // the "Create File..." button
        u"      'PropInfo_UiControlType' null null = 11",
        u"      'PropInfo_RequestHandler' null null = 1",
    };
    const std::vector<std::u16string> emptyLogonResult = {
        u"'' '' null = '" + testDataPathWide("../examples/orders.ttx") + u"'",
    };
};

} // namespace

TEST_F(UninitialisedTexts, BeforeInitialisationAndAfterTheLastTermination)
{
    EXPECT_EQ(dialog(), emptyDialog) << "before DbInitialize";
    EXPECT_EQ(logonResult(), emptyLogonResult) << "before DbInitialize";

    const HostInitInfo showsTheButton{16, 0, 0, u""};
    EXPECT_EQ(driver.call("DbInitialize", &showsTheButton, nullptr, nullptr), DbStatusOk);
    EXPECT_EQ(dialog().at(1), u"'Connection' null 'Please enter connection information...' = empty")
        << "initialised";
    EXPECT_EQ(driver.call("DbTerminate", nullptr, nullptr), DbStatusOk);

    EXPECT_EQ(dialog(), emptyDialog) << "after the last DbTerminate";
    EXPECT_EQ(logonResult(), emptyLogonResult) << "after the last DbTerminate";
}
