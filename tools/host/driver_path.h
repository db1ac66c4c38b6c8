#pragma once
// Where the host loads the driver from: always a full path, so that the
// system never searches for it (its search tries the current directory,
// and a fielddef.dll left there would run in place of the real one).
#include <string>

// fielddef.dll in the directory of this program; empty when the program's
// own path cannot be read.
std::wstring driverBesideProgram();

// A path as given on the command line, made full against the current
// directory; empty when it cannot be.
std::wstring fullPath(const std::wstring& path);
