#include "program_output.h"

#include "utf8.h"

#include <windows.h>

#include <string>

namespace fielddef::tool {
namespace {

HANDLE standardHandle(Stream stream)
{
    return GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

// A file or a pipe, as a script that reads the program's answer hands it
// over; a character device (a console's handle, the NUL device) is not
// where anyone reads it.
bool isRedirected(HANDLE handle)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    const DWORD type = GetFileType(handle);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

} // namespace

bool writeIfRedirected(Stream stream, std::u16string_view text)
{
    const HANDLE handle = standardHandle(stream);
    if (!isRedirected(handle))
        return false;
    const std::string bytes = toolkit::toUtf8(text);
    DWORD written = 0;
    for (std::size_t done = 0; done < bytes.size(); done += written)
        if (!WriteFile(handle, bytes.data() + done, DWORD(bytes.size() - done), &written, nullptr) || written == 0)
            break; // a closed pipe: nobody is reading
    return true;
}

void show(Stream stream, std::u16string_view text)
{
    if (writeIfRedirected(stream, text))
        return;
    const std::u16string shown(text);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(shown.c_str()), L"fielddef-tool",
                MB_OK | (stream == Stream::Errors ? MB_ICONERROR : MB_ICONINFORMATION));
}

} // namespace fielddef::tool
