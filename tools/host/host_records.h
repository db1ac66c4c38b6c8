#pragma once
// The records the host exchanges with the driver, in the host's 32-bit layout.
#include <cstdint>

struct PropertyCollection;

struct PropertyValue {
    std::uint32_t size;
    std::uint32_t kind; // 1: one value at payload
    std::int32_t valueType;
    void* payload;
};

struct PropertyInfo {
    std::uint32_t size;
    wchar_t* name;
    wchar_t* displayName;
    wchar_t* description;
    std::int32_t valueType;
    PropertyValue* value;
    std::uint32_t reservedWord;
    PropertyCollection* subProperties;
};

struct PropertyCollection {
    std::uint32_t size;
    std::uint32_t count;
    PropertyInfo** entries;
};

struct LogonInfo {
    std::uint32_t size;
    PropertyCollection* properties;
    void* extra;
    std::uint32_t word;
    std::uint16_t ownsExtra;
};

struct TableInfo {
    std::uint32_t size;
    wchar_t* name;
    // the rest the host leaves to the driver
};

struct FieldInfo {
    std::uint32_t size;
    std::uint32_t word4;
    std::uint32_t word8;
    wchar_t* name;
    wchar_t* text16;
    std::uint32_t word20;
    wchar_t* text24;
    std::int32_t type;
    std::int32_t length;
    std::uint32_t word36;
    std::uint32_t word40;
};

struct FieldRef {
    std::uint32_t size;
    std::uint32_t kind; // 1: by position
    std::uint32_t position;
    const wchar_t* name;
};

struct ErrorInfo {
    ErrorInfo* next;
    std::int32_t status;
    wchar_t* text;
};
