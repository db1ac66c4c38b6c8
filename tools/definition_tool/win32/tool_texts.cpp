#include "tool_texts.h"

#include "messages/message_catalog.h"
#include "resource_ids.h"

namespace fielddef::tool {

HINSTANCE toolModule() noexcept
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&toolModule), &module);
    return module;
}

WString loadText(UINT id)
{
    const wchar_t* text = nullptr;
    // With no buffer size, LoadStringW points into the resource itself.
    const int length = LoadStringW(toolModule(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? WString(reinterpret_cast<const char16_t*>(text), length) : WString();
}

WString loadText(UINT id, const WString& insert)
{
    WString text = loadText(id);
    fillPlaceholder1(text, insert);
    return text;
}

WString verdictText(RowFault fault) { return loadText(IDS_VERDICT_BASE + UINT(fault)); }

WString droppedLinesText(const WString& path, const std::vector<DroppedLine>& lines)
{
    // Enough to see what went wrong, few enough for a message box on a small screen.
    constexpr std::size_t shownLines = 10;
    constexpr int shownColumn = 40;
    WString text = loadText(IDS_DROPPED_LINES, path);
    text.PushBack(u'\n');
    for (std::size_t i = 0; i < lines.size() && i < shownLines; ++i) {
        const DroppedLine& line = lines[i];
        WString column = line.column.Left(shownColumn);
        if (column.Length() < line.column.Length())
            column.Append(u"...");
        text.PushBack(u'\n');
        text.Append(loadText(IDS_DROPPED_LINE, NumberToText(std::int32_t(line.number), 10)));
        text.Append(loadText(IDS_LINE_FAULT_BASE + UINT(line.fault), column));
    }
    if (lines.size() > shownLines) {
        text.PushBack(u'\n');
        text.Append(loadText(IDS_MORE_DROPPED_LINES, NumberToText(std::int32_t(lines.size() - shownLines), 10)));
    }
    return text;
}

} // namespace fielddef::tool
