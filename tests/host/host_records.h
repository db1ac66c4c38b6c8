#pragma once
// The records as the host lays them out: what a host builds to pass in, and
// the views through which it reads what the driver hands back.
#include <cstdint>

namespace fielddef::testing {

struct HostCollection;

// What DbInitialize reads: the search path only when `size` reaches it.
struct HostInitInfo {
    std::uint32_t size;
    std::uint32_t reserved;
    std::int32_t mode;
    const char16_t* searchPath;
};

// The value kind of one value at the payload, and the type code of a string.
inline constexpr std::int32_t hostSingleValue = 1;
inline constexpr std::int32_t hostListValue = 3;
inline constexpr std::int32_t hostStringType = 11;

struct HostValue {
    std::uint32_t size = 16;
    std::int32_t kind = 0; // hostSingleValue: one value at payload; hostListValue: a HostValueList
    std::int32_t valueType = 255;
    const void* payload = nullptr;
};

// The payload of a list value.
struct HostValueList {
    std::uint32_t size = 12;
    std::uint32_t count = 0;
    HostValue** entries = nullptr;
};

struct HostProperty {
    std::uint32_t size = 32;
    const char16_t* name = nullptr;
    const char16_t* displayName = nullptr;
    const char16_t* description = nullptr;
    std::int32_t valueType = 255;
    HostValue* value = nullptr;
    std::uint32_t reservedWord = 0;
    HostCollection* subProperties = nullptr;
};

struct HostCollection {
    std::uint32_t size = 12;
    std::uint32_t count = 0;
    HostProperty** entries = nullptr;
};

struct HostLogonInfo {
    std::uint32_t size = 20;
    HostCollection* properties = nullptr;
    void* extraBlock = nullptr;
    std::uint32_t word12 = 0;
    std::uint16_t ownsExtraBlock = 0;
};

struct HostTableInfo {
    std::uint32_t size;
    char16_t* name;
    char16_t* text8;
    char16_t* secondName;
    std::uint32_t listCount;
    char16_t** textList;
    std::uint32_t word24;
};

struct HostFieldInfo {
    std::uint32_t size;
    std::uint32_t word4;
    std::uint32_t word8;
    char16_t* name;
    char16_t* text16;
    std::uint32_t word20;
    char16_t* text24;
    std::int32_t type;
    std::int32_t length;
};

struct HostFieldRef {
    std::uint32_t size = 16;
    std::int32_t kind = 1;
    std::uint32_t position = 0;
    const char16_t* fieldName = nullptr;
};

struct HostErrorInfo {
    HostErrorInfo* next;
    std::int32_t status;
    char16_t* text;
};

// The first 16 bytes of an OLE VARIANT (the size on the 32-bit host).
struct HostVariant {
    std::uint16_t type = 0x5555;
    std::uint16_t reserved[3] = {0x5555, 0x5555, 0x5555};
    char16_t* bstr = reinterpret_cast<char16_t*>(0x55555555);
    std::uint32_t tail = 0x55555555;
};

} // namespace fielddef::testing
