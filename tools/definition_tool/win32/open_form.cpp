// The entry point the driver calls when "Create File..." is pressed.
#include "definition_dialog.h"
#include "platform/text.h"
#include "properties/definition_tool.h"
#include "resource_ids.h"
#include "result_path.h"
#include "tool_texts.h"

#include <cstring>

using namespace fielddef;

// The title arrives in the ANSI code page; the result buffer holds
// definitionToolResultBytes bytes and receives the new file's full path
// (ANSI, NUL-terminated), or an empty text when no file was written.
// Returns 1 when a file was written, 0 otherwise.
extern "C" int WINAPI OpenForm(const char* title, char* result)
{
    if (result)
        result[0] = '\0';
    try {
        WString caption;
        if (title)
            caption = WString(platform::fromAnsi(title, std::strlen(title)).c_str());
        // The driver passes its tool title in the host's language.
        const tool::ToolTexts texts(
            tool::chooseToolLanguage(caption.View(), GetUserDefaultUILanguage(), tool::toolTextLanguages()));
        if (caption.IsEmpty())
            caption = texts.text(IDS_DEFAULT_TITLE);
        const WString path = tool::runDefinitionDialog(GetActiveWindow(), caption, texts);
        if (path.IsEmpty() || !result)
            return 0;
        // The dialog refuses every path that does not fit; a cut one would
        // name some other file.
        const std::string bytes = tool::resultPathBytes(path);
        if (bytes.size() >= definitionToolResultBytes)
            return 0;
        std::memcpy(result, bytes.c_str(), bytes.size() + 1);
        return 1;
    } catch (...) {
        return 0; // nothing may escape into the driver
    }
}
