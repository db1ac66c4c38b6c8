// The checker and the driver read a file by one set of rules: for every
// definition file in the test tree, the fields the checker accepts are
// exactly the fields and samples a host gets through the entry points, and
// the field its duplicate warning names is the one binding by name finds.
#include "file_check.h"
#include "foundation/status.h"
#include "host/host_session.h"
#include "support/test_data.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace fielddef;
using namespace fielddef::testing;

namespace {

// Every .ttx file under tests/ and examples/, relative to tests/.
const char* const definitionFiles[] = {
#include "definition_files.inc"
};

struct SeenField {
    std::u16string name;
    std::int32_t type;
    std::int32_t length;
    std::u16string sample; // "(empty)" for none, as the host reads it
    bool operator==(const SeenField&) const = default;
};

std::vector<SeenField> checkerFields(const std::u16string& path)
{
    std::vector<SeenField> fields;
    for (const checker::CheckedLine& line : checker::checkFile(path).lines) {
        if (line.verdict.kind != LineKind::Field)
            continue;
        const DefinitionLine& accepted = line.verdict.accepted;
        const std::u16string sample(accepted.sample.Chars(), std::size_t(accepted.sample.Length()));
        fields.push_back({std::u16string(accepted.field.name.Chars()), accepted.field.type, accepted.field.length,
                          sample.empty() ? u"(empty)" : sample});
    }
    return fields;
}

// The line of the field that binding by this field's name finds, as the
// checker tells it: the earlier line its duplicate warning names, or its own.
std::size_t lineFoundByName(const checker::CheckedLine& line)
{
    const std::u16string said = u"is already used on line ";
    for (const checker::Finding& finding : line.findings) {
        const std::u16string& warning = finding.message;
        const std::size_t at = warning.find(said);
        if (finding.rule == checker::Rule::DuplicateName && at != std::u16string::npos)
            return std::stoul(std::string(warning.begin() + std::ptrdiff_t(at + said.size()), warning.end()));
    }
    return line.number;
}

// ASCII as it is, anything else as \uXXXX.
std::string narrow(const std::u16string& text)
{
    std::string out;
    for (const char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F) {
            out += char(unit);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(unit));
            out += escape;
        }
    }
    return out;
}

void PrintTo(const SeenField& field, std::ostream* out)
{
    *out << narrow(field.name) << " type " << field.type << " length " << field.length << " sample "
         << narrow(field.sample);
}

} // namespace

class CheckerAgreementTest : public ReportDesignTest {
protected:
    std::vector<SeenField> driverFields(const std::u16string& path)
    {
        const HostLogon logon(u"Field Definition File", path);
        const LogonResult result = logOn(logon, u"");
        std::vector<SeenField> fields;
        if (result.status != DbStatusOk)
            return fields;
        void* rowset = executeQuery(result.session);
        EXPECT_EQ(readRecord(rowset, 1), DbStatusOk);
        std::uint32_t position = 1;
        for (const Field& field : tableFields(result.session))
            fields.push_back({field.name, field.type, field.length, readColumn(rowset, {16, 1, position++, nullptr})});
        closeRowset(rowset);
        logOff(result.session);
        return fields;
    }
};

TEST_F(CheckerAgreementTest, CheckerAcceptsExactlyWhatTheHostGets)
{
    ASSERT_GT(std::size(definitionFiles), 20u) << "the list of definition files was not generated";
    for (const char* file : definitionFiles) {
        const std::u16string path = testDataPathWide(file);
        EXPECT_EQ(checkerFields(path), driverFields(path)) << file;
    }
}

TEST_F(CheckerAgreementTest, DuplicateWarningsNameTheFieldBindingByNameFinds)
{
    for (const char* file : definitionFiles) {
        const std::u16string path = testDataPathWide(file);
        const LogonResult result = logOn(HostLogon(u"Field Definition File", path), u"");
        if (result.status != DbStatusOk)
            continue;
        void* rowset = executeQuery(result.session);
        EXPECT_EQ(readRecord(rowset, 1), DbStatusOk) << file;
        std::vector<const checker::CheckedLine*> fields;
        std::map<std::size_t, std::u16string> valueOfLine; // bound by position
        const checker::FileCheck check = checker::checkFile(path);
        for (const checker::CheckedLine& line : check.lines) {
            if (line.verdict.kind != LineKind::Field)
                continue;
            fields.push_back(&line);
            valueOfLine[line.number] = readColumn(rowset, {16, 1, std::uint32_t(fields.size()), nullptr});
        }
        for (const checker::CheckedLine* line : fields) {
            const std::u16string name(line->verdict.accepted.field.name.Chars());
            EXPECT_EQ(readColumn(rowset, {16, 2, 0, name.c_str()}), valueOfLine[lineFoundByName(*line)])
                << file << " line " << line->number << ": binding by the name " << narrow(name);
        }
        closeRowset(rowset);
        logOff(result.session);
    }
}
