#include "file_dialogs.h"

#include "tool_texts.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace fielddef::tool {
namespace {

// Long enough that a path too long for the driver comes back whole and is
// refused with a message, rather than cut by the dialog.
constexpr std::size_t pathCapacity = 2048;

// "Name|pattern|" becomes "Name\0pattern\0" with the closing extra NUL.
std::vector<wchar_t> filterOf(const WString& text)
{
    std::vector<wchar_t> filter(text.Chars(), text.Chars() + text.Length());
    for (wchar_t& c : filter)
        if (c == L'|')
            c = L'\0';
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    return filter;
}

struct FileRequest {
    std::vector<wchar_t> filter;
    std::vector<wchar_t> path = std::vector<wchar_t>(pathCapacity, L'\0');
    OPENFILENAMEW dialog{};

    FileRequest(HWND owner, const WString& filterText, DWORD flags) : filter(filterOf(filterText))
    {
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = owner;
        dialog.lpstrFilter = filter.data();
        dialog.nFilterIndex = 1;
        dialog.lpstrFile = path.data();
        dialog.nMaxFile = DWORD(path.size());
        dialog.Flags = flags | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    }
};

} // namespace

WString chooseFileToOpen(HWND owner, const ToolTexts& texts, UINT filterId, UINT titleId)
{
    FileRequest request(owner, texts.text(filterId), OFN_FILEMUSTEXIST);
    const WString title = texts.text(titleId);
    request.dialog.lpstrTitle = wide(title);
    return GetOpenFileNameW(&request.dialog) ? fromWide(request.path.data()) : WString();
}

WString chooseFileToSave(HWND owner, const ToolTexts& texts, UINT filterId, UINT extensionId,
                         const WString& initialPath)
{
    // The question before replacing a file comes when OK writes it.
    FileRequest request(owner, texts.text(filterId), 0);
    const WString extension = texts.text(extensionId);
    request.dialog.lpstrDefExt = wide(extension);
    const std::size_t initialLength = std::min<std::size_t>(std::size_t(initialPath.Length()), pathCapacity - 1);
    std::copy_n(wide(initialPath), initialLength, request.path.begin());
    return GetSaveFileNameW(&request.dialog) ? fromWide(request.path.data()) : WString();
}

} // namespace fielddef::tool
