#include "foundation/wstring.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace fielddef {

struct WString::Rep {
    std::atomic<std::int32_t> refs; // -1 marks the shared empty block
    std::int32_t length;
    std::int32_t capacity; // characters, terminator included

    char16_t* chars() noexcept { return reinterpret_cast<char16_t*>(this + 1); }
};

namespace {

static_assert(sizeof(WString::Rep) == 12, "a block is 12 bytes of header before its characters");

// Constant-initialised, so it exists before any other static object and
// after every one of them is gone.
struct SharedEmpty {
    WString::Rep rep;
    char16_t terminator;
};
constinit SharedEmpty sharedEmpty{{{-1}, 0, 1}, 0};

constexpr int sparePlaces = 32;

WString::Rep* emptyRep() noexcept { return &sharedEmpty.rep; }

WString::Rep* allocateRep(int capacity)
{
    auto* rep = static_cast<WString::Rep*>(std::malloc(sizeof(WString::Rep) + sizeof(char16_t) * std::size_t(capacity)));
    if (!rep)
        throw std::bad_alloc();
    new (&rep->refs) std::atomic<std::int32_t>(1);
    rep->length = 0;
    rep->capacity = capacity;
    rep->chars()[0] = 0;
    return rep;
}

WString::Rep* freshRep(const char16_t* text, int count)
{
    WString::Rep* rep = allocateRep(count + 1 + sparePlaces);
    if (count > 0)
        std::memcpy(rep->chars(), text, sizeof(char16_t) * std::size_t(count));
    rep->chars()[count] = 0;
    rep->length = count;
    return rep;
}

int textLength(const char16_t* text) noexcept
{
    return text ? int(std::char_traits<char16_t>::length(text)) : 0;
}

} // namespace

WString::WString() noexcept : rep_(emptyRep()) {}

WString::WString(const char16_t* text) : rep_(emptyRep())
{
    const int length = textLength(text);
    if (length > 0)
        rep_ = freshRep(text, length);
}

WString::WString(const char16_t* text, int count) : rep_(freshRep(text, std::max(count, 0))) {}

WString::WString(char16_t character) : rep_(character ? freshRep(&character, 1) : emptyRep()) {}

WString::WString(const WString& other) noexcept : rep_(other.rep_)
{
    if (rep_->refs.load() != -1)
        rep_->refs.fetch_add(1);
}

WString::WString(WString&& other) noexcept : rep_(other.rep_) { other.rep_ = emptyRep(); }

WString::~WString()
{
    release();
    rep_ = nullptr;
}

void WString::release() noexcept
{
    if (!rep_ || rep_->refs.load() == -1)
        return;
    if (rep_->refs.fetch_sub(1) == 1) {
        rep_->refs.~atomic();
        std::free(rep_);
    }
}

bool WString::isPrivate() const noexcept { return rep_->refs.load() == 1; }

WString& WString::operator=(const WString& other) noexcept
{
    if (rep_ != other.rep_) {
        WString copy(other);
        std::swap(rep_, copy.rep_);
    }
    return *this;
}

WString& WString::operator=(WString&& other) noexcept
{
    if (this != &other)
        std::swap(rep_, other.rep_);
    return *this;
}

WString& WString::Assign(const char16_t* text)
{
    if (text == Chars())
        return *this;
    const int length = textLength(text);
    if (length == 0) {
        release();
        rep_ = emptyRep();
        return *this;
    }
    Reserve(length);
    std::memcpy(rep_->chars(), text, sizeof(char16_t) * std::size_t(length));
    rep_->chars()[length] = 0;
    rep_->length = length;
    return *this;
}

int WString::Length() const noexcept { return rep_->length; }
int WString::Capacity() const noexcept { return rep_->capacity; }
const char16_t* WString::Chars() const noexcept { return rep_->chars(); }

char16_t* WString::MutableChars() noexcept
{
    Reserve(0);
    return rep_->chars();
}

void WString::replaceWithFresh(int capacity, const char16_t* tail, int tailCount)
{
    Rep* rep = allocateRep(capacity);
    const int length = rep_->length;
    std::memcpy(rep->chars(), rep_->chars(), sizeof(char16_t) * std::size_t(length));
    if (tailCount > 0)
        std::memcpy(rep->chars() + length, tail, sizeof(char16_t) * std::size_t(tailCount));
    rep->length = length + tailCount;
    rep->chars()[rep->length] = 0;
    release();
    rep_ = rep;
}

void WString::Reserve(int count)
{
    count = std::max(count, rep_->length);
    if (!isPrivate()) {
        replaceWithFresh(count + 1 + sparePlaces, nullptr, 0);
    } else if (rep_->capacity < count + 1) {
        const int capacity = count + 1 + sparePlaces;
        auto* grown = static_cast<Rep*>(std::realloc(rep_, sizeof(Rep) + sizeof(char16_t) * std::size_t(capacity)));
        if (!grown)
            throw std::bad_alloc();
        rep_ = grown;
        rep_->capacity = capacity;
    }
}

