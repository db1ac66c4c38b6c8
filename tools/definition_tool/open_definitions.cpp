#include "open_definitions.h"

#include "dropped_line.h"

#include "definitions/definition_grammar.h"
#include "definitions/definition_session.h"
#include "definitions/field_keywords.h"

#include <algorithm>
#include <utility>

namespace fielddef::tool {
namespace {

// Every line as the reader judges it: fields become rows, comment and
// blank lines are kept as they were read, dropped lines become rows that
// keep them whole, and are listed with the checker's words for them.
class TableBuilder final : public DefinitionLineObserver {
public:
    explicit TableBuilder(OpenedDefinitions& opened) : opened_(opened) {}

    void lineRead(const LineReport& report) override
    {
        const LineVerdict& verdict = report.verdict;
        switch (verdict.kind) {
        case LineKind::Field: opened_.table.add(rowOfLine(verdict)); break;
        case LineKind::Blank:
        case LineKind::Comment: opened_.table.keepLine(WString(verdict.line)); break;
        case LineKind::Dropped: {
            FieldRow row;
            row.droppedLine = WString(verdict.line);
            opened_.table.add(std::move(row));
            opened_.droppedLines.push_back({report.number, checker::explainDroppedLine(verdict, report.number).message});
            break;
        }
        }
    }

private:

    OpenedDefinitions& opened_;
};

} // namespace

FieldRow rowOfLine(const LineVerdict& verdict)
{
    const DefinitionLine& accepted = verdict.accepted;
    FieldRow row;
    row.name = accepted.field.name;
    row.keyword = matchingKeyword(verdict.typeText);
    row.length = accepted.field.type == FT_STRING ? NumberToText(stringCharacters(accepted.field.length), 10) : WString();
    row.sample = accepted.sample;
    // After the columns come blanks, then a comment if there is one.
    const std::size_t end = std::size_t(verdict.content.data() - verdict.line.data()) + verdict.content.size();
    const std::u16string_view after = verdict.line.substr(end);
    if (!std::all_of(after.begin(), after.end(), WString::IsBlank))
        row.trailer = WString(after);
    return row;
}

OpenedDefinitions openDefinitions(const WString& path)
{
    DefinitionSession session(WString(), path);
    ErrorInfoPtr error;
    OpenedDefinitions opened;
    TableBuilder builder(opened);
    // A file of dropped lines alone opens too, for them to be put right.
    if (session.readDefinitionFile(error, builder) != DbStatusOk && opened.droppedLines.empty())
        return OpenedDefinitions();
    opened.read = true;
    return opened;
}

} // namespace fielddef::tool
