// Every source type against every target type: the status of each cell.
#include "value_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// The target columns of every row, in this order.
const FieldType targets[] = {FT_INT8,  FT_UINT8, FT_INT16, FT_UINT16, FT_INT32,    FT_UINT32,  FT_NUMBER, FT_CURRENCY,
                             FT_BOOL,  FT_DATE,  FT_TIME,  FT_STRING, 12,          FT_MEMO,    FT_BLOB,   FT_DATETIME,
                             FT_DECIMAL, FT_INT64, FT_UINT64, FT_RAW32, FT_OBJECT, FT_NONE,    19,        -1};

// One cell a target, blanks ignored:
//   + converted   = copied as the same type   - refused (600)   ! invalid argument (12)
//          0-5    6 7 8 9 10 11 12 13 14 15 16 17-18 100-101 255 19 -1
struct MatrixRow {
    // The name only labels failures. What ties a row to its source value is its position, which
    // must be the same in the list of sources in the test.
    const char* name;
    const char* cells;
};

// The equals signs run down the diagonal where a type meets itself. String and memo also have them
// for each other, and types that have no conversion at all show none.
const MatrixRow rows[] = {
    {"int8",     "=+++++ + + + + +  +  -  +  !  +  +  ++    --     !   -  -"},
    {"uint8",    "+=++++ + + + + +  +  -  +  !  +  +  ++    --     !   -  -"},
    {"int16",    "++=+++ + + + + +  +  -  +  !  +  +  ++    --     !   -  -"},
    {"uint16",   "+++=++ + + + + +  +  -  +  !  +  +  ++    --     !   -  -"},
    {"int32",    "++++=+ + + + + +  +  -  +  !  +  +  ++    --     !   -  -"},
    {"uint32",   "+++++= + + + + +  +  -  +  !  +  +  ++    --     !   -  -"},
    {"number",   "++++++ = + + + +  +  -  +  !  +  +  ++    --     !   -  -"},
    {"currency", "++++++ + = + + +  +  -  +  !  +  +  ++    --     !   -  -"},
    {"bool",     "++++++ + + = - -  +  -  +  !  -  +  ++    --     !   -  -"},
    {"date",     "++++++ + + + = +  +  -  +  !  +  +  ++    --     !   -  -"},
    {"time",     "++++++ + + + + =  +  -  +  !  +  +  ++    --     !   -  -"},
    {"string",   "++++++ + + + - -  =  -  =  !  -  +  ++    --     !   -  -"},
    {"code 12",  "------ - - - - -  -  -  -  !  -  -  --    --     !   -  -"},
    {"memo",     "++++++ + + + - -  =  -  =  !  -  +  ++    --     !   -  -"},
    {"blob",     "------ - - - - -  -  -  -  !  -  -  --    --     !   -  -"},
    {"datetime", "++++++ + + + + +  +  -  +  !  =  +  ++    --     !   -  -"},
    {"decimal",  "++++++ + + + + +  +  -  +  !  +  =  ++    --     !   -  -"},
    {"int64",    "++++++ + + + + +  +  -  +  !  +  +  =+    --     !   -  -"},
    {"uint64",   "++++++ + + + + +  +  -  +  !  +  +  +=    --     !   -  -"},
    {"raw32",    "++++++ + + + - -  +  -  +  !  -  +  ++    =-     !   -  -"},
    {"object",   "++++++ + + + - -  +  -  +  !  -  +  ++    -=     !   -  -"},
    {"none",     "------ - - - - -  -  -  -  !  -  -  --    --     !   -  -"},
    {"code 19",  "------ - - - - -  -  -  -  !  -  -  --    --     !   -  -"},
    {"code -1",  "------ - - - - -  -  -  -  !  -  -  --    --     !   -  -"},
};

class ConversionMatrix : public ValueTest {};

// Walks the table cell by cell. In the row for bool, for example, the character at index 9 is a
// minus sign and targets[9] is FT_DATE, so converting a boolean to a date must give Unsupported.
TEST_F(ConversionMatrix, EveryCellHasItsStatus)
{
    // The object counts its references and the blob is a global block; both outlive all
    // conversions, and the end of the test settles what was taken from them.
    CountingObject object;
    const platform::GlobalHandle blob = makeBlob({1, 2, 3});
    const std::uint32_t fourBytes = 0x01020304;
    // One ordinary value a source, in the order of the rows.
    const Sample sources[] = {
        int8(-5),
        uint8(200),
        int16(-300),
        uint16(60000),
        int32(-70000),
        uint32(3000000000u),
        number(1.5), // within the range the text formatter prints
        currency(15000),
        boolean(1),
        dateTime(FT_DATE, 2451544, -1),
        dateTime(FT_TIME, -1, 3723),
        text(u"42"),
        sampleOf(12, fourBytes),
        text(u"42", FT_MEMO),
        sampleOf(FT_BLOB, blob),
        dateTime(FT_DATETIME, 2451544, 3723),
        decimal(1, 0, 0, 15),
        int64(-5000000000),
        uint64(5000000000u),
        raw32(fourBytes),
        object.sample(),
        sampleOf(FT_NONE, fourBytes),
        sampleOf(19, fourBytes),
        sampleOf(-1, fourBytes),
    };
    // This compares only the number of entries. Two sources in the wrong order would still
    // compile, and then be judged by each other's rows.
    static_assert(std::size(sources) == std::size(rows));

    for (std::size_t r = 0; r < std::size(rows); ++r) {
        std::string cells(rows[r].cells);
        // The blanks only line the columns up with the legend. Once they are gone, the index of a
        // character is the index of its target.
        std::erase(cells, ' ');
        // The loop below uses the row's length to index the targets, so a row that is too long has
        // to stop the test here, before it reads past their end.
        ASSERT_EQ(cells.size(), std::size(targets)) << rows[r].name;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const Converted result = convertInto(sources[r], targets[c], 64);
            // Plus and equals both expect Ok. They differ only in what is checked afterwards.
            const ConversionStatus expected = cells[c] == '-'   ? ConversionStatus::Unsupported
                                              : cells[c] == '!' ? ConversionStatus::InvalidArgument
                                                                : ConversionStatus::Ok;
            const std::string cell = std::string(rows[r].name) + " to type " + std::to_string(targets[c]);
            EXPECT_EQ(result.status, expected) << cell;
            EXPECT_TRUE(result.guardIntact) << cell;
            // For a plain conversion the status is enough here. Only a copy as the same type has
            // its value compared with the source as well.
            if (cells[c] != '=')
                continue;
            // Texts are compared by content and not by the sample's bytes. Both text sources hold
            // 42, so one expectation serves string and memo in either direction.
            if (targets[c] == FT_STRING || targets[c] == FT_MEMO)
                EXPECT_EQ(result.text(), u"42") << cell;
            else
                EXPECT_TRUE(std::equal(sources[r].bytes.begin(), sources[r].bytes.end(), result.bytes.begin()))
                    << cell << ": the copy holds the same value";
            // The object has its one equals sign under FT_OBJECT, so this runs once. Without it
            // the count would end at 2.
            if (targets[c] == FT_OBJECT)
                platform::releaseReference(object.pointer()); // the reference the copy took
        }
    }
    // Besides the reference given back above, no conversion may have kept one. The refused cells
    // and the conversions to other types are covered by this as well.
    EXPECT_EQ(object.references(), 1);
    // The test still owns the blob: in the table a blob converts to no type, so no result shares
    // or takes over its block.
    platform::freeGlobal(blob);
}

} // namespace
