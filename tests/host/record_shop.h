#pragma once
// Host records of any shape, as a careless or hostile host may build them:
// null entries, counts without arrays, records nested without end or inside
// themselves. Every record lives as long as the shop.
#include "host/host_records.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace fielddef::testing {

class RecordShop {
public:
    // A single text value (or a value of another kind with a text payload).
    HostValue* text(const char16_t* path, std::int32_t kind = hostSingleValue);
    // A list value of these entries; an entry may be null.
    HostValue* list(std::vector<HostValue*> entries);
    HostProperty* property(const char16_t* name, HostValue* value, HostCollection* subProperties = nullptr,
                           const char16_t* displayName = nullptr);
    // Entries may be null; so may the array, whatever the count says.
    HostCollection* collection(std::vector<HostProperty*> entries, bool withArray = true);
    // A dialog-form logon: a page whose "PropInfo_TabProperties" holds `inputs`.
    HostCollection* page(HostCollection* inputs);

private:
    std::deque<HostValue> values_;
    std::deque<HostValueList> lists_;
    std::deque<std::vector<HostValue*>> listArrays_;
    std::deque<HostProperty> properties_;
    std::deque<std::vector<HostProperty*>> arrays_;
    std::deque<HostCollection> collections_;
};

} // namespace fielddef::testing
