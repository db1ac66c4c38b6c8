#include "definitions/first_field_named.h"

#include "platform/text.h"

namespace fielddef {

std::optional<std::size_t> firstFieldNamed(std::span<const FieldDef> fields, const char16_t* name) noexcept
{
    for (std::size_t index = 0; index < fields.size(); ++index)
        if (platform::collateNoCase(fields[index].name.Chars(), name) == 0)
            return index;
    return std::nullopt;
}

} // namespace fielddef
