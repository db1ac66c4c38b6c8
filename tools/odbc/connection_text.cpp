#include "connection_text.h"

#include <algorithm>

namespace fielddef::odbc {
namespace {

constexpr std::u16string_view hidden = u"***";

std::u16string trimmedUpper(std::u16string_view key)
{
    const std::size_t first = key.find_first_not_of(u' ');
    key = first == key.npos ? std::u16string_view() : key.substr(first, key.find_last_not_of(u' ') + 1 - first);
    std::u16string upper;
    for (char16_t c : key)
        upper.push_back(c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c);
    return upper;
}

bool isPassword(const std::u16string& key) { return key == u"PWD" || key == u"PASSWORD"; }

} // namespace

std::vector<std::pair<std::u16string, std::u16string>> connectionAttributes(std::u16string_view text)
{
    std::vector<std::pair<std::u16string, std::u16string>> attributes;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t equals = text.find(u'=', at);
        if (equals == text.npos)
            break;
        std::u16string key = trimmedUpper(text.substr(at, equals - at));
        std::u16string value;
        at = equals + 1;
        if (at < text.size() && text[at] == u'{') {
            for (++at; at < text.size(); ++at) {
                if (text[at] == u'}') {
                    if (at + 1 < text.size() && text[at + 1] == u'}') {
                        ++at;
                    } else {
                        ++at;
                        break;
                    }
                }
                value.push_back(text[at]);
            }
            at = std::min(text.find(u';', at), text.size());
        } else {
            const std::size_t end = std::min(text.find(u';', at), text.size());
            value = text.substr(at, end - at);
            at = end;
        }
        ++at; // the ";"
        attributes.emplace_back(std::move(key), std::move(value));
    }
    return attributes;
}

std::u16string dataSourceName(std::u16string_view connectionString)
{
    std::u16string name;
    for (const auto& [key, value] : connectionAttributes(connectionString)) {
        if (key != u"DSN" && key != u"DRIVER" && key != u"SERVER" && key != u"DATABASE")
            continue;
        if (!name.empty())
            name += u", ";
        name += key + u"=" + value;
    }
    return name;
}

std::u16string dsnConnectionString(const std::u16string& name)
{
    if (name.find_first_of(u";{}") == name.npos)
        return u"DSN=" + name;
    std::u16string braced = u"DSN={";
    for (char16_t c : name)
        braced += c == u'}' ? std::u16string(u"}}") : std::u16string(1, c);
    return braced + u"}";
}

std::u16string connectionStringFor(const std::u16string& typed)
{
    return typed.find(u'=') == typed.npos ? dsnConnectionString(typed) : typed;
}

std::u16string withoutPasswords(std::u16string text, std::u16string_view connectionString)
{
    for (const auto& [key, value] : connectionAttributes(connectionString)) {
        if (!isPassword(key) || value.empty())
            continue;
        for (std::size_t at = text.find(value); at != text.npos; at = text.find(value, at + hidden.size()))
            text.replace(at, value.size(), hidden);
    }
    return text;
}

} // namespace fielddef::odbc
