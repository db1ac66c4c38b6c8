#pragma once
// Reading and writing values in the caller's blocks, which need not be
// aligned for the value's type.
#include <cstring>

namespace fielddef {

template <class T>
[[nodiscard]] T loadValue(const void* block) noexcept
{
    T value;
    std::memcpy(&value, block, sizeof value);
    return value;
}

template <class T>
void storeValue(void* block, const T& value) noexcept
{
    std::memcpy(block, &value, sizeof value);
}

} // namespace fielddef
