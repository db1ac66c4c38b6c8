// fielddef-tool: the definition tool on its own, for a designer who edits
// definition files without the reporting product. It loads pmddt32.dll
// from beside itself by its full path and opens the tool for the file
// given (or for new rows), in the user's language.
// Exit statuses: 0 a file was saved (its full path is written to standard
// output when that is redirected); 1 the tool was closed with no file
// saved; 64 a bad command line; 69 pmddt32.dll, or its entry point, could
// not be loaded from beside the program.
#include "exit_status.h"
#include "fielddef_version.h"
#include "platform/module.h"
#include "program_arguments.h"
#include "program_output.h"

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace fielddef;
using tool::Stream;

namespace {

constexpr char16_t usage[] = u"usage: fielddef-tool [FILE]\n"
                             u"       fielddef-tool --version\n";
constexpr int saved = 0;
constexpr int notSaved = 1;
// EX_UNAVAILABLE: the part the program is a front for cannot be had.
constexpr int cannotStart = 69;

constexpr char16_t toolModuleName[] = u"pmddt32.dll";
constexpr char entryPointName[] = "OpenFormForFile";
using OpenFormForFile = int(WINAPI*)(const wchar_t* file, wchar_t* result, unsigned resultChars);
// The longest path the tool writes, its NUL included, is shorter.
constexpr unsigned resultChars = MAX_PATH;

// pmddt32.dll in this program's folder: a full path, so that the system
// never searches for it (its search tries the current directory, and a
// pmddt32.dll left there would run in place of the real one).
std::u16string toolBesideProgram()
{
    const std::u16string program = platform::moduleFileName(nullptr);
    const std::size_t folderEnd = program.find_last_of(u"\\/");
    if (folderEnd == std::u16string::npos)
        return {};
    return program.substr(0, folderEnd + 1) + toolModuleName;
}

int openTool(const std::u16string& file)
{
    const std::u16string modulePath = toolBesideProgram();
    const platform::ModuleHandle loaded =
        modulePath.empty() ? nullptr : platform::loadModuleQuietly(modulePath.c_str());
    void* entryPoint = loaded ? platform::findEntryPoint(loaded, entryPointName) : nullptr;
    if (!entryPoint) {
        tool::show(Stream::Errors, u"fielddef-tool: the definition tool cannot be started: " +
                                       (modulePath.empty() ? std::u16string(toolModuleName) : modulePath) +
                                       (loaded ? u" has no entry point OpenFormForFile\n" : u" cannot be loaded\n"));
        return cannotStart;
    }
    wchar_t result[resultChars] = {};
    const auto open = reinterpret_cast<OpenFormForFile>(entryPoint);
    if (!open(file.empty() ? nullptr : reinterpret_cast<const wchar_t*>(file.c_str()), result, resultChars)) {
        tool::writeIfRedirected(Stream::Errors, u"fielddef-tool: no file was saved\n");
        return notSaved;
    }
    tool::writeIfRedirected(Stream::Output, reinterpret_cast<const char16_t*>(result) + std::u16string(u"\n"));
    return saved;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::vector<std::u16string> arguments = toolkit::programArguments(argc, argv);
    if (arguments.size() == 1 && arguments[0] == u"--version") {
        tool::show(Stream::Output, u"fielddef-tool " FIELDDEF_VERSION_TEXT "\n");
        return EXIT_SUCCESS;
    }
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0].starts_with(u"-"))) {
        tool::show(Stream::Errors, usage);
        return toolkit::exit_status::usageError;
    }
    return openTool(arguments.empty() ? std::u16string() : arguments[0]);
}
