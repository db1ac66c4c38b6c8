#include "foundation/wstring.h"
#include "support/wstring_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>

using fielddef::WString;
using fielddef::testing::textOf;

namespace {

// The temporary is gone before the caller uses the address, which stays valid because releasing a
// string does not free the shared empty block.
const char16_t* sharedEmptyChars() { return WString().Chars(); }

} // namespace

TEST(WStringSharing, EmptyConstructionsUseTheSharedEmptyBlock)
{
    const WString fromNull(static_cast<const char16_t*>(nullptr));
    const WString fromEmpty(u"");
    const WString fromNul(u'\0');
    const WString fromEmptyView{std::u16string_view()};
    EXPECT_EQ(fromNull.Chars(), sharedEmptyChars());
    EXPECT_EQ(fromEmptyView.Chars(), sharedEmptyChars());
    EXPECT_EQ(fromEmpty.Chars(), sharedEmptyChars());
    EXPECT_EQ(fromNul.Chars(), sharedEmptyChars());
    EXPECT_EQ(fromNull.Capacity(), 1);
    {
        WString many[50];
        WString copies[50];
        for (int i = 0; i < 50; ++i)
            copies[i] = many[i];
    }
    // Destroying any number of them never freed or changed the shared block.
    EXPECT_EQ(WString().Chars(), sharedEmptyChars());
    EXPECT_EQ(WString().Chars()[0], u'\0');
}

TEST(WStringSharing, CountedEmptyConstructionIsPrivate)
{
    // The counted constructor takes no shortcut for 0 characters: it makes its own block of 0 + 33
    // places. Emptiness must therefore be judged by length, not by comparing addresses.
    const WString empty(u"abc", 0);
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_NE(empty.Chars(), sharedEmptyChars());
    EXPECT_EQ(empty.Capacity(), 33);
}

TEST(WStringSharing, CopySharesAndWriteDetachesOnce)
{
    WString original(u"field");
    WString copy(original);
    EXPECT_EQ(copy.Chars(), original.Chars());

    copy.Append(u"s");
    EXPECT_NE(copy.Chars(), original.Chars());
    EXPECT_EQ(textOf(original), u"field");
    EXPECT_EQ(textOf(copy), u"fields");

    // The copy is private now: the next write stays in the same block.
    const char16_t* block = copy.Chars();
    copy.Append(u"!");
    EXPECT_EQ(copy.Chars(), block);
    EXPECT_EQ(textOf(copy), u"fields!");
}

TEST(WStringSharing, AppendingNothingKeepsTheBlockShared)
{
    WString original(u"x");
    WString copy(original);
    // Appending nothing must not count as a write, or the copy would detach without any change to
    // its text.
    copy.Append(u"", 0);
    copy.Append(static_cast<const char16_t*>(nullptr));
    EXPECT_EQ(copy.Chars(), original.Chars());
}

TEST(WStringSharing, AssignAndSelfAssign)
{
    WString s(u"abc");
    const char16_t* block = s.Chars();
    // Letting go of the old block before taking the new one would free the very text being
    // assigned.
    s = s;
    EXPECT_EQ(s.Chars(), block);
    s.Assign(s.Chars());
    EXPECT_EQ(s.Chars(), block);
    s.Assign(u"xy");
    EXPECT_EQ(textOf(s), u"xy");
    EXPECT_EQ(s.Chars(), block); // private with room: changed in place
    // Null gives up the private block, spare room included, for the shared empty one.
    s.Assign(nullptr);
    EXPECT_EQ(s.Chars(), sharedEmptyChars());
}

TEST(WStringSharing, MovedFromStringIsEmptyAndUsable)
{
    WString source(u"abc");
    WString target(std::move(source));
    EXPECT_EQ(textOf(target), u"abc");
    EXPECT_EQ(source.Length(), 0); // NOLINT: moved-from state is specified here
    // Writing after the move shows that the source was left with a state it can grow from.
    source.Append(u"z");
    EXPECT_EQ(textOf(source), u"z");
}

