// The checker and the driver read a file by one set of rules: for every
// definition file in the test tree, the fields the checker accepts are
// exactly the fields and samples a host gets through the entry points.
#include "file_check.h"
#include "foundation/status.h"
#include "host/host_session.h"
#include "support/test_data.h"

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

std::string narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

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