WString& WString::Append(const char16_t* text, int count)
{
    if (count <= 0)
        return *this;
    const int length = rep_->length;
    const int capacity = rep_->capacity;
    if (length + count + 1 <= capacity) {
        if (!isPrivate()) {
            replaceWithFresh(length + count + 1 + sparePlaces, text, count);
            return *this;
        }
    } else if (isPrivate()) {
        const int grownCapacity = 2 * length + count + 1;
        auto* grown = static_cast<Rep*>(std::realloc(rep_, sizeof(Rep) + sizeof(char16_t) * std::size_t(grownCapacity)));
        if (!grown)
            throw std::bad_alloc();
        rep_ = grown;
        rep_->capacity = grownCapacity;
    } else {
        replaceWithFresh(2 * length + count + 1 + sparePlaces, text, count);
        return *this;
    }
    std::memcpy(rep_->chars() + length, text, sizeof(char16_t) * std::size_t(count));
    rep_->length = length + count;
    rep_->chars()[rep_->length] = 0;
    return *this;
}

WString& WString::Append(const WString& other)
{
    if (other.rep_ == rep_) {
        // Keep the block alive (and shared) while its own text is appended.
        const WString keep(other);
        return Append(keep.Chars(), keep.Length());
    }
    return Append(other.Chars(), other.Length());
}

WString& WString::Append(const char16_t* text) { return Append(text, textLength(text)); }

WString& WString::AppendDecimal(std::int32_t value) { return Append(NumberToText(value, 10)); }

WString& WString::AppendDecimal(std::uint32_t value) { return Append(UnsignedToText(value, 10)); }

void WString::Insert(int position, const WString& other)
{
    const int count = other.Length();
    if (count == 0)
        return;
    const WString keep(other); // the other text may be this string's own block
    const int length = rep_->length;
    position = std::clamp(position, 0, length);
    Reserve(length + count);
    char16_t* chars = rep_->chars();
    if (position != length)
        std::memmove(chars + position + count, chars + position, sizeof(char16_t) * std::size_t(length - position));
    std::memcpy(chars + position, keep.Chars(), sizeof(char16_t) * std::size_t(count));
    rep_->length = length + count;
    chars[rep_->length] = 0;
}

void WString::PushBack(char16_t character) { Insert(Length(), WString(character)); }

void WString::Erase(int position, int count)
{
    const int length = rep_->length;
    if (position < 0 || position >= length || count <= 0)
        return;
    const int removed = std::min(count, length - position);
    Reserve(0);
    char16_t* chars = rep_->chars();
    std::memmove(chars + position, chars + position + removed,
                 sizeof(char16_t) * std::size_t(length - position - removed));
    rep_->length = length - removed;
    chars[rep_->length] = 0;
}

void WString::TrimLeft()
{
    const char16_t* chars = Chars();
    const int length = Length();
    int first = 0;
    while (first < length && IsBlank(chars[first]))
        ++first;
    if (first == 0)
        return;
    *this = first == length ? WString() : WString(chars + first, length - first);
}

void WString::TrimRight()
{
    const char16_t* chars = Chars();
    int end = Length();
    while (end > 0 && IsBlank(chars[end - 1]))
        --end;
    if (end == Length() && end > 0)
        return;
    *this = end == 0 ? WString() : WString(chars, end);
}

void WString::Trim()
{
    TrimLeft();
    TrimRight();
}

WString WString::Trimmed() const
{
    WString copy(*this);
    copy.Trim();
    return copy;
}

int WString::FindChar(char16_t character) const noexcept
{
    const char16_t* chars = Chars();
    const int length = Length();
    for (int i = 0; i < length; ++i)
        if (chars[i] == character)
            return i;
    return length;
}

int WString::FindLastChar(char16_t character) const noexcept
{
    const char16_t* chars = Chars();
    const int length = Length();
    for (int i = length - 1; i >= 0; --i)
        if (chars[i] == character)
            return i;
    return length;
}

int WString::Find(const WString& needle) const noexcept
{
    const std::u16string_view haystack(Chars(), std::size_t(Length()));
    const std::size_t found = haystack.find(std::u16string_view(needle.Chars(), std::size_t(needle.Length())));
    return found == std::u16string_view::npos ? Length() : int(found);
}

WString WString::Left(int count) const
{
    if (count <= 0)
        return WString();
    if (count >= Length())
        return *this;
    return WString(Chars(), count);
}

WString WString::Right(int count) const
{
    if (count >= Length())
        return *this;
    if (count <= 0)
        return WString();
    return WString(Chars() + Length() - count, count);
}

WString WString::Head(int position) const
{
    position = std::min(position, Length());
    return position <= 0 ? WString() : WString(Chars(), position);
}

WString WString::Tail(int position) const
{
    position = std::max(position, 0);
    return position >= Length() ? WString() : WString(Chars() + position, Length() - position);
}

WString operator+(const WString& left, const WString& right)
{
    WString joined(left);
    joined.Append(right);
    return joined;
}

static WString digitsOf(std::uint32_t magnitude, int radix, bool negative)
{
    if (radix < 2 || radix > 36)
        return WString();
    char16_t digits[34];
    int at = 33;
    digits[at] = 0;
    do {
        const std::uint32_t digit = magnitude % std::uint32_t(radix);
        digits[--at] = char16_t(digit < 10 ? u'0' + digit : u'a' + digit - 10);
        magnitude /= std::uint32_t(radix);
    } while (magnitude != 0);
    if (negative)
        digits[--at] = u'-';
    return WString(digits + at);
}

WString NumberToText(std::int32_t value, int radix)
{
    if (radix == 10 && value < 0)
        return digitsOf(std::uint32_t(0) - std::uint32_t(value), radix, true);
    return digitsOf(std::uint32_t(value), radix, false);
}

WString UnsignedToText(std::uint32_t value, int radix) { return digitsOf(value, radix, false); }

} // namespace fielddef