TEST(WStringCapacity, FreshBlocksHave32SparePlaces)
{
    // Capacity counts the terminator: 4 characters, 1 NUL and 32 spare places make 37.
    EXPECT_EQ(WString(u"abcd").Capacity(), 4 + 33);
    EXPECT_EQ(WString(u'a').Capacity(), 1 + 33);
}

TEST(WStringCapacity, AppendGrowthRules)
{
    // Shared empty (capacity 1) + 3 characters: a fresh block of 2*0 + 3 + 33.
    WString s;
    s.Append(u"abc");
    EXPECT_EQ(s.Capacity(), 36);

    // Private and too small: reallocated to 2L + k + 1, no spare places.
    WString full(u"0123456789", 10);
    // The block has 10 + 33 = 43 places, but 43 characters and their NUL need 44, so this append
    // is the shortest that forces a reallocation.
    full.Append(std::u16string(33, u'x').c_str());
    EXPECT_EQ(full.Length(), 43);
    EXPECT_EQ(full.Capacity(), 2 * 10 + 33 + 1);
    const char16_t* block = full.Chars();
    full.Append(u"0123456789"); // 53 + 1 fits exactly: in place
    EXPECT_EQ(full.Chars(), block);
    // Now 54 characters and the NUL need 55 of 54 places, so the block grows to 108.
    full.Append(u"y");
    EXPECT_EQ(full.Capacity(), 2 * 53 + 1 + 1);

    // Shared with room: a fresh block of L + k + 33.
    WString shared(u"ab");
    WString other(shared);
    // The shared block has 35 places and only 4 are needed, yet the write still detaches. Having
    // room merely selects the smaller formula: 36 places here instead of 2 * 2 + 1 + 33 = 38.
    other.Append(u"c");
    EXPECT_EQ(other.Capacity(), 2 + 1 + 33);

    // Shared without room: a fresh block of 2L + k + 33.
    WString big(std::u16string(40, u'q').c_str());
    WString big2(big);
    // The shared block has 73 places and 80 characters with their NUL need 81, so the length is
    // doubled in the formula: 153.
    big2.Append(std::u16string(40, u'r').c_str());
    EXPECT_EQ(big2.Capacity(), 2 * 40 + 40 + 33);
    EXPECT_EQ(big.Length(), 40);
}

TEST(WStringCapacity, ReserveMakesPrivateAndGrows)
{
    WString a(u"abc");
    WString b(a);
    // Asking for no room still detaches. The request is raised to the current length, so the new
    // block has max(0, 3) + 33 = 36 places.
    b.Reserve(0);
    EXPECT_NE(b.Chars(), a.Chars());
    EXPECT_EQ(b.Capacity(), 3 + 33);
    const char16_t* block = b.Chars();
    b.Reserve(10);
    EXPECT_EQ(b.Chars(), block); // enough room already
    b.Reserve(100);
    EXPECT_EQ(b.Capacity(), 133);
    EXPECT_EQ(textOf(b), u"abc");
}

TEST(WStringEditing, InsertEraseAndPushBack)
{
    WString s(u"acd");
    s.Insert(1, WString(u"b"));
    EXPECT_EQ(textOf(s), u"abcd");
    // Position 4 equals the length, which is allowed and puts the text at the end.
    s.Insert(4, WString(u"ef"));
    EXPECT_EQ(textOf(s), u"abcdef");
    s.Insert(0, WString());
    EXPECT_EQ(textOf(s), u"abcdef");
    s.PushBack(u'g');
    EXPECT_EQ(textOf(s), u"abcdefg");
    s.Erase(1, 2);
    EXPECT_EQ(textOf(s), u"adefg");
    s.Erase(3, 100); // up to the end and no further
    EXPECT_EQ(textOf(s), u"ade");
    s.Erase(3, 1); // nothing at the end
    EXPECT_EQ(textOf(s), u"ade");
}

