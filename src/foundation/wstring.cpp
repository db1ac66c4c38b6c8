#include "foundation/wstring.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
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
    // chars() of rep points just past its 12-byte header, which is here, so this must stay the
    // member right after rep.
    char16_t terminator;
};
// The count of -1 keeps copying and release from touching the block and makes isPrivate false, so
// every change moves to a fresh block first. The capacity of 1 is the terminator alone.
constinit SharedEmpty sharedEmpty{{{-1}, 0, 1}, 0};

// Extra room in a fresh block: a text of 5 characters gets 5 + 1 + 32 = 38 places, so 32 more can
// be appended before it must grow.
constexpr int sparePlaces = 32;

// The most characters a block can hold, terminator included: its capacity
// is a signed 32-bit field and its size in bytes a size_t.
constexpr std::int64_t maxCapacity =
    std::min<std::int64_t>(INT32_MAX, (SIZE_MAX - sizeof(WString::Rep)) / sizeof(char16_t));

// A number of characters computed in 64 bits, so that nothing wraps into a
// small block: more than a block can hold is memory that cannot be had.
int checkedCount(std::int64_t characters)
{
    if (characters > maxCapacity)
        throw std::bad_alloc();
    return int(characters);
}

// The capacity of a fresh block for a text of `count` characters.
int freshCapacity(std::int64_t count) { return checkedCount(count + 1 + sparePlaces); }

WString::Rep* emptyRep() noexcept { return &sharedEmpty.rep; }

// The new block holds the empty text and one reference, which passes to the caller. The capacity
// must have come through checkedCount, or the size in bytes could wrap.
WString::Rep* allocateRep(int capacity)
{
    auto* rep = static_cast<WString::Rep*>(std::malloc(sizeof(WString::Rep) + sizeof(char16_t) * std::size_t(capacity)));
    if (!rep)
        throw std::bad_alloc();
    // malloc returns raw storage, so the atomic count is constructed in place; release destroys it
    // before the block is freed.
    new (&rep->refs) std::atomic<std::int32_t>(1);
    rep->length = 0;
    rep->capacity = capacity;
    rep->chars()[0] = 0;
    return rep;
}

WString::Rep* freshRep(const char16_t* text, int count)
{
    WString::Rep* rep = allocateRep(freshCapacity(count));
    if (count > 0)
        std::memcpy(rep->chars(), text, sizeof(char16_t) * std::size_t(count));
    rep->chars()[count] = 0;
    rep->length = count;
    return rep;
}

int textLength(const char16_t* text)
{
    if (!text)
        return 0;
    const std::size_t length = std::char_traits<char16_t>::length(text);
    if (length >= std::size_t(maxCapacity))
        throw std::bad_alloc(); // no block holds it and its terminator
    return int(length);
}

} // namespace

// Constant-initialised too: strings made before any other static object
// is built find it in place.
constinit WString::Rep* const WString::sharedEmpty_ = &sharedEmpty.rep;

WString::WString(const char16_t* text) : rep_(emptyRep())
{
    const int length = textLength(text);
    if (length > 0)
        rep_ = freshRep(text, length);
}

WString::WString(const char16_t* text, int count) : rep_(freshRep(text, std::max(count, 0))) {}

WString::WString(std::u16string_view text)
    : rep_(text.empty() ? emptyRep() : freshRep(text.data(), checkedCount(std::int64_t(text.size()))))
{
}

// A NUL character gives the empty text, not a text of length 1, so PushBack(0) changes nothing.
WString::WString(char16_t character) : rep_(character ? freshRep(&character, 1) : emptyRep()) {}

WString::WString(const WString& other) noexcept : rep_(other.rep_)
{
    if (rep_->refs.load() != -1)
        rep_->refs.fetch_add(1);
}

// Leaves rep_ pointing at a block that may be gone: each caller must set it at once.
void WString::release() noexcept
{
    if (!rep_ || rep_->refs.load() == -1)
        return;
    // fetch_sub returns the count before the subtraction, so of several owners letting go at once
    // just the last one sees 1 and frees the block.
    if (rep_->refs.fetch_sub(1) == 1) {
        rep_->refs.~atomic();
        std::free(rep_);
    }
}

// A count of 1 can rise only by copying this very string, so the answer holds while the caller
// works on it. The shared empty block, at -1, is never private.
bool WString::isPrivate() const noexcept { return rep_->refs.load() == 1; }

