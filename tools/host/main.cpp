// fielddef_host: loads fielddef.dll from beside itself and calls it the way
// the reporting product's query engine does, then prints what a report
// designer sees for one definition file: the connection dialog, the table,
// its fields and the sample record.
//   fielddef_host.exe FILE [--json]
// Exits 1 when the logon fails, after printing the message the host shows.
#include "driver_library.h"
#include "host_records.h"
#include "report.h"

#include <windows.h>
// after windows.h, which it builds on
#include <oleauto.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Status = DriverLibrary::Status;

std::string typeName(std::int32_t type)
{
    switch (type) {
    case 0: return "char";
    case 1: return "byte";
    case 2: return "short";
    case 3: return "ushort";
    case 4: return "long";
    case 5: return "ulong";
    case 6: return "number";
    case 7: return "currency";
    case 8: return "bool";
    case 9: return "date";
    case 10: return "time";
    case 11: return "string";
    case 13: return "memo";
    case 14: return "blob";
    case 15: return "datetime";
    default: return "type " + std::to_string(type);
    }
}

std::string valueText(const PropertyValue* value)
{
    if (!value || value->kind != 1 || !value->payload)
        return "";
    if (value->valueType == 11)
        return utf8(static_cast<const wchar_t*>(value->payload));
    if (value->valueType == 5)
        return std::to_string(*static_cast<const std::uint32_t*>(value->payload));
    return "(type " + std::to_string(value->valueType) + ")";
}

const PropertyInfo* find(const PropertyCollection* collection, const wchar_t* name)
{
    for (std::uint32_t i = 0; collection && i < collection->count; ++i) {
        const PropertyInfo* entry = collection->entries[i];
        if (entry && entry->name && std::wstring(entry->name) == name)
            return entry;
    }
    return nullptr;
}

// The dialog as DbFetchLogonUIInfo describes it: caption, then per page its
// input properties with their control attributes.
void describeDialog(const DriverLibrary& driver, Report& report)
{
    PropertyCollection empty{12, 0, nullptr};
    LogonInfo current{20, &empty, nullptr, 0, 0};
    LogonInfo* dialog = nullptr;
    if (driver.call("DbFetchLogonUIInfo", nullptr, &current, nullptr, L"en", &dialog, nullptr) != 0 || !dialog)
        return;
    std::vector<std::pair<std::string, std::string>> lines;
    const PropertyCollection* top = dialog->properties;
    const PropertyInfo* caption = find(top, L"PropInfo_DialogCaption");
    lines.push_back({"Caption", valueText(caption ? caption->value : nullptr)});
    for (std::uint32_t i = 0; top && i < top->count; ++i) {
        const PropertyInfo* page = top->entries[i];
        if (!page || !find(page->subProperties, L"PropInfo_Tab"))
            continue;
        lines.push_back({"Page", utf8(page->name) + " - " + utf8(page->description)});
        const PropertyInfo* inputs = find(page->subProperties, L"PropInfo_TabProperties");
        for (std::uint32_t k = 0; inputs && inputs->subProperties && k < inputs->subProperties->count; ++k) {
            const PropertyInfo* input = inputs->subProperties->entries[k];
            const PropertyInfo* control = find(input->subProperties, L"PropInfo_UiControlType");
            const PropertyInfo* filter = find(input->subProperties, L"PropInfo_FileBrowseFilter");
            const PropertyInfo* handler = find(input->subProperties, L"PropInfo_RequestHandler");
            std::string what = "control " + valueText(control ? control->value : nullptr);
            if (filter)
                what += ", filter " + valueText(filter->value);
            if (handler)
                what += ", request " + valueText(handler->value);
            lines.push_back({utf8(input->displayName), what});
        }
    }
    report.section("Connection dialog", lines);
    driver.call("DbFreeLogonInfo", dialog);
}

std::wstring directoryOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
}

