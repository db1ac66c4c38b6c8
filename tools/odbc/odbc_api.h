#pragma once
// The ODBC API as both builds see it: odbc32.dll's on Windows, unixODBC's
// elsewhere. Only the wide functions are called (Wine's odbc32 leaves some
// ANSI ones as stubs that end the process). SQLWCHAR is 16 bits on both.
#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <string>

namespace fielddef::odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the wide ODBC functions take UTF-16");

[[nodiscard]] inline SQLWCHAR* sqlChars(std::u16string& text) { return reinterpret_cast<SQLWCHAR*>(text.data()); }
// The input arguments of the wide functions are not const in the API.
[[nodiscard]] inline SQLWCHAR* sqlChars(const std::u16string& text)
{
    return reinterpret_cast<SQLWCHAR*>(const_cast<char16_t*>(text.c_str()));
}

} // namespace fielddef::odbc
