#include "duplicate_names.h"

#include "checker_text.h"

#include "definitions/first_field_named.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

bool equalNoCase(const WString& a, const WString& b)
{
    return a.Length() == b.Length() && std::equal(a.Chars(), a.Chars() + a.Length(), b.Chars(), [](char16_t x, char16_t y) {
               return asciiLower(x) == asciiLower(y);
           });
}

const WString& nameOf(const CheckedLine& line) { return line.verdict.accepted.field.name; }

// The slot a hash starts from: its bits mixed by Fibonacci hashing, since
// names such as Field1, Field2... differ in their last letters only.
std::size_t startSlot(std::uint32_t hash, std::size_t slots)
{
    return std::size_t((std::uint64_t(hash) * 0x9E3779B97F4A7C15ull) >> 32) & (slots - 1);
}

} // namespace

NameKey nameKey(std::u16string_view name) noexcept
{
    NameKey key{2166136261u, true}; // FNV-1a
    for (const char16_t c : name) {
        key.plainAscii = key.plainAscii && c < 0x80;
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

std::optional<std::size_t> DuplicateNames::FirstFields::collated(const std::vector<CheckedLine>& all, const WString& name)
{
    while (fields.size() < lines.size())
        fields.push_back(all[lines[fields.size()]].verdict.accepted.field);
    const std::optional<std::size_t> found = firstFieldNamed(fields, name.Chars());
    return found ? std::optional<std::size_t>(lines[*found]) : std::nullopt;
}

// A lookup touches an earlier name only when the hashes are equal.
std::optional<std::size_t> DuplicateNames::asciiFirst(const std::vector<CheckedLine>& lines, std::size_t index) const
{
    if (slots_.empty())
        return std::nullopt;
    const std::uint32_t hash = lines[index].nameKey.hash;
    for (std::size_t at = startSlot(hash, slots_.size());; at = (at + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[at];
        if (slot.line == 0)
            return std::nullopt;
        if (slot.hash == hash && equalNoCase(nameOf(lines[slot.line - 1]), nameOf(lines[index])))
            return slot.line - 1;
    }
}

void DuplicateNames::addAscii(std::uint32_t hash, std::size_t index)
{
    if (2 * (asciiCount_ + 1) > slots_.size()) {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
        old.swap(slots_);
        asciiCount_ = 0;
        for (const Slot& slot : old)
            if (slot.line != 0)
                addAscii(slot.hash, slot.line - 1);
    }
    std::size_t at = startSlot(hash, slots_.size());
    while (slots_[at].line != 0)
        at = (at + 1) & (slots_.size() - 1);
    slots_[at] = Slot{hash, std::uint32_t(index + 1)};
    ++asciiCount_;
}

std::optional<Finding> DuplicateNames::fieldRead(const std::vector<CheckedLine>& lines, std::size_t index)
{
    const CheckedLine& line = lines[index];
    const WString& name = nameOf(line);
    const bool ascii = line.nameKey.plainAscii;
    std::optional<std::size_t> first = ascii ? asciiFirst(lines, index) : asciiFirsts_.collated(lines, name);
    if (const auto other = otherFirsts_.collated(lines, name); other && (!first || *other < *first))
        first = other;
    if (first)
        return duplicateNameFinding(name, line.number, lines[*first].number);
    if (ascii) {
        addAscii(line.nameKey.hash, index);
        asciiFirsts_.lines.push_back(index);
    } else {
        otherFirsts_.lines.push_back(index);
    }
    return std::nullopt;
}

} // namespace fielddef::checker
