#pragma once
// A fuzz input read as a sequence of choices. Reading past its end gives
// zeros, so every input is a complete program for a target.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fielddef::fuzzing {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    [[nodiscard]] bool atEnd() const { return at_ == size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= std::uint32_t(byte()) << shift;
        return value;
    }
    // The next `count` bytes, fewer at the end of the input.
    std::vector<std::uint8_t> bytes(std::size_t count)
    {
        const std::size_t taken = count < size_ - at_ ? count : size_ - at_;
        std::vector<std::uint8_t> out(data_ + at_, data_ + at_ + taken);
        at_ += taken;
        return out;
    }
    std::vector<std::uint8_t> rest() { return bytes(size_ - at_); }

    // Text written the way a person would type it into a seed: a byte below
    // 0x80 is that character, a higher one takes the next byte with it to
    // make any other UTF-16 unit ((b & 0x7F) << 8 | next). The text ends at
    // a NUL byte (consumed) or at the end of the input; it holds no NUL, as
    // no text of the host does.
    std::u16string text()
    {
        std::u16string units;
        while (!atEnd()) {
            const std::uint8_t b = byte();
            if (b == 0)
                break;
            const char16_t unit = b < 0x80 ? char16_t(b) : char16_t((b & 0x7F) << 8 | byte());
            if (unit != 0)
                units.push_back(unit);
        }
        return units;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace fielddef::fuzzing