TEST(WStringEditing, EraseOnASharedCopyLeavesTheSource)
{
    const WString source(u"abc");
    WString copy(source);
    // Erasing moves the remaining characters down within the block, so it must detach first, or
    // the source would change as well.
    copy.Erase(0, 1);
    EXPECT_EQ(textOf(copy), u"bc");
    EXPECT_EQ(textOf(source), u"abc");
}

TEST(WStringEditing, AppendsChainAndNumbers)
{
    WString s(u"n=");
    // Read as a signed number, the 32 bits of 4294967295 would print as -1, so the unsigned
    // argument must keep its type.
    s.AppendDecimal(std::int32_t(-42)).Append(u",").AppendDecimal(std::uint32_t(4294967295u));
    EXPECT_EQ(textOf(s), u"n=-42,4294967295");
    WString self(u"ab");
    self.Append(self);
    EXPECT_EQ(textOf(self), u"abab");
    EXPECT_EQ(textOf(WString(u"x") + WString(u"y")), u"xy");
}

TEST(WStringEditing, NumberToTextFollowsTheCRuntime)
{
    EXPECT_EQ(textOf(fielddef::NumberToText(0, 10)), u"0");
    // INT32_MIN has no positive counterpart in 32 bits, so negating it as a signed number before
    // printing would overflow.
    EXPECT_EQ(textOf(fielddef::NumberToText(INT32_MIN, 10)), u"-2147483648");
    // The minus sign belongs to base 10; in base 16 the 32 bits of -1 are printed as an unsigned
    // number.
    EXPECT_EQ(textOf(fielddef::NumberToText(-1, 16)), u"ffffffff");
    EXPECT_EQ(textOf(fielddef::UnsignedToText(255, 2)), u"11111111");
}

