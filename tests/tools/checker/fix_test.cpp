// fielddef-check --fix and --diff through the program's own run: what a
// file becomes, that a second run changes nothing, what is left, and that
// the file keeps its mode.
#include "file_check.h"
#include "file_fix.h"
#include "checker_run.h"
#include "support/file_bytes.h"
#include "support/scratch_directory.h"
#include "support/test_data.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

using fielddef::checker::FixSafety;
using fielddef::checker::fixFile;
using fielddef::testing::fileBytes;
using fielddef::testing::ScratchDirectory;
using fielddef::testing::testDataPathWide;
using fielddef::toolkit::toUtf8;

namespace {

using fielddef::testing::CheckerRun;

CheckerRun run(const std::vector<std::u16string>& arguments) { return fielddef::testing::runCheck(arguments); }

} // namespace

TEST(Fix, HowAFileWasSavedIsPutRight)
{
    struct Case {
        const char* row;
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"a byte-order mark removed", "\xEF\xBB\xBFId\tlong\t1\r\n", "Id\tlong\t1\r\n"},
        {"UTF-8 that fits the code page in it", "Stra\xC3\x9F" "e\tstring\t10\tx\r\n", "Stra\xDF" "e\tstring\t10\tx\r\n"},
        {"UTF-8 beyond the code page left", "\xCE\xA9\tstring\t10\tx\r\n", "\xCE\xA9\tstring\t10\tx\r\n"},
        {"line ends of a CR alone", "A\tlong\t1\rB\tlong\t2\r\n", "A\tlong\t1\r\nB\tlong\t2\r\n"},
        {"a CR at the very end is left", "A\tlong\t1\rB\tlong\t2\r", "A\tlong\t1\r\nB\tlong\t2\r"},
        {"a CR before blanks only is left", "A\tlong\t1\r \r\n", "A\tlong\t1\r \r\n"},
        {"nothing after a byte 0x1A", "A\tint\t1\n\x1A" "B\tint\t2\n", "A\tlong\t1\n\x1A" "B\tint\t2\n"},
        {"no line end at the end", "A\tint\t1", "A\tlong\t1"},
        {"the empty file", "", ""},
    };
    for (const Case& c : cases) {
        const auto fix = fixFile(c.before, FixSafety::Safe);
        EXPECT_EQ(fix.bytes, c.after) << c.row;
        EXPECT_EQ(fix.changed(), c.before != c.after) << c.row;
        EXPECT_FALSE(fixFile(fix.bytes, FixSafety::Unsafe).changed()) << c.row << ": fixed twice";
    }
}

TEST(Fix, EveryFixtureOnceAndNoMoreTheSecondTime)
{
    const char* const fixtures[] = {"../examples/mistakes.ttx",         "tools/checker/fixtures/findings.ttx",
                                    "tools/checker/fixtures/mistakes.ttx", "tools/checker/fixtures/samples.ttx",
                                    "tools/checker/fixtures/utf8.ttx",     "tools/checker/fixtures/cr_only.ttx",
                                    "tools/checker/fixtures/comma_export.csv", "tools/checker/fixtures/semicolon_export.csv",
                                    "tools/checker/fixtures/duplicate_names.ttx", "tools/checker/fixtures/clean.ttx"};
    for (const FixSafety allowed : {FixSafety::Safe, FixSafety::Unsafe}) {
        for (const char* fixture : fixtures) {
            const std::string row = std::string(fixture) + (allowed == FixSafety::Unsafe ? " --unsafe-fixes" : " --fix");
            ScratchDirectory scratch;
            const std::optional<std::string> before = fileBytes(testDataPathWide(fixture));
            ASSERT_TRUE(before) << row;
            const std::u16string path = scratch.write(u"file.ttx", *before);
            const std::u16string option = allowed == FixSafety::Unsafe ? u"--unsafe-fixes" : u"--fix";
            const CheckerRun first = run({option, path});
            const std::string fixed = fileBytes(path).value_or("");
            // No line is removed.
            EXPECT_GE(std::count(fixed.begin(), fixed.end(), '\n'), std::count(before->begin(), before->end(), '\n')) << row;
            // The exit status is the fixed file's.
            const fielddef::checker::FileCheck left = fielddef::checker::checkFile(path);
            EXPECT_EQ(first.status, left.exitStatus()) << row;
            for (const auto& line : left.lines)
                for (const auto& finding : line.findings)
                    EXPECT_TRUE(!finding.fix || (allowed == FixSafety::Safe && finding.fix->safety == FixSafety::Unsafe))
                        << row << ": line " << line.number << " still has a fix: " << finding.id();
            const CheckerRun second = run({option, path});
            EXPECT_EQ(fileBytes(path), fixed) << row;
            EXPECT_EQ(second.out.find("  fixed"), std::string::npos) << row << ":\n" << second.out;
            EXPECT_EQ(second.status, first.status) << row;
        }
    }
}

