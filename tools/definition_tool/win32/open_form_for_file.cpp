// The entry point of fielddef-tool.exe, and of any program that opens the
// tool on a definition file of its own.
#include "definition_dialog.h"
#include "foundation/path.h"
#include "platform/environment.h"
#include "properties/definition_tool.h"
#include "resource_ids.h"
#include "tool_texts.h"

#include <cstring>

using namespace fielddef;

// `file` is the definition file to open, full or relative to the current
// directory (null or empty: new rows; a file not there yet is the one OK
// writes). `result` holds `resultChars` characters, at least
// definitionToolResultBytes, as many as the longest path the tool writes
// (the tool does not open for fewer); it receives the full path of the
// file written, NUL-terminated, or an empty text. The tool speaks the
// user's interface language under its own title.
// Returns 1 when a file was written, 0 otherwise.
extern "C" int WINAPI OpenFormForFile(const wchar_t* file, wchar_t* result, unsigned resultChars)
{
    if (!result || resultChars == 0)
        return 0;
    result[0] = L'\0';
    if (resultChars < definitionToolResultBytes)
        return 0;
    try {
        const tool::ToolTexts texts(
            tool::chooseToolLanguage(u"", GetUserDefaultUILanguage(), tool::toolTextLanguages()));
        WString path;
        if (file && *file)
            path = ResolvePath(tool::fromWide(file), WString(platform::currentDirectory()));
        const WString written =
            tool::runDefinitionDialog(GetActiveWindow(), texts.text(IDS_DEFAULT_TITLE), texts, path);
        // The dialog writes no path longer than the driver takes; never cut one.
        if (written.IsEmpty() || unsigned(written.Length()) >= resultChars)
            return 0;
        std::memcpy(result, tool::wide(written), (written.Length() + 1) * sizeof(wchar_t));
        return 1;
    } catch (...) {
        return 0; // nothing may escape into the caller
    }
}
