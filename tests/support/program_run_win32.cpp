/*
 * Starts a child process with standard output and standard error on one pipe, reads that pipe to
 * its end and then fetches the exit code. The pipe ends sit in Handle objects, so the early
 * returns close them too. The order of closing, reading and waiting matters: each step relies on
 * the one before.
 */
#include "support/program_run.h"

#include <windows.h>

#include <vector>

namespace fielddef::testing {
namespace {

class Handle {
public:
    Handle() = default;
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE* out() { return &handle_; }
    [[nodiscard]] HANDLE get() const { return handle_; }
    void close()
    {
        if (handle_)
            CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

// Drops a carriage return only when a line feed follows, so "a\r\nb\rc" becomes "a\nb\rc".
std::string withoutCarriageReturns(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

} // namespace

std::wstring quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

ProgramRun runProgram(const std::wstring& commandLine)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle readEnd;
    Handle writeEnd;
    if (!CreatePipe(readEnd.out(), writeEnd.out(), &inherited, 0))
        return {0xFFFFFFFF, "CreatePipe failed: " + std::to_string(GetLastError())};
    // The pipe was created with both ends inheritable; the child is to get the write end alone.
    SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = writeEnd.get();
    startup.hStdError = writeEnd.get();
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command line, so it gets a mutable, NUL-terminated copy.
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &process))
        return {0xFFFFFFFF, "CreateProcess failed: " + std::to_string(GetLastError())};
    // Only the child holds the write end now, so the read ends with its output.
    writeEnd.close();
    CloseHandle(process.hThread);

    ProgramRun run;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(readEnd.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        run.output.append(buffer, got);
    // Waiting comes after reading: a child that fills the pipe blocks until someone reads, and
    // waiting first could then hang both.
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hProcess);
    // Done on the joined output, since a CR LF pair may be split between two reads.
    run.output = withoutCarriageReturns(run.output);
    return run;
}

} // namespace fielddef::testing
