#include "messages/message_catalog.h"

namespace fielddef {

void fillPlaceholders(WString& text, std::span<const WString> arguments)
{
    // From the last argument down, so that "%1" never matches the start of "%10".
    for (std::size_t k = arguments.size(); k >= 1; --k) {
        WString placeholder(u"%");
        placeholder.AppendDecimal(std::uint32_t(k));
        const int position = text.Find(placeholder);
        if (position == text.Length())
            continue;
        text.Erase(position, placeholder.Length());
        text.Insert(position, arguments[k - 1]);
    }
}

void fillPlaceholder1(WString& text, const WString& argument) { fillPlaceholders(text, std::span(&argument, 1)); }

} // namespace fielddef
