#include "properties/tool_directories.h"

#include "support/environment.h"
#include "support/wstring_text.h"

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
        unsetEnvironment("FIELDDEF_UNSET");
        // Takes two passes: the first leaves %FIELDDEF_TOOLS%\outer, the second C:\X\outer.
        setEnvironment("FIELDDEF_OUTER", "%FIELDDEF_TOOLS%\\outer");
        // Each pass adds one "again" and leaves one reference, so only the limit on passes can end
        // it.
        setEnvironment("FIELDDEF_SELF", "again%FIELDDEF_SELF%");
        // One reference becomes 3, then 9, then 27, so the length limit has to stop it.
        setEnvironment("FIELDDEF_THRICE", "%FIELDDEF_THRICE%%FIELDDEF_THRICE%%FIELDDEF_THRICE%");
        setEnvironment("FIELDDEF_KILO", std::string(1024, 'k'));
    }
    void TearDown() override
    {
        for (const char* name :
             {"FIELDDEF_TOOLS", "FIELDDEF_OUTER", "FIELDDEF_SELF", "FIELDDEF_THRICE", "FIELDDEF_KILO"})
            unsetEnvironment(name);
    }
};

} // namespace

TEST_F(SearchPath, ExpandEnvironmentReferences)
{
    // An unset variable gives the empty text. So does the empty name in "%%", which is why a%%b
    // becomes ab and not a%b. A lone "%" at the end vanishes the same way.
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
    // Built from the constant, so the test follows a change to it. With 2 passes the text would be
    // againagain%FIELDDEF_SELF%: the last reference stays as it is.
    for (int pass = 0; pass < maxExpansionPasses; ++pass)
        expected += u"again";
    EXPECT_EQ(textOf(expanded), expected + u"%FIELDDEF_SELF%");
}

TEST_F(SearchPath, ExpansionPastTheEnvironmentLimitGivesNothing)
{
    // 31 references of 1024 characters each and 1023 more make the limit.
    std::u16string atTheLimit;
    for (int reference = 0; reference < 31; ++reference)
        atTheLimit += u"%FIELDDEF_KILO%";
    // 31 * 1024 + 1023 = 32767 characters once expanded, which the first row requires
    // maxExpandedLength to equal.
    atTheLimit += std::u16string(1023, u'c');
    const struct {
        const char* row;
        std::u16string text;
        std::size_t expandedLength; // 0: the empty text
    } cases[] = {
        {"at the limit", atTheLimit, std::size_t(maxExpandedLength)},
        {"one past the limit", atTheLimit + u"c", 0},
        {"a variable that triples itself every pass", u"%FIELDDEF_THRICE%", 0}, // once took minutes
        {"a longer text without references is not expanded", std::u16string(40000, u'c'), 40000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandEnvironmentReferences(WString(c.text.c_str())).Length(), int(c.expandedLength)) << c.row;
}

TEST_F(SearchPath, ListSearchDirectories)
{
    const struct {
        const char16_t* searchPath;
        std::vector<std::u16string> directories;
    } cases[] = {
        {u"", {}},
        {u"%FIELDDEF_UNSET%", {}},
        {u"C:\\Tools;D:\\Other\\", {u"C:\\Tools\\", u"D:\\Other\\"}},
        {u"C:/Tools/", {u"C:/Tools/"}},
        {u";;C:\\Tools;", {u"C:\\Tools\\"}},
        {u"C:\\A ;C:\\Tools ", {u"C:\\A \\", u"C:\\Tools \\"}}, // blanks are part of the directory
        // Each of these is resolved against the current directory or drive.
        {u"C:\\A; C:\\Tools", {u"C:\\A\\"}}, // a blank first
        {u"%FIELDDEF_TOOLS%\\bin;%FIELDDEF_UNSET%\\bin", {u"C:\\X\\bin\\"}},
        {u".;sub;.\\sub;..\\up;\\rooted;/rooted;C:drive-relative;%FIELDDEF_UNSET%sub", {}},
        {u"\\\\server\\share;//server/share;C:/Kept", {u"\\\\server\\share\\", u"//server/share\\", u"C:/Kept\\"}},
        {u"%FIELDDEF_THRICE%", {}}, // past the limit: no directory
    };
    for (const auto& c : cases) {
        std::vector<std::u16string> listed;
        for (const WString& directory : listSearchDirectories(WString(c.searchPath)))
            listed.push_back(textOf(directory));
        EXPECT_EQ(listed, c.directories)
            << std::string(c.searchPath, c.searchPath + std::char_traits<char16_t>::length(c.searchPath));
    }
}

TEST(SystemToolDirectories, FullPathsOfTheSystemsPlacesInOrder)
{
    const platform::SystemLibraryPlaces typical{u"C:\\Program Files\\Designer\\designer.exe",
                                                u"C:\\Program Files\\Designer\\modules",
                                                u"D:\\Drivers\\fielddef.dll",
                                                u"C:\\Windows\\system32",
                                                u"C:\\Windows",
                                                u"C:\\Tools;\\\\server\\share\\bin;E:/bin/"};
    const struct {
        const char* row;
        platform::SystemLibraryPlaces places;
        std::vector<std::u16string> directories;
    } cases[] = {
        {"application, DLL directory, driver, system, Windows, then PATH",
         typical,
         {u"C:\\Program Files\\Designer\\", u"C:\\Program Files\\Designer\\modules\\", u"D:\\Drivers\\",
          u"C:\\Windows\\system32\\", u"C:\\Windows\\", u"C:\\Tools\\", u"\\\\server\\share\\bin\\", u"E:/bin/"}},
        // Each of these would reach the current directory, or one that
        // depends on it.
        {"PATH entries that are not full paths are left out",
         {u"", u"", u"", u"", u"", u".;bin;..\\tools;\\rooted;C:drive-relative; C:\\blank-first;;C:\\Kept"},
         {u"C:\\Kept\\"}},
        {"a DLL directory that is not a full path is left out", {u"", u"modules", u"", u"", u"", u""}, {}},
        {"places that could not be read are left out", {u"", u"", u"", u"", u"", u""}, {}},
        {"file names without a directory are left out",
         {u"designer.exe", u"", u"fielddef.dll", u"C:\\Windows\\system32", u"", u""},
         {u"C:\\Windows\\system32\\"}},
        {"a program on a share, a drive root",
         {u"\\\\server\\apps\\designer.exe", u"D:/", u"C:\\fielddef.dll", u"", u"C:\\", u""},
         {u"\\\\server\\apps\\", u"D:/", u"C:\\", u"C:\\"}},
    };
    for (const auto& c : cases) {
        std::vector<std::u16string> listed;
        for (const WString& directory : systemToolDirectories(c.places))
            listed.push_back(textOf(directory));
        EXPECT_EQ(listed, c.directories) << c.row;
    }
}
