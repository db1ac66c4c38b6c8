#pragma once
// A text joined at compile time, so that a table of constant texts can name
// a number the reader defines instead of restating it. Writing past the
// capacity stops the compilation.
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace fielddef::checker {

// The hexadecimal digit of the low four bits.
[[nodiscard]] constexpr char hexDigit(unsigned value) noexcept { return "0123456789ABCDEF"[value & 0xF]; }

// A byte written as 0x and two hexadecimal digits.
struct HexByte {
    unsigned char byte;
};

template <std::size_t Capacity>
class ConstantText {
public:
    constexpr ConstantText& operator<<(char c)
    {
        if (size_ == Capacity)
            throw std::length_error("a constant text longer than its capacity"); // not a constant: no compilation
        text_[size_++] = c;
        return *this;
    }
    constexpr ConstantText& operator<<(std::string_view text)
    {
        for (const char c : text)
            *this << c;
        return *this;
    }
    constexpr ConstantText& operator<<(std::size_t value)
    {
        char digits[20] = {};
        std::size_t count = 0;
        do {
            digits[count++] = char('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count != 0)
            *this << digits[--count];
        return *this;
    }
    constexpr ConstantText& operator<<(HexByte hex)
    {
        return *this << "0x" << hexDigit(hex.byte >> 4u) << hexDigit(hex.byte);
    }

    [[nodiscard]] constexpr const char* c_str() const noexcept { return text_; }

private:
    char text_[Capacity + 1] = {};
    std::size_t size_ = 0;
};

} // namespace fielddef::checker
