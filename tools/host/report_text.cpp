/*
 * Prints a HostView as titled blocks of aligned text. textReport builds the blocks in order and
 * joins them: section lays out name and value pairs, table lays out rows under a header, and both
 * measure with columns and fill with padded. A refused logon ends the report after its status and
 * message.
 */
#include "report.h"

#include <algorithm>
#include <utility>

namespace {

// Display width in terminal columns: count UTF-8 lead bytes only.
std::size_t columns(const std::string& text)
{
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts as
    // one column.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string padded(const std::string& text, std::size_t width)
{
    // The comparison comes before the subtraction because the sizes are unsigned and would wrap
    // round. Text wider than width is returned uncut.
    return text + std::string(width > columns(text) ? width - columns(text) : 0, ' ');
}

using Lines = std::vector<std::pair<std::string, std::string>>;
using Rows = std::vector<std::vector<std::string>>;

// A title, then name and value lines with the values aligned.
std::string section(const std::string& title, const Lines& lines)
{
    // The longest name sets the value column: with Status and Message the width is 7, so Status
    // gets one blank more before the two that separate name and value.
    std::size_t width = 0;
    for (const auto& line : lines)
        width = std::max(width, columns(line.first));
    std::string out = title + "\n";
    for (const auto& [name, value] : lines)
        out += "  " + padded(name, width) + "  " + value + "\n";
    return out + "\n";
}

// A title, a header row and rows, in aligned columns.
std::string table(const std::string& title, const std::vector<std::string>& header, const Rows& rows)
{
    // Each row must have at least as many cells as the header, since cells are read by header
    // index without a check.
    std::vector<std::size_t> widths(header.size());
    for (std::size_t i = 0; i < header.size(); ++i) {
        widths[i] = columns(header[i]);
        for (const auto& row : rows)
            widths[i] = std::max(widths[i], columns(row[i]));
    }
    auto line = [&](const std::vector<std::string>& cells) {
        // This blank and the one before each cell indent the line by two; columns are one blank
        // apart.
        std::string out = " ";
        for (std::size_t i = 0; i < header.size(); ++i)
            out += " " + padded(cells[i], widths[i]);
        // Padding after the last cell is cut, so a field without a length leaves no blanks at the
        // line's end.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        return out + "\n";
    };
    std::string out = title + "\n" + line(header);
    for (const auto& row : rows)
        out += line(row);
    return out + "\n";
}

std::string dialogSection(const DialogView& dialog)
{
    Lines lines{{"Caption", dialog.caption}, {"Page", dialog.pageName + " - " + dialog.pageDescription}};
    for (const DialogInput& input : dialog.inputs) {
        // A missing control shows as "?", while a missing filter or request is not mentioned. A
        // full line reads like "control 3, filter *.csv, request 7".
        std::string what = "control " + (input.control ? std::to_string(*input.control) : std::string("?"));
        if (input.filter)
            what += ", filter " + *input.filter;
        if (input.request)
            what += ", request " + std::to_string(*input.request);
        lines.push_back({input.label, what});
    }
    return section("Connection dialog", lines);
}

} // namespace

std::string textReport(const HostView& view)
{
    std::string out;
    if (view.databaseType)
        out += section("Driver", {{"Database type", *view.databaseType}});
    if (view.dialog)
        out += dialogSection(*view.dialog);
    // Returns before the table, fields and record, which are printed only for an accepted logon.
    if (!view.logon.accepted)
        return out + section("Logon failed", {{"Status", std::to_string(view.logon.status)},
                                              {"Message", view.logon.message.value_or("(none)")}});
    out += section("Table", {{"Name", view.tableName}, {"File", view.file}});
    Rows fields;
    for (const FieldView& field : view.fields)
        fields.push_back({std::to_string(field.position), field.name, typeName(field.typeCode),
                          field.lengthBytes ? std::to_string(*field.lengthBytes) : ""});
    out += table("Fields", {"#", "Name", "Type", "Length (bytes)"}, fields);
    Rows record;
    for (const SampleValue& value : view.record)
        record.push_back({value.field, value.value.value_or("(empty)")});
    return out + table("Sample record", {"Field", "Value"}, record);
}
