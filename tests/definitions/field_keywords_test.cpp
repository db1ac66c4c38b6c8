/*
 * Checks keywordToFieldType, which maps the type column of a definition line to a type code by
 * looking for a keyword at its start. A single table covers the keywords, letter case, text after
 * a keyword and words that match nothing, which give FT_NONE.
 */
#include "definitions/field_keywords.h"

#include <gtest/gtest.h>

using fielddef::FieldType;
using fielddef::keywordToFieldType;

TEST(KeywordToFieldType, FirstKeywordTheTypeTextBeginsWith)
{
    struct Case {
        const char16_t* typeText;
        FieldType type;
    };
    // Matching at the start has two sides: "timestamp" is accepted as "time" and "character" as
    // "char", but "integer" matches neither "int32" nor "int16", and a leading blank prevents any
    // match. Trimming is therefore up to the caller.
    const Case cases[] = {
        // Every keyword as written.
        {u"string", fielddef::FT_STRING}, {u"number", fielddef::FT_NUMBER}, {u"currency", fielddef::FT_CURRENCY},
        {u"long", fielddef::FT_INT32},    {u"ulong", fielddef::FT_UINT32},  {u"short", fielddef::FT_INT16},
        {u"ushort", fielddef::FT_UINT16}, {u"int32", fielddef::FT_INT32},   {u"int16", fielddef::FT_INT16},
        {u"char", fielddef::FT_INT8},     {u"byte", fielddef::FT_UINT8},    {u"bool", fielddef::FT_BOOL},
        {u"datetime", fielddef::FT_DATETIME}, {u"date", fielddef::FT_DATE}, {u"time", fielddef::FT_TIME},
        {u"memo", fielddef::FT_MEMO},     {u"blob", fielddef::FT_BLOB},
        // "datetime" is tried before "date".
        {u"DateTime", fielddef::FT_DATETIME}, {u"DATETIME", fielddef::FT_DATETIME}, {u"dateTimeOffset", fielddef::FT_DATETIME},
        // Any text after the keyword.
        {u"Strings", fielddef::FT_STRING}, {u"string(30)", fielddef::FT_STRING}, {u"boolean", fielddef::FT_BOOL},
        {u"character", fielddef::FT_INT8}, {u"timestamp", fielddef::FT_TIME}, {u"Memo field", fielddef::FT_MEMO},
        {u"BLOBS", fielddef::FT_BLOB},
        // Nothing matches: shorter than a keyword, or another word.
        {u"int", fielddef::FT_NONE}, {u"integer", fielddef::FT_NONE}, {u"numeric", fielddef::FT_NONE},
        {u"double", fielddef::FT_NONE}, {u"text", fielddef::FT_NONE}, {u"dat", fielddef::FT_NONE},
        {u"strin", fielddef::FT_NONE}, {u" string", fielddef::FT_NONE}, {u"", fielddef::FT_NONE},
    };
    for (const Case& c : cases) {
        // Narrowed for the failure message alone; this works because the texts in the table are
        // ASCII.
        const std::u16string row(c.typeText);
        EXPECT_EQ(keywordToFieldType(c.typeText), c.type)
            << "type text '" << std::string(row.begin(), row.end()) << "'";
    }
}
