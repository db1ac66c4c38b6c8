/*
 * Gives the definition file tests a message catalog that is up for the length of each test, the
 * paths of their fixtures, and the expected error texts for a path.
 */
#pragma once
// Reading fixture files through a DefinitionSession, with the message
// catalog up for the error texts.
#include "definitions/definition_session.h"
#include "messages/message_catalog.h"
#include "platform/module.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <string>

namespace fielddef::testing {

class DefinitionFileTest : public ::testing::Test {
protected:
    void SetUp() override { MessageCatalog::instance().initialise(platform::driverModule(), WString()); }
    void TearDown() override { MessageCatalog::instance().shutdown(); }

    static std::u16string fixturePath(const std::string& name) { return testDataPathWide("definitions/fixtures/" + name); }

    static std::u16string cannotOpen(const std::u16string& path)
    {
        // Tests compare the whole message, so this wording and its quotes must match the catalog's
        // text exactly.
        return u"Could not open the field definition file '" + path + u"'.";
    }
    static std::u16string notADefinitionFile(const std::u16string& path)
    {
        return u"'" + path + u"' is not a valid field definition file.";
    }
};

} // namespace fielddef::testing
