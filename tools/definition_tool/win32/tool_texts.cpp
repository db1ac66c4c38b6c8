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

} // namespace fielddef::tool
