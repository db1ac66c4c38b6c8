#pragma once
// What a host sees of the driver for one definition file: the answers of
// the entry points, in UTF-8, before they are printed as text or JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DialogInput {
    std::string name;  // the built-in text: the same in every language
    std::string label; // the text in the host's language
    std::optional<std::uint32_t> control;
    std::optional<std::string> filter;
    std::optional<std::uint32_t> request;
};

struct DialogView {
    std::string caption;
    std::string pageName;
    std::string pageDescription;
    std::vector<DialogInput> inputs;
};

struct FieldView {
    std::uint32_t position; // from 1
    std::string name;
    std::int32_t typeCode;
    std::optional<std::int32_t> lengthBytes; // strings only
};

struct SampleValue {
    std::string field;
    std::optional<std::string> value; // none: the driver gave no text
};

struct LogonView {
    bool accepted = false; // a session came back
    std::int32_t status = 0;
    std::optional<std::string> message; // of a failed logon
};

struct HostView {
    std::string language;
    std::optional<std::string> databaseType;
    std::optional<DialogView> dialog;
    LogonView logon;
    // Of an accepted logon:
    std::string tableName;
    std::string file;
    std::vector<FieldView> fields;
    std::vector<SampleValue> record;
};

// The keyword that gives a type code in a definition file ("type N" for a
// code no keyword gives).
std::string typeName(std::int32_t typeCode);
