#pragma once
// WString: the driver's one text type. 16-bit code units, NUL-terminated,
// reference-counted with copy-on-write.
//
// Each WString owns one reference to a representation block (count, length,
// capacity, characters). Copies share the block; the first change to a
// shared block gives the changing string a private one. Empty text is
// normally the shared empty block, which is never counted or freed.
// Blocks come from the C heap; running out of memory throws std::bad_alloc,
// and so does a length that no block can hold (a block holds fewer than
// 2^31 characters), instead of wrapping into a small block.
//
// Text to assign, append or insert may be this string's own characters, or
// any part of them.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace fielddef {

class WString {
public:
    WString() noexcept : rep_(sharedEmpty_) {}
    // Null or empty text gives the shared empty block.
    WString(const char16_t* text); // NOLINT: implicit from literals is the point
    // The first `count` units of `text`; count 0 gives a private empty block.
    WString(const char16_t* text, int count);
    // Empty text gives the shared empty block.
    explicit WString(std::u16string_view text);
    explicit WString(char16_t character);
    WString(const WString& other) noexcept;
    WString(WString&& other) noexcept : rep_(other.rep_) { other.rep_ = sharedEmpty_; }
    // Strings left empty by a move, which are most of those that go, cost
    // no call: the shared empty block is never counted.
    ~WString()
    {
        if (rep_ != sharedEmpty_)
            release();
        rep_ = nullptr;
    }

    WString& operator=(const WString& other) noexcept;
    WString& operator=(WString&& other) noexcept
    {
        std::swap(rep_, other.rep_);
        return *this;
    }
    // Copies a NUL-terminated text; assigning the string's own array is a no-op.
    WString& Assign(const char16_t* text);

    [[nodiscard]] int Length() const noexcept;
    [[nodiscard]] bool IsEmpty() const noexcept { return Length() == 0; }
    [[nodiscard]] int Capacity() const noexcept;
    // Valid until the string is next changed or destroyed. Characters may be
    // changed in place (length kept) only after Reserve(0).
    [[nodiscard]] const char16_t* Chars() const noexcept;
    [[nodiscard]] std::u16string_view View() const noexcept { return {Chars(), std::size_t(Length())}; }
    [[nodiscard]] explicit operator std::u16string() const { return std::u16string(View()); }
    [[nodiscard]] char16_t* MutableChars() noexcept;

    void Reserve(int count);
    WString& Append(const char16_t* text, int count);
    WString& Append(const WString& other);
    WString& Append(const char16_t* text);
    WString& AppendDecimal(std::int32_t value);
    WString& AppendDecimal(std::uint32_t value);
    void Insert(int position, const WString& other);
    void PushBack(char16_t character);
    void Erase(int position, int count);
    void TrimLeft();
    void TrimRight();
    // TrimLeft, then TrimRight.
    void Trim();
    // A copy with Trim applied; the string itself is left as it is.
    [[nodiscard]] WString Trimmed() const;

    [[nodiscard]] int FindChar(char16_t character) const noexcept;
    [[nodiscard]] int FindLastChar(char16_t character) const noexcept;
    [[nodiscard]] int Find(const WString& needle) const noexcept;
    [[nodiscard]] WString Left(int count) const;
    [[nodiscard]] WString Right(int count) const;
    [[nodiscard]] WString Tail(int position) const;

    // TAB to CR and space, and the Unicode spaces above U+007F (U+0085,
    // U+2028 and U+2029 are not among them).
    [[nodiscard]] static bool IsBlank(char16_t c) noexcept
    {
        if (c <= 0x7F)
            return (c >= 0x09 && c <= 0x0D) || c == 0x20;
        return c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x3000;
    }

    struct Rep;

private:
    static Rep* const sharedEmpty_;

    explicit WString(Rep* rep) noexcept : rep_(rep) {}
    void release() noexcept;
    [[nodiscard]] bool isPrivate() const noexcept;
    // Whether `text` points into this string's block.
    [[nodiscard]] bool holds(const char16_t* text) const noexcept;
    // A fresh block of `capacity` holding the first `kept` characters and
    // then `tail`, which may lie in the old block: that is let go last.
    void replaceWithFresh(int capacity, int kept, const char16_t* tail, int tailCount);
    // Reallocates the private block to `capacity`.
    void grow(int capacity);

    Rep* rep_;
};

[[nodiscard]] WString operator+(const WString& left, const WString& right);

// _ltow / _ultow: digits (lower-case letters above 9) and, in radix 10, a
// minus sign for negative signed values.
[[nodiscard]] WString NumberToText(std::int32_t value, int radix);
[[nodiscard]] WString UnsignedToText(std::uint32_t value, int radix);

} // namespace fielddef
