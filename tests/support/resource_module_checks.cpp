#include "support/resource_module_checks.h"

#include "support/program_directory.h"

#include <windows.h>

#include <algorithm>

namespace fielddef::testing {
namespace {

const wchar_t* wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// A debugger line shows its text alone; owner, caption and style are left out. A box with style
// 0x30 and no owner reads "unowned box <caption> style 48: <text>", the style being in decimal.
std::u16string describeCall(platform::UserInterfaceCall::Kind kind, const void* owner, const std::u16string& text,
                            const std::u16string& caption, std::uint32_t style)
{
    if (kind == platform::UserInterfaceCall::Kind::DebugOutput)
        return u"debugger line <" + text + u">";
    const std::string number = std::to_string(style);
    return std::u16string(owner ? u"owned" : u"unowned") + u" box <" + caption + u"> style " +
           std::u16string(number.begin(), number.end()) + u": <" + text + u">";
}

} // namespace

std::u16string resourceModulePath(const std::u16string& baseName, const std::u16string& code)
{
    return programDirectory() + u"\\" + baseName + u"_res_" + code + u".dll";
}

// GetModuleHandleW neither loads the module nor adds a reference, so asking does not change the
// answer.
bool isModuleLoaded(const std::u16string& path) { return GetModuleHandleW(wide(path)) != nullptr; }

std::u16string stringTableEntry(const std::u16string& path, std::int32_t id)
{
    // Only LoadLibraryW takes a reference. The program's own handle has none to give back, which
    // is why the release below depends on the path.
    HMODULE module = path.empty() ? GetModuleHandleW(nullptr) : LoadLibraryW(wide(path));
    if (!module)
        return u"(no module)";
    const wchar_t* text = nullptr;
    // With no buffer, LoadStringW points into the resource itself.
    const int length = LoadStringW(module, UINT(id), reinterpret_cast<wchar_t*>(&text), 0);
    // Strings in the resource are not NUL-terminated, so the length bounds the copy. The copy must
    // be made before FreeLibrary, which may unmap the memory text points to.
    std::u16string entry = length > 0 ? std::u16string(reinterpret_cast<const char16_t*>(text), std::size_t(length))
                                      : u"(none)";
    if (!path.empty())
        FreeLibrary(module);
    return entry;
}

std::vector<std::u16string> describeCalls(const std::vector<platform::UserInterfaceCall>& calls)
{
    std::vector<std::u16string> lines;
    for (const platform::UserInterfaceCall& call : calls)
        lines.push_back(describeCall(call.kind, call.owner, call.text, call.caption, call.style));
    return lines;
}

std::vector<std::u16string> failedLoadReports(const std::u16string& driverFileName,
                                              const std::vector<std::u16string>& codes)
{
    std::vector<std::u16string> lines;
    for (const std::u16string& code : codes) {
        const std::u16string message =
            u"Failed to load resource DLL for '" + driverFileName + u"' with language code '" + code + u"'.";
        lines.push_back(describeCall(platform::UserInterfaceCall::Kind::DebugOutput, nullptr, message + u"\n", u"", 0));
        lines.push_back(describeCall(platform::UserInterfaceCall::Kind::MessageDialog, nullptr, message,
                                     u"Resource DLL Error", 0x30));
    }
    return lines;
}

std::vector<std::u16string> sortedLines(std::vector<std::u16string> lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace fielddef::testing
