/*
 * Gives checker tests a message catalog that is set up and shut down around each test, and turns
 * fixture names into full paths.
 */
#pragma once
// Checking fixture files with the message catalog up for the logon texts.
#include "file_check.h"
#include "messages/message_catalog.h"
#include "platform/module.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace fielddef::testing {

inline bool contains(std::u16string_view text, std::u16string_view part)
{
    // An empty part is found in every text, so a table row with an empty hint leaves the hint
    // unchecked.
    return text.find(part) != std::u16string_view::npos;
}

class CheckerTest : public ::testing::Test {
protected:
    void SetUp() override { MessageCatalog::instance().initialise(platform::driverModule(), WString()); }
    void TearDown() override { MessageCatalog::instance().shutdown(); }

    static std::u16string fixture(const std::string& name) { return testDataPathWide("tools/checker/fixtures/" + name); }
    static std::u16string readerFixture(const std::string& name)
    {
        return testDataPathWide("definitions/fixtures/" + name);
    }
};

} // namespace fielddef::testing
