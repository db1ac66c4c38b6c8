// Finding properties by name, in one collection and in the tree below it.
#include "properties/property_collection.h"

#include "platform/text.h"

namespace fielddef {
namespace {

bool isEmpty(const char16_t* text) noexcept
{
    return !text || !*text;
}

// A null candidate, such as a property without a display name, matches nothing.
bool namesMatch(const char16_t* candidate, const char16_t* name) noexcept
{
    return candidate && platform::collateNoCase(candidate, name) == 0;
}

// The tab inputs of a collection in order: for each entry with nested
// properties, the entries of the nested properties of the first `key`
// found among them (at any depth), null entries skipped.
class TabInputs {
public:
    TabInputs(const PropertyCollection& collection, const char16_t* key) noexcept
        : entries_(entriesOf(collection.entries, collection.count)), key_(key)
    {
    }

    // The next input; null after the last.
    const PropertyInfo* next() noexcept
    {
        for (;;) {
            while (input_ < inputs_.size()) {
                if (const PropertyInfo* input = inputs_[input_++])
                    return input;
            }
            if (entry_ == entries_.size())
                return nullptr;
            const PropertyInfo* entry = entries_[entry_++];
            const PropertyInfo* found = entry && entry->subProperties ? entry->subProperties->findDeep(key_, false)
                                                                      : nullptr;
            inputs_ = found && found->subProperties
                          ? entriesOf(found->subProperties->entries, found->subProperties->count)
                          : std::span<PropertyInfo* const>();
            input_ = 0;
        }
    }

private:
    std::span<PropertyInfo* const> entries_;
    const char16_t* key_;
    std::size_t entry_ = 0;
    std::span<PropertyInfo* const> inputs_;
    std::size_t input_ = 0;
};

} // namespace

// Two passes in entry order, the first match winning within each. If entry 0 has the display name
// "Port" and entry 1 the name "port", "PORT" gives 1. Null entries are skipped but still count as
// positions, so the result indexes `entries` directly.
int PropertyCollection::indexOf(const char16_t* name) const noexcept
{
    if (isEmpty(name))
        return -1;
    const auto present = entriesOf(entries, count);
    // A match on a name anywhere wins over an earlier match on a display name.
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (present[i] && namesMatch(present[i]->name, name))
            return int(i);
    }
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (present[i] && namesMatch(present[i]->displayName, name))
            return int(i);
    }
    return -1;
}

int PropertyCollection::indexOf(const char16_t* name, const char16_t* alternate) const noexcept
{
    const int index = indexOf(name);
    // An alternate equal to the name but for case would only repeat the failed search. A null name
    // still lets the alternate be tried.
    if (index != -1 || isEmpty(alternate) || (name && namesMatch(name, alternate)))
        return index;
    return indexOf(alternate);
}

PropertyInfo* PropertyCollection::find(const char16_t* name, const char16_t* alternate) const noexcept
{
    const int index = indexOf(name, alternate);
    return index == -1 ? nullptr : entries[index];
}

// Searches this whole level before going down, then each nested tree to its end in entry order. A
// match three levels down under entry 0 therefore wins over one directly below entry 1.
PropertyInfo* PropertyCollection::findDeep(const char16_t* name, bool currentLevelOnly) const noexcept
{
    const int index = indexOf(name);
    if (index != -1)
        return entries[index];
    if (currentLevelOnly)
        return nullptr;
    for (const PropertyInfo* entry : entriesOf(entries, count)) {
        if (!entry || !entry->subProperties)
            continue;
        if (PropertyInfo* found = entry->subProperties->findDeep(name, false))
            return found;
    }
    return nullptr;
}

bool PropertyCollection::collectTabProperties(PropertyCollection& target, const char16_t* key) const noexcept
{
    // Counted first, so that `target` grows once. `target` may be this
    // collection or one of the pages in it: its array is replaced only
    // after the second walk.
    std::size_t total = 0;
    for (TabInputs inputs(*this, key); inputs.next();)
        ++total;
    TabInputs inputs(*this, key);
    return target.appendMade(total, [&](std::size_t) {
        const PropertyInfo& input = *inputs.next();
        return newProperty(input.name, input.displayName, input.description, input.valueType, input.reservedWord,
                           input.value);
    });
}

// Empty text can mean either no such property or one whose value has no text.
WString PropertyCollection::textOf(const char16_t* name, const char16_t* alternate) const
{
    const PropertyInfo* found = find(name, alternate);
    return found ? found->valueText() : WString();
}

} // namespace fielddef
