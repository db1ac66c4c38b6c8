#include "duplicate_names.h"

#include "checker_text.h"

#include "definitions/first_field_named.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

const WString& nameOf(const CheckedLine& line) { return line.verdict.accepted.field.name; }

// The slot a hash starts from: its bits mixed by Fibonacci hashing, since
// names such as Field1, Field2... differ in their last letters only.
std::size_t startSlot(std::uint32_t hash, std::size_t slots)
{
    // The mask stands in for a modulo only while `slots` is a power of two: 64 slots give the mask
    // 63.
    return std::size_t((std::uint64_t(hash) * 0x9E3779B97F4A7C15ull) >> 32) & (slots - 1);
}

} // namespace

NameKey nameKey(std::u16string_view name) noexcept
{
    NameKey key{2166136261u, true}; // FNV-1a
    for (const char16_t c : name) {
        key.plainAscii = key.plainAscii && c < 0x80;
        // Folding before hashing gives "Total" and "TOTAL" one hash, without which asciiFirst
        // would miss the pair.
        key.hash = (key.hash ^ asciiLower(c)) * 16777619u;
    }
    return key;
}

Finding duplicateNameFinding(const WString& name, std::size_t number, std::size_t firstNumber)
{
    return Finding{Rule::DuplicateName, number, 1,
                   u"the name '" + std::u16string(name) + u"' is already used on line " +
                       decimalText(std::uint32_t(firstNumber)) + u"; binding by name finds only that first field"};
}

std::u16string_view DuplicateNames::asciiName(const AsciiFirst& first, std::u16string& buffer) const
{
    buffer.assign(names_.begin() + first.offset, names_.begin() + first.offset + first.length);
    return buffer;
}

// A lookup touches an earlier name only when the hashes are equal.
std::optional<std::size_t> DuplicateNames::asciiFirst(const CheckedLine& line) const
{
    if (slots_.empty())
        return std::nullopt;
    const std::uint32_t hash = line.nameKey.hash;
    const WString& name = nameOf(line);
    for (std::size_t at = startSlot(hash, slots_.size());; at = (at + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[at];
        if (slot.first == 0)
            return std::nullopt;
        if (slot.hash != hash)
            continue;
        const AsciiFirst& first = asciiFirsts_[slot.first - 1];
        const std::string_view earlier(names_.data() + first.offset, first.length);
        if (earlier.size() == std::size_t(name.Length()) &&
            std::equal(earlier.begin(), earlier.end(), name.Chars(),
                       [](char lower, char16_t c) { return char16_t(lower) == asciiLower(c); }))
            return first.number;
    }
}

std::optional<std::size_t> DuplicateNames::collatedAmongAscii(const WString& name)
{
    std::u16string buffer;
    while (asciiFields_.size() < asciiFirsts_.size()) {
        const std::u16string_view text = asciiName(asciiFirsts_[asciiFields_.size()], buffer);
        asciiFields_.push_back(FieldDef{WString(std::u16string(text).c_str()), FT_NONE, 0});
    }
    const std::optional<std::size_t> found = firstFieldNamed(asciiFields_, name.Chars());
    return found ? std::optional<std::size_t>(asciiFirsts_[*found].number) : std::nullopt;
}

std::optional<std::size_t> DuplicateNames::collatedAmongOthers(const WString& name) const
{
    const std::optional<std::size_t> found = firstFieldNamed(otherFields_, name.Chars());
    return found ? std::optional<std::size_t>(otherLines_[*found]) : std::nullopt;
}

void DuplicateNames::addAscii(std::uint32_t hash, std::size_t first)
{
    if (2 * (asciiFirsts_.size() + 1) > slots_.size()) {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.first != 0) {
                std::size_t at = startSlot(slot.hash, slots_.size());
                while (slots_[at].first != 0)
                    at = (at + 1) & (slots_.size() - 1);
                slots_[at] = slot;
            }
    }
    std::size_t at = startSlot(hash, slots_.size());
    while (slots_[at].first != 0)
        at = (at + 1) & (slots_.size() - 1);
    slots_[at] = Slot{hash, std::uint32_t(first + 1)};
}

std::optional<Finding> DuplicateNames::fieldRead(const CheckedLine& line)
{
    const WString& name = nameOf(line);
    const bool ascii = line.nameKey.plainAscii;
    // Line numbers: the first field of the file's order wins.
    std::optional<std::size_t> first = ascii ? asciiFirst(line) : collatedAmongAscii(name);
    if (const auto other = collatedAmongOthers(name); other && (!first || *other < *first))
        first = other;
    if (first)
        return duplicateNameFinding(name, line.number, *first);
    if (ascii) {
        const auto offset = std::uint32_t(names_.size());
        for (const char16_t c : std::u16string_view(name.Chars(), std::size_t(name.Length())))
            names_ += char(asciiLower(c));
        asciiFirsts_.push_back(AsciiFirst{offset, std::uint32_t(name.Length()), line.number});
        addAscii(line.nameKey.hash, asciiFirsts_.size() - 1);
    } else {
        otherFields_.push_back(line.verdict.accepted.field);
        otherLines_.push_back(line.number);
    }
    return std::nullopt;
}

} // namespace fielddef::checker
