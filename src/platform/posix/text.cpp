// Stand-in for the C runtime's collation and the ANSI code page: the code
// page is Windows-1252, collation compares code units after lower-casing
// the letters of Latin-1.
#include "platform/text.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace fielddef::platform {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char16_t fromByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = cp1252High[byte - 0x80];
        return mapped ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

// Every byte's unit, looked up: a definition file is converted a line at a
// time, and a test per byte would cost more than the lookup.
constexpr std::array<char16_t, 256> unitOfByte = [] {
    std::array<char16_t, 256> units{};
    for (std::size_t byte = 0; byte < units.size(); ++byte)
        units[byte] = fromByte(static_cast<unsigned char>(byte));
    return units;
}();

// A unit the code page lacks becomes "?", the default character of the
// Windows conversion (which would take a look-alike first where it has
// one). A POSIX file name may hold "?", so a path converted this way can
// name another file, as a look-alike can under Windows.
bool toByte(char16_t unit, char& byte)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        byte = char(unit);
        return true;
    }
    for (std::size_t i = 0; i < cp1252High.size(); ++i) {
        if (cp1252High[i] == unit) {
            byte = char(0x80 + i);
            return true;
        }
    }
    byte = '?';
    return false;
}

char16_t lower(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return char16_t(c + 0x20);
    return c;
}

int compare(const char16_t* a, const char16_t* b, bool ignoreCase)
{
    for (;; ++a, ++b) {
        const char16_t x = ignoreCase ? lower(*a) : *a;
        const char16_t y = ignoreCase ? lower(*b) : *b;
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

} // namespace

int collate(const char16_t* a, const char16_t* b) noexcept { return compare(a, b, false); }

int collateNoCase(const char16_t* a, const char16_t* b) noexcept { return compare(a, b, true); }

void lowerInPlace(char16_t* text) noexcept
{
    for (; *text; ++text)
        *text = lower(*text);
}

std::string toAnsi(const char16_t* text, std::size_t length)
{
    std::string out(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        toByte(text[i], out[i]);
    return out;
}

std::u16string fromAnsi(const char* bytes, std::size_t length)
{
    std::u16string out(length, u'\0');
    out.resize(fromAnsi(bytes, length, out.data(), out.size()));
    return out;
}

std::size_t fromAnsi(const char* bytes, std::size_t length, char16_t* out, std::size_t capacity) noexcept
{
    const std::size_t units = length < capacity ? length : capacity;
    const auto* const from = reinterpret_cast<const unsigned char*>(bytes);
    // Text below 0x80, as nearly every definition line is, is its own code
    // units, which a loop widens many at a time where the table cannot;
    // eight bytes at a time tell whether it is such text.
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + sizeof high <= units; i += sizeof high) {
        std::uint64_t word;
        std::memcpy(&word, from + i, sizeof word);
        high |= word;
    }
    for (; i < units; ++i)
        high |= from[i];
    if ((high & 0x8080808080808080u) == 0) {
        for (i = 0; i < units; ++i)
            out[i] = from[i];
        return units;
    }
    for (i = 0; i < units; ++i)
        out[i] = unitOfByte[from[i]];
    return units;
}

bool fitsAnsi(const char16_t* text, std::size_t length)
{
    char ignored;
    for (std::size_t i = 0; i < length; ++i)
        if (!toByte(text[i], ignored))
            return false;
    return true;
}

} // namespace fielddef::platform
