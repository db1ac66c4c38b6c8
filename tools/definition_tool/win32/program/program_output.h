#pragma once
// What fielddef-tool.exe says. A program of the windows subsystem has no
// console: run from a prompt or a script with its output redirected, it
// writes to the file or pipe it inherited; started from the Start menu or
// Explorer, where it inherits none, it shows what must be seen in a
// message box and keeps the rest to itself.
#include <string_view>

namespace fielddef::tool {

enum class Stream : unsigned char { Output, Errors };

// Writes the text, as UTF-8, to the standard handle when it is a file or a
// pipe; false when it is not (nothing written).
bool writeIfRedirected(Stream stream, std::u16string_view text);

// The text on the standard handle when it is redirected, else in a message
// box (an error's icon for Errors) that the user closes.
void show(Stream stream, std::u16string_view text);

} // namespace fielddef::tool
