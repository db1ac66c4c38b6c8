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
    // By index, over the entries present at the start: `target` may be this
    // collection or one of the pages in it, whose array each addNew replaces.
    bool complete = true;
    // Fixed before anything is added, so entries appended to this collection are not taken for
    // further pages.
    const std::uint32_t total = entries ? count : 0;
    for (std::uint32_t i = 0; i < total; ++i) {
        const PropertyInfo* entry = entries[i];
        if (!entry || !entry->subProperties)
            continue;
        const PropertyInfo* found = entry->subProperties->findDeep(key, false);
        if (!found || !found->subProperties)
            continue;
        const PropertyCollection& inputs = *found->subProperties;
        // Fixed too, since `inputs` may itself be the target: with 3 inputs, 3 are added and the
        // loop ends.
        const std::uint32_t inputCount = inputs.entries ? inputs.count : 0;
        for (std::uint32_t k = 0; k < inputCount; ++k) {
            const PropertyInfo* input = inputs.entries[k];
            // A failed add is remembered but does not stop the rest, so false means the target may
            // hold only some of the inputs.
            if (input && !target.addNew(input->name, input->displayName, input->description, input->valueType,
                                        input->reservedWord, input->value))
                complete = false;
        }
    }
    return complete;
}

// Empty text can mean either no such property or one whose value has no text.
WString PropertyCollection::textOf(const char16_t* name, const char16_t* alternate) const
{
    const PropertyInfo* found = find(name, alternate);
    return found ? found->valueText() : WString();
}

} // namespace fielddef
