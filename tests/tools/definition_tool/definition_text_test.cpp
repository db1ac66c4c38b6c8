// The file the tool writes, and Open: a file read by the driver's reader
// comes back with the same fields when written again.
#include "definition_text.h"
#include "definitions/field_keywords.h"
#include "open_definitions.h"
#include "read_back.h"
#include "row_verdict.h"
#include "support/test_data.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::tool;
using fielddef::testing::textOf;

namespace {

class ScratchFile : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove(path_); }

    std::u16string write(const std::string& bytes)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
        const std::string text = path_.string();
        return std::u16string(text.begin(), text.end());
    }

private:
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("definition_tool_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ttx");
};

} // namespace

TEST(DefinitionText, CommentLineThenOneCrLfLinePerRow)
{
    const std::vector<FieldRow> rows = {{u"Name", u"string", u"20", u"M\u00FCller"}, {u"Qty", u"long", u"", u"7"}};
    EXPECT_EQ(definitionFileBytes(rows, u"made here"), "; made here\r\nName\tstring\t20\tM\xFCller\r\nQty\tlong\t7\r\n");
}

TEST(OpenDefinitions, EachTypeComesBackAsAKeywordOfTheSameCode)
{
    for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword) {
        const FieldType type = keywordToFieldType(*keyword);
        const FieldRow row = rowOfField(FieldDef{u"F", type, type == FT_STRING ? 42 : 0}, u"s");
        EXPECT_EQ(keywordToFieldType(row.keyword.View()), type) << textOf(WString(*keyword)).size();
        EXPECT_EQ(textOf(row.length), type == FT_STRING ? u"20" : u"");
    }
    EXPECT_EQ(textOf(WString(keywordFor(FT_INT32))), u"long") << "the first keyword of the code";
    EXPECT_EQ(keywordFor(FT_DECIMAL), nullptr);
}

using OpenThenSave = ScratchFile;

TEST_F(OpenThenSave, ReproducesTheFieldsOfEveryFileTheDriverReads)
{
    for (const char* fixture : {"a.ttx", "comments.ttx", "cp1252.ttx", "ctrl_z.ttx", "datetime_before_date.ttx",
                                "duplicates.ttx", "long_lines.ttx", "missing_sample.ttx", "no_final_newline.ttx",
                                "string_counts.ttx", "tab_runs.ttx", "utf8_bom.ttx"}) {
        SCOPED_TRACE(fixture);
        const std::u16string original = fielddef::testing::testDataPathWide(std::string("definitions/fixtures/") + fixture);
        const OpenedDefinitions opened = openDefinitions(original.c_str());
        ASSERT_TRUE(opened.read);
        for (const FieldRow& row : opened.rows)
            EXPECT_EQ(int(judgeRow(row)), int(RowFault::None)) << std::string(row.name.Chars(), row.name.Chars() + row.name.Length());
        const std::u16string copy = write(definitionFileBytes(opened.rows, u"copy"));
        EXPECT_EQ(fielddef::testing::readBack(copy), fielddef::testing::readBack(original));
    }
}

TEST(OpenDefinitions, CountsTheLinesSavingWouldDrop)
{
    const OpenedDefinitions opened =
        openDefinitions(fielddef::testing::testDataPathWide("definitions/fixtures/string_counts.ttx").c_str());
    EXPECT_TRUE(opened.read);
    EXPECT_EQ(opened.rows.size(), 2u);
    EXPECT_EQ(opened.droppedLines, 3u);
}

TEST(OpenDefinitions, FilesWithoutFields)
{
    for (const char* fixture : {"empty.ttx", "only_comments.ttx", "rejected_only.ttx", "missing.ttx"}) {
        const OpenedDefinitions opened =
            openDefinitions(fielddef::testing::testDataPathWide(std::string("definitions/fixtures/") + fixture).c_str());
        EXPECT_FALSE(opened.read) << fixture;
        EXPECT_TRUE(opened.rows.empty()) << fixture;
    }
}
