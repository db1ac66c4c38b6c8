/*
 * Converts in two calls, the first only to measure.
 */
#include "utf8.h"

#include <windows.h>

std::string utf8(const wchar_t* text)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The size includes the terminator, dropped below; a failed measurement leaves one byte, hence
    // "".
    std::string out(std::size_t(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}
