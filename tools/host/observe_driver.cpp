#include "observe_driver.h"

#include "host_records.h"
#include "utf8.h"

// after windows.h, which driver_library.h includes
#include <oleauto.h>

namespace {

// The driver's wide text as the report prints it; a null pointer is "".
std::string utf8(const wchar_t* text)
{
    return text ? fielddef::toolkit::toUtf8(reinterpret_cast<const char16_t*>(text)) : std::string();
}

constexpr std::int32_t typeString = 11;
constexpr std::int32_t typeUnsigned32 = 5;

// A null collection or an unknown name gives null, and textOf and numberOf accept null, so lookups
// can be chained without tests between them.
const PropertyInfo* find(const PropertyCollection* collection, const wchar_t* name)
{
    for (std::uint32_t i = 0; collection && i < collection->count; ++i) {
        const PropertyInfo* entry = collection->entries[i];
        if (entry && entry->name && std::wstring(entry->name) == name)
            return entry;
    }
    return nullptr;
}

// Checks what the callers' casts of payload rely on: one value, present, of the type asked for. A
// property of another type counts as absent.
const PropertyValue* single(const PropertyInfo* property, std::int32_t valueType)
{
    if (!property || !property->value || property->value->kind != 1 || !property->value->payload ||
        property->value->valueType != valueType)
        return nullptr;
    return property->value;
}

std::optional<std::string> textOf(const PropertyInfo* property)
{
    const PropertyValue* value = single(property, typeString);
    if (!value)
        return std::nullopt;
    return utf8(static_cast<const wchar_t*>(value->payload));
}

std::optional<std::uint32_t> numberOf(const PropertyInfo* property)
{
    const PropertyValue* value = single(property, typeUnsigned32);
    if (!value)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(value->payload);
}

// The dialog as DbFetchLogonUIInfo describes it: caption, then the page with
// its input properties and their control attributes.
std::optional<DialogView> describeDialog(const DriverLibrary& driver, const wchar_t* language)
{
    // Each record starts with its size in the 32-bit layout: three 4-byte members make 12, and the
    // 18 bytes of LogonInfo are padded to 20.
    PropertyCollection empty{12, 0, nullptr};
    LogonInfo current{20, &empty, nullptr, 0, 0};
    LogonInfo* dialog = nullptr;
    // The stdcall signature is built from these arguments and the callee takes them off the stack,
    // so their number and widths must match the entry point. A bare nullptr passes as one pointer.
    if (driver.call("DbFetchLogonUIInfo", nullptr, &current, nullptr, language, &dialog, nullptr) != 0 || !dialog)
        return std::nullopt;
    DialogView view;
    const PropertyCollection* top = dialog->properties;
    view.caption = textOf(find(top, L"PropInfo_DialogCaption")).value_or("");
    for (std::uint32_t i = 0; top && i < top->count; ++i) {
        const PropertyInfo* page = top->entries[i];
        // An entry without a PropInfo_Tab attribute is not treated as a page. With several pages
        // the inputs add up, while the name and description of the last one stay.
        if (!page || !find(page->subProperties, L"PropInfo_Tab"))
            continue;
        view.pageName = utf8(page->name);
        view.pageDescription = utf8(page->description);
        const PropertyInfo* inputs = find(page->subProperties, L"PropInfo_TabProperties");
        for (std::uint32_t k = 0; inputs && inputs->subProperties && k < inputs->subProperties->count; ++k) {
            const PropertyInfo* input = inputs->subProperties->entries[k];
            if (!input)
                continue;
            view.inputs.push_back({utf8(input->name), utf8(input->displayName),
                                   numberOf(find(input->subProperties, L"PropInfo_UiControlType")),
                                   textOf(find(input->subProperties, L"PropInfo_FileBrowseFilter")),
                                   numberOf(find(input->subProperties, L"PropInfo_RequestHandler"))});
        }
    }
    driver.call("DbFreeLogonInfo", dialog);
    return view;
}

std::wstring directoryOf(const std::wstring& path)
{
    // Keeps the separator, so that the directory's length is also where the file name starts:
    // "data/a.txt" gives "data/", and a bare "a.txt" gives an empty text.
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
}

void describeTable(const DriverLibrary& driver, void* session, HostView& view)
{
    wchar_t* serverName = nullptr;
    driver.call("DbFetchServerName", session, &serverName, nullptr);
    view.file = utf8(serverName);
    driver.call("DbFreeString", serverName);

    TableInfo** tables = nullptr;
    std::uint32_t tableCount = 0;
    driver.call("DbFetchTableList", session, nullptr, nullptr, nullptr, &tables, &tableCount, nullptr);
    // Copied because the list is freed before the name is used to ask for the fields. The count is
    // tested first, so an empty list is not indexed.
    const std::wstring table = tableCount && tables[0] && tables[0]->name ? tables[0]->name : L"";
    view.tableName = utf8(table.c_str());
    driver.call("DbFreeTableList", &tableCount, tables);

    std::uint32_t count = 0;
    FieldInfo** fields = nullptr;
    driver.call("DbFetchTableFields", session, table.c_str(), nullptr, nullptr, nullptr, &count, &fields, nullptr);
    for (std::uint32_t i = 0; i < count; ++i) {
        const FieldInfo* field = fields[i];
        if (!field)
            continue;
        view.fields.push_back({i + 1, utf8(field->name), field->type,
                               field->type == typeString ? std::optional(field->length) : std::nullopt});
    }
    driver.call("DbFreeFieldList", count, fields);
}

// The one record, each field bound by position and read as a VARIANT.
void describeRecord(const DriverLibrary& driver, void* session, HostView& view)
{
    void* rowset = nullptr;
    if (driver.call("DbExecuteQuery", session, nullptr, nullptr, nullptr, nullptr, nullptr, &rowset, nullptr,
                    nullptr) != 0)
        return;
    std::uint32_t count = 0;
    FieldInfo** fields = nullptr;
    driver.call("DbFetchRowsetFields", rowset, &count, &fields, nullptr);
    std::int32_t notUsed = 0;
    driver.call("DbReadRecord", rowset, 1, 0, &notUsed, nullptr);
    for (std::uint32_t i = 0; i < count; ++i) {
        FieldRef byPosition{16, 1, i + 1, nullptr};
        void* binding = nullptr;
        std::optional<std::string> value;
        if (driver.call("DbBindToField", rowset, &byPosition, &binding, nullptr) == 0) {
            VARIANT variant;
            // Starts as VT_EMPTY, so a read that stores nothing yields no value and leaves
            // VariantClear nothing to free.
            VariantInit(&variant);
            driver.call("DbReadVariantColumnValue", rowset, binding, nullptr, nullptr, &variant, nullptr);
            // The BSTR belongs to the variant, so its text is copied before VariantClear frees it.
            if (V_VT(&variant) == VT_BSTR)
                value = utf8(V_BSTR(&variant));
            VariantClear(&variant);
            driver.call("DbFreeFieldBinding", binding);
        }
        // Added even when the binding failed, so that entry i of the record stays field i + 1.
        view.record.push_back({fields && fields[i] ? utf8(fields[i]->name) : "?", value});
    }
    driver.call("DbFreeFieldList", count, fields);
    driver.call("DbCloseRowset", rowset, nullptr);
}

} // namespace

