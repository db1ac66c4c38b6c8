/*
 * Builds host records by appending each to a deque and returning the address of the stored
 * element. Appending to a deque leaves existing elements where they are, so records can point at
 * one another while more are made. Pointer arrays are stored the same way, apart from the records
 * that refer to them.
 */
#include "host/record_shop.h"

#include <utility>

namespace fielddef::testing {

HostValue* RecordShop::text(const char16_t* path, std::int32_t kind)
{
    values_.push_back({16, kind, hostStringType, path});
    return &values_.back();
}

HostValue* RecordShop::list(std::vector<HostValue*> entries)
{
    // Stored before its address is taken, so the record points at the kept array and not at the
    // parameter.
    listArrays_.push_back(std::move(entries));
    lists_.push_back({12, std::uint32_t(listArrays_.back().size()), listArrays_.back().data()});
    values_.push_back({16, hostListValue, 255, &lists_.back()});
    return &values_.back();
}

HostProperty* RecordShop::property(const char16_t* name, HostValue* value, HostCollection* subProperties,
                                   const char16_t* displayName)
{
    HostProperty& made = properties_.emplace_back();
    made.name = name;
    made.displayName = displayName;
    made.valueType = hostStringType;
    made.value = value;
    made.subProperties = subProperties;
    return &made;
}

HostCollection* RecordShop::collection(std::vector<HostProperty*> entries, bool withArray)
{
    arrays_.push_back(std::move(entries));
    // The count below still tells the real number of entries when the array is withheld.
    HostProperty** array = withArray ? arrays_.back().data() : nullptr;
    collections_.push_back({12, std::uint32_t(arrays_.back().size()), array});
    return &collections_.back();
}

HostCollection* RecordShop::page(HostCollection* inputs)
{
    HostProperty* tabProperties = property(u"PropInfo_TabProperties", nullptr, inputs);
    return collection(
        {property(u"Connection", nullptr, collection({property(u"PropInfo_Tab", nullptr), tabProperties}))});
}

} // namespace fielddef::testing
