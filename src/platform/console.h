#pragma once
// The console of the command-line tools.
namespace fielddef::platform {

// Lets a console show the UTF-8 the tools write (SetConsoleOutputCP);
// POSIX terminals take UTF-8 already.
void useUtf8ConsoleOutput() noexcept;

// Standard output written as given: a diff holds each line end of the file
// it shows, which text mode on Windows would turn from LF into CR LF and
// from CR LF into CR CR LF.
void useBinaryStandardOutput() noexcept;

} // namespace fielddef::platform
