#include "background_read.h"

#include "resource_ids.h"
#include "wait_cursor.h"

#include <commctrl.h>

#include <exception>
#include <optional>
#include <utility>

namespace fielddef::tool {
namespace {

// How often the wait looks at the time and the progress when no message comes.
constexpr DWORD lookEvery = 50;
// The bar's range: a tenth of a percent.
constexpr std::uint16_t barRange = 1000;

struct Reading {
    const std::function<void(platform::ReadProgress&)>& read;
    platform::ReadProgress& progress;
    std::exception_ptr failure;
};

DWORD WINAPI readOnItsOwn(LPVOID parameter)
{
    auto& reading = *static_cast<Reading*>(parameter);
    readingThreadStarts();
    try {
        reading.read(reading.progress);
    } catch (...) {
        reading.failure = std::current_exception(); // thrown again on the dialog's thread
    }
    return 0;
}

// The dialog takes input again however the wait ends, before the window of
// the read goes, so that Windows gives the activation back to the dialog.
class DisabledOwner {
public:
    explicit DisabledOwner(HWND owner) noexcept : owner_(owner) { EnableWindow(owner_, FALSE); }
    ~DisabledOwner()
    {
        EnableWindow(owner_, TRUE);
        if (window_)
            DestroyWindow(window_);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

    void own(HWND window) noexcept { window_ = window; }

private:
    HWND owner_;
    HWND window_ = nullptr;
};

// The thread of a read, waited for however the wait for it ends: it reads
// into what the waiting thread holds.
class ReadingThread {
public:
    explicit ReadingThread(Reading& reading) noexcept
        : handle_(CreateThread(nullptr, 0, &readOnItsOwn, &reading, 0, nullptr))
    {
    }
    ~ReadingThread()
    {
        if (!handle_)
            return;
        WaitForSingleObject(handle_, INFINITE);
        CloseHandle(handle_);
    }
    ReadingThread(const ReadingThread&) = delete;
    ReadingThread& operator=(const ReadingThread&) = delete;
    [[nodiscard]] HANDLE handle() const noexcept { return handle_; }

private:
    HANDLE handle_;
};

INT_PTR CALLBACK readingWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return TRUE;
    }
    // Cancel, Escape and Alt+F4 alike.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        if (auto* read = reinterpret_cast<BackgroundRead*>(GetWindowLongPtrW(window, DWLP_USER)))
            read->stop();
        return TRUE;
    }
    return FALSE;
}

// A key or a mouse message for the dialog (or for no window: the dialog's
// focus is gone while it is disabled).
bool inputForOwner(HWND owner, const MSG& message)
{
    const bool input = (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                       (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) ||
                       (message.message >= WM_NCMOUSEMOVE && message.message <= WM_NCXBUTTONDBLCLK);
    return input && (!message.hwnd || message.hwnd == owner || IsChild(owner, message.hwnd));
}

} // namespace

void BackgroundRead::stop() noexcept
{
    if (progress_)
        progress_->stop();
}

std::optional<WPARAM> BackgroundRead::waitShowingProgress(HWND owner, HANDLE thread, WaitThresholds thresholds,
                                                         const WString& title, const WString& path)
{
    const ULONGLONG started = GetTickCount64() - thresholds.cursorAfter;
    const WaitCursor waiting;
    std::optional<WPARAM> quit;
    DisabledOwner disabled(owner);
    HWND window = nullptr;
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, lookEvery, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) { // for the loop that runs the dialog, once the read is over
                quit = message.wParam;
                stop();
            } else if (window && IsDialogMessageW(window, &message)) {
                continue;
            } else if (inputForOwner(owner, message)) {
                if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE)
                    stop();
            } else {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        SetCursor(LoadCursorW(nullptr, IDC_WAIT)); // again: the mouse over the dialog puts the arrow back
        if (!window && GetTickCount64() - started >= thresholds.windowAfter) {
            window = readingWindow(owner, title, path);
            disabled.own(window);
        }
        if (window)
            SendDlgItemMessageW(window, IDC_READING_BAR, PBM_SETPOS, progress_->outOf(barRange), 0);
    }
    return quit;
}

HWND BackgroundRead::readingWindow(HWND owner, const WString& title, const WString& path)
{
    const HWND window = CreateDialogParamW(toolModule(), MAKEINTRESOURCEW(IDD_READING), owner,
                                           &readingWindowProcedure, reinterpret_cast<LPARAM>(this));
    if (!window)
        return nullptr;
    SetWindowTextW(window, wide(title));
    SetDlgItemTextW(window, IDC_READING_TEXT, wide(texts_.text(IDS_READING, path)));
    SetDlgItemTextW(window, IDCANCEL, wide(texts_.text(IDS_CONTROL_BASE + IDCANCEL)));
    SendDlgItemMessageW(window, IDC_READING_BAR, PBM_SETRANGE32, 0, barRange);
    ShowWindow(window, SW_SHOW);
    return window;
}

bool BackgroundRead::run(HWND owner, const WString& title, const WString& path,
                         const std::function<void(platform::ReadProgress&)>& read)
{
    platform::ReadProgress progress;
    Reading reading{read, progress, nullptr};
    std::optional<WPARAM> quit;
    {
        const ReadingThread thread(reading);
        if (!thread.handle()) {
            read(progress); // no thread to be had: read here, as a short read would be
            return true;
        }
        const WaitThresholds thresholds = waitThresholds();
        // A short read is over before anything shows: the dialog is not even
        // disabled (its controls would flash grey), and handles no message
        // meanwhile, as before.
        if (WaitForSingleObject(thread.handle(), thresholds.cursorAfter) == WAIT_TIMEOUT) {
            progress_ = &progress;
            try {
                quit = waitShowingProgress(owner, thread.handle(), thresholds, title, path);
            } catch (...) {
                progress.stop(); // the thread is waited for: it ends at its next stretch
                progress_ = nullptr;
                throw;
            }
            progress_ = nullptr;
        }
    }
    if (quit)
        PostQuitMessage(int(*quit));
    if (reading.failure)
        std::rethrow_exception(reading.failure);
    return !progress.stopped();
}

} // namespace fielddef::tool
