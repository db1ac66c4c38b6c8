#include "window_memory.h"

#include <string>

namespace fielddef::tool {
namespace {

// One REG_DWORD a value, so that an administrator can read and set them.
std::optional<int> readValue(HKEY key, const std::wstring& name)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return int(value);
}

void writeValue(HKEY key, const std::wstring& name, int value)
{
    const auto data = DWORD(value);
    RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}

std::wstring columnValue(std::size_t column) { return L"Column " + std::to_wstring(column + 1) + L" Width"; }

} // namespace

std::optional<WindowMemory> recallWindow(std::size_t columns)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, windowMemoryKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    WindowMemory memory;
    const std::optional<int> left = readValue(key, L"Left");
    const std::optional<int> top = readValue(key, L"Top");
    const std::optional<int> width = readValue(key, L"Width");
    const std::optional<int> height = readValue(key, L"Height");
    const std::optional<int> maximized = readValue(key, L"Maximized");
    for (std::size_t i = 0; i < columns; ++i)
        if (const std::optional<int> column = readValue(key, columnValue(i)); column && *column > 0)
            memory.columnWidths.push_back(*column);
    RegCloseKey(key);
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    memory.placement = {*left, *top, *left + *width, *top + *height};
    memory.maximized = maximized.value_or(0) != 0;
    if (memory.columnWidths.size() != columns)
        memory.columnWidths.clear();
    return memory;
}

void rememberWindow(const WindowMemory& memory)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, windowMemoryKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return; // the dialog then opens as drawn next time
    writeValue(key, L"Left", memory.placement.left);
    writeValue(key, L"Top", memory.placement.top);
    writeValue(key, L"Width", memory.placement.right - memory.placement.left);
    writeValue(key, L"Height", memory.placement.bottom - memory.placement.top);
    writeValue(key, L"Maximized", memory.maximized ? 1 : 0);
    for (std::size_t i = 0; i < memory.columnWidths.size(); ++i)
        writeValue(key, columnValue(i), memory.columnWidths[i]);
    RegCloseKey(key);
}

} // namespace fielddef::tool
