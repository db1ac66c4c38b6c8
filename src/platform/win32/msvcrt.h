#pragma once
// Entries of msvcrt.dll itself, reached through their slots in the import
// table: this toolchain's headers send strtod and the printf family to
// replacements of its own, which round and read otherwise than the
// runtime a host shares with the driver.
#include <_mingw.h>

#include <cstddef>
#include <cstdint>

#ifdef _UCRT
#error "the driver's numbers are msvcrt.dll's: build against msvcrt, not the universal runtime"
#endif

extern "C" {
extern int(__cdecl* __MINGW_IMP_SYMBOL(_snwprintf))(wchar_t* buffer, std::size_t count, const wchar_t* format, ...);
extern double(__cdecl* __MINGW_IMP_SYMBOL(strtod))(const char* text, char** end);
extern std::int64_t(__cdecl* __MINGW_IMP_SYMBOL(_wcstoi64))(const wchar_t* text, wchar_t** end, int base);
}