TEST(Fix, TheReportListsWhatWasFixedAndWhatIsLeft)
{
    ScratchDirectory scratch;
    const std::u16string path = scratch.write(u"orders.ttx", "Id\tinteger\t1\nTotal\tcurrency 12.50\nName\tstring\tSmith\n");
    const CheckerRun fixed = run({u"--fix", path});
    EXPECT_EQ(fixed.status, 1);
    const std::string name = toUtf8(path);
    EXPECT_EQ(fixed.out.substr(0, fixed.out.find("    1  field")),
              name + "\n"
                     "  fixed line 1: 'integer' is not a type keyword; the fix writes 'Id<TAB>long<TAB>1' [dropped-foreign-type]\n"
                     "  not fixed without --unsafe-fixes: line 2: a space, not a TAB, follows the type 'currency', so "
                     "'12.50' was read as part of the type and ignored; the field has no sample; the fix writes "
                     "'Total<TAB>currency<TAB>12.50' [space-for-tab]\n");
    EXPECT_NE(fixed.out.find("    3  DROPPED: the length column is missing"), std::string::npos) << fixed.out;

    const CheckerRun unsafe = run({u"--unsafe-fixes", u"--json", path});
    EXPECT_NE(unsafe.out.find("\"fixed\": [{\"line\": 2, \"id\": \"space-for-tab\", \"safety\": \"unsafe\", "),
              std::string::npos)
        << unsafe.out;
    EXPECT_NE(unsafe.out.find("\"unsafeFixesLeft\": []"), std::string::npos);
    EXPECT_EQ(fileBytes(path), "Id\tlong\t1\nTotal\tcurrency\t12.50\nName\tstring\tSmith\n");
}

TEST(Fix, DiffShowsTheFixesAndWritesNothing)
{
    ScratchDirectory scratch;
    const std::string before = "; orders\nId\tinteger\t1\nA\tlong\t1\nB\tlong\t2\nC\tlong\t3\nD\tlong\t4\nE\tlong\t5\n"
                               "F\tlong\t6\nG\tlong\t7\n# the end";
    const std::u16string path = scratch.write(u"orders.ttx", before);
    const CheckerRun diff = run({u"--diff", path});
    const std::string name = toUtf8(path);
    EXPECT_EQ(diff.out, "--- " + name + "\n+++ " + name +
                            "\n"
                            "@@ -1,5 +1,5 @@\n"
                            " ; orders\n"
                            "-Id\tinteger\t1\n"
                            "+Id\tlong\t1\n"
                            " A\tlong\t1\n"
                            " B\tlong\t2\n"
                            " C\tlong\t3\n"
                            "@@ -7,4 +7,4 @@\n"
                            " E\tlong\t5\n"
                            " F\tlong\t6\n"
                            " G\tlong\t7\n"
                            "-# the end\n"
                            "\\ No newline at end of file\n"
                            "+; the end\n"
                            "\\ No newline at end of file\n");
    EXPECT_EQ(diff.status, 0); // what is left: nothing
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(run({u"--diff", u"-"}).status, 64);
}

#ifndef _WIN32
// Windows keeps a file's attributes and security through the replace; the
// platform's own tests hold that. Here the POSIX mode.
TEST(Fix, TheFileKeepsItsMode)
{
    ScratchDirectory scratch;
    const std::u16string path = scratch.write(u"orders.ttx", "Id\tinteger\t1\n");
    const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read;
    std::filesystem::permissions(std::filesystem::path(path), mode);
    EXPECT_EQ(run({u"--fix", path}).status, 0);
    EXPECT_EQ(fileBytes(path), "Id\tlong\t1\n");
    EXPECT_EQ(std::filesystem::status(std::filesystem::path(path)).permissions(), mode);
}
#endif