void describeRowset(const DriverLibrary& driver, void* session, Report& report)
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
    std::vector<std::vector<std::string>> rows;
    for (std::uint32_t i = 0; i < count; ++i) {
        FieldRef byPosition{16, 1, i + 1, nullptr};
        void* binding = nullptr;
        std::string value = "(unbound)";
        if (driver.call("DbBindToField", rowset, &byPosition, &binding, nullptr) == 0) {
            VARIANT variant;
            VariantInit(&variant);
            driver.call("DbReadVariantColumnValue", rowset, binding, nullptr, nullptr, &variant, nullptr);
            value = V_VT(&variant) == VT_BSTR ? utf8(V_BSTR(&variant)) : "(empty)";
            VariantClear(&variant);
            driver.call("DbFreeFieldBinding", binding);
        }
        rows.push_back({fields && fields[i] ? utf8(fields[i]->name) : "?", value});
    }
    report.table("Sample record", {"Field", "Value"}, rows);
    driver.call("DbFreeFieldList", count, fields);
    driver.call("DbCloseRowset", rowset, nullptr);
}

void describeTable(const DriverLibrary& driver, void* session, Report& report)
{
    wchar_t* serverName = nullptr;
    driver.call("DbFetchServerName", session, &serverName, nullptr);
    TableInfo** tables = nullptr;
    std::uint32_t tableCount = 0;
    driver.call("DbFetchTableList", session, nullptr, nullptr, nullptr, &tables, &tableCount, nullptr);
    const std::wstring table = tableCount && tables[0] && tables[0]->name ? tables[0]->name : L"";
    report.section("Table", {{"Name", utf8(table.c_str())}, {"File", utf8(serverName)}});
    driver.call("DbFreeString", serverName);
    driver.call("DbFreeTableList", &tableCount, tables);

    std::uint32_t count = 0;
    FieldInfo** fields = nullptr;
    driver.call("DbFetchTableFields", session, table.c_str(), nullptr, nullptr, nullptr, &count, &fields, nullptr);
    std::vector<std::vector<std::string>> rows;
    for (std::uint32_t i = 0; i < count; ++i) {
        const FieldInfo* field = fields[i];
        if (!field)
            continue;
        rows.push_back({std::to_string(i + 1), utf8(field->name), typeName(field->type),
                        field->type == 11 ? std::to_string(field->length) : ""});
    }
    report.table("Fields", {"#", "Name", "Type", "Length (bytes)"}, rows);
    driver.call("DbFreeFieldList", count, fields);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring file;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        if (std::wstring(argv[i]) == L"--json")
            json = true;
        else
            file = argv[i];
    }
    if (file.empty()) {
        std::fputs("usage: fielddef_host FILE [--json]\n", stderr);
        return 2;
    }
    const DriverLibrary driver;
    if (!driver) {
        std::fprintf(stderr, "fielddef.dll could not be loaded (error %lu)\n", GetLastError());
        return 2;
    }
    driver.call("DbInitialize", static_cast<const void*>(nullptr), static_cast<void*>(nullptr),
                static_cast<void*>(nullptr));

    Report report(json);
    wchar_t* typeText = nullptr;
    if (driver.call("DbFetchDatabaseType", L"en", &typeText, nullptr) == 0) {
        report.section("Driver", {{"Database type", utf8(typeText)}});
        driver.call("DbFreeString", typeText);
    }
    describeDialog(driver, report);

    // A logon as the host sends it once the dialog is filled in.
    const std::wstring name = file.substr(directoryOf(file).size());
    PropertyValue pathValue{16, 1, 11, const_cast<wchar_t*>(name.c_str())};
    PropertyInfo dataFile{32, const_cast<wchar_t*>(L"Data File"), nullptr, nullptr, 11, &pathValue, 0, nullptr};
    PropertyInfo* entries[] = {&dataFile};
    PropertyCollection properties{12, 1, entries};
    LogonInfo logon{20, &properties, nullptr, 0, 0};
    LogonInfo* logonResult = nullptr;
    void* session = nullptr;
    ErrorInfo* error = nullptr;
    const Status status = driver.call("DbLogonServer", &logon, &logonResult, static_cast<void*>(nullptr),
                                      directoryOf(file).c_str(), L"en", &session, &error);
    driver.call("DbFreeLogonInfo", logonResult);

    int exitCode = 0;
    if (status == 0 && session) {
        describeTable(driver, session, report);
        describeRowset(driver, session, report);
        driver.call("DbLogoffServer", session, nullptr);
    } else {
        report.section("Logon failed", {{"Status", std::to_string(status)},
                                        {"Message", error && error->text ? utf8(error->text) : "(none)"}});
        exitCode = 1;
    }
    driver.call("DbFreeErrorInfo", error);
    report.print();
    driver.call("DbTerminate", static_cast<void*>(nullptr), static_cast<void*>(nullptr));
    return exitCode;
}
