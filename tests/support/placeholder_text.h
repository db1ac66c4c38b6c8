#pragma once
// A message as the driver fills it: its first "%1" replaced by the argument.
// Tests build the text they expect with it, from the message as written.
#include <string>

namespace fielddef::testing {

[[nodiscard]] inline std::u16string withArgument(std::u16string message, const std::u16string& argument)
{
    const std::size_t placeholder = message.find(u"%1");
    return placeholder == std::u16string::npos ? message : message.replace(placeholder, 2, argument);
}

} // namespace fielddef::testing
