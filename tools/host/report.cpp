/*
 * Gathers a report piece by piece and prints it in one go, as aligned text or as one JSON object.
 * The json_ flag decides in section, table and print alike: JSON pieces collect in jsonMembers_,
 * text in text_, and the other store stays unused. Both forms expect UTF-8, which utf8 makes from
 * the wide strings of Windows.
 */
#include "report.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace {

std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// Display width in terminal columns: count UTF-8 lead bytes only.
std::size_t columns(const std::string& text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Text wider than the column is left whole; the comparison also keeps the unsigned subtraction
// from wrapping round.
std::string padded(const std::string& text, std::size_t width)
{
    return text + std::string(width > columns(text) ? width - columns(text) : 0, ' ');
}

// Turns a heading into a key: "Data File" becomes "data_file".
std::string jsonKey(std::string title)
{
    std::transform(title.begin(), title.end(), title.begin(), [](char c) { return c == ' ' ? '_' : char(std::tolower(c)); });
    return jsonString(title);
}

} // namespace

std::string utf8(const wchar_t* text)
{
    if (!text)
        return {};
    // With length -1 the size includes the NUL: "ab" measures 3 and is cut back to 2 below. A
    // failed conversion measures 0, and the one-byte buffer then shrinks to an empty text.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

void Report::section(const std::string& title, const std::vector<std::pair<std::string, std::string>>& lines)
{
    if (json_) {
        std::string members;
        for (const auto& [name, value] : lines)
            members += (members.empty() ? "" : ", ") + jsonKey(name) + ": " + jsonString(value);
        jsonMembers_.push_back(jsonKey(title) + ": {" + members + "}");
        return;
    }
    std::size_t width = 0;
    for (const auto& line : lines)
        width = std::max(width, columns(line.first));
    text_ += title + "\n";
    for (const auto& [name, value] : lines)
        text_ += "  " + padded(name, width) + "  " + value + "\n";
    text_ += "\n";
}

void Report::table(const std::string& title, const std::vector<std::string>& header,
                   const std::vector<std::vector<std::string>>& rows)
{
    if (json_) {
        std::string items;
        for (const auto& row : rows) {
            std::string members;
            // A row shorter than the header lacks the remaining keys here, while the text form
            // shows blank cells.
            for (std::size_t i = 0; i < header.size() && i < row.size(); ++i)
                members += (members.empty() ? "" : ", ") + jsonKey(header[i]) + ": " + jsonString(row[i]);
            items += (items.empty() ? "" : ", ") + std::string("{") + members + "}";
        }
        jsonMembers_.push_back(jsonKey(title) + ": [" + items + "]");
        return;
    }
    std::vector<std::size_t> widths(header.size());
    for (std::size_t i = 0; i < header.size(); ++i) {
        widths[i] = columns(header[i]);
        for (const auto& row : rows)
            if (i < row.size())
                widths[i] = std::max(widths[i], columns(row[i]));
    }
    auto line = [&](const std::vector<std::string>& cells) {
        std::string out = " ";
        for (std::size_t i = 0; i < header.size(); ++i)
            out += " " + padded(i < cells.size() ? cells[i] : "", widths[i]);
        // The last cell is padded like the others, so its trailing spaces are taken off again.
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        return out + "\n";
    };
    text_ += title + "\n" + line(header);
    for (const auto& row : rows)
        text_ += line(row);
    text_ += "\n";
}

void Report::print() const
{
    if (json_) {
        std::string out = "{";
        for (std::size_t i = 0; i < jsonMembers_.size(); ++i)
            out += (i ? ",\n " : "") + jsonMembers_[i];
        std::fputs((out + "}\n").c_str(), stdout);
    } else {
        std::fputs(text_.c_str(), stdout);
    }
}
