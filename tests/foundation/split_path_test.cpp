/*
 * Cuts paths into drive, directory, base name and extension and compares each part: a table of
 * path shapes first, then one overlong name for the length limit. In each row the four expected
 * parts, joined in order, give the path back.
 */
#include "foundation/split_path.h"

#include <gtest/gtest.h>

#include <string>

using namespace fielddef;

TEST(SplitPathParts, CutsLikeTheCRuntime)
{
    const struct {
        const char16_t* path;
        const char16_t* drive;
        const char16_t* directory;
        const char16_t* baseName;
        const char16_t* extension;
    } cases[] = {
        {u"C:\\Reports\\Orders.ttx", u"C:", u"\\Reports\\", u"Orders", u".ttx"},
        {u"Orders", u"", u"", u"Orders", u""},
        {u"a.b/c.d.e", u"", u"a.b/", u"c.d", u".e"},
        {u"\\\\server\\share\\x.ttx", u"", u"\\\\server\\share\\", u"x", u".ttx"},
        {u"C:.ttx", u"C:", u"", u"", u".ttx"},
        {u"dir.ttx\\", u"", u"dir.ttx\\", u"", u""},
    };
    for (const auto& c : cases) {
        const PathParts parts = SplitPathParts(WString(c.path));
        // Narrows unit by unit for the failure message, which loses nothing because the paths in
        // the table are ASCII.
        const std::string row(c.path, c.path + std::char_traits<char16_t>::length(c.path));
        EXPECT_EQ(std::u16string(parts.drive.Chars()), c.drive) << row;
        EXPECT_EQ(std::u16string(parts.directory.Chars()), c.directory) << row;
        EXPECT_EQ(std::u16string(parts.baseName.Chars()), c.baseName) << row;
        EXPECT_EQ(std::u16string(parts.extension.Chars()), c.extension) << row;
    }
}

TEST(SplitPathParts, ComponentsKeepAtMost255Characters)
{
    const std::u16string longName(300, u'n');
    const PathParts parts = SplitPathParts(WString((longName + u".ttx").c_str()));
    // The 300 letters are cut to 255, while the extension has its own limit and survives whole.
    EXPECT_EQ(parts.baseName.Length(), 255);
    EXPECT_EQ(std::u16string(parts.extension.Chars()), u".ttx");
}
