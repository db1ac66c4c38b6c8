#include "clipboard.h"

#include <cstring>

namespace fielddef::tool {
namespace {

// The clipboard opened for one exchange, closed whatever happens.
class ClipboardSession {
public:
    explicit ClipboardSession(HWND owner) : open_(::OpenClipboard(owner) != FALSE) {}
    ~ClipboardSession()
    {
        if (open_)
            CloseClipboard();
    }
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    explicit operator bool() const noexcept { return open_; }

private:
    bool open_;
};

} // namespace

bool writeClipboard(HWND owner, std::u16string_view text)
{
    const ClipboardSession clipboard(owner);
    if (!clipboard || !EmptyClipboard())
        return false;
    const SIZE_T bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block)
        return false;
    auto* chars = static_cast<char16_t*>(GlobalLock(block));
    std::memcpy(chars, text.data(), text.size() * sizeof(char16_t));
    chars[text.size()] = u'\0';
    GlobalUnlock(block);
    if (SetClipboardData(CF_UNICODETEXT, block))
        return true; // the clipboard owns the block now
    GlobalFree(block);
    return false;
}

std::optional<std::u16string> readClipboard(HWND owner)
{
    const ClipboardSession clipboard(owner);
    if (!clipboard)
        return std::nullopt;
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    const auto* chars = block ? static_cast<const char16_t*>(GlobalLock(block)) : nullptr;
    if (!chars)
        return std::nullopt;
    // The block may be larger than its text; the text ends at its NUL or the block's end.
    const std::size_t room = GlobalSize(block) / sizeof(char16_t);
    std::size_t length = 0;
    while (length < room && chars[length])
        ++length;
    std::u16string text(chars, length);
    GlobalUnlock(block);
    return text;
}

} // namespace fielddef::tool
