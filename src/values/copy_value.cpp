/*
 * Copies and frees values held in untyped blocks, guided by the type code. The block of a blob or
 * an object holds only a handle or a pointer, so a copy duplicates the memory or adds a reference,
 * and releaseValue gives that up before it frees the block. A block must therefore be released
 * with the type it was copied with.
 */
#include "values/memory_form.h"
#include "values/type_groups.h"
#include "values/value_operations.h"

#include "platform/memory.h"

#include <cstring>
#include <string>

namespace fielddef {
namespace {

// The terminator is counted: three characters take 8 bytes.
std::size_t textBytes(const void* text)
{
    return (std::char_traits<char16_t>::length(static_cast<const char16_t*>(text)) + 1) * sizeof(char16_t);
}

// The bytes a copy of the value takes; 0 for the types without a value.
std::size_t copySize(const void* source, FieldType type)
{
    return isTextType(type) ? textBytes(source) : std::size_t(storageSize(type));
}

} // namespace

void* copyValue(const void* source, FieldType type) noexcept
{
    if (!source)
        return nullptr;
    const std::size_t size = copySize(source, type);
    if (size == 0)
        return nullptr;
    // A failed allocation needs no test here: copyValueInto returns at once for a null
    // destination, and the null goes on to the caller.
    void* copy = platform::allocateBlock(size);
    copyValueInto(source, copy, type);
    return copy;
}

void copyValueInto(const void* source, void* destination, FieldType type) noexcept
{
    if (!source || !destination)
        return;
    switch (type) {
    case FT_BLOB: // the copy owns a block of its own
        storeValue(destination, duplicateGlobal(loadValue<platform::GlobalHandle>(source)));
        break;
    case FT_OBJECT: { // the copy owns a reference of its own
        auto* object = loadValue<platform::ComObject*>(source);
        if (object)
            platform::addReference(object);
        storeValue(destination, object);
        break;
    }
    default:
        std::memcpy(destination, source, copySize(source, type));
        break;
    }
}

void releaseValue(void* block, FieldType type) noexcept
{
    // A block of an unassigned type is left as it is, not freed.
    if (!block || !isAssignedType(type))
        return;
    if (type == FT_BLOB) {
        platform::freeGlobal(loadValue<platform::GlobalHandle>(block));
    } else if (type == FT_OBJECT) {
        if (auto* object = loadValue<platform::ComObject*>(block))
            platform::releaseReference(object);
    }
    platform::freeBlock(block);
}

} // namespace fielddef
