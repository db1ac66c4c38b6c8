// WString against std::u16string: a program read from the input edits four
// strings that share blocks with each other, and takes text from their own
// characters. After every step each string holds its model's text, and the
// block each change leaves follows the capacity and sharing rules.
//
// The program is a sequence of operations, one byte each, followed by the
// slots, numbers and texts it needs (see FuzzInput).
#include "fuzz_check.h"
#include "fuzz_input.h"

#include "foundation/wstring.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

namespace {

using fielddef::WString;

// A small number, so that random slot bytes often pick the same string twice or two strings that
// share a block.
constexpr std::size_t slotCount = 4;
// Units a fresh block holds beyond its text and terminator: five characters get a capacity of 5 +
// 1 + 32 = 38.
constexpr int spare = 32;
// Keeps a program of self-appends from doubling its strings without end.
constexpr std::size_t maxLength = 1 << 12;

// The order and number of entries decide what an input means, because run takes the operation byte
// modulo Count. With 22 operations byte 27 selects 5, Append; one more entry would make it 4,
// ConstructCharacter, and change what existing corpus files exercise.
enum Operation : std::uint8_t {
    Assign,
    AssignOwn,
    Construct,
    ConstructCounted,
    ConstructCharacter,
    Append,
    AppendCounted,
    AppendOwn,
    AppendString,
    AppendDecimal,
    Insert,
    PushBack,
    Erase,
    Trim,
    Slice,
    Find,
    Copy,
    Move,
    Mutate,
    Reserve,
    Concatenate,
    TooLong,
    Count
};

// The blank set, as written in the string's contract.
bool blank(char16_t c)
{
    // This is not Unicode's White_Space property: 0x200B is in, while 0x0085, 0x2028, 0x2029 and
    // 0x205F are out.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B)
           || c == 0x202F || c == 0x3000;
}

// The temporary is gone when this returns, so the checks count on default-constructed strings
// pointing at one block that outlives them. The pointer is only compared, not read.
const char16_t* sharedEmpty() { return WString().Chars(); }

// A block as it was before a change.
struct Block {
    // For comparison only: after the change this block may have been released.
    const char16_t* chars;
    int length;
    int capacity;
    // False for the shared empty block too, even when just one slot points at it.
    bool isPrivate;
};

// What a change must leave: a block of this capacity, the same block when
// `inPlace`.
struct Expected {
    int capacity;
    // False does not claim that the block moved, it only leaves the address unchecked.
    bool inPlace;
};

constexpr Expected unchanged(const Block& before) { return {before.capacity, true}; }

constexpr Expected fresh(std::size_t length) { return {int(length) + 1 + spare, false}; }

// The rule for changes that need a private block with room for `count` characters. A private block
// of length 4 and capacity 38 stays for a count of 10, but a count of 40 needs 41 units and gives
// a fresh block of 73. A count of zero or below only asks for privacy: a shared text of length 4
// moves to a block of 37.
Expected afterReserve(const Block& before, int count)
{
    const int needed = std::max(count, before.length);
    if (before.isPrivate && before.capacity >= needed + 1)
        return unchanged(before);
    return fresh(std::size_t(needed));
}

Expected afterAppend(const Block& before, int count)
{
    // Appending nothing does not even make a shared block private.
    if (count <= 0)
        return unchanged(before);
    const int length = before.length;
    // A shared block with enough room is still not written to; the joined text goes to a fresh
    // block.
    if (length + count + 1 <= before.capacity)
        return before.isPrivate ? unchanged(before) : fresh(std::size_t(length + count));
    // Growth counts the old length twice, so that repeated appends do not reallocate each time. A
    // private text of 37 in a block of 38 that gains 5 gets 2 * 37 + 5 + 1 = 80, a shared one 112.
    return {2 * length + count + 1 + (before.isPrivate ? 0 : spare), false};
}

// A text from the input, or now and then a null pointer in its place.
struct GivenText {
    // Goes with an empty `text`, so the models treat a null pointer as an empty string.
    bool null;
    std::u16string text;
    // Points into this object, which must outlive the call that reads it.
    [[nodiscard]] const char16_t* pointer() const { return null ? nullptr : text.c_str(); }
};

// 64 bits hold both the signed and the unsigned 32-bit values without loss.
std::u16string decimal(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

class Program {
public:
    explicit Program(fielddef::fuzzing::FuzzInput& input) : input_(input) {}

    void run()
    {
        while (!input_.atEnd()) {
            // The modulo keeps the value below Count, so any byte is a valid operation.
            step(Operation(input_.byte() % Count));
            checkAll();
        }
    }

private:
    std::size_t slot() { return input_.byte() % slotCount; }
    // Small numbers, negative ones among them.
    int number() { return int(std::int8_t(input_.byte())); }
    std::u16string text() { return input_.text(); }
    GivenText givenText()
    {
        // One byte value in eight stands for null, and then no text is read from the input.
        if (input_.byte() % 8 == 0)
            return {true, std::u16string()};
        return {false, text()};
    }
    char16_t unit()
    {
        // The low byte is read in a statement of its own, which fixes the order: bytes 0x41, 0x04
        // give 0x0441.
        const std::uint8_t low = input_.byte();
        return char16_t(low | input_.byte() << 8);
    }

    // Sharing is worked out by comparing addresses among the four slots, so a local WString copy
    // goes unnoticed. An operation that holds such a copy has to take its snapshot first or
    // correct isPrivate itself, as concatenate does.
    [[nodiscard]] Block blockOf(std::size_t s) const
    {
        const WString& string = strings_[s];
        bool shared = string.Chars() == sharedEmpty();
        for (std::size_t other = 0; other < slotCount; ++other)
            shared = shared || (other != s && strings_[other].Chars() == string.Chars());
        return {string.Chars(), string.Length(), string.Capacity(), !shared};
    }

    // Call this after the change, with the snapshot from before it.
    void expectBlock(std::size_t s, const Block& before, Expected expected) const
    {
        FUZZ_REQUIRE(strings_[s].Capacity() == expected.capacity);
        if (expected.inPlace)
            FUZZ_REQUIRE(strings_[s].Chars() == before.chars);
    }
    void expectSharedEmpty(std::size_t s) const { FUZZ_REQUIRE(strings_[s].Chars() == sharedEmpty()); }
    void expectSharing(std::size_t s, const WString& with) const { FUZZ_REQUIRE(strings_[s].Chars() == with.Chars()); }
    // A new string of the model's text: the shared empty block or a fresh one.
    void expectNew(std::size_t s) const
    {
        // An empty result may sit in the shared empty block, capacity 1, or in a private one,
        // capacity 33, so only its length is certain.
        if (models_[s].empty())
            FUZZ_REQUIRE(strings_[s].Length() == 0);
        else
            FUZZ_REQUIRE(strings_[s].Capacity() == fresh(models_[s].size()).capacity);
    }

    // Asked about the combined length before anything is changed, so a skipped operation leaves
    // string and model in step.
    [[nodiscard]] bool fits(std::size_t length) const { return length <= maxLength; }

    // Looks at all four slots, not only the changed one: a write that leaks through a shared block
    // shows up in a slot whose model did not change.
    void checkAll() const
    {
        for (std::size_t s = 0; s < slotCount; ++s) {
            const WString& string = strings_[s];
            FUZZ_REQUIRE(string.View() == models_[s]);
            FUZZ_REQUIRE(string.Chars()[string.Length()] == 0);
            // Capacity counts the terminator, length does not.
            FUZZ_REQUIRE(string.Capacity() >= string.Length() + 1);
            // Catches a change that wrote into the block which empty strings have in common.
            if (string.Chars() == sharedEmpty())
                FUZZ_REQUIRE(string.Length() == 0 && string.Capacity() == 1);
        }
    }

    void step(Operation operation)
    {
        switch (operation) {
        case Assign: assign(); break;
        case AssignOwn: assignOwn(); break;
        case Construct: construct(); break;
        case ConstructCounted: constructCounted(); break;
        case ConstructCharacter: constructCharacter(); break;
        case Append: append(); break;
        case AppendCounted: appendCounted(); break;
        case AppendOwn: appendOwn(); break;
        case AppendString: appendString(); break;
        case AppendDecimal: appendDecimal(); break;
        case Insert: insert(); break;
        case PushBack: pushBack(); break;
        case Erase: erase(); break;
        case Trim: trim(); break;
        case Slice: slice(); break;
        case Find: find(); break;
        case Copy: copy(); break;
        case Move: move(); break;
        case Mutate: mutate(); break;
        case Reserve: reserve(); break;
        case Concatenate: concatenate(); break;
        case TooLong: tooLong(); break;
        // Not reachable from run; it is here so that the switch names each enumerator.
        case Count: break;
        }
    }

    void assign()
    {
        const std::size_t s = slot();
        const GivenText given = givenText();
        const Block before = blockOf(s);
        strings_[s].Assign(given.pointer());
        models_[s] = given.text;
        // An empty text gives up the old block, even a private one. Otherwise the old length still
        // counts: assigning 3 characters to a shared text of 10 leaves a capacity of 43, not 36.
        if (given.text.empty())
            expectSharedEmpty(s);
        else
            expectBlock(s, before, afterReserve(before, int(given.text.size())));
    }

    // The tail of a string's own characters, from its own block or from a
    // block it shares with the source slot.
    void assignOwn()
    {
        const std::size_t s = slot();
        const std::size_t source = slot();
        // The offset may equal the length, which points at the terminator and assigns an empty
        // text.
        const std::size_t from = std::size_t(input_.byte()) % (models_[source].size() + 1);
        const char16_t* text = strings_[source].Chars() + from;
        const Block before = blockOf(s);
        strings_[s].Assign(text);
        // Assigning a block's own start changes nothing, even when the block is shared. This is
        // tested before the empty case because a private empty block must stay in place here
        // instead of giving way to the shared one.
        if (text == before.chars)
            return expectBlock(s, before, unchanged(before));
        models_[s] = models_[source].substr(from);
        if (models_[s].empty())
            expectSharedEmpty(s);
        else
            expectBlock(s, before, afterReserve(before, int(models_[s].size())));
    }

    void construct()
    {
        const std::size_t s = slot();
        const GivenText given = givenText();
        // The slot takes over a newly built string, so its old block has no say in the capacity
        // and no snapshot is needed.
        strings_[s] = WString(given.pointer());
        models_[s] = given.text;
        if (given.text.empty())
            expectSharedEmpty(s);
        else
            expectNew(s);
    }

    void constructCounted()
    {
        const std::size_t s = slot();
        const std::u16string t = text();
        // Ranges from zero to the whole text, so the constructor is not asked to read past the
        // end.
        const std::size_t count = std::size_t(input_.byte()) % (t.size() + 1);
        strings_[s] = WString(t.c_str(), int(count));
        models_[s] = t.substr(0, count);
        // Zero characters make a private empty block, not the shared one.
        FUZZ_REQUIRE(strings_[s].Chars() != sharedEmpty());
        // A count of zero gives 0 + 1 + 32 = 33.
        FUZZ_REQUIRE(strings_[s].Capacity() == fresh(count).capacity);
    }

    void constructCharacter()
    {
        const std::size_t s = slot();
        const char16_t c = unit();
        strings_[s] = WString(c);
        // A zero character makes an empty string, not a string of one zero.
        models_[s] = c ? std::u16string(1, c) : std::u16string();
        if (c)
            expectNew(s);
        else
            expectSharedEmpty(s);
    }

    void append()
    {
        const std::size_t s = slot();
        const GivenText given = givenText();
        if (!fits(models_[s].size() + given.text.size()))
            return;
        const Block before = blockOf(s);
        strings_[s].Append(given.pointer());
        models_[s] += given.text;
        // A null or empty text counts as zero, for which the block must stay as it was.
        expectBlock(s, before, afterAppend(before, int(given.text.size())));
    }

    void appendCounted()
    {
        const std::size_t s = slot();
        const std::u16string t = text();
        // Counts of zero and below append nothing at all.
        const int count = std::min(number(), int(t.size()));
        // Measured with the whole text, although `count` may take less of it.
        if (!fits(models_[s].size() + t.size()))
            return;
        const Block before = blockOf(s);
        strings_[s].Append(t.c_str(), count);
        // Without this test a count of -1 would become a huge size_t and substr would return the
        // whole text.
        if (count > 0)
            models_[s] += t.substr(0, std::size_t(count));
        expectBlock(s, before, afterAppend(before, count));
    }

    // A stretch of a string's own characters, or of a string that may share
    // its block, counted or up to the terminator.
    void appendOwn()
    {
        const std::size_t s = slot();
        const std::size_t source = slot();
        const std::size_t length = models_[source].size();
        const std::size_t from = std::size_t(input_.byte()) % (length + 1);
        const bool counted = input_.byte() % 2 == 0;
        // With length 10 and offset 4, a counted append takes 0 to 6 characters and an uncounted
        // one the remaining 6. The count byte is read only in the counted case.
        const std::size_t count = counted ? std::size_t(input_.byte()) % (length - from + 1) : length - from;
        if (!fits(models_[s].size() + count))
            return;
        // May point into the very block that the append outgrows, so the string has to copy these
        // characters before it lets that block go.
        const char16_t* text = strings_[source].Chars() + from;
        const std::u16string added = models_[source].substr(from, count);
        const Block before = blockOf(s);
        if (counted)
            strings_[s].Append(text, int(count));
        else
            strings_[s].Append(text);
        models_[s] += added;
        expectBlock(s, before, afterAppend(before, int(count)));
    }

    void appendString()
    {
        const std::size_t s = slot();
        const std::size_t other = slot();
        if (!fits(models_[s].size() + models_[other].size()))
            return;
        // Copied first because `other` may be `s`. A private text of 30 in a block of 63 then
        // doubles in place, as 30 + 30 + 1 = 61 fits.
        const std::u16string added = models_[other];
        const Block before = blockOf(s);
        strings_[s].Append(strings_[other]);
        models_[s] += added;
        expectBlock(s, before, afterAppend(before, int(added.size())));
    }

    void appendDecimal()
    {
        const std::size_t s = slot();
        const bool isSigned = input_.byte() % 2 == 0;
        const std::uint32_t value = input_.word();
        // The same 32 bits are read in two ways: 0xFFFFFFFF is "-1" when signed and "4294967295"
        // when not.
        const std::u16string digits = isSigned ? decimal(std::int32_t(value)) : decimal(value);
        if (!fits(models_[s].size() + digits.size()))
            return;
        const Block before = blockOf(s);
        if (isSigned)
            strings_[s].AppendDecimal(std::int32_t(value));
        else
            strings_[s].AppendDecimal(value);
        models_[s] += digits;
        expectBlock(s, before, afterAppend(before, int(digits.size())));
    }

    void insert()
    {
        const std::size_t s = slot();
        const std::size_t other = slot();
        const int position = number();
        if (!fits(models_[s].size() + models_[other].size()))
            return;
        const std::u16string inserted = models_[other];
        const Block before = blockOf(s);
        strings_[s].Insert(position, strings_[other]);
        // Inserting nothing returns before any reservation, so a shared block stays shared.
        if (inserted.empty())
            return expectBlock(s, before, unchanged(before));
        // Positions outside the text go to the nearest end: in a text of 10, -5 becomes 0 and 100
        // becomes 10.
        models_[s].insert(std::size_t(std::clamp(position, 0, before.length)), inserted);
        // Inserting grows by the reserve rule, not by the append rule: a private 37 in a block of
        // 38 that gains 5 moves to 42 + 1 + 32 = 75, where an append would get 80.
        expectBlock(s, before, afterReserve(before, before.length + int(inserted.size())));
    }

    void pushBack()
    {
        const std::size_t s = slot();
        const char16_t c = unit();
        if (!fits(models_[s].size() + 1))
            return;
        const Block before = blockOf(s);
        strings_[s].PushBack(c);
        // A zero character is ignored, and a shared block is not split for it.
        if (c == 0)
            return expectBlock(s, before, unchanged(before));
        models_[s].push_back(c);
        expectBlock(s, before, afterReserve(before, before.length + 1));
    }

    void erase()
    {
        const std::size_t s = slot();
        const int position = number();
        const int count = number();
        const Block before = blockOf(s);
        strings_[s].Erase(position, count);
        // These calls do nothing and keep even a shared block; a position equal to the length is
        // one of them.
        if (position < 0 || position >= before.length || count <= 0)
            return expectBlock(s, before, unchanged(before));
        // The count may run past the end, since erase on the model stops there: 100 from position
        // 8 of 10 removes two.
        models_[s].erase(std::size_t(position), std::size_t(count));
        // The block is chosen by the length before the erase and is kept when private. Erasing the
        // whole text therefore does not lead back to the shared empty block.
        expectBlock(s, before, afterReserve(before, 0));
    }

    // TrimLeft, TrimRight or both in place, or Trimmed into another slot.
    void trim()
    {
        const std::size_t s = slot();
        const std::uint8_t kind = input_.byte() % 4;
        const std::u16string model = models_[s];
        const auto firstKept = std::find_if_not(model.begin(), model.end(), blank);
        // Takes forward and reverse iterators alike, so both ends can be measured with it.
        const auto size = [](auto from, auto to) { return std::size_t(to - from); };
        const std::size_t first = size(model.begin(), firstKept);
        // The distance from the last kept character back to the start is the index just past it.
        // For two blanks, "ab" and one blank, `first` is 2 and `end` is 4. A text of blanks alone
        // gives `end` 0, which the next line turns into an empty result.
        const std::size_t end = size(std::find_if_not(model.rbegin(), model.rend(), blank), model.rend());
        const std::u16string trimmed = first < end ? model.substr(first, end - first) : std::u16string();
        if (kind == 3) {
            const std::size_t target = slot();
            // Keeps the old block alive for the comparison below, as `target` may be `s` itself.
            const WString source = strings_[s];
            strings_[target] = source.Trimmed();
            models_[target] = trimmed;
            // An empty source is left out: its result must be the shared empty block, even if the
            // source has a private one.
            if (!model.empty() && trimmed.size() == model.size())
                expectSharing(target, source);
            else if (trimmed.empty())
                expectSharedEmpty(target);
            else
                expectNew(target);
            return;
        }
        const Block before = blockOf(s);
        bool keeps = false; // a text with nothing to trim keeps its block
        if (kind == 0) {
            strings_[s].TrimLeft();
            models_[s] = model.substr(first);
            // True for an empty text as well, so TrimLeft leaves a private empty block alone,
            // while TrimRight and Trim replace it with the shared one.
            keeps = first == 0;
        } else if (kind == 1) {
            strings_[s].TrimRight();
            models_[s] = model.substr(0, end);
            keeps = end == model.size() && end > 0;
        } else {
            strings_[s].Trim();
            models_[s] = trimmed;
            keeps = !model.empty() && trimmed.size() == model.size();
        }
        // A trim that removes something does not reuse the block, even a private one: a text of 10
        // that loses 2 ends up with a capacity of 8 + 1 + 32 = 41.
        if (keeps)
            expectBlock(s, before, unchanged(before));
        else if (models_[s].empty())
            expectSharedEmpty(s);
        else
            expectNew(s);
    }

    // Left, Right or Tail of one slot into another.
    void slice()
    {
        const std::size_t s = slot();
        const std::size_t target = slot();
        const std::uint8_t kind = input_.byte() % 3;
        const int n = number();
        const WString source = strings_[s];
        const std::u16string model = models_[s];
        const int length = int(model.size());
        std::u16string expected;
        bool whole = false;
        switch (kind) {
        case 0:
            strings_[target] = source.Left(n);
            expected = n <= 0 ? u"" : model.substr(0, std::size_t(n));
            break;
        case 1:
            strings_[target] = source.Right(n);
            whole = n >= length;
            expected = whole ? model : n <= 0 ? u"" : model.substr(std::size_t(length - n));
            break;
        default:
            strings_[target] = source.Tail(n);
            expected = n >= length ? u"" : model.substr(std::size_t(std::max(n, 0)));
            break;
        }
        FUZZ_REQUIRE(source.View() == model);
        models_[target] = expected;
        if (whole) {
            expectSharing(target, source); // Right of the whole text is a shared copy
        } else if (!(kind == 0 && n >= length)) {
            expectNew(target);
        }
    }

    // Reading changes nothing: the checks after the step see every block.
    void find()
    {
        const std::size_t s = slot();
        const std::size_t other = slot();
        const auto c = char16_t(input_.byte());
        const std::u16string& model = models_[s];
        // A failed search yields the length, not a negative number. An empty needle is found at 0.
        const auto orEnd = [&](std::size_t found) { return found == std::u16string::npos ? int(model.size()) : int(found); };
        const Block before = blockOf(s);
        FUZZ_REQUIRE(strings_[s].FindChar(c) == orEnd(model.find(c)));
        FUZZ_REQUIRE(strings_[s].FindLastChar(c) == orEnd(model.rfind(c)));
        FUZZ_REQUIRE(strings_[s].Find(strings_[other]) == orEnd(model.find(models_[other])));
        expectBlock(s, before, unchanged(before));
    }

    void copy()
    {
        const std::size_t s = slot();
        const std::size_t source = slot();
        // Both slots may be the same, so this includes self-assignment.
        strings_[s] = strings_[source];
        models_[s] = models_[source];
        expectSharing(s, strings_[source]);
    }

    // The moved-from string is empty and usable.
    void move()
    {
        const std::size_t s = slot();
        const std::size_t source = slot();
        // Noted before the move, to show that the block itself changes hands and is not copied.
        const char16_t* block = strings_[source].Chars();
        WString taken(std::move(strings_[source]));
        FUZZ_REQUIRE(taken.Chars() == block);
        FUZZ_REQUIRE(strings_[source].Length() == 0); // NOLINT: the moved-from state is part of the contract
        strings_[s] = taken;
        // The order matters when both slots are the same: the text is saved, the source cleared,
        // and the slot written last, just as the string gets its text back from `taken`.
        const std::u16string model = models_[source];
        models_[source].clear();
        models_[s] = model;
    }

    // Characters changed in place after MutableChars has made the block private.
    void mutate()
    {
        const std::size_t s = slot();
        const std::size_t at = input_.byte();
        // The lowest bit keeps the character from being zero, which would cut the text short
        // wherever it is read up to its terminator.
        const auto c = char16_t(unit() | 1);
        const Block before = blockOf(s);
        char16_t* chars = strings_[s].MutableChars();
        // Holds for an empty text too: the shared empty block must be left for a private one of
        // capacity 33 before a writable pointer is given out.
        expectBlock(s, before, afterReserve(before, 0));
        // There is no character to change, and the modulo below would divide by zero.
        if (models_[s].empty())
            return;
        chars[at % models_[s].size()] = c;
        models_[s][at % models_[s].size()] = c;
    }

    void reserve()
    {
        const std::size_t s = slot();
        // Doubling gives even counts from -256 to 254, which reach well past the spare room;
        // negative ones act like zero.
        const int count = number() * 2;
        const Block before = blockOf(s);
        strings_[s].Reserve(count);
        expectBlock(s, before, afterReserve(before, count));
    }

    void concatenate()
    {
        const std::size_t target = slot();
        const std::size_t left = slot();
        const std::size_t right = slot();
        if (!fits(models_[left].size() + models_[right].size()))
            return;
        // The sum starts as a shared copy of the left string.
        Block leftCopy = blockOf(left);
        leftCopy.isPrivate = false;
        // Holds the left block so that its address can still be compared after `target`, possibly
        // the same slot, has been overwritten.
        const WString leftString = strings_[left];
        const int added = int(models_[right].size());
        strings_[target] = strings_[left] + strings_[right];
        models_[target] = models_[left] + models_[right];
        if (added == 0)
            expectSharing(target, leftString);
        else
            expectBlock(target, leftCopy, afterAppend(leftCopy, added));
    }

    // Lengths beyond any block: refused with std::bad_alloc, the string as it was.
    void tooLong()
    {
        const std::size_t s = slot();
        const std::uint8_t kind = input_.byte() % 3;
        // Even the smallest count, INT32_MAX - 32, passes INT32_MAX once the terminator and the
        // spare 32 are added, so the capacity cannot be computed in an int without overflow.
        const int count = INT32_MAX - int(input_.byte() % (spare + 1));
        const Block before = blockOf(s);
        bool refused = false;
        try {
            if (kind == 0)
                strings_[s].Reserve(count);
            else if (kind == 1)
                strings_[s].Append(u"x", INT32_MAX); // refused before a character is read
            else
                strings_[s] = WString(u"x", count);
        } catch (const std::bad_alloc&) {
            refused = true;
        }
        FUZZ_REQUIRE(refused);
        // The model is not touched either, so checkAll then confirms that the text survived.
        expectBlock(s, before, unchanged(before));
    }

    // Not owned; the caller's input must outlive the program.
    fielddef::fuzzing::FuzzInput& input_;
    // The slots start out default-constructed, so all four begin on the shared empty block.
    std::array<WString, slotCount> strings_;
    std::array<std::u16string, slotCount> models_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fielddef::fuzzing::FuzzInput input(data, size);
    // A new Program for each call, so no string carries over from one input to the next.
    Program(input).run();
    return 0;
}
