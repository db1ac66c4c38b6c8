#include "properties/definition_tool.h"

#include "messages/message_catalog.h"
#include "platform/text.h"
#include "platform/user_interface.h"
#include "properties/property_builders.h"
#include "properties/reserved_keys.h"
#include "properties/tool_directories.h"

#include <cstring>

namespace fielddef {

namespace {

constexpr std::uint32_t updateSetValue = 5;

} // namespace

platform::ModuleHandle loadToolModule(const WString& fileName, const WString& searchPath)
{
    if (searchPath.IsEmpty()) {
        // A host that names no directories may have loaded the tool itself.
        if (platform::ModuleHandle loaded = platform::referenceLoadedModule(fileName.Chars()))
            return loaded;
    }
    // A bare name would let the system try the current directory too: a
    // report opened from a download folder or a share makes that current,
    // and a module planted there would run inside the host.
    const std::vector<WString> directories = searchPath.IsEmpty()
                                                 ? systemToolDirectories(platform::systemLibraryPlaces())
                                                 : listSearchDirectories(searchPath);
    for (const WString& directory : directories) {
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
