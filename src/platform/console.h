#pragma once
// The console of the command-line tools.
namespace fielddef::platform {

// Lets a console show the UTF-8 the tools write (SetConsoleOutputCP);
// POSIX terminals take UTF-8 already.
void useUtf8ConsoleOutput() noexcept;

} // namespace fielddef::platform
