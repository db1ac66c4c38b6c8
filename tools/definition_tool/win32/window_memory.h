#pragma once
// What the dialog remembers for the user between runs: its size, its place
// and whether it was maximised, and the widths of the grid's columns, under
// HKEY_CURRENT_USER\Software\fielddef\Definition Tool.
#include <windows.h>

#include <optional>
#include <vector>

namespace fielddef::tool {

inline constexpr const wchar_t* windowMemoryKey = L"Software\\fielddef\\Definition Tool";

struct WindowMemory {
    RECT placement{}; // the restored window, in screen coordinates
    bool maximized = false;
    std::vector<int> columnWidths; // pixels, left to right
};

// What was remembered; none when nothing was, or it is not whole.
[[nodiscard]] std::optional<WindowMemory> recallWindow(std::size_t columns);
void rememberWindow(const WindowMemory& memory);

} // namespace fielddef::tool
