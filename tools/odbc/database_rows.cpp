#include "database_rows.h"

#include "cell_text.h"
#include "connection_text.h"
#include "csv_import.h"
#include "database_type.h"
#include "definitions/field_keywords.h"
#include "driver_form.h"
#include "made_by.h"

namespace fielddef::odbc {
namespace {

constexpr std::u16string_view unnamedColumn = u"Column";

std::u16string quotedForNote(const std::u16string& name) { return u"'" + name + u"'"; }

// The first row's value as its field's sample, in the driver's form: a
// database writes its own ($12.34 for money, fractions of seconds, zone
// offsets), which are written as an imported CSV value is.
struct Sample {
    std::u16string asRead; // as a line can hold it
    std::u16string written;
};

Sample sampleOf(const ColumnType& type, const std::optional<std::u16string>& value)
{
    if (!value)
        return {};
    std::u16string asRead = tool::cellText(*value);
    std::u16string written = tool::valueInDriverForm(keywordToFieldType(type.keyword), asRead);
    return {std::move(asRead), std::move(written)};
}

} // namespace

DatabaseRows rowsFromColumns(const SampledColumns& sampled)
{
    DatabaseRows made;
    for (std::size_t i = 0; i < sampled.columns.size(); ++i) {
        const ResultColumn& column = sampled.columns[i];
        std::u16string name = tool::cellText(column.name);
        if (name.empty()) // a query's expression without a name of its own
            name = std::u16string(unnamedColumn) + std::u16string(NumberToText(std::int32_t(i + 1), 10).View());
        const ColumnType type = databaseType(column);
        const std::optional<std::u16string>& value = sampled.hasSample ? sampled.sample[i] : std::nullopt;
        const Sample sample = sampleOf(type, value);
        tool::FieldRow row = tool::typedRow(name, type.keyword.c_str(), type.length, sample.written);
        const std::u16string written(row.name.View());
        if (!type.note.empty())
            made.notes.push_back(u"column " + quotedForNote(written) + u": " + type.note);
        if (sample.written != sample.asRead)
            made.notes.push_back(u"column " + quotedForNote(written) + u": the sample " + quotedForNote(sample.asRead) +
                                 u" is written as " + quotedForNote(sample.written));
        if (written != column.name && !column.name.empty())
            made.notes.push_back(u"column " + quotedForNote(column.name) + u" is written as " + quotedForNote(written) +
                                 u", as a definition line can hold it");
        made.rows.push_back(std::move(row));
    }
    if (!sampled.columns.empty() && !sampled.hasSample)
        made.notes.push_back(sampled.note.empty() ? u"no rows: the fields have no samples" : sampled.note);
    return made;
}

std::u16string tableOrigin(std::u16string_view connectionString, const DatabaseTable& table)
{
    return dataSourceName(connectionString) + u", table " + qualifiedName(table);
}

tool::FieldTable tableFromRows(const std::vector<tool::FieldRow>& rows, const std::u16string& source)
{
    const std::u16string comment = std::u16string(tool::toolMadeBy) + u" from " + tool::cellText(source);
    tool::FieldTable table = tool::FieldTable::forNewFile(WString(comment.c_str(), int(comment.size())));
    for (const tool::FieldRow& row : rows)
        table.add(row);
    return table;
}

} // namespace fielddef::odbc
