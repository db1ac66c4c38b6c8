#pragma once
// What tests of resource modules look at: the module files beside the
// program (named by the driver's rule) and the reports of failed loads as
// the user interface record holds them. Windows only.
#include "platform/user_interface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fielddef::testing {

// A language code and the text a message must have in it.
struct LanguageText {
    const char16_t* language;
    const char16_t* text;
};

// <program directory>\<baseName>_res_<code>.dll
[[nodiscard]] std::u16string resourceModulePath(const std::u16string& baseName, const std::u16string& code);
[[nodiscard]] bool isModuleLoaded(const std::u16string& path);
// Entry `id` of the string table of the module at `path` (of the test
// program for an empty path) as Windows itself reads it; "(none)" when it
// has none, "(no module)" when the module does not load.
[[nodiscard]] std::u16string stringTableEntry(const std::u16string& path, std::int32_t id);

// One line per recorded call, so that a mismatch reads plainly.
[[nodiscard]] std::vector<std::u16string> describeCalls(const std::vector<platform::UserInterfaceCall>& calls);
// The record of one report per code, in order: a debugger line, then a
// message box with no owner.
[[nodiscard]] std::vector<std::u16string> failedLoadReports(const std::u16string& driverFileName,
                                                            const std::vector<std::u16string>& codes);
// For records whose order depends on how threads met.
[[nodiscard]] std::vector<std::u16string> sortedLines(std::vector<std::u16string> lines);

} // namespace fielddef::testing
