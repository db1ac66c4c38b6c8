#include "report.h"

#include "json_text.h"

namespace {

std::string quoted(const std::string& text) { return fielddef::toolkit::jsonString(std::string_view(text)); }

// Members of one JSON object, in the order they are added.
class Object {
public:
    Object& text(const char* key, const std::string& value) { return raw(key, quoted(value)); }
    Object& number(const char* key, std::int64_t value) { return raw(key, std::to_string(value)); }
    // Keeps the key and writes null when there is no value, whereas numberIfAny leaves the key
    // out.
    template <typename T>
    Object& optionalText(const char* key, const std::optional<T>& value)
    {
        return raw(key, value ? quoted(*value) : "null");
    }
    template <typename T>
    Object& numberIfAny(const char* key, const std::optional<T>& value)
    {
        return value ? number(key, *value) : *this;
    }
    // Every member is added here, so the comma is decided in one place. The json argument goes in
    // unescaped and must be valid JSON already; a repeated key is not detected.
    Object& raw(const char* key, const std::string& json)
    {
        members_ += (members_.empty() ? "" : ", ") + quoted(key) + ": " + json;
        return *this;
    }
    [[nodiscard]] std::string json() const { return "{" + members_ + "}"; }

private:
    std::string members_;
};

template <typename Items, typename Describe>
std::string array(const Items& items, Describe describe)
{
    std::string out;
    // An empty out marks the first item. That holds because json() returns at least "{}".
    for (const auto& item : items)
        out += (out.empty() ? "" : ", ") + describe(item).json();
    return "[" + out + "]";
}

std::string dialogJson(const DialogView& dialog)
{
    const std::string inputs = array(dialog.inputs, [](const DialogInput& input) {
        Object object;
        object.text("name", input.name).text("label", input.label).numberIfAny("control", input.control);
        if (input.filter)
            object.text("filter", *input.filter);
        return object.numberIfAny("request", input.request);
    });
    return Object()
        .text("caption", dialog.caption)
        .raw("page", Object().text("name", dialog.pageName).text("description", dialog.pageDescription).json())
        .raw("inputs", inputs)
        .json();
}

} // namespace

std::string jsonReport(const HostView& view)
{
    // One member a line, so that a reader of the raw text finds each part.
    std::string out = "{\"language\": " + quoted(view.language);
    // Starts with a comma, which is right only because language is already in out.
    auto member = [&out](const char* key, const std::string& json) { out += ",\n " + quoted(key) + ": " + json; };
    member("driver", Object().optionalText("databaseType", view.databaseType).json());
    member("connectionDialog", view.dialog ? dialogJson(*view.dialog) : "null");
    Object logon;
    logon.raw("accepted", view.logon.accepted ? "true" : "false").number("status", view.logon.status);
    // The message key exists only for a refused logon, and is null if the refusal came without a
    // text.
    if (!view.logon.accepted)
        logon.optionalText("message", view.logon.message);
    member("logon", logon.json());
    if (view.logon.accepted) {
        member("table", Object().text("name", view.tableName).text("file", view.file).json());
        // The lambda returns the Object by value, so the chain's reference to a temporary is
        // copied before that temporary ends.
        member("fields", array(view.fields, [](const FieldView& field) {
                   return Object()
                       .number("position", field.position)
                       .text("name", field.name)
                       .text("type", typeName(field.typeCode))
                       .number("typeCode", field.typeCode)
                       .numberIfAny("lengthBytes", field.lengthBytes);
               }));
        member("sampleRecord", array(view.record, [](const SampleValue& value) {
                   return Object().text("field", value.field).optionalText("value", value.value);
               }));
    }
    return out + "}\n";
}
