#pragma once
// TableInfo: the host's description of one table.
//
// Fields named after their offset are the host's; the driver sets their
// defaults and releases what they own.
#include "properties/boundary_record.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace fielddef {

struct TableInfo {
    std::uint32_t size = sizeof(TableInfo);
    char16_t* name = nullptr;       // owned
    char16_t* text8 = nullptr;      // owned
    char16_t* secondName = nullptr; // owned
    std::uint32_t listCount = 0;
    char16_t** textList = nullptr; // owned, with its first listCount texts
    std::uint32_t word24 = 1;
    char16_t* text28 = nullptr; // owned
    std::uint16_t shortWord32 = 0;
    std::uint16_t shortWord34 = 0;
    char16_t* text36 = nullptr; // owned
    std::uint16_t shortWord40 = 0;
    char16_t* text44 = nullptr; // owned
    void* block48 = nullptr;    // owned while ownsBlock48 is non-zero
    std::uint32_t word52 = 0;
    std::uint16_t ownsBlock48 = 1;

    // Frees every text, the text list, and the block when the record owns it.
    void release() noexcept;
};

// A new record with the defaults; null when memory runs out.
[[nodiscard]] Owned<TableInfo> makeTableInfo() noexcept;

static_assert(std::is_standard_layout_v<TableInfo>);
static_assert(!hostLayout || sizeof(TableInfo) == 60);
static_assert(!hostLayout || offsetof(TableInfo, name) == 4);
static_assert(!hostLayout || offsetof(TableInfo, text8) == 8);
static_assert(!hostLayout || offsetof(TableInfo, secondName) == 12);
static_assert(!hostLayout || offsetof(TableInfo, listCount) == 16);
static_assert(!hostLayout || offsetof(TableInfo, textList) == 20);
static_assert(!hostLayout || offsetof(TableInfo, word24) == 24);
static_assert(!hostLayout || offsetof(TableInfo, text28) == 28);
static_assert(!hostLayout || offsetof(TableInfo, shortWord32) == 32);
static_assert(!hostLayout || offsetof(TableInfo, shortWord34) == 34);
static_assert(!hostLayout || offsetof(TableInfo, text36) == 36);
static_assert(!hostLayout || offsetof(TableInfo, shortWord40) == 40);
static_assert(!hostLayout || offsetof(TableInfo, text44) == 44);
static_assert(!hostLayout || offsetof(TableInfo, block48) == 48);
static_assert(!hostLayout || offsetof(TableInfo, word52) == 52);
static_assert(!hostLayout || offsetof(TableInfo, ownsBlock48) == 56);

} // namespace fielddef
