/*
 * Describes the data-file setting as properties for the host and finds its path again in a
 * collection. Both forms start from makeDataFileProperty: the logon form adds that property alone,
 * while the dialog form nests it, with the optional button, in a page that follows a caption.
 * Lookup goes through the same message texts that named the property, then through the fallback
 * names.
 */
#include "properties/logon_properties.h"

#include "messages/message_catalog.h"
#include "properties/property_builders.h"
#include "properties/property_info.h"
#include "properties/property_value.h"
#include "properties/reserved_keys.h"

#include <new>

namespace fielddef {

namespace {

// Names a host may have stored the path under, after message 10.
constexpr const char16_t* dataFileFallbacks[] = {u"Data File", u"PreQEServerName", u"PreQEDatabaseName"};

WString message(MessageId id, const WString& language) { return MessageCatalog::instance().getMessage(id, language); }

WString builtIn(MessageId id) { return message(id, WString()); }

// The data-file property, its value the path when there is one.
Owned<PropertyInfo> makeDataFileProperty(const WString& language, const WString& path)
{
    // The message strings are temporaries that end with this statement; that is enough because
    // makeProperty copies them.
    Owned<PropertyInfo> property = makeProperty(builtIn(MessageId::DefinitionFile).Chars(),
                                                message(MessageId::DefinitionFile, language).Chars(), nullptr, FT_STRING);
    // Without a path the property keeps the empty string value makeProperty gave it.
    if (property && !path.IsEmpty() && property->setText(path.Chars()) != DbStatusOk)
        return nullptr;
    return property;
}

// Every part is made or the description fails: a dialog without its file
// field, or a logon result without its path, would pass for a whole one.
DbStatus buildDialogForm(PropertyCollection& target, const WString& language, const WString& path,
                         bool withCreateFileButton)
{
    const Owned<PropertyInfo> caption = makeProperty(dialogCaptionKey, nullptr, nullptr, FT_STRING);
    const Owned<PropertyInfo> page = makeProperty(message(MessageId::ConnectionPage, language).Chars(), nullptr,
                                                  message(MessageId::ConnectionPageText, language).Chars(), FT_NONE);
    const Owned<PropertyInfo> tab = makeProperty(tabKey, nullptr, nullptr, FT_NONE);
    const Owned<PropertyInfo> inputs = makeProperty(tabPropertiesKey, nullptr, nullptr, FT_NONE);
    const Owned<PropertyInfo> dataFile = makeDataFileProperty(language, path);
    // The null checks come first because the later operands dereference the parts. The file field
    // gets its control type and filter before it goes into `inputs`, so that what is added is
    // already complete.
    if (!caption || !page || !tab || !inputs || !dataFile
        || caption->setText(message(MessageId::DatabaseType, language).Chars()) != DbStatusOk
        || page->addSubProperty(tab.get()) != DbStatusOk || addControlType(*dataFile, controlFileName) != DbStatusOk
        || addFileBrowseFilter(*dataFile, message(MessageId::BrowseFilter, language)) != DbStatusOk
        || inputs->addSubProperty(dataFile.get()) != DbStatusOk)
        return DbStatusOutOfMemory;
    // The button lives only in this block and is freed at its end, so it is finished and added to
    // `inputs` before that.
    if (withCreateFileButton) {
        const Owned<PropertyInfo> button = makeProperty(builtIn(MessageId::CreateFile).Chars(),
                                                        message(MessageId::CreateFile, language).Chars(), nullptr,
                                                        FT_STRING);
        if (!button || addControlType(*button, controlPushButton) != DbStatusOk
            || addRequestHandler(*button, requestCreateDefinitionFile) != DbStatusOk
            || inputs->addSubProperty(button.get()) != DbStatusOk)
            return DbStatusOutOfMemory;
    }
    // `inputs` joins the page only now, when it holds the file field and any button, and the page
    // joins `target` last, since add takes a deep copy of the page as it stands. If adding the
    // page fails, the caption stays behind in `target`.
    if (page->addSubProperty(inputs.get()) != DbStatusOk || !target.add(*caption) || !target.add(*page))
        return DbStatusOutOfMemory;
    return DbStatusOk;
}

} // namespace

DbStatus addControlType(PropertyInfo& property, std::uint32_t controlCode) noexcept
{
    // The address of a parameter is enough here, as the attribute holds a copy of the value.
    return addAttribute(property, controlTypeKey, FT_UINT32, &controlCode);
}

DbStatus addRequestHandler(PropertyInfo& property, std::uint32_t requestCode) noexcept
{
    return addAttribute(property, requestHandlerKey, FT_UINT32, &requestCode);
}

DbStatus addFileBrowseFilter(PropertyInfo& property, const WString& filter) noexcept
{
    return addAttribute(property, fileBrowseFilterKey, FT_STRING, filter.Chars());
}

DbStatus buildLogonProperties(PropertyCollection& target, const WString& language, const WString& path,
                              LogonForm form, bool withCreateFileButton) noexcept
{
    // Nothing may escape a noexcept function without ending the process, so a bad_alloc thrown
    // while the strings are built becomes a status here.
    try {
        if (form == LogonForm::Dialog)
            return buildDialogForm(target, language, path, withCreateFileButton);
        const Owned<PropertyInfo> dataFile = makeDataFileProperty(language, path);
        // add copies the property, and the local one is freed on return.
        return dataFile && target.add(*dataFile) ? DbStatusOk : DbStatusOutOfMemory;
    } catch (const std::bad_alloc&) {
        return DbStatusOutOfMemory;
    }
}

WString textOfMessageName(const PropertyCollection& collection, MessageId id, const WString& language)
{
    // The built-in text is the name to search for and the host-language text the alternate.
    const WString name = builtIn(id);
    const WString label = message(id, language);
    return collection.textOf(name.Chars(), label.Chars());
}

WString findDataFilePath(const PropertyCollection& collection, const WString& language)
{
    WString path = textOfMessageName(collection, MessageId::DefinitionFile, language);
    for (const char16_t* fallback : dataFileFallbacks) {
        // The test is for an empty text, not a missing property: if "Data File" exists but is
        // empty and "PreQEServerName" holds a path, that path is returned. The order of the array
        // therefore decides which of several stored paths wins.
        if (!path.IsEmpty())
            break;
        path = collection.textOf(fallback);
    }
    return path;
}

} // namespace fielddef
