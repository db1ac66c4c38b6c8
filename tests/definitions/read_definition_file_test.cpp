#include "definitions_test.h"

#include "platform/files.h"
#include "platform/memory.h"
#include "support/scratch_directory.h"
#include "support/wstring_text.h"

#include <cstdint>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

using fielddef::DbStatusErrorInfo;
using fielddef::DbStatusOk;
using fielddef::DefinitionSession;
using fielddef::ErrorInfoPtr;
using fielddef::FieldType;
using fielddef::WString;
using fielddef::testing::DefinitionFileTest;
using fielddef::testing::textOf;

namespace {

// An expected field with its sample; length is in bytes, as the session reports it, and 0 for
// types without a count.
struct Field {
    std::u16string name;
    FieldType type;
    std::int32_t length;
    std::u16string sample;
};

// A record that must be replaced, to see whether the reader wrote errorOut.
ErrorInfoPtr sentinelError() { return ErrorInfoPtr(fielddef::makeErrorInfo(-1, u"sentinel")); }

} // namespace

// Covers files that give at least one field: comments and rejected lines in them are skipped and
// do not make the read fail.
TEST_F(DefinitionFileTest, FixturesYieldTheirFieldsInFileOrder)
{
    // The length 4002 belongs to a count of 2000, so the text before the sample in the "Exact"
    // line is 5 + 1 + 6 + 1 + 4 + 1 = 18 bytes. "Over" and "Long" are one letter shorter, hence
    // 17. Whatever a line holds past 1023 bytes is missing from its sample.
    const std::u16string exactSample(1023 - 18, u'a'); // a line of exactly 1023 bytes is whole
    const std::u16string overSample(1023 - 17, u'b');  // of 1024 bytes, the last one is dropped
    const std::u16string longSample(1023 - 17, u'x');
    struct Case {
        const char* fixture;
        std::vector<Field> fields;
    };
    // Expected lists in file order. Two fields of the same name both stay, as duplicates.ttx
    // shows, and lengths again follow 2 x count + 2, so a count of 5 gives 12.
    const Case cases[] = {
        {"tab_runs.ttx", {{u"Qty", fielddef::FT_INT32, 0, u"7"}, {u"Name", fielddef::FT_STRING, 42, u"Smith"}}},
        {"comments.ttx", {{u"Qty", fielddef::FT_INT32, 0, u"7"}, {u"Note", fielddef::FT_STRING, 22, u"semi"}}},
        {"missing_sample.ttx",
         {{u"Amount", fielddef::FT_CURRENCY, 0, u"12.50"}, {u"Total", fielddef::FT_CURRENCY, 0, u""}}},
        {"string_counts.ttx", {{u"Name", fielddef::FT_STRING, 42, u"Smith"}, {u"Digits", fielddef::FT_STRING, 42, u"x"}}},
        {"datetime_before_date.ttx",
         {{u"Stamp", fielddef::FT_DATETIME, 0, u"2024-01-31 12:00"},
          {u"Day", fielddef::FT_DATE, 0, u"2024-01-31"},
          {u"Shift", fielddef::FT_TIME, 0, u"08:00"}}},
        {"no_final_newline.ttx", {{u"Last", fielddef::FT_INT32, 0, u"1"}}},
        // The byte-order mark is read as Windows-1252 text of the first name.
        {"utf8_bom.ttx", {{u"\u00EF\u00BB\u00BFName", fielddef::FT_STRING, 42, u"Smith"}}},
        // A trailing NBSP is blank; one inside a sample stays.
        {"cp1252.ttx",
         {{u"Caf\u00E9", fielddef::FT_STRING, 22, u"M\u00FCller"},
          {u"Preis", fielddef::FT_CURRENCY, 0, u"12,50\u00A0\u20AC"},
          {u"Gr\u00FC\u00DFe", fielddef::FT_INT32, 0, u"7"}}},
        // Each overlong line loses only its own tail; the tail of the "Cut"
        // line would be a field of its own if it were read as a line.
        {"long_lines.ttx",
         {{u"First", fielddef::FT_INT32, 0, u"1"},
          {u"Exact", fielddef::FT_STRING, 4002, exactSample},
          {u"Over", fielddef::FT_STRING, 4002, overSample},
          {u"Long", fielddef::FT_STRING, 4002, longSample},
          {u"Last", fielddef::FT_INT32, 0, u"2"}}},
        {"ctrl_z.ttx", {{u"Before", fielddef::FT_INT32, 0, u"1"}}},
        // The file is read in stretches of 4096 bytes: a CR LF pair, a lone
        // CR and a 0x1A each fall on a boundary between two of them.
        {"stretch_boundaries.ttx",
         {{u"AfterPair", fielddef::FT_INT32, 0, u"1"},
          {u"Lone", fielddef::FT_STRING, 12, u"a\rb"},
          {u"Last", fielddef::FT_INT32, 0, u"2"}}},
        {"nul_bytes.ttx", {{u"Kept", fielddef::FT_INT32, 0, u"1"}}},
        {"duplicates.ttx", {{u"Name", fielddef::FT_STRING, 12, u"first"}, {u"Name", fielddef::FT_STRING, 20, u"second"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        DefinitionSession session(WString(), WString(fixturePath(c.fixture).c_str()));
        ErrorInfoPtr error = sentinelError();
        ASSERT_EQ(session.readDefinitionFile(error), DbStatusOk);
        ASSERT_NE(error, nullptr);
        // The sentinel's status must still be there: a successful read leaves the caller's record
        // alone.
        EXPECT_EQ(error->status, -1) << "errorOut was written on success";
        // Asserted rather than expected, since the loop below indexes both lists by the expected
        // size.
        ASSERT_EQ(session.fieldDefs().size(), c.fields.size());
        ASSERT_EQ(session.sampleValues().size(), c.fields.size());
        for (std::size_t k = 0; k < c.fields.size(); ++k) {
            EXPECT_EQ(textOf(session.fieldDefs()[k].name), c.fields[k].name) << "field " << k;
            EXPECT_EQ(session.fieldDefs()[k].type, c.fields[k].type) << "field " << k;
            EXPECT_EQ(session.fieldDefs()[k].length, c.fields[k].length) << "field " << k;
            EXPECT_EQ(textOf(session.sampleValues()[k]), c.fields[k].sample) << "field " << k;
        }
    }
}

// Two messages cover the failures: one for a path that cannot be opened, one for a file that was
// read but gave no field. Both must contain the path exactly as it was passed in, including
// characters outside the code page.
TEST_F(DefinitionFileTest, FailuresCarryMessage11Or15WithThePath)
{
    // Selects the expected text; the path is added when the row is checked.
    enum Message { CannotOpen, NotADefinitionFile };
    struct Case {
        const char* row;
        std::u16string path;
        Message message;
    };
    // The directory row passes the fixture folder itself. The look-alike row uses an "a" with a
    // macron, which a best-fit conversion to the code page could turn into a plain "a".
    const Case cases[] = {
        {"missing file", fixturePath("missing.ttx"), CannotOpen},
        {"a directory", fixturePath(""), CannotOpen},
        {"empty path", u"", CannotOpen},
        {"path outside the code page", fixturePath("") + u"\u65E5\u672C.ttx", CannotOpen},
        // Converted without care this would open a.ttx, which exists.
        {"path with a look-alike of a.ttx", fixturePath("") + u"\u0101.ttx", CannotOpen},
        {"empty file", fixturePath("empty.ttx"), NotADefinitionFile},
        {"only comments and blank lines", fixturePath("only_comments.ttx"), NotADefinitionFile},
        {"only rejected lines", fixturePath("rejected_only.ttx"), NotADefinitionFile},
        // Every line's text ends at its first NUL byte.
        {"UTF-16 text", fixturePath("utf16.ttx"), NotADefinitionFile},
        {"binary data", fixturePath("binary.ttx"), NotADefinitionFile},
    };
    for (const Case& c : cases) {
        DefinitionSession session(WString(u"en"), WString(c.path.c_str()));
        // Starting from the sentinel, a reader that forgot to write its record would be caught by
        // the status check below.
        ErrorInfoPtr error = sentinelError();
        EXPECT_EQ(session.readDefinitionFile(error), DbStatusErrorInfo) << c.row;
        ASSERT_NE(error, nullptr) << c.row;
        EXPECT_EQ(error->status, DbStatusErrorInfo) << c.row;
        // One failure gives one record, with no further ones chained to it.
        EXPECT_EQ(error->next, nullptr) << c.row;
        ASSERT_NE(error->text, nullptr) << c.row;
        EXPECT_EQ(std::u16string(error->text), c.message == CannotOpen ? cannotOpen(c.path) : notADefinitionFile(c.path))
            << c.row;
        // A failed read adds nothing to either list.
        EXPECT_TRUE(session.fieldDefs().empty()) << c.row;
        EXPECT_TRUE(session.sampleValues().empty()) << c.row;
    }
}

// An earlier existence check proves nothing at the time of the read, so the reader has to report
// the failed open by itself.
TEST_F(DefinitionFileTest, FileRemovedAfterTheExistenceTest)
{
    // The logon tests that the file exists before the reader opens it; one
    // that goes in between is a file that cannot be opened.
    fielddef::testing::ScratchDirectory scratch;
    const std::u16string path = scratch.write(u"gone.ttx", "Qty\tlong\t7\n");
    // Makes sure the file was really there; otherwise this would merely repeat the missing file
    // case.
    ASSERT_TRUE(fielddef::platform::fileExists(path.c_str()));
    scratch.remove(u"gone.ttx");
    DefinitionSession session(WString(u"en"), WString(path.c_str()));
    ErrorInfoPtr error;
    EXPECT_EQ(session.readDefinitionFile(error), DbStatusErrorInfo);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::u16string(error->text), cannotOpen(path));
    EXPECT_TRUE(session.fieldDefs().empty());
}

// The session does not clear its lists before a read. The fixture has one field, so two reads give
// two entries, the second equal to the first.
TEST_F(DefinitionFileTest, ReadingAppendsToTheLists)
{
    DefinitionSession session(WString(), WString(fixturePath("a.ttx").c_str()));
    ErrorInfoPtr error;
    ASSERT_EQ(session.readDefinitionFile(error), DbStatusOk);
    ASSERT_EQ(session.readDefinitionFile(error), DbStatusOk);
    ASSERT_EQ(session.fieldDefs().size(), 2u);
    EXPECT_EQ(textOf(session.fieldDefs()[1].name), u"Plain");
    EXPECT_EQ(session.sampleValues().size(), 2u);
}

// When memory runs out while the error is being built, the status still tells of the failure, but
// there is no record. A caller must therefore check the pointer even after DbStatusErrorInfo.
TEST_F(DefinitionFileTest, UnallocatedErrorRecordLeavesNullAndStatus202)
{
    DefinitionSession session(WString(), WString(fixturePath("missing.ttx").c_str()));
    // Session and sentinel are set up before allocations are limited, so the limit counts only
    // those made during the read.
    ErrorInfoPtr error = sentinelError();
    fielddef::platform::failAllocationsAfter(1); // the message's copy is made, its record is not
    EXPECT_EQ(session.readDefinitionFile(error), DbStatusErrorInfo);
    // Lifted right after the call, so that the limit does not reach into the checks or into later
    // tests.
    fielddef::platform::clearAllocationFailure();
    // Null rather than the sentinel: the old record is dropped even though no new one could be
    // made.
    EXPECT_EQ(error, nullptr);
}

// The constructor does not touch the file, so a path that does not exist is fine here.
TEST_F(DefinitionFileTest, SessionCopiesItsTextsAndStartsEmpty)
{
    WString language(u"de");
    WString path(u"C:\\Reports\\Orders.ttx");
    const DefinitionSession session(language, path);
    // Changing the caller's strings after construction would show through if the session shared
    // their text.
    language.Append(u"-AT");
    path.Append(u".bak");
    EXPECT_EQ(textOf(session.languageTag()), u"de");
    EXPECT_EQ(textOf(session.definitionPath()), u"C:\\Reports\\Orders.ttx");
    EXPECT_TRUE(session.fieldDefs().empty());
    EXPECT_TRUE(session.sampleValues().empty());
}

#ifndef _WIN32
// A file that opens but cannot be read: Linux refuses to read a process's
// own memory at address 0. (The Windows tests hold a file locked instead.)
TEST_F(DefinitionFileTest, ReadErrorIsReportedAsUnreadable)
{
    const std::u16string path = u"/proc/self/mem";
    DefinitionSession session(WString(), WString(path.c_str()));
    ErrorInfoPtr error;
    EXPECT_EQ(session.readDefinitionFile(error), DbStatusErrorInfo);
    ASSERT_NE(error, nullptr);
    // A read error after a successful open gets the same message as a failed open, not the one for
    // a file without fields.
    EXPECT_EQ(std::u16string(error->text), cannotOpen(path));
    EXPECT_TRUE(session.fieldDefs().empty());
}
#endif

namespace {

struct SeenLine {
    std::size_t number;
    fielddef::LineKind kind;
    fielddef::LineFault fault;
    std::uint64_t discardedBytes;
    bool cutAtNul;
};

// Copies the plain values out of each report, so that the whole sequence can be compared once the
// read is over.
class LineRecorder final : public fielddef::DefinitionLineObserver {
public:
    void lineRead(const fielddef::LineReport& report) override
    {
        lines.push_back({report.number, report.verdict.kind, report.verdict.fault, report.discardedBytes,
                         report.cutAtNul});
    }
    std::vector<SeenLine> lines;
};

// Lets EXPECT_EQ compare whole vectors of lines.
bool operator==(const SeenLine& a, const SeenLine& b)
{
    return a.number == b.number && a.kind == b.kind && a.fault == b.fault && a.discardedBytes == b.discardedBytes &&
           a.cutAtNul == b.cutAtNul;
}

// Found by GoogleTest through the argument's type; without it a mismatch would print the raw bytes
// of the struct.
void PrintTo(const SeenLine& line, std::ostream* out)
{
    *out << "line " << line.number << " kind " << int(line.kind) << " fault " << int(line.fault) << " discarded "
         << line.discardedBytes << (line.cutAtNul ? " cut at NUL" : "");
}

} // namespace

// The observer also hears of lines that give no field, and it hears of them when the read as a
// whole fails.
TEST_F(DefinitionFileTest, ObserverHearsOfEveryLineInOrder)
{
    using fielddef::LineFault;
    using fielddef::LineKind;
    struct Case {
        const char* fixture;
        std::vector<SeenLine> lines;
    };
    // In long_lines.ttx the third line is 1024 bytes long and loses 1, the fourth 1117 and loses
    // 94. The fifth has no TAB within the part that is kept, so it is dropped, and its 11
    // discarded bytes are not reported as a line of their own. The second line of nul_bytes.ttx
    // has nothing but blanks, if that, before its NUL and is therefore Blank.
    const Case cases[] = {
        {"comments.ttx",
         {{1, LineKind::Comment, LineFault::None, 0, false},
          {2, LineKind::Field, LineFault::None, 0, false},
          {3, LineKind::Comment, LineFault::None, 0, false},
          {4, LineKind::Field, LineFault::None, 0, false},
          {5, LineKind::Comment, LineFault::None, 0, false}}},
        // An unterminated last line is a line; nothing follows a final line feed.
        {"no_final_newline.ttx",
         {{1, LineKind::Comment, LineFault::None, 0, false}, {2, LineKind::Field, LineFault::None, 0, false}}},
        {"long_lines.ttx",
         {{1, LineKind::Field, LineFault::None, 0, false},
          {2, LineKind::Field, LineFault::None, 0, false},
          {3, LineKind::Field, LineFault::None, 1, false},
          {4, LineKind::Field, LineFault::None, 94, false},
          {5, LineKind::Dropped, LineFault::NoTab, 11, false},
          {6, LineKind::Field, LineFault::None, 0, false}}},
        {"nul_bytes.ttx",
         {{1, LineKind::Field, LineFault::None, 0, true}, {2, LineKind::Blank, LineFault::None, 0, true}}},
        {"rejected_only.ttx",
         {{1, LineKind::Dropped, LineFault::NoTab, 0, false},
          {2, LineKind::Dropped, LineFault::UnknownType, 0, false},
          {3, LineKind::Dropped, LineFault::NonPositiveCount, 0, false}}},
    };
    for (const Case& c : cases) {
        DefinitionSession session(WString(), WString(fixturePath(c.fixture).c_str()));
        LineRecorder recorder;
        // The status is ignored on purpose: rejected_only.ttx gives no field, so its read fails,
        // yet its three lines must be reported.
        ErrorInfoPtr error;
        (void)session.readDefinitionFile(error, recorder);
        EXPECT_EQ(recorder.lines, c.lines) << c.fixture;
    }
}

// Uses the file reader as the yardstick for readDefinitionLines: status, line reports, fields and
// samples must all agree, so the expected values are not spelled out.
TEST_F(DefinitionFileTest, LinesInMemoryAreReadAsTheSameLinesOfAFile)
{
    using namespace std::string_literals;
    // The "Long" line is 10 + 1100 = 1110 bytes, so both ways must discard 87. The "Kept" line
    // needs the s suffix on its literal: made from a plain char pointer, the string would end at
    // the NUL and the case would test nothing.
    const struct {
        const char* row;
        std::vector<std::string> lines;
    } cases[] = {
        {"fields, a comment, a blank and a dropped line",
         {"; orders", "Qty\tlong\t7 ; units", "", "Name\tstring\tSmith", "Caf\xE9\tstring\t5\tM\xFCller"}},
        {"a line past the 1023 bytes kept, and a NUL byte",
         {"Long\tmemo\t" + std::string(1100, 'x'), "Kept\tlong\t1\0\tignored"s, "Last\tlong\t2"}},
        {"no line a field", {"; nothing", "Qty long 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        fielddef::testing::ScratchDirectory scratch;
        std::string bytes;
        // The file needs a line feed after each line, while the lines passed from memory come
        // without one.
        for (const std::string& line : c.lines)
            bytes += line + "\n";
        DefinitionSession fromFile(WString(), WString(scratch.write(u"lines.ttx", bytes).c_str()));
        // No file is opened for this session; its path is just a name. That is why the error
        // texts, which contain the path, are not compared.
        DefinitionSession fromMemory(WString(), WString(u"lines.ttx"));
        LineRecorder fileLines;
        LineRecorder memoryLines;
        ErrorInfoPtr error;
        // Either outcome is allowed here, as the last case has no field and fails both ways.
        const auto fileStatus = fromFile.readDefinitionFile(error, fileLines);
        EXPECT_EQ(fromMemory.readDefinitionLines(c.lines, error, memoryLines), fileStatus);
        EXPECT_EQ(memoryLines.lines, fileLines.lines);
        // Stops before the loop if the sizes differ, because the file's field count is used to
        // index the lists of both sessions.
        ASSERT_EQ(fromMemory.fieldDefs().size(), fromFile.fieldDefs().size());
        for (std::size_t k = 0; k < fromFile.fieldDefs().size(); ++k) {
            EXPECT_EQ(textOf(fromMemory.fieldDefs()[k].name), textOf(fromFile.fieldDefs()[k].name)) << "field " << k;
            EXPECT_EQ(fromMemory.fieldDefs()[k].type, fromFile.fieldDefs()[k].type) << "field " << k;
            EXPECT_EQ(fromMemory.fieldDefs()[k].length, fromFile.fieldDefs()[k].length) << "field " << k;
            EXPECT_EQ(textOf(fromMemory.sampleValues()[k]), textOf(fromFile.sampleValues()[k])) << "field " << k;
        }
    }
}
