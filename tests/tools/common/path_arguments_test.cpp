// File arguments as users give them, on the system's own directories (the
// Windows build under Wine searches with FindFirstFileW).
#include "path_arguments.h"
#include "support/scratch_directory.h"
#include "utf8.h"

#include <gtest/gtest.h>

using fielddef::toolkit::expandPathArguments;
using fielddef::toolkit::matchesPattern;

TEST(PathArguments, PatternsOfStarsAndQuestionMarks)
{
    const struct {
        const char16_t* name;
        const char16_t* pattern;
        bool ignoreCase;
        bool matches;
    } cases[] = {
        {u"a.ttx", u"*.ttx", false, true},    {u"a.ttxx", u"*.ttx", false, false}, // what a short name would match
        {u".ttx", u"*.ttx", false, true},     {u"a.TTX", u"*.ttx", false, false},
        {u"a.TTX", u"*.ttx", true, true},     {u"ab.ttx", u"?.ttx", false, false},
        {u"b.ttx", u"?.ttx", false, true},    {u"orders-2024.ttx", u"orders*20??.*", false, true},
        {u"x", u"*", false, true},            {u"", u"*", false, true},
        {u"abc", u"a*b", false, false},       {u"abcb", u"a*b", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesPattern(c.name, c.pattern, c.ignoreCase), c.matches)
            << fielddef::toolkit::toUtf8(c.name) << " " << fielddef::toolkit::toUtf8(c.pattern);
}

TEST(PathArguments, DirectoriesAndPatternsBecomeTheirFilesInAStableOrder)
{
    fielddef::testing::ScratchDirectory scratch;
    for (const char16_t* name : {u"b.ttx", u"a.ttx", u"a.ttxx", u"notes.txt", u"sub/c.TTX", u"sub/deeper/e.ttx",
                                 u"aa/f.ttx", u".git/d.ttx"})
        scratch.write(name, "Id\tlong\t1\n");
    const std::u16string root = scratch.path();
    const char16_t separator = fielddef::testing::ScratchDirectory::separator;
    const auto in = [&](std::u16string name) {
        for (char16_t& c : name)
            if (c == u'/')
                c = separator;
        return root + separator + name;
    };
    const auto expanded = expandPathArguments({root, in(u"*.ttx"), in(u"?.ttx"), u"-", in(u"missing.ttx"),
                                               in(u"*.nothing"), in(u"sub/deeper")},
                                              u".ttx");
    const std::vector<std::u16string> files = {
        in(u"a.ttx"), in(u"aa/f.ttx"), in(u"b.ttx"), in(u"sub/c.TTX"), in(u"sub/deeper/e.ttx"), // the directory
        in(u"a.ttx"), in(u"b.ttx"),                                                             // *.ttx: not a.ttxx
        in(u"a.ttx"), in(u"b.ttx"),                                                             // ?.ttx
        u"-", in(u"missing.ttx"),                                                               // as given
        in(u"sub/deeper/e.ttx"),
    };
    EXPECT_EQ(expanded.files, files);
    EXPECT_EQ(expanded.unmatched, std::vector<std::u16string>{in(u"*.nothing")});
    EXPECT_EQ(expandPathArguments({scratch.makeDirectory(u"empty")}, u".ttx").unmatched.size(), 1u);
}
