#include "properties/logon_properties.h"

#include "messages/message_catalog.h"
#include "properties/property_builders.h"
#include "properties/property_info.h"
#include "properties/property_value.h"
#include "properties/reserved_keys.h"

namespace fielddef {

namespace {

// Names a host may have stored the path under, after message 10.
constexpr const char16_t* dataFileFallbacks[] = {u"Data File", u"PreQEServerName", u"PreQEDatabaseName"};

WString message(MessageId id, const WString& language) { return MessageCatalog::instance().getMessage(id, language); }

WString builtIn(MessageId id) { return message(id, WString()); }

// The data-file property, its value the path when there is one.
Owned<PropertyInfo> makeDataFileProperty(const WString& language, const WString& path)
{
    Owned<PropertyInfo> property =
        makeProperty(builtIn(MessageId::DefinitionFile), message(MessageId::DefinitionFile, language), WString(),
                     FT_STRING);
    if (property && !path.IsEmpty() && property->setText(path.Chars()) != DbStatusOk)
        return nullptr;
    return property;
}

void addIfMade(PropertyInfo* parent, const Owned<PropertyInfo>& child)
{
    if (parent && child)
        parent->addSubProperty(child.get());
}

void buildDialogForm(PropertyCollection& target, const WString& language, const WString& path,
                     bool withCreateFileButton)
{
    if (Owned<PropertyInfo> caption = makeProperty(WString(dialogCaptionKey), WString(), WString(), FT_STRING)) {
        if (caption->setText(message(MessageId::DatabaseType, language).Chars()) == DbStatusOk)
            target.add(*caption);
    }

    Owned<PropertyInfo> page = makeProperty(message(MessageId::ConnectionPage, language), WString(),
                                            message(MessageId::ConnectionPageText, language), FT_NONE);
    addIfMade(page.get(), makeProperty(WString(tabKey), WString(), WString(), FT_NONE));
    Owned<PropertyInfo> inputs = makeProperty(WString(tabPropertiesKey), WString(), WString(), FT_NONE);

    if (Owned<PropertyInfo> dataFile = makeDataFileProperty(language, path)) {
        addControlType(*dataFile, controlFileName);
        addFileBrowseFilter(*dataFile, message(MessageId::BrowseFilter, language));
        addIfMade(inputs.get(), dataFile);
    }
    if (withCreateFileButton) {
        if (Owned<PropertyInfo> button = makeProperty(builtIn(MessageId::CreateFile),
                                                      message(MessageId::CreateFile, language), WString(), FT_STRING)) {
            addControlType(*button, controlPushButton);
            addRequestHandler(*button, requestCreateDefinitionFile);
            addIfMade(inputs.get(), button);
        }
    }
    addIfMade(page.get(), inputs);
    if (page)
        target.add(*page);
}

} // namespace

DbStatus addControlType(PropertyInfo& property, std::uint32_t controlCode) noexcept
{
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
                              LogonForm form, bool withCreateFileButton)
{
    if (form == LogonForm::Dialog) {
        buildDialogForm(target, language, path, withCreateFileButton);
    } else if (Owned<PropertyInfo> dataFile = makeDataFileProperty(language, path)) {
        target.add(*dataFile);
    }
    return DbStatusOk;
}

WString textOfMessageName(const PropertyCollection& collection, MessageId id, const WString& language)
{
    const WString name = builtIn(id);
    const WString label = message(id, language);
    return collection.textOf(name.Chars(), label.Chars());
}

WString findDataFilePath(const PropertyCollection& collection, const WString& language)
{
    WString path = textOfMessageName(collection, MessageId::DefinitionFile, language);
    for (const char16_t* fallback : dataFileFallbacks) {
        if (!path.IsEmpty())
            break;
        path = collection.textOf(fallback);
    }
    return path;
}

} // namespace fielddef
