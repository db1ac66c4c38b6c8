#include "cell_text.h"

#include "definitions/definition_grammar.h"
#include "foundation/wstring.h"
#include "platform/text.h"

namespace fielddef::tool {
namespace {

bool isControl(char16_t c) { return c < u' '; }

bool heldAsItIs(std::u16string_view cell)
{
    if (cell.empty())
        return true;
    if (cell.front() == u' ' || cell.back() == u' ')
        return false;
    for (const char16_t c : cell)
        if (c < u' ' || c > u'~' || c == commentStart)
            return false;
    return true;
}

void dropTrailingSpaces(std::u16string& text)
{
    while (!text.empty() && text.back() == u' ')
        text.pop_back();
}

} // namespace

std::u16string cellText(std::u16string_view cell)
{
    // First, since a look-alike may be a ";" (U+037E) or a control character.
    const std::string ansi = platform::toAnsi(cell.data(), cell.size());
    const std::u16string held = platform::fromAnsi(ansi.data(), ansi.size());

    std::u16string text;
    text.reserve(held.size());
    for (std::size_t at = 0; at < held.size();) {
        if (!isControl(held[at])) {
            text += held[at] == commentStart ? u',' : held[at];
            ++at;
            continue;
        }
        dropTrailingSpaces(text);
        while (at < held.size() && (isControl(held[at]) || held[at] == u' '))
            ++at;
        text += u' ';
    }
    const WString trimmed = WString(text).Trimmed();
    return std::u16string(trimmed.View());
}

std::u16string_view cellTextIn(std::u16string_view cell, std::u16string& room)
{
    if (heldAsItIs(cell))
        return cell;
    room = cellText(cell);
    return room;
}

} // namespace fielddef::tool
