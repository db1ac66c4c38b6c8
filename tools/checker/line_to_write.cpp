#include "line_to_write.h"

#include "checker_text.h"

#include "definitions/definition_line.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

bool allDigits(std::u16string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::vector<std::u16string_view> columnsAt(std::u16string_view text, char16_t separator)
{
    std::vector<std::u16string_view> columns;
    for (;;) {
        const std::size_t at = text.find(separator);
        // With no separator left, `at` is npos and substr takes all that remains, so the last
        // column is added before the loop returns.
        if (const std::u16string_view column = trimBlanks(text.substr(0, at)); !column.empty())
            columns.push_back(column);
        if (at == std::u16string_view::npos)
            return columns;
        text.remove_prefix(at + 1);
    }
}

std::vector<std::u16string_view> exportColumnsAt(std::u16string_view text, char16_t separator)
{
    // A separator inside quotes belongs to the text: "12,50".
    std::vector<std::u16string_view> columns;
    const auto add = [&columns](std::u16string_view column) {
        column = trimBlanks(column);
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (column.size() >= 2 && column.front() == u'"' && column.back() == u'"')
            column = column.substr(1, column.size() - 2);
        if (!column.empty())
            columns.push_back(column);
    };
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == u'"') {
            // A quote that is never closed makes the rest of the line one column.
            quoted = !quoted;
        } else if (text[at] == separator && !quoted) {
            add(text.substr(start, at - start));
            start = at + 1;
        }
    }
    add(text.substr(start));
    return columns;
}

std::vector<std::u16string_view> splitAtSpace(std::vector<std::u16string_view> columns, std::size_t index)
{
    if (index >= columns.size())
        return columns;
    const std::u16string_view column = columns[index];
    const auto blank = std::find_if(column.begin(), column.end(), WString::IsBlank);
    if (blank == column.end())
        return columns;
    const std::size_t at = std::size_t(blank - column.begin());
    // `column` is a copy of the view, so it still covers the whole text here: "Amount currency"
    // becomes "Amount" and, in the next place, "currency".
    columns[index] = column.substr(0, at);
    columns.insert(columns.begin() + std::ptrdiff_t(index) + 1, trimBlanks(column.substr(at)));
    return columns;
}

std::u16string joinedWithTabs(const std::vector<std::u16string_view>& columns)
{
    std::u16string line;
    for (const std::u16string_view column : columns) {
        if (!line.empty())
            line += columnSeparator;
        line += column;
    }
    return line;
}

std::u16string tabsShown(std::u16string_view text)
{
    std::u16string shown;
    shown.reserve(text.size());
    for (const char16_t c : text) {
        if (c == columnSeparator)
            shown += u"<TAB>";
        else
            shown += c;
    }
    return shown;
}

std::u16string lineToWrite(std::u16string_view name, std::u16string_view keyword, std::optional<int> length,
                           std::vector<std::u16string_view> rest)
{
    std::vector<std::u16string_view> columns{name, keyword};
    // Declared outside the branch because `columns` holds a view of it until the join.
    std::u16string lengthText;
    if (keyword == u"string") {
        // A number taken from `rest` is erased there so that it is not written twice: "30",
        // "Smith" gives length 30 and sample "Smith". "Smith" alone gives 5, and an empty `rest`
        // gives 20.
        if (!length && !rest.empty() && allDigits(rest.front())) {
            columns.push_back(rest.front());
            rest.erase(rest.begin());
        } else {
            const std::size_t sample = rest.empty() ? 20 : std::max<std::size_t>(rest.front().size(), 1);
            lengthText = decimalText(std::uint32_t(length ? std::size_t(*length) : sample));
            columns.push_back(lengthText);
        }
    }
    columns.insert(columns.end(), rest.begin(), rest.end());
    return joinedWithTabs(columns);
}

} // namespace fielddef::checker
