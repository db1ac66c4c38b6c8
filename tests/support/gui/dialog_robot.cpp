#include "support/gui/dialog_robot.h"

#include <commctrl.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace fielddef::testing {
namespace {

constexpr DWORD pollMs = 20;
// A click answers within this time unless it opened a window of its own,
// whose modal loop the robot then deals with.
constexpr UINT clickAnswerMs = 500;
// How long a failed run may take to close what it left open.
constexpr DWORD closingMs = 20000;

// A window that does not answer within the patience leaves the result at 0, so callers then see an
// empty text, a zero count or index 0.
LRESULT sendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, robotPatienceMs, &result);
    return LRESULT(result);
}

std::wstring className(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring windowText(HWND window)
{
    // WM_GETTEXTLENGTH leaves out the terminator and may report more than the real length, hence
    // the extra character and the cut at the first null below.
    const LRESULT length = sendTo(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(std::size_t(length) + 1, L'\0');
    sendTo(window, WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    return text;
}

struct WindowSearch {
    bool ofThisProcess;
    std::vector<HWND> found;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM search)
{
    auto& windows = *reinterpret_cast<WindowSearch*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if ((process == GetCurrentProcessId()) == windows.ofThisProcess && IsWindowVisible(window))
        windows.found.push_back(window);
    return TRUE;
}

// The visible top-level windows of this process, or of every other one.
std::vector<HWND> visibleWindows(bool ofThisProcess)
{
    WindowSearch search{ofThisProcess, {}};
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    return std::move(search.found);
}

std::vector<HWND> windowsOfThisProcess() { return visibleWindows(true); }

// The window of the class and title among `windows`, the last of them (the
// lowest: a message box of the same title stands above its dialog); null
// for none.
HWND windowNamed(const std::vector<HWND>& windows, const wchar_t* windowClass, const std::wstring& title)
{
    HWND found = nullptr;
    for (HWND window : windows)
        if (className(window) == windowClass && windowText(window) == title)
            found = window;
    return found;
}

// Closes one window as a person would get rid of it: No where a question
// has it (keep the file, drop the changes), otherwise Cancel.
void dismiss(HWND window)
{
    // #32770 is the system's dialog class. The message is posted because a handler may open
    // another modal window, and a send would then wait for it.
    if (className(window) == L"#32770" && GetDlgItem(window, IDNO))
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), LPARAM(GetDlgItem(window, IDNO)));
    else if (className(window) == L"#32770")
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    else
        PostMessageW(window, WM_CLOSE, 0, 0);
}

} // namespace

HWND DialogRobot::control(int id) const
{
    HWND found = GetDlgItem(dialog_, id);
    EXPECT_NE(found, nullptr) << "the dialog has no control " << id;
    return found;
}

