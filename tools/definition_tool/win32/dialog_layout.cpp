#include "dialog_layout.h"

#include "resource_ids.h"

#include <utility>

namespace fielddef::tool {
namespace {

RECT clientRectOf(HWND dialog, HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace

void DialogLayout::attach(HWND dialog)
{
    dialog_ = dialog;
    RECT client{};
    GetClientRect(dialog, &client);
    client_ = {client.right, client.bottom};
    RECT window{};
    GetWindowRect(dialog, &window);
    minimum_ = {window.right - window.left, window.bottom - window.top};
    const std::pair<int, Anchor> rules[] = {
        {IDC_FIELDS, Anchor::Grow},          {IDC_GRID_HINT, Anchor::Below},    {IDC_ROW_VERDICT, Anchor::Below},
        {IDC_FILE_LABEL, Anchor::BelowFixed}, {IDC_FILE, Anchor::Below},         {IDC_SAVE_AS, Anchor::BelowRight},
        {IDOK, Anchor::BelowRight},           {IDCANCEL, Anchor::BelowRight},    {IDC_ADD, Anchor::Right},
        {IDC_REMOVE, Anchor::Right},          {IDC_MOVE_UP, Anchor::Right},      {IDC_MOVE_DOWN, Anchor::Right},
        {IDC_OPEN, Anchor::Right},            {IDC_IMPORT, Anchor::Right},       {IDC_MAKE_COMMENT, Anchor::Right},
        {IDC_FROM_DATABASE, Anchor::Right},   {IDC_FIX, Anchor::Right},          {IDC_FIX_ALL, Anchor::Right},
    };
    for (const auto& [id, anchor] : rules)
        controls_.push_back({id, anchor, clientRectOf(dialog, GetDlgItem(dialog, id))});
}

void DialogLayout::resized() const
{
    RECT client{};
    GetClientRect(dialog_, &client);
    // Never less than drawn: a minimised dialog has no client area.
    const int dx = client.right > client_.cx ? client.right - client_.cx : 0;
    const int dy = client.bottom > client_.cy ? client.bottom - client_.cy : 0;
    HDWP moves = BeginDeferWindowPos(int(controls_.size()));
    for (const Placed& control : controls_) {
        RECT rect = control.rect;
        switch (control.anchor) {
        case Anchor::Grow: rect.right += dx; rect.bottom += dy; break;
        case Anchor::Below: OffsetRect(&rect, 0, dy); rect.right += dx; break;
        case Anchor::BelowFixed: OffsetRect(&rect, 0, dy); break;
        case Anchor::BelowRight: OffsetRect(&rect, dx, dy); break;
        case Anchor::Right: OffsetRect(&rect, dx, 0); break;
        }
        if (moves)
            moves = DeferWindowPos(moves, GetDlgItem(dialog_, control.id), nullptr, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (moves)
        EndDeferWindowPos(moves);
    InvalidateRect(dialog_, nullptr, TRUE);
}

void DialogLayout::limit(MINMAXINFO& info) const
{
    info.ptMinTrackSize = {minimum_.cx, minimum_.cy};
}

} // namespace fielddef::tool
