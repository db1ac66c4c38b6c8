#pragma once
// A logon description the host owns: a data-file property at the top level
// (logon form) or inside a page (dialog form).
#include "host/host_records.h"

#include <string>

namespace fielddef::testing {

class HostLogon {
public:
    enum class Form { Logon, Dialog };
    HostLogon(const char16_t* propertyName, const std::u16string& path, Form form = Form::Logon);
    // A data-file property of another type, its value in that type's memory form at `payload`.
    HostLogon(const char16_t* propertyName, std::int32_t valueType, const void* payload);
    HostLogon(); // no properties at all
    HostLogon(const HostLogon&) = delete;
    HostLogon& operator=(const HostLogon&) = delete;

    const HostLogonInfo* record() const { return &logon_; }

private:
    std::u16string path_;
    HostValue value_;
    HostProperty dataFile_;
    HostProperty* inputs_[1] = {&dataFile_};
    HostCollection inputCollection_;
    HostProperty tab_, tabProperties_, page_;
    HostProperty* pageEntries_[2] = {&tab_, &tabProperties_};
    HostCollection pageCollection_;
    HostProperty* topEntries_[1] = {nullptr};
    HostCollection top_;
    HostLogonInfo logon_;
};

} // namespace fielddef::testing
