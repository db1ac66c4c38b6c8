/*
 * Compares, lower-cases and converts UTF-16 text through the C runtime and the Windows code-page
 * calls. The allocating conversions ask Windows for the needed size first and then fill a string
 * of exactly that size; fitsAnsi chains both directions to see whether a text survives the trip.
 */
#include "platform/text.h"

#include <windows.h>
#include <wchar.h>

#include <string_view>

namespace fielddef::platform {

// The cast holds because wchar_t is 16 bits wide on Windows, like char16_t.
static const wchar_t* wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

int collate(const char16_t* a, const char16_t* b) noexcept { return wcscoll(wide(a), wide(b)); }

int collateNoCase(const char16_t* a, const char16_t* b) noexcept { return _wcsicoll(wide(a), wide(b)); }

void lowerInPlace(char16_t* text) noexcept { _wcslwr(reinterpret_cast<wchar_t*>(text)); }

std::string toAnsi(const char16_t* text, std::size_t length)
{
    // Windows treats a length of 0 as an error, so empty text is answered here.
    if (length == 0)
        return {};
    // With an explicit length no terminator is counted: u"ab" with length 2 needs 2 bytes.
    const int needed = WideCharToMultiByte(CP_ACP, 0, wide(text), int(length), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(needed > 0 ? needed : 0), '\0');
    if (needed > 0)
        WideCharToMultiByte(CP_ACP, 0, wide(text), int(length), out.data(), needed, nullptr, nullptr);
    return out;
}

std::u16string fromAnsi(const char* bytes, std::size_t length)
{
    if (length == 0)
        return {};
    const int needed = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, bytes, int(length), nullptr, 0);
    std::u16string out(std::size_t(needed > 0 ? needed : 0), u'\0');
    // Shrinks to what was really written, so a failed conversion gives an empty string rather than
    // a run of NULs.
    out.resize(fromAnsi(bytes, length, out.data(), out.size()));
    return out;
}

std::size_t fromAnsi(const char* bytes, std::size_t length, char16_t* out, std::size_t capacity) noexcept
{
    if (length == 0 || capacity == 0)
        return 0;
    // When `capacity` is too small Windows returns 0, so the caller sees 0 and not a truncated
    // count.
    const int written = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, bytes, int(length), reinterpret_cast<wchar_t*>(out),
                                            int(capacity));
    return std::size_t(written > 0 ? written : 0);
}

bool fitsAnsi(const char16_t* text, std::size_t length)
{
    // The default character is not the only loss: without flags the
    // conversion also maps characters to look-alikes (U+0101 to "a"), which
    // only the way back reveals.
    const std::string ansi = toAnsi(text, length);
    return fromAnsi(ansi.data(), ansi.size()) == std::u16string_view(text, length);
}

} // namespace fielddef::platform