void DialogRobot::setText(int id, const std::wstring& text) const
{
    HWND target = control(id);
    if (HWND edit = FindWindowExW(target, nullptr, L"Edit", nullptr))
        target = edit;
    sendTo(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::vector<std::wstring> DialogRobot::listItems(int id) const
{
    HWND box = control(id);
    std::vector<std::wstring> items;
    const auto count = int(sendTo(box, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::wstring item(std::size_t(sendTo(box, LB_GETTEXTLEN, WPARAM(i), 0)) + 1, L'\0');
        sendTo(box, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(item.data()));
        items.push_back(item.c_str());
    }
    return items;
}

void DialogRobot::pick(int id, const std::wstring& item) const
{
    HWND box = control(id);
    const LRESULT index = sendTo(box, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(item.c_str()));
    ASSERT_NE(index, LB_ERR) << "no item '" << std::string(item.begin(), item.end()) << "' in list box " << id;
    sendTo(box, LB_SETCURSEL, WPARAM(index), 0);
    sendTo(dialog_, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}

std::wstring DialogRobot::title() const { return windowText(dialog_); }

std::wstring DialogRobot::text(int id) const { return windowText(control(id)); }

void DialogRobot::choose(int id, const std::wstring& item) const
{
    HWND box = control(id);
    // Starting at -1 searches the whole list; the match takes the full string but ignores case.
    const LRESULT index = sendTo(box, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(item.c_str()));
    ASSERT_NE(index, CB_ERR) << "no item '" << std::string(item.begin(), item.end()) << "' in combo box " << id;
    sendTo(box, CB_SETCURSEL, WPARAM(index), 0);
    // CB_SETCURSEL sends no notification of its own, so without this one the dialog would not
    // learn of the choice.
    sendTo(dialog_, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}

std::wstring DialogRobot::chosen(int id) const
{
    HWND box = control(id);
    const LRESULT index = sendTo(box, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return {};
    std::wstring item(std::size_t(sendTo(box, CB_GETLBTEXTLEN, WPARAM(index), 0)) + 1, L'\0');
    sendTo(box, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(item.data()));
    item.resize(wcslen(item.c_str()));
    return item;
}

bool DialogRobot::enabled(int id) const { return IsWindowEnabled(control(id)); }

void DialogRobot::press(int id) const
{
    HWND button = control(id);
    ASSERT_TRUE(IsWindowVisible(button) && IsWindowEnabled(button)) << "button " << id << " cannot be pressed";
    DWORD_PTR ignored = 0;
    // A handler that opens a modal window does not return until that window closes. The short
    // limit gives the robot its thread back after 500 ms, so that the script can deal with the new
    // window while the click is still being handled.
    SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, clickAnswerMs, &ignored);
}

int DialogRobot::rowCount(int id) const { return int(sendTo(control(id), LVM_GETITEMCOUNT, 0, 0)); }

namespace {

// A text the list view copies into the buffer that its record points to.
template <typename Record>
std::wstring listText(HWND list, UINT message, WPARAM index, Record record)
{
    // Room for 1099 characters and the terminator; longer texts are cut. The control writes
    // straight through pszText, which works because dialog and robot share one address space.
    std::wstring text(1100, L'\0');
    record.pszText = text.data();
    record.cchTextMax = int(text.size());
    sendTo(list, message, index, reinterpret_cast<LPARAM>(&record));
    text.resize(wcslen(text.c_str()));
    return text;
}

} // namespace

std::wstring DialogRobot::cell(int id, int row, int column) const
{
    LVITEMW item{};
    item.iSubItem = column;
    return listText(control(id), LVM_GETITEMTEXTW, WPARAM(row), item);
}

std::wstring DialogRobot::heading(int id, int column) const
{
    LVCOLUMNW entry{};
    entry.mask = LVCF_TEXT;
    return listText(control(id), LVM_GETCOLUMNW, WPARAM(column), entry);
}

void DialogRobot::selectRow(int id, int row) const
{
    LVITEMW none{};
    none.stateMask = LVIS_SELECTED;
    sendTo(control(id), LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&none)); // the row alone, as a click
    selectAlso(id, row);
}

void DialogRobot::selectAlso(int id, int row) const
{
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    sendTo(control(id), LVM_SETITEMSTATE, WPARAM(row), reinterpret_cast<LPARAM>(&item));
}

int DialogRobot::selectedRow(int id) const
{
    // Searching from -1 includes row 0; the result is -1 when no row is selected.
    return int(sendTo(control(id), LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
}

RECT DialogRobot::cellRect(int id, int row, int column) const
{
    RECT cell{};
    // LVM_GETSUBITEMRECT takes its input in the rectangle it fills: the column in top, the wanted
    // part in left.
    cell.top = column;
    // The first column's bounds are the whole row's; its label is the cell.
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    HWND list = control(id);
    sendTo(list, LVM_GETSUBITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&cell));
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    return cell;
}

namespace {

void postClicks(HWND list, RECT cell, bool twice)
{
    POINT middle{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    ScreenToClient(list, &middle);
    const LPARAM at = MAKELPARAM(middle.x, middle.y);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    // A double-click arrives as down, up, double-click, up; the first pair alone is a single
    // click.
    if (twice) {
        PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageW(list, WM_LBUTTONUP, 0, at);
    }
}

} // namespace

void DialogRobot::click(int id, int row, int column) const
{
    postClicks(control(id), cellRect(id, row, column), false);
}

void DialogRobot::doubleClick(int id, int row, int column) const
{
    postClicks(control(id), cellRect(id, row, column), true);
}

HWND DialogRobot::focus() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus would report only the robot thread's own focus, so the dialog's thread is asked by
    // its id.
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog_, nullptr), &info);
    return info.hwndFocus;
}

namespace {

void postKey(HWND target, WPARAM virtualKey)
{
    // Bits 0 to 15 of lParam hold the repeat count and bits 16 to 23 the scan code; the release
    // also sets bits 30 and 31, for a key that was down and is going up. Tab with scan code 0x0F
    // gives 0x000F0001 and 0xC00F0001. Posted keys pass through the modal loop, where Tab and
    // Enter get their dialog meaning.
    const UINT scan = MapVirtualKeyW(UINT(virtualKey), MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, virtualKey, LPARAM(1 | scan << 16));
    PostMessageW(target, WM_KEYUP, virtualKey, LPARAM(1 | scan << 16 | 0xC0000000u));
}

} // namespace

void DialogRobot::key(WPARAM virtualKey) const
{
    HWND target = focus();
    ASSERT_NE(target, nullptr) << "no control has the focus";
    postKey(target, virtualKey);
}

void DialogRobot::keyIn(int id, WPARAM virtualKey) const { postKey(control(id), virtualKey); }

void DialogRobot::holdKey(WPARAM modifier, bool down) const
{
    // Threads whose input is attached share one keyboard state.
    const DWORD robot = GetCurrentThreadId();
    const DWORD dialog = GetWindowThreadProcessId(dialog_, nullptr);
    ASSERT_TRUE(AttachThreadInput(robot, dialog, TRUE));
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // The key and its left-hand one, as the keyboard reports both.
    const WPARAM left = modifier == VK_SHIFT ? VK_LSHIFT : modifier == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
    keys[modifier] = keys[left] = down ? 0x80 : 0;
    SetKeyboardState(keys);
    AttachThreadInput(robot, dialog, FALSE);
}

void DialogRobot::altKey(wchar_t letter) const
{
    HWND target = focus();
    ASSERT_NE(target, nullptr) << "no control has the focus";
    // Bit 29 of lParam says that Alt was down with the key.
    constexpr LPARAM altDown = 1 << 29;
    PostMessageW(target, WM_SYSCHAR, WPARAM(letter), 1 | altDown);
}

void DialogRobot::type(const std::wstring& text) const
{
    HWND target = focus();
    ASSERT_NE(target, nullptr) << "no control has the focus";
    for (const wchar_t c : text)
        PostMessageW(target, WM_CHAR, WPARAM(c), 1);
}

HWND DialogRobot::ownedWindow() const
{
    for (HWND window : windowsOfThisProcess())
        if (GetWindow(window, GW_OWNER) == dialog_)
            return window;
    return nullptr;
}

HWND DialogRobot::waitForOwnedWindow() const
{
    HWND found = nullptr;
    (void)waitUntil([&] { return (found = ownedWindow()) != nullptr; });
    return found;
}

std::wstring DialogRobot::messageText(HWND box)
{
    constexpr int messageBoxText = 0xFFFF; // the static control of a message box
    return windowText(GetDlgItem(box, messageBoxText));
}

bool waitUntil(const std::function<bool()>& done)
{
    // Only the sleeps are counted, so slow checks stretch the wait beyond the patience. The check
    // after the loop catches a condition that came true during the last sleep.
    for (DWORD waited = 0; waited < robotPatienceMs; waited += pollMs) {
        if (done())
            return true;
        Sleep(pollMs);
    }
    return done();
}

HWND waitForWindow(const wchar_t* windowClass, const std::wstring& title)
{
    HWND found = nullptr;
    (void)waitUntil([&] { return (found = windowNamed(windowsOfThisProcess(), windowClass, title)) != nullptr; });
    return found;
}

void chooseInFileDialog(HWND fileDialog, const std::wstring& path)
{
    ASSERT_NE(fileDialog, nullptr) << "no file dialog came";
    // The file name box: a combo box in the Explorer-style dialog, an edit in the old one.
    HWND name = GetDlgItem(fileDialog, cmb13);
    if (!name)
        name = GetDlgItem(fileDialog, edt1);
    ASSERT_NE(name, nullptr) << "the file dialog has no file name box";
    sendTo(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    DialogRobot(fileDialog).press(IDOK);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(fileDialog); })) << "the file dialog stayed open";
}

void driveDialog(const std::wstring& title, const std::function<void()>& call,
                 const std::function<void(DialogRobot&)>& drive)
{
    std::atomic<bool> returned{false};
    std::thread driver([&] {
        if (HWND dialog = waitForWindow(L"#32770", title)) {
            DialogRobot robot(dialog);
            drive(robot);
        } else {
            ADD_FAILURE() << "no dialog titled '" << std::string(title.begin(), title.end()) << "' came";
        }
        // Whatever the script left open is closed, owned windows first.
        for (DWORD waited = 0; !returned; waited += pollMs) {
            // The calling thread is still inside call and join would wait for it without end, so
            // the process is ended instead.
            if (waited > closingMs) {
                std::fputs("the dialog could not be closed; ending the test program\n", stderr);
                std::fflush(stderr);
                ExitProcess(3);
            }
            // With steps of 20 ms this fires at 0, 500, 1000 and so on. Owned windows go first
            // because a modal one keeps its owner disabled; from 1000 ms on, windows without an
            // owner are dismissed too.
            if (waited % 500 == 0)
                for (HWND window : windowsOfThisProcess())
                    if (GetWindow(window, GW_OWNER) || waited >= 1000)
                        dismiss(window);
            Sleep(pollMs);
        }
    });
    call();
    returned = true;
    driver.join();
}

void driveProgramDialog(const std::wstring& title, const std::function<void()>& call,
                        const std::function<void(DialogRobot&)>& drive)
{
    std::atomic<bool> returned{false};
    std::thread driver([&] {
        HWND dialog = nullptr;
        (void)waitUntil([&] {
            return returned || (dialog = windowNamed(visibleWindows(false), L"#32770", title)) != nullptr;
        });
        if (!dialog) {
            ADD_FAILURE() << "no dialog titled '" << std::string(title.begin(), title.end()) << "' came";
            return;
        }
        DWORD program = 0;
        GetWindowThreadProcessId(dialog, &program);
        DialogRobot robot(dialog);
        drive(robot);
        if (waitUntil([&] { return returned.load(); }))
            return;
        ADD_FAILURE() << "the program did not end when its dialog was done with; ending it";
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, program)) {
            TerminateProcess(process, 3);
            CloseHandle(process);
        }
    });
    call();
    returned = true;
    driver.join();
}

} // namespace fielddef::testing