WString& WString::operator=(const WString& other) noexcept
{
    if (rep_ != other.rep_) {
        // The new block is counted before the old one goes: after the swap, the old block is
        // released by the destructor of copy.
        WString copy(other);
        std::swap(rep_, copy.rep_);
    }
    return *this;
}

WString& WString::Assign(const char16_t* text)
{
    if (text == Chars())
        return *this;
    const int length = textLength(text);
    // Null text arrives here too, with length 0. The old block is given up, not kept for reuse.
    if (length == 0) {
        release();
        rep_ = emptyRep();
        return *this;
    }
    if (!isPrivate()) {
        // As Reserve(length) would, but the text (which may lie in the old
        // block) is copied before that block is let go.
        replaceWithFresh(freshCapacity(std::max(length, rep_->length)), 0, text, length);
        return *this;
    }
    // Text from this very block fits it without a reallocation; it may
    // overlap where it goes.
    Reserve(length);
    std::memmove(rep_->chars(), text, sizeof(char16_t) * std::size_t(length));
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

void WString::replaceWithFresh(int capacity, int kept, const char16_t* tail, int tailCount)
{
    // This throws before anything has changed, so the string keeps its text when memory runs out.
    Rep* rep = allocateRep(capacity);
    std::memcpy(rep->chars(), rep_->chars(), sizeof(char16_t) * std::size_t(kept));
    if (tailCount > 0)
        std::memcpy(rep->chars() + kept, tail, sizeof(char16_t) * std::size_t(tailCount));
    rep->length = kept + tailCount;
    rep->chars()[rep->length] = 0;
    release();
    rep_ = rep;
}

void WString::Reserve(int count)
{
    // Raising the count to the present length means Reserve never cuts text; Reserve(0) just makes
    // the block private.
    count = std::max(count, rep_->length);
    // A shared block is replaced however roomy it is, a private one only when it is too small:
    // with capacity 38, Reserve(37) does nothing and Reserve(38) grows it to 38 + 1 + 32 = 71.
    if (!isPrivate())
        replaceWithFresh(freshCapacity(count), rep_->length, nullptr, 0);
    else if (rep_->capacity < std::int64_t(count) + 1)
        grow(freshCapacity(count));
}

void WString::grow(int capacity)
{
    // Only for a private block, since realloc may move it away from under other owners. On failure
    // realloc leaves the old block intact, so rep_ is set only after the check.
    auto* grown = static_cast<Rep*>(std::realloc(rep_, sizeof(Rep) + sizeof(char16_t) * std::size_t(capacity)));
    if (!grown)
        throw std::bad_alloc();
    rep_ = grown;
    rep_->capacity = capacity;
}

bool WString::holds(const char16_t* text) const noexcept
{
    // Compared as addresses: a text elsewhere is no part of this block.
    const auto at = reinterpret_cast<std::uintptr_t>(text);
    const auto first = reinterpret_cast<std::uintptr_t>(rep_->chars());
    return at >= first && at < first + sizeof(char16_t) * std::size_t(rep_->capacity);
}

WString& WString::Append(const char16_t* text, int count)
{
    if (count <= 0)
        return *this;
    const int length = rep_->length;
    const int capacity = rep_->capacity;
    // A shared block stays alive until its text is copied; a private one
    // that is reallocated takes its own text with it.
    if (std::int64_t(length) + count + 1 <= capacity) {
        // Room alone is not enough: writing behind the text of a shared block would change the
        // other strings too.
        if (!isPrivate()) {
            replaceWithFresh(freshCapacity(std::int64_t(length) + count), length, text, count);
            return *this;
        }
    } else if (isPrivate()) {
        // Growing may move the block and leave a pointer into it stale, so text of this string is
        // remembered by its offset; -1 means it lies elsewhere.
        const std::ptrdiff_t ownOffset = holds(text) ? text - rep_->chars() : -1;
        // Doubling the old length keeps repeated appends from reallocating each time: length 30
        // and count 10 give 2 * 30 + 10 + 1 = 71 places.
        grow(checkedCount(2 * std::int64_t(length) + count + 1));
        if (ownOffset >= 0)
            text = rep_->chars() + ownOffset;
    } else {
        replaceWithFresh(freshCapacity(2 * std::int64_t(length) + count), length, text, count);
        return *this;
    }
    std::memmove(rep_->chars() + length, text, sizeof(char16_t) * std::size_t(count));
    rep_->length = length + count;
    rep_->chars()[rep_->length] = 0;
    return *this;
}

WString& WString::Append(const WString& other) { return Append(other.Chars(), other.Length()); }

WString& WString::Append(const char16_t* text) { return Append(text, textLength(text)); }

WString& WString::AppendDecimal(std::int32_t value) { return Append(NumberToText(value, 10)); }

WString& WString::AppendDecimal(std::uint32_t value) { return Append(UnsignedToText(value, 10)); }

void WString::Insert(int position, const WString& other)
{
    const int count = other.Length();
    if (count == 0)
        return;
    // This string's own text would be moved under the copy: copy it first.
    const WString ownText = other.rep_ == rep_ ? WString(other.Chars(), count) : WString();
    // Another string sharing this block takes the copy as well, since blocks are compared, not
    // strings.
    const char16_t* text = other.rep_ == rep_ ? ownText.Chars() : other.Chars();
    const int length = rep_->length;
    // Positions outside the text are moved to its nearer end: -3 inserts in front, 99 appends.
    position = std::clamp(position, 0, length);
    Reserve(checkedCount(std::int64_t(length) + count));
    // Fetched only after Reserve, which may have moved the characters.
    char16_t* chars = rep_->chars();
    // Opens the gap: inserting "cd" into "abef" at 2 moves "ef" to 4, and the copy then fills 2
    // and 3. The old terminator is not moved, so a new one is written last.
    if (position != length)
        std::memmove(chars + position + count, chars + position, sizeof(char16_t) * std::size_t(length - position));
    std::memcpy(chars + position, text, sizeof(char16_t) * std::size_t(count));
    rep_->length = length + count;
    chars[rep_->length] = 0;
}

// Room grows through Reserve, by 32 spare places at a time, without the doubling of Append.
void WString::PushBack(char16_t character) { Insert(Length(), WString(character)); }

void WString::Erase(int position, int count)
{
    const int length = rep_->length;
    // Unlike in Insert, a position outside the text is not adjusted: nothing is erased.
    if (position < 0 || position >= length || count <= 0)
        return;
    // A count past the end is cut down: erasing 10 at position 3 of "abcde" removes 2.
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
    // An empty text goes on past this test, so that it trades a private block for the shared empty
    // one.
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
    // Not found is the length, not -1, so Head of the result is the whole text and Tail of it is
    // empty.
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
    // An empty needle is found at 0, which in an empty text equals the length and so looks like
    // not found.
    const std::size_t found = haystack.find(std::u16string_view(needle.Chars(), std::size_t(needle.Length())));
    return found == std::u16string_view::npos ? Length() : int(found);
}

WString WString::Left(int count) const
{
    if (count <= 0)
        return WString();
    // The whole text is shared, not copied; Head copies it in the same case.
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
    // Counts from the end: Right(2) of "abcde" starts at 5 - 2 = 3 and gives "de", whereas Tail(2)
    // gives "cde".
    return WString(Chars() + Length() - count, count);
}

WString WString::Tail(int position) const
{
    position = std::max(position, 0);
    return position >= Length() ? WString() : WString(Chars() + position, Length() - position);
}

WString operator+(const WString& left, const WString& right)
{
    // Shares the block of left, so Append must copy before it writes and left stays unchanged.
    // With an empty right the result goes on sharing it.
    WString joined(left);
    joined.Append(right);
    return joined;
}

static WString digitsOf(std::uint32_t magnitude, int radix, bool negative)
{
    if (radix < 2 || radix > 36)
        return WString();
    // The longest result is 32 binary digits; a minus sign and the terminator make 34.
    char16_t digits[34];
    int at = 33;
    digits[at] = 0;
    // Digits come lowest first and are written backwards from the end: 255 in radix 16 gives 15,
    // then 15, so "ff". The test comes last so that 0 still yields one digit.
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
    // Negating as unsigned avoids the overflow that the lowest value would cause: -2147483648
    // becomes 2147483648.
    if (radix == 10 && value < 0)
        return digitsOf(std::uint32_t(0) - std::uint32_t(value), radix, true);
    // In other radixes a negative value shows its 32-bit pattern: -1 in radix 16 is "ffffffff".
    return digitsOf(std::uint32_t(value), radix, false);
}

WString UnsignedToText(std::uint32_t value, int radix) { return digitsOf(value, radix, false); }

} // namespace fielddef
