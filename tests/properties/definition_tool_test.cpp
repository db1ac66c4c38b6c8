/*
 * Expands environment references in search path text and splits such a path into directories,
 * comparing the results as UTF-16 text. The fixture sets a few process variables before each test
 * and removes them afterwards, and the expected strings are built from those values. One variable
 * refers to itself, which shows that expansion stops after maxExpansionPasses passes.
 */
#include "properties/definition_tool.h"
#include "support/wstring_text.h"

#include "support/environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fielddef;
using fielddef::testing::setEnvironment;
using fielddef::testing::unsetEnvironment;

using fielddef::testing::textOf;

namespace {

class SearchPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        setEnvironment("FIELDDEF_TOOLS", "C:\\X");
        // An inherited value would break the rows that expect this reference to expand to nothing.
        unsetEnvironment("FIELDDEF_UNSET");
        // Takes two passes: "%FIELDDEF_OUTER%" becomes "%FIELDDEF_TOOLS%\outer", then
        // "C:\X\outer".
        setEnvironment("FIELDDEF_OUTER", "%FIELDDEF_TOOLS%\\outer");
        setEnvironment("FIELDDEF_SELF", "again%FIELDDEF_SELF%");
    }
    void TearDown() override
    {
        for (const char* name : {"FIELDDEF_TOOLS", "FIELDDEF_OUTER", "FIELDDEF_SELF"})
            unsetEnvironment(name);
    }
};

} // namespace

TEST_F(SearchPath, ExpandEnvironmentReferences)
{
    // A "%%" is a reference with an empty name, not an escaped percent sign, so it vanishes.
    const struct {
        const char16_t* input;
        const char16_t* expected;
    } cases[] = {
        {u"C:\\Tools", u"C:\\Tools"},
        {u"%FIELDDEF_TOOLS%\\bin", u"C:\\X\\bin"},
        {u"%FIELDDEF_UNSET%\\bin", u"\\bin"},
        {u"C:\\a%%b", u"C:\\ab"},
        {u"C:\\a%", u"C:\\a"},
        {u"C:\\%FIELDDEF_TOOLS", u"C:\\C:\\X"}, // no closing "%": the name runs to the end
        {u"%FIELDDEF_OUTER%", u"C:\\X\\outer"}, // a value's own reference, in the next pass
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(expandEnvironmentReferences(WString(c.input))), c.expected)
            << std::string(c.input, c.input + std::char_traits<char16_t>::length(c.input));
}

TEST_F(SearchPath, ExpansionThatKeepsProducingReferencesEnds)
{
    const WString expanded = expandEnvironmentReferences(WString(u"%FIELDDEF_SELF%"));
    std::u16string expected;
    // Each pass adds one "again" and brings the reference back, so three passes would give
    // "againagainagain%FIELDDEF_SELF%".
    for (int pass = 0; pass < maxExpansionPasses; ++pass)
        expected += u"again";
    EXPECT_EQ(textOf(expanded), expected + u"%FIELDDEF_SELF%");
}

TEST_F(SearchPath, ListSearchDirectories)
{
    // Empty pieces are dropped, and a backslash is added unless the piece already ends in a
    // separator of either kind.
    const struct {
        const char16_t* searchPath;
        std::vector<std::u16string> directories;
    } cases[] = {
        {u"", {}},
        {u"%FIELDDEF_UNSET%", {}},
        {u"C:\\Tools;D:\\Other\\", {u"C:\\Tools\\", u"D:\\Other\\"}},
        {u"C:/Tools/", {u"C:/Tools/"}},
        {u";;C:\\Tools;", {u"C:\\Tools\\"}},
        {u"C:\\A; C:\\Tools ", {u"C:\\A\\", u" C:\\Tools \\"}}, // blanks are part of the directory
        {u"%FIELDDEF_TOOLS%\\bin;%FIELDDEF_UNSET%\\bin", {u"C:\\X\\bin\\", u"\\bin\\"}},
    };
    for (const auto& c : cases) {
        std::vector<std::u16string> listed;
        for (const WString& directory : listSearchDirectories(WString(c.searchPath)))
            listed.push_back(textOf(directory));
        EXPECT_EQ(listed, c.directories)
            << std::string(c.searchPath, c.searchPath + std::char_traits<char16_t>::length(c.searchPath));
    }
}
