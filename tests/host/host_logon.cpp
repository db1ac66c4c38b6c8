/*
 * Builds a logon description from members that point at one another, so a record stays valid only
 * while its HostLogon lives. Copying is ruled out because the copied pointers would still lead
 * into the first object.
 */
#include "host/host_logon.h"

namespace fielddef::testing {

HostLogon::HostLogon(const char16_t* propertyName, const std::u16string& path, Form form) : path_(path)
{
    value_.kind = hostSingleValue;
    value_.valueType = hostStringType;
    value_.payload = path_.c_str();
    dataFile_.name = propertyName;
    dataFile_.valueType = hostStringType;
    dataFile_.value = &value_;
    if (form == Form::Logon) {
        topEntries_[0] = &dataFile_;
    } else {
        inputCollection_.count = 1;
        inputCollection_.entries = inputs_;
        tab_.name = u"PropInfo_Tab";
        tabProperties_.name = u"PropInfo_TabProperties";
        tabProperties_.subProperties = &inputCollection_;
        pageCollection_.count = 2;
        pageCollection_.entries = pageEntries_;
        page_.name = u"Connection";
        page_.subProperties = &pageCollection_;
        topEntries_[0] = &page_;
    }
    top_.count = 1;
    top_.entries = topEntries_;
    logon_.properties = &top_;
}

// Delegates for the wiring, then changes the type on both the value and the property, which must
// agree. The payload stays the caller's and must outlive this object.
HostLogon::HostLogon(const char16_t* propertyName, std::int32_t valueType, const void* payload)
    : HostLogon(propertyName, u"")
{
    value_.valueType = valueType;
    value_.payload = payload;
    dataFile_.valueType = valueType;
}

HostLogon::HostLogon() { logon_.properties = &top_; }

} // namespace fielddef::testing