TEST(WStringTrim, BlankSet)
{
    // Rows sit on both sides of the range ends: 0x08 and 0x0E around the control blanks, 0x200B
    // and 0x200C at the end of the wide spaces. The set is not Unicode white space: 0x85, 0x2028
    // and 0x2029 are left out, while the zero width space 0x200B is in.
    struct Case {
        char16_t c;
        bool blank;
    } cases[] = {
        {0x09, true},   {0x0D, true},   {0x20, true},   {0x08, false},  {0x0E, false},  {u'a', false},
        {0x85, false},  {0xA0, true},   {0x1680, true}, {0x2000, true}, {0x200B, true}, {0x200C, false},
        {0x2028, false}, {0x2029, false}, {0x202F, true}, {0x3000, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WString::IsBlank(c.c), c.blank) << "U+" << std::hex << int(c.c);
}

TEST(WStringTrim, TrimRules)
{
    WString blanks(u"  \t");
    // A trim that removes everything switches to the shared empty block rather than keeping an
    // empty private one.
    blanks.TrimRight();
    EXPECT_EQ(blanks.Chars(), sharedEmptyChars());

    WString letterThenSpaces(u"a  ");
    const char16_t* block = letterThenSpaces.Chars();
    // The first character is not blank, so nothing is written and the trailing spaces stay.
    letterThenSpaces.TrimLeft();
    EXPECT_EQ(letterThenSpaces.Chars(), block);

    WString spaceThenLetter(u" a");
    spaceThenLetter.TrimLeft();
    EXPECT_EQ(textOf(spaceThenLetter), u"a");

    WString framed(u"\u00A0x\u3000");
    framed.TrimLeft();
    framed.TrimRight();
    EXPECT_EQ(textOf(framed), u"x");

    WString nel(u"\u0085x\u0085");
    nel.TrimLeft();
    nel.TrimRight();
    EXPECT_EQ(textOf(nel), u"\u0085x\u0085");

    WString both(u"\t a b \u3000");
    both.Trim();
    EXPECT_EQ(textOf(both), u"a b");

    WString allBlank(u" \t ");
    allBlank.TrimLeft();
    EXPECT_EQ(allBlank.Chars(), sharedEmptyChars());

    const WString original(u" a ");
    EXPECT_EQ(textOf(original.Trimmed()), u"a");
    EXPECT_EQ(textOf(original), u" a ") << "Trimmed leaves its string alone";
}

TEST(WStringReading, FindAndSlices)
{
    const WString s(u"abcabc");
    EXPECT_EQ(s.FindChar(u'c'), 2);
    EXPECT_EQ(s.FindLastChar(u'c'), 5);
    EXPECT_EQ(s.FindChar(u'z'), 6);
    EXPECT_EQ(s.FindLastChar(u'z'), 6);
    EXPECT_EQ(s.Find(WString(u"ca")), 2);
    EXPECT_EQ(s.Find(WString()), 0);
    EXPECT_EQ(s.Find(WString(u"cb")), 6);

    const WString three(u"abc");
    EXPECT_EQ(three.Right(5).Chars(), three.Chars());
    EXPECT_EQ(three.Right(0).Length(), 0);
    EXPECT_EQ(textOf(three.Right(2)), u"bc");
    EXPECT_EQ(textOf(three.Left(10)), u"abc");
    EXPECT_EQ(three.Left(-1).Length(), 0);
    EXPECT_EQ(textOf(three.Left(2)), u"ab");
    EXPECT_EQ(textOf(three.Tail(1)), u"bc");
    EXPECT_EQ(three.Tail(3).Length(), 0);
}

namespace {

// More characters than the 32 spare places of a fresh block, so that
// appending most of them to themselves outgrows the block.
const std::u16string forty = u"0123456789abcdefghijklmnopqrstuvwxyzABCD";

// A fresh string of the forty characters (capacity 73), private or shared
// with a second string.
struct Subject {
    // The second reference held by sharer is what makes the block shared; in the private case
    // sharer stays empty.
    explicit Subject(bool shared) : string(forty.c_str())
    {
        if (shared)
            sharer = string;
    }
    WString string;
    WString sharer;
};

} // namespace

TEST(WStringOwnText, AssignOfItsOwnCharacters)
{
    // The copy must not overlap its source, nor read a block let go.
    const struct {
        const char* why;
        bool shared;
        int from;
        int capacityAfter;
    } cases[] = {
        {"private, the tail", false, 3, 73},
        {"private, the last character", false, 39, 73},
        {"shared, the tail: Reserve(37) makes a block of max(37, 40) + 33", true, 3, 73},
        {"at the terminator: the empty text", false, 40, 1},
    };
    for (const auto& c : cases) {
        Subject subject(c.shared);
        const char16_t* block = subject.string.Chars();
        // The argument points into the string's own block. With from = 3, characters 3 to 39 move
        // to places 0 to 36, so source and target overlap in places 3 to 36.
        subject.string.Assign(subject.string.Chars() + c.from);
        EXPECT_EQ(textOf(subject.string), forty.substr(std::size_t(c.from))) << c.why;
        EXPECT_EQ(subject.string.Capacity(), c.capacityAfter) << c.why;
        if (c.shared) {
            // The old and the new block both have 73 places, so only the address shows that the
            // string detached.
            EXPECT_NE(subject.string.Chars(), block) << c.why;
            EXPECT_EQ(textOf(subject.sharer), forty) << c.why;
        } else if (c.from < 40) {
            EXPECT_EQ(subject.string.Chars(), block) << c.why << ": private with room, changed in place";
        }
    }
}

TEST(WStringOwnText, AppendOfItsOwnCharacters)
{
    // The growth rules of any append: in place while L + k + 1 fits, else
    // 2L + k + 1 for a private block; a shared one gets a fresh block of
    // L + k + 33, or 2L + k + 33 without room.
    const struct {
        const char* why;
        bool shared;
        int from;
        int count;
        int capacityAfter;
    } cases[] = {
        {"private with room", false, 2, 3, 73},
        {"private without room: reallocated", false, 5, 35, 2 * 40 + 35 + 1},
        {"private, the whole text", false, 0, 40, 2 * 40 + 40 + 1},
        {"shared with room", true, 30, 10, 40 + 10 + 33},
        {"shared without room", true, 0, 40, 2 * 40 + 40 + 33},
    };
    for (const auto& c : cases) {
        Subject subject(c.shared);
        const char16_t* block = subject.string.Chars();
        // The source may lie in a block that this call replaces. With from = 5 and count = 35 the
        // text needs 76 of 73 places, so the characters must be reached through the new block or
        // copied before the old one goes.
        subject.string.Append(subject.string.Chars() + c.from, c.count);
        EXPECT_EQ(textOf(subject.string), forty + forty.substr(std::size_t(c.from), std::size_t(c.count))) << c.why;
        EXPECT_EQ(subject.string.Capacity(), c.capacityAfter) << c.why;
        if (c.shared) {
            EXPECT_EQ(textOf(subject.sharer), forty) << c.why;
        } else if (c.capacityAfter == 73) {
            EXPECT_EQ(subject.string.Chars(), block) << c.why << ": changed in place";
        }
    }
}

TEST(WStringOwnText, AppendAndInsertOfItselfKeepAPrivateBlock)
{
    // The string itself as the other text: its private block is changed in
    // place while it has room, as with any other text.
    WString appended(u"ab");
    const char16_t* block = appended.Chars();
    appended.Append(appended);
    EXPECT_EQ(textOf(appended), u"abab");
    EXPECT_EQ(appended.Chars(), block);
    EXPECT_EQ(appended.Capacity(), 2 + 33);

    WString inserted(u"ab");
    block = inserted.Chars();
    // Opening the gap at 1 splits the text being inserted: its "a" stays before the gap and its
    // "b" moves behind it, so the source has to be read in two pieces.
    inserted.Insert(1, inserted);
    EXPECT_EQ(textOf(inserted), u"aabb");
    EXPECT_EQ(inserted.Chars(), block);
    EXPECT_EQ(inserted.Capacity(), 2 + 33);

    WString grown(forty.c_str());
    grown.Insert(20, grown); // Reserve(80) outgrows the 73 places: 80 + 33
    EXPECT_EQ(textOf(grown), forty.substr(0, 20) + forty + forty.substr(20));
    EXPECT_EQ(grown.Capacity(), 80 + 33);
}

TEST(WStringReading, StandardTextInAndOut)
{
    // Every unit of the view counts, a NUL among them, as in the string it becomes.
    constexpr std::u16string_view text(u"ab\0cd", 5);
    const WString fromView(text.substr(1));
    EXPECT_EQ(fromView.Length(), 4);
    EXPECT_EQ(std::u16string(fromView), text.substr(1));
    EXPECT_EQ(std::u16string(WString()), u"");
}

TEST(WStringCapacity, LengthsThatWouldWrapAreRefused)
{
    // Each would have wrapped into a negative or small capacity.
    WString s(u"abc");
    const char16_t* block = s.Chars();
    EXPECT_THROW(s.Reserve(INT32_MAX), std::bad_alloc);
    EXPECT_THROW(s.Reserve(INT32_MAX - 32), std::bad_alloc);
    EXPECT_THROW(s.Append(u"x", INT32_MAX), std::bad_alloc);
    EXPECT_THROW(s.Append(u"x", INT32_MAX - 2), std::bad_alloc);
    EXPECT_THROW(WString(u"x", INT32_MAX), std::bad_alloc);
    // Never read: the length is refused before any character is copied.
    EXPECT_THROW(WString(std::u16string_view(u"x", std::size_t(INT32_MAX) + 1)), std::bad_alloc);
    EXPECT_EQ(textOf(s), u"abc");
    EXPECT_EQ(s.Chars(), block);
}
