#include "open_definitions.h"

#include "definitions/definition_session.h"

namespace fielddef::tool {
namespace {

class DroppedLineCount final : public DefinitionLineObserver {
public:
    void lineRead(const LineReport& report) override
    {
        if (report.verdict.kind == LineKind::Dropped)
            ++count;
    }
    std::size_t count = 0;
};

} // namespace

FieldRow rowOfField(const FieldDef& field, const WString& sample)
{
    FieldRow row;
    row.name = field.name;
    row.keyword = keywordFor(field.type);
    row.length = field.type == FT_STRING ? NumberToText((field.length - 2) / 2, 10) : WString();
    row.sample = sample;
    return row;
}

OpenedDefinitions openDefinitions(const WString& path)
{
    DefinitionSession session(WString(), path);
    ErrorInfoPtr error;
    DroppedLineCount dropped;
    OpenedDefinitions opened;
    if (session.readDefinitionFile(error, dropped) != DbStatusOk)
        return opened;
    opened.read = true;
    opened.droppedLines = dropped.count;
    for (std::size_t i = 0; i < session.fieldDefs().size(); ++i)
        opened.rows.push_back(rowOfField(session.fieldDefs()[i], session.sampleValues()[i]));
    return opened;
}

} // namespace fielddef::tool
