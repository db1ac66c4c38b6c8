#pragma once
#include <string>

// UTF-16 from the driver to UTF-8 for the terminal; null gives "".
std::string utf8(const wchar_t* text);
