/*
 * Runs the two path classifications and the joining of a path to a base over tables of texts, with
 * results that follow from those texts alone. The two classifications are not opposites: a
 * drive-relative path such as C:tools is neither relative nor full, while //server/share is both.
 * ResolvePath returns absolute paths unchanged and joins the others to the base if that has a
 * drive.
 */
#include "foundation/path.h"

#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <string>

using fielddef::IsFullPath;
using fielddef::IsRelativePath;
using fielddef::ResolvePath;
using fielddef::WString;
using fielddef::testing::textOf;

TEST(IsRelativePath, DrivesNetworkPathsAndColonsAreAbsolute)
{
    struct Case {
        const char* row;
        const char16_t* path;
        bool relative;
    };
    // A colon anywhere, or two backslashes after optional blanks, makes a path absolute;
    // everything else counts as relative. That includes paths rooted with one backslash, which
    // ResolvePath can then complete with the drive of the base.
    const Case cases[] = {
        {"drive path", u"C:\\data\\fields.ttx", false},
        {"drive-relative path", u"C:fields.ttx", false},
        {"network path", u"\\\\server\\share\\fields.ttx", false},
        {"network path behind blanks", u"  \\\\server\\share", false},
        {"colon anywhere", u"fields:1.ttx", false},
        {"file name", u"fields.ttx", true},
        {"relative directory", u"..\\defs\\fields.ttx", true},
        {"rooted on the current drive", u"\\data\\fields.ttx", true},
        {"two forward slashes", u"//server/share", true},
        {"one backslash", u"\\", true},
        {"blanks only", u" \t ", true},
        {"empty", u"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsRelativePath(WString(c.path)), c.relative) << c.row;
}

TEST(IsFullPath, OnlyPathsThatNeedNoCurrentDirectory)
{
    struct Case {
        const char* row;
        const char16_t* path;
        bool full;
    };
    // A full path starts with a letter, a colon and a separator, or with two separators, and
    // either slash will do. C: alone fails because it means the current directory of that drive.
    // Blanks are not skipped here, unlike in IsRelativePath.
    const Case cases[] = {
        {"drive path", u"C:\\Tools", true},
        {"drive path with a forward slash", u"d:/tools", true},
        {"drive root", u"C:\\", true},
        {"network path", u"\\\\server\\share", true},
        {"network path with forward slashes", u"//server/share", true},
        {"drive-relative path", u"C:tools", false},
        {"drive alone", u"C:", false},
        {"rooted on the current drive", u"\\tools", false},
        {"current directory", u".", false},
        {"relative directory", u"..\\tools", false},
        {"blank before a drive path", u" C:\\Tools", false},
        {"not a drive letter", u"1:\\Tools", false},
        {"empty", u"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFullPath(WString(c.path)), c.full) << c.row;
}

TEST(ResolvePath, JoinsRelativePathsToTheBase)
{
    struct Case {
        const char* row;
        const char16_t* path;
        const char16_t* base;
        // Blanks show which way a path went: an absolute path keeps them, while a relative one
        // loses them even when the base has no drive and nothing is joined.
        const char16_t* resolved;
    };
    // In the first row the base gives C:, data and reports; the .. removes reports, then defs and
    // fields.ttx are added, which makes C:\data\defs\fields.ttx. A .. never removes the drive, so
    // surplus ones have no effect. Only the path's own dots are worked out; those in the base are
    // kept as ordinary segments. Where just the drive would be left, as for ..\.. on C:\data, the
    // trimmed path comes back instead.
    const Case cases[] = {
        {"drive base with ..", u"..\\defs\\fields.ttx", u"C:\\data\\reports", u"C:\\data\\defs\\fields.ttx"},
        {"base with a final separator", u"fields.ttx", u"C:\\data\\", u"C:\\data\\fields.ttx"},
        {"forward slashes come out as backslashes", u"defs/fields.ttx", u"C:/data", u"C:\\data\\defs\\fields.ttx"},
        {"runs of separators cut once", u"defs\\\\/fields.ttx", u"C:\\\\data\\", u"C:\\data\\defs\\fields.ttx"},
        {"dots of the path are skipped", u".\\defs\\.\\fields.ttx", u"C:\\data", u"C:\\data\\defs\\fields.ttx"},
        {"dots of the base stay", u"fields.ttx", u"C:\\data\\.\\..\\x", u"C:\\data\\.\\..\\x\\fields.ttx"},
        {"rooted path keeps only the drive", u"\\defs\\fields.ttx", u"C:\\data\\reports", u"C:\\defs\\fields.ttx"},
        {"rooted with a forward slash", u"/defs/fields.ttx", u"D:\\data", u"D:\\defs\\fields.ttx"},
        {"trailing separator gives exactly one", u"defs\\\\", u"C:\\data", u"C:\\data\\defs\\"},
        {"trailing forward slash", u"defs/", u"C:\\data", u"C:\\data\\defs\\"},
        {"blanks only give the base itself", u"   ", u"C:\\data\\reports\\", u"C:\\data\\reports"},
        {"blanks around the path and the base", u"  fields.ttx\t", u" C:\\data ", u"C:\\data\\fields.ttx"},
        {"more .. than base segments keep the drive", u"..\\..\\..\\fields.ttx", u"C:\\data", u"C:\\fields.ttx"},
        {"base of a drive alone", u"fields.ttx", u"C:", u"C:\\fields.ttx"},
        {"base without a drive: network share", u" fields.ttx ", u"\\\\server\\share", u"fields.ttx"},
        {"base without a drive: relative directory", u"defs\\..\\fields.ttx", u"data", u"defs\\..\\fields.ttx"},
        {"empty base", u"fields.ttx", u"", u"fields.ttx"},
        {".. that empties the list", u" ..\\.. ", u"C:\\data", u"..\\.."},
        {"rooted separator alone", u"\\", u"C:\\data", u"\\"},
        {"absolute path with blanks is unchanged", u"  C:\\other\\fields.ttx ", u"D:\\data",
         u"  C:\\other\\fields.ttx "},
        {"network path is unchanged", u"\\\\server\\share\\f.ttx", u"C:\\data", u"\\\\server\\share\\f.ttx"},
        {"empty path stays empty", u"", u"C:\\data", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(ResolvePath(WString(c.path), WString(c.base))), c.resolved) << c.row;
}

TEST(ResolvePath, UnchangedPathsAreSharedCopies)
{
    const WString absolute(u" C:\\data\\fields.ttx ");
    // Compares the two addresses, not the characters: an equal text in a new buffer would fail.
    // The blanks in the path also show that it is not trimmed on the way.
    EXPECT_EQ(ResolvePath(absolute, WString(u"D:\\")).Chars(), absolute.Chars());
}

TEST(ResolvePath, PathsBeyondMaxPathAreResolvedInFull)
{
    // A 300-character relative path and a 400-character base directory,
    // both longer than the system's own path buffers.
    const std::u16string longName(300, u'n');
    const std::u16string longDirectory = u"C:\\" + std::u16string(400, u'd');
    const WString resolved = ResolvePath(WString(longName.c_str()), WString(longDirectory.c_str()));
    // The result has 403 + 1 + 300 = 704 characters, far beyond the 260 of MAX_PATH, and none may
    // be cut.
    EXPECT_EQ(textOf(resolved), longDirectory + u"\\" + longName);

    // The input has 4 + 260 + 5 = 269 characters, but the .. removes the long segment and the
    // result is short. A length limit applied before the segments are worked out would show here.
    const std::u16string manySegments = u"a\\b\\" + std::u16string(260, u'x') + u"\\..\\c";
    EXPECT_EQ(textOf(ResolvePath(WString(manySegments.c_str()), WString(u"C:\\"))), u"C:\\a\\b\\c");
}
