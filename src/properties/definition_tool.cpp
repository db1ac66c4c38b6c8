#include "properties/definition_tool.h"

#include "foundation/environment.h"
#include "foundation/split.h"
#include "messages/message_catalog.h"
#include "platform/text.h"
#include "platform/user_interface.h"
#include "properties/property_builders.h"
#include "properties/reserved_keys.h"

#include <cstring>

namespace fielddef {

namespace {

constexpr std::uint32_t updateSetValue = 5;

WString expandOnce(const WString& text)
{
    WString result;
    WString rest = text;
    while (!rest.IsEmpty()) {
        WString prefix, remainder;
        if (!SplitAt(rest, u'%', prefix, remainder, true)) {
            result.Append(rest);
            break;
        }
        WString name;
        if (!SplitAt(remainder, u'%', name, rest, true)) {
            name = remainder; // no closing "%": the name runs to the end
            rest = WString();
        }
        result.Append(prefix);
        if (!name.IsEmpty())
            result.Append(GetEnv(name));
    }
    return result;
}

bool endsInSeparator(const WString& piece)
{
    const WString last = piece.Right(1);
    return platform::collate(last.Chars(), u"\\") == 0 || platform::collate(last.Chars(), u"/") == 0;
}

} // namespace

WString expandEnvironmentReferences(const WString& text)
{
    WString expanded = text;
    for (int pass = 0; pass < maxExpansionPasses && expanded.FindChar(u'%') != expanded.Length(); ++pass)
        expanded = expandOnce(expanded);
    return expanded;
}

std::vector<WString> listSearchDirectories(const WString& searchPath)
{
    std::vector<WString> directories;
    if (searchPath.IsEmpty())
        return directories;
    WString rest = expandEnvironmentReferences(searchPath);
    bool more = !rest.IsEmpty();
    while (more) {
        WString piece;
        more = SplitAt(rest, u';', piece, rest, true);
        if (piece.IsEmpty())
            continue;
        if (!endsInSeparator(piece))
            piece.Append(u"\\");
        directories.push_back(piece);
    }
    return directories;
}

platform::ModuleHandle loadToolModule(const WString& fileName, const WString& searchPath)
{
    if (searchPath.IsEmpty())
        return platform::loadModuleQuietly(fileName.Chars());
    for (const WString& directory : listSearchDirectories(searchPath)) {
        if (platform::ModuleHandle module = platform::loadModuleQuietly((directory + fileName).Chars()))
            return module;
    }
    return nullptr;
}

bool launchDefinitionTool(const WString& searchPath, const WString& language, WString& newPath)
{
    MessageCatalog& catalog = MessageCatalog::instance();
    const WString title = catalog.getMessage(MessageId::DefinitionTool, language);
    // Loaded modules stay loaded: a later request finds them in memory.
    const platform::ModuleHandle module = loadToolModule(WString(definitionToolModule), searchPath);
    void* openForm = platform::findEntryPoint(module, "OpenForm");
    if (!openForm) {
        WString failure = catalog.getMessage(MessageId::CannotLoadTool, language);
        if (!failure.IsEmpty())
            fillPlaceholder1(failure, WString(definitionToolModule));
        if (!failure.IsEmpty())
            platform::showMessageBox(platform::activeWindow(), failure.Chars(), title.Chars(),
                                     platform::messageBoxOk | platform::messageBoxIconExclamation);
        return false;
    }

    char result[definitionToolResultBytes] = {};
    const std::string ansiTitle = platform::toAnsi(title.Chars(), std::size_t(title.Length()));
    platform::callOpenForm(openForm, ansiTitle.c_str(), result);
    // The tool promises a NUL within the buffer; never read past it either way.
    const std::size_t length = strnlen(result, definitionToolResultBytes);
    newPath = WString(platform::fromAnsi(result, length).c_str());
    return !newPath.IsEmpty();
}

bool addValueUpdate(PropertyCollection& answer, const WString& propertyName, const WString& value)
{
    Owned<PropertyInfo> entry = makeProperty(propertyName.Chars(), nullptr, nullptr, FT_NONE);
    if (!entry || addAttribute(*entry, updateMessageTypeKey, FT_UINT32, &updateSetValue) != DbStatusOk
        || addAttribute(*entry, updateToValueKey, FT_STRING, value.Chars()) != DbStatusOk)
        return false;
    return answer.add(*entry);
}

} // namespace fielddef
