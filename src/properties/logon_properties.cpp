#include "properties/logon_properties.h"

#include "messages/message_catalog.h"
#include "properties/property_info.h"
#include "properties/property_value.h"

namespace fielddef {

namespace {

constexpr const char16_t* dialogCaptionKey = u"PropInfo_DialogCaption";
constexpr const char16_t* tabKey = u"PropInfo_Tab";
constexpr const char16_t* tabPropertiesKey = u"PropInfo_TabProperties";
constexpr const char16_t* controlTypeKey = u"PropInfo_UiControlType";
constexpr const char16_t* fileBrowseFilterKey = u"PropInfo_FileBrowseFilter";
constexpr const char16_t* requestHandlerKey = u"PropInfo_RequestHandler";

// Names a host may have stored the path under, after message 10.
constexpr const char16_t* dataFileFallbacks[] = {u"Data File", u"PreQEServerName", u"PreQEDatabaseName"};

WString message(MessageId id, const WString& language) { return MessageCatalog::instance().getMessage(id, language); }

WString builtIn(MessageId id) { return message(id, WString()); }

// A new property with these texts (empty ones stay null) and an empty value
// of `type`; null when memory runs out.
Owned<PropertyInfo> makeProperty(const WString& name, const WString& displayName, const WString& description,
                                 FieldType type)
{
    Owned<PropertyInfo> property = makePropertyInfo();
    const auto textOrNull = [](const WString& text) { return text.IsEmpty() ? nullptr : text.Chars(); };
    if (!property || !duplicateText(textOrNull(name), property->name)
        || !duplicateText(textOrNull(displayName), property->displayName)
        || !duplicateText(textOrNull(description), property->description))
        return nullptr;
    property->valueType = type;
    property->value->valueType = type;
    return property;
}

DbStatus addAttribute(PropertyInfo& property, const char16_t* key, FieldType type, const void* value) noexcept
{
    Owned<PropertyInfo> attribute;
    try {
        attribute = makeProperty(WString(key), WString(), WString(), type);
    } catch (const std::bad_alloc&) {
        return DbStatusOutOfMemory;
    }
    if (!attribute || attribute->setValue(value) != DbStatusOk)
        return DbStatusOutOfMemory;
    return property.addSubProperty(attribute.get());
}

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
