// A window as it is on the screen, written as PNG by the system's imaging
// component (WIC), so that no image library comes into the tests.
#include "support/gui/dialog_robot.h"

#include <wincodec.h>

#include <vector>

namespace fielddef::testing {
namespace {

template <typename T>
struct Released {
    T* p = nullptr;
    ~Released()
    {
        if (p)
            p->Release();
    }
    T** out() { return &p; }
    T* operator->() const { return p; }
};

// The window's pixels as the screen shows them now, top row first, 32 bits BGRA.
std::vector<BYTE> grab(HWND window, int& width, int& height)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    // A maximised window's frame lies beyond the screen's edges, which the
    // screen has no pixels for.
    const RECT screenArea{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    IntersectRect(&frame, &frame, &screenArea);
    width = frame.right - frame.left;
    height = frame.bottom - frame.top;
    std::vector<BYTE> pixels(std::size_t(width) * std::size_t(height) * 4);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
        GdiFlush();
        const BYTE* source = static_cast<const BYTE*>(bits);
        pixels.assign(source, source + pixels.size());
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 0xFF; // the screen has no alpha
        SelectObject(memory, old);
        DeleteObject(bitmap);
    } else {
        pixels.clear();
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The window painted anew, frame and children. The dialog's thread paints
// it when it gets round to it, not while RedrawWindow waits (a busy
// machine showed a button without its caption), so the picture is taken
// once the screen has shown it unchanged for a few polls, fewer than a
// caret's blink lasts.
std::vector<BYTE> capture(HWND window, int& width, int& height)
{
    constexpr int settledPolls = 5;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    std::vector<BYTE> pixels = grab(window, width, height);
    int unchanged = 0;
    (void)waitUntil([&] {
        std::vector<BYTE> now = grab(window, width, height);
        unchanged = now == pixels ? unchanged + 1 : 0;
        pixels = std::move(now);
        return unchanged == settledPolls;
    });
    return pixels;
}

bool writePng(const std::vector<BYTE>& pixels, int width, int height, const std::wstring& path)
{
    Released<IWICImagingFactory> factory;
    Released<IWICStream> stream;
    Released<IWICBitmapEncoder> encoder;
    Released<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(factory.out()))) &&
           SUCCEEDED(factory->CreateStream(stream.out())) &&
           SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) &&
           SUCCEEDED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.out(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->SetSize(UINT(width), UINT(height))) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
           SUCCEEDED(frame->WritePixels(UINT(height), UINT(width) * 4, UINT(pixels.size()),
                                        const_cast<BYTE*>(pixels.data()))) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

} // namespace

bool saveScreenshot(HWND window, const std::wstring& pngPath)
{
    // The robot's thread may not have COM yet; an apartment of its own is enough.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // Painted now, frame and children, rather than whenever the dialog's
    // thread gets round to it. That thread paints, and the display shows it
    // a moment later: a capture can catch controls erased but not yet
    // drawn. The picture is the first that two captures in a row agree on.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    constexpr int captures = 20;
    constexpr DWORD betweenCapturesMs = 50;
    int width = 0, height = 0;
    std::vector<BYTE> pixels = capture(window, width, height);
    for (int i = 1; i < captures; ++i) {
        Sleep(betweenCapturesMs);
        std::vector<BYTE> again = capture(window, width, height);
        if (again == pixels)
            break;
        pixels = std::move(again);
    }
    const bool saved = !pixels.empty() && writePng(pixels, width, height, pngPath);
    if (SUCCEEDED(com))
        CoUninitialize();
    return saved;
}

} // namespace fielddef::testing
