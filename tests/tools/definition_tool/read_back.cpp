#include "read_back.h"

#include "definitions/definition_session.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fielddef::testing {

std::vector<ReadField> readBack(const std::u16string& path)
{
    DefinitionSession session(WString(), path.c_str());
    ErrorInfoPtr error;
    // A failed read is recorded without stopping, so the function still returns the fields the
    // session holds.
    EXPECT_EQ(session.readDefinitionFile(error), DbStatusOk) << std::string(path.begin(), path.end());
    std::vector<ReadField> fields;
    for (std::size_t i = 0; i < session.fieldDefs().size(); ++i) {
        const FieldDef& field = session.fieldDefs()[i];
        // Definitions and samples are matched by index.
        fields.push_back({textOf(field.name), field.type, field.length, textOf(session.sampleValues()[i])});
    }
    return fields;
}

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace fielddef::testing