HostView observeDriver(const DriverLibrary& driver, const std::wstring& file, const std::wstring& language)
{
    HostView view;
    view.language = utf8(language.c_str());
    wchar_t* typeText = nullptr;
    if (driver.call("DbFetchDatabaseType", language.c_str(), &typeText, nullptr) == 0) {
        view.databaseType = utf8(typeText);
        driver.call("DbFreeString", typeText);
    }
    view.dialog = describeDialog(driver, language.c_str());

    // A logon as the host sends it once the dialog is filled in.
    const std::wstring name = file.substr(directoryOf(file).size());
    // These records only point at name and at each other, so all of them must live until
    // DbLogonServer returns. The casts are there because the record's pointers are not const.
    PropertyValue pathValue{16, 1, typeString, const_cast<wchar_t*>(name.c_str())};
    PropertyInfo dataFile{32, const_cast<wchar_t*>(L"Data File"), nullptr, nullptr, typeString, &pathValue, 0, nullptr};
    PropertyInfo* entries[] = {&dataFile};
    PropertyCollection properties{12, 1, entries};
    LogonInfo logon{20, &properties, nullptr, 0, 0};
    LogonInfo* logonResult = nullptr;
    void* session = nullptr;
    ErrorInfo* error = nullptr;
    // The temporary string from directoryOf lives to the end of this statement, and so through the
    // call.
    view.logon.status = driver.call("DbLogonServer", &logon, &logonResult, static_cast<void*>(nullptr),
                                    directoryOf(file).c_str(), language.c_str(), &session, &error);
    driver.call("DbFreeLogonInfo", logonResult);
    view.logon.accepted = view.logon.status == 0 && session;
    if (view.logon.accepted) {
        describeTable(driver, session, view);
        describeRecord(driver, session, view);
        driver.call("DbLogoffServer", session, nullptr);
    } else if (error && error->text) {
        view.logon.message = utf8(error->text);
    }
    driver.call("DbFreeErrorInfo", error);
    return view;
}
