// The definition file reader on arbitrary bytes: whatever a file holds,
// every field read from it obeys the line grammar, and a valid line added
// after it adds exactly that field.
#include "fuzz_check.h"
#include "transcript.h"

#include "definitions/definition_session.h"
#include "messages/message_catalog.h"
#include "platform/memory.h"
#include "platform/module.h"
#include "support/process_id.h"
#include "support/wstring_text.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace fielddef;
using fielddef::testing::processId;
using fielddef::testing::textOf;

// The reader takes a path, so each input becomes this file; one per
// process, as parallel fuzzing jobs share the temporary directory.
class ScratchFile {
public:
    ScratchFile()
        : path_(std::filesystem::temp_directory_path() / ("fielddef_fuzz_" + std::to_string(processId()) + ".ttx"))
    {
    }
    ~ScratchFile()
    {
        // The overload with an error code does not throw, and an exception leaving a destructor
        // would end the process.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    void write(const std::string& bytes) const
    {
        // Binary mode keeps line ends and 0x1A bytes as the fuzzer gave them; truncation drops the
        // rest of a longer earlier input.
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
    [[nodiscard]] WString path() const { return WString(path_.u16string().c_str()); }

private:
    std::filesystem::path path_;
};

// Holds a definition and its sample in standard strings, so that it outlives the session and two
// readings compare with ==.
struct Field {
    std::u16string name;
    FieldType type;
    std::int32_t length;
    std::u16string sample;
    bool operator==(const Field&) const = default;
};

struct Reading {
    DbStatus status;
    std::vector<Field> fields;
    std::u16string errorText;
};

const ScratchFile& scratchFile()
{
    // One object serves the whole run: each input rewrites the same file, which is removed at
    // normal exit.
    static const ScratchFile file;
    return file;
}

Reading readDefinitions(const std::string& bytes)
{
    // The static initialiser runs the catalogue setup once, at the first input.
    static const bool catalogUp = [] {
        MessageCatalog::instance().initialise(platform::driverModule(), WString());
        return true;
    }();
    (void)catalogUp;

    scratchFile().write(bytes);
    DefinitionSession session(WString(), scratchFile().path());
    ErrorInfoPtr error;
    Reading reading{session.readDefinitionFile(error), {}, {}};
    // The two lists run in parallel: the loop uses one index for both, so a shorter sample list
    // would be read past its end.
    FUZZ_REQUIRE(session.fieldDefs().size() == session.sampleValues().size());
    for (std::size_t k = 0; k < session.fieldDefs().size(); ++k) {
        const FieldDef& field = session.fieldDefs()[k];
        reading.fields.push_back({textOf(field.name), field.type, field.length, textOf(session.sampleValues()[k])});
    }
    FUZZ_REQUIRE((reading.status == DbStatusOk) == (error == nullptr));
    if (error && error->text)
        reading.errorText = error->text;
    return reading;
}

// Empty text counts as trimmed, which also keeps front() and back() away from it.
bool trimmed(const std::u16string& text)
{
    return text.empty() || (!WString::IsBlank(text.front()) && !WString::IsBlank(text.back()));
}

bool isKeywordType(FieldType type)
{
    for (const FieldType code : {FT_STRING, FT_NUMBER, FT_CURRENCY, FT_INT32, FT_UINT32, FT_INT16, FT_UINT16, FT_INT8,
                                 FT_UINT8, FT_BOOL, FT_DATETIME, FT_DATE, FT_TIME, FT_MEMO, FT_BLOB}) {
        if (type == code)
            return true;
    }
    return false;
}

void checkField(const Field& field)
{
    FUZZ_REQUIRE(!field.name.empty());
    FUZZ_REQUIRE(trimmed(field.name) && trimmed(field.sample));
    // A TAB ends a column and a ";" the line's text.
    for (const char16_t cut : {u'\t', u';', u'\n', u'\0'}) {
        FUZZ_REQUIRE(field.name.find(cut) == std::u16string::npos);
        FUZZ_REQUIRE(field.sample.find(cut) == std::u16string::npos);
    }
    FUZZ_REQUIRE(isKeywordType(field.type));
    // String lengths such as 4, 6 or 8 pass, while 2 or 5 fail; every other type must carry 0.
    if (field.type == FT_STRING)
        FUZZ_REQUIRE(field.length >= 4 && field.length % 2 == 0);
    else
        FUZZ_REQUIRE(field.length == 0);
}

// Acceptance needs at least one field. Refusal leaves none, even if earlier lines were valid, and
// carries the catalogue's message with the path filled in.
void checkReading(const Reading& reading, const std::string& bytes, const WString& path)
{
    if (reading.status == DbStatusOk) {
        FUZZ_REQUIRE(!reading.fields.empty());
    } else {
        FUZZ_REQUIRE(reading.status == DbStatusErrorInfo);
        FUZZ_REQUIRE(reading.fields.empty());
        // Building the expected text from the same catalogue entry keeps the check independent of
        // its wording.
        WString expected = MessageCatalog::instance().getMessage(MessageId::NotADefinitionFile, WString());
        fillPlaceholder1(expected, path);
        FUZZ_REQUIRE(reading.errorText == textOf(expected));
    }
    // Starts at 1 because the last line may lack its newline: "a\nb" has one newline but two
    // lines. A line yields at most one field, so this bounds their number.
    std::size_t lines = 1;
    for (const char byte : bytes)
        lines += byte == '\n';
    FUZZ_REQUIRE(reading.fields.size() <= lines);
    for (const Field& field : reading.fields)
        checkField(field);
}

// Expects a reading that checkReading has passed: with no TAB or newline inside names and samples,
// the columns written here stay unambiguous.
void transcribe(const Reading& reading)
{
    fuzzing::appendToTranscript(reading.status == DbStatusOk ? u"accepted\n" : u"refused\n");
    for (const Field& field : reading.fields) {
        fuzzing::appendToTranscript(field.name + u"\t" + textOf(NumberToText(field.type, 10)) + u"\t"
                           + textOf(NumberToText(field.length, 10)) + u"\t" + field.sample + u"\n");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The sessions end inside readDefinitions, so the count must be back at this value at the end.
    const long blocksBefore = platform::outstandingBlocks();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Reading reading = readDefinitions(bytes);
    checkReading(reading, bytes, scratchFile().path());
    transcribe(reading);

    // A 0x1A byte ends the file, so nothing after it would be read.
    if (bytes.find('\x1A') == std::string::npos) {
        // The leading newline closes an unfinished last line, which would otherwise swallow the
        // added one. The extended file must be accepted even if the input was refused; its only
        // field is then "Added".
        const Reading extended = readDefinitions(bytes + "\nAdded\tlong\t1\n");
        std::vector<Field> expected = reading.fields;
        expected.push_back({u"Added", FT_INT32, 0, u"1"});
        FUZZ_REQUIRE(extended.status == DbStatusOk);
        FUZZ_REQUIRE(extended.fields == expected);
    }
    FUZZ_REQUIRE(platform::outstandingBlocks() == blocksBefore);
    return 0;
}
