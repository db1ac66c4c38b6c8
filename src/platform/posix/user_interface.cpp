// Stand-in: there is no desktop, so what would be shown goes to stderr.
#include "platform/user_interface.h"

#include <cstdio>

namespace fielddef::platform {

namespace {
void printUtf16(const char16_t* text)
{
    for (; text && *text; ++text)
        std::fputc(*text < 0x80 ? char(*text) : '?', stderr);
}
} // namespace

void presentMessageBox(MessageBoxOwner, const char16_t* text, const char16_t* caption, std::uint32_t)
{
    printUtf16(caption);
    std::fputs(": ", stderr);
    printUtf16(text);
    std::fputc('\n', stderr);
}

void presentDebugOutput(const char16_t* text) { printUtf16(text); }

} // namespace fielddef::platform
