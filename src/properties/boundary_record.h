#pragma once
// The mechanics shared by every record that crosses the boundary: the host
// reads them as plain memory in its own layout, they live in blocks of the
// driver allocator, and inside the driver an Owned<> holds each one until
// it is handed over.
//
// Each record type has a `release` member that frees what the record owns
// and clears those fields.
#include "platform/memory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>

namespace fielddef {

// The host is a 32-bit process: record sizes and offsets are checked
// against its layout in the build whose pointers have its width.
inline constexpr bool hostLayout = sizeof(void*) == 4;

// Releases a record, then frees its block; null is allowed.
template <class Record>
void freeRecord(Record* record) noexcept
{
    if (!record)
        return;
    record->release();
    platform::freeBlock(record);
}

template <class Record>
struct FreeRecord {
    void operator()(Record* record) const noexcept { freeRecord(record); }
};

template <class Record>
using Owned = std::unique_ptr<Record, FreeRecord<Record>>;

// A record in a zeroed block of the driver allocator, holding the defaults
// its type declares; null when memory runs out.
template <class Record>
[[nodiscard]] Owned<Record> allocateRecord() noexcept
{
    void* block = platform::allocateZeroedBlock(sizeof(Record));
    return Owned<Record>(block ? new (block) Record{} : nullptr);
}

// A zeroed array of `count` record pointers; null when memory runs out.
template <class Entry>
[[nodiscard]] Entry** allocatePointerArray(std::size_t count) noexcept
{
    if (count > SIZE_MAX / sizeof(Entry*))
        return nullptr;
    return static_cast<Entry**>(platform::allocateZeroedBlock(sizeof(Entry*) * count));
}

// The entries of a counted array as a record holds them. A host may leave
// the array null with a count; that reads as no entries. Entries themselves
// may be null.
template <class Entry>
[[nodiscard]] std::span<Entry* const> entriesOf(Entry* const* entries, std::uint32_t count) noexcept
{
    return entries ? std::span<Entry* const>(entries, count) : std::span<Entry* const>();
}

// Puts a private copy of `source` into `target`; a null source gives a null
// text. False only when the copy could not be allocated.
[[nodiscard]] inline bool duplicateText(const char16_t* source, char16_t*& target) noexcept
{
    target = platform::allocateTextCopy(source);
    return target || !source;
}

// Frees an owned block and forgets it, so that a second release is harmless.
template <class Block>
void freeOwnedBlock(Block*& block) noexcept
{
    platform::freeBlock(block);
    block = nullptr;
}

} // namespace fielddef
