#include "properties/property_value.h"

#include "properties/field_info.h"
#include "properties/named_value_record.h"
#include "values/type_groups.h"
#include "values/value_operations.h"

#include <memory>

namespace fielddef {
namespace {

// copyValue gives null for a value only when its type holds none, or when
// memory ran out.
bool copyRanOutOfMemory(const void* source, const void* copy, FieldType type) noexcept
{
    return source && !copy && isAssignedType(type);
}

struct FreeConverted {
    void operator()(void* block) const noexcept { (void)freeConverted(block); }
};

// A deep copy of the payload of `source` into `copy`: null where the source
// has none. DbStatusFailed for a kind that is not listed.
DbStatus copyPayload(const PropertyValue& source, void*& copy) noexcept
{
    copy = nullptr;
    switch (source.kind) {
    case ValueKind::Empty:
        return DbStatusOk;
    case ValueKind::Single:
        copy = copyValue(source.payload, source.valueType);
        return copyRanOutOfMemory(source.payload, copy, source.valueType) ? DbStatusOutOfMemory : DbStatusOk;
    case ValueKind::Range:
        if (source.payload)
            copy = copyValueRange(*static_cast<const ValueRange*>(source.payload), source.valueType).release();
        break;
    case ValueKind::List:
        if (source.payload)
            copy = copyValueList(*static_cast<const ValueList*>(source.payload)).release();
        break;
    case ValueKind::FieldDescriptor:
        copy = copyFieldInfo(static_cast<const FieldInfo*>(source.payload)).release();
        break;
    case ValueKind::NamedValue:
        copy = copyNamedValueRecord(static_cast<const NamedValueRecord*>(source.payload)).release();
        break;
    default:
        return DbStatusFailed;
    }
    return copy || !source.payload ? DbStatusOk : DbStatusOutOfMemory;
}

} // namespace

DbStatus PropertyValue::store(FieldType type, void* data, bool copy) noexcept
{
    // Copied before the present payload goes, so that data inside it may be stored.
    void* kept = copy ? copyValue(data, type) : data;
    release();
    valueType = type;
    payload = kept;
    kind = kept ? ValueKind::Single : ValueKind::Empty;
    return copy && copyRanOutOfMemory(data, kept, type) ? DbStatusOutOfMemory : DbStatusOk;
}

DbStatus PropertyValue::assign(const PropertyValue* other) noexcept
{
    if (other == this)
        return DbStatusOk;
    if (!other) {
        release();
        return DbStatusOk;
    }
    // All of `other` is taken before the present payload goes, so that a
    // part of it (a bound, an entry, a nested value) may be assigned.
    const ValueKind otherKind = other->kind;
    const FieldType otherType = other->valueType;
    void* copied = nullptr;
    const DbStatus status = copyPayload(*other, copied);
    release();
    valueType = otherType;
    if (status != DbStatusOk)
        return status;
    kind = otherKind;
    payload = copied;
    return DbStatusOk;
}

void PropertyValue::release() noexcept
{
    switch (kind) {
    case ValueKind::Single:
        releaseValue(payload, valueType);
        break;
    case ValueKind::Range:
        freeRecord(static_cast<ValueRange*>(payload));
        break;
    case ValueKind::List:
        freeRecord(static_cast<ValueList*>(payload));
        break;
    case ValueKind::FieldDescriptor:
        freeRecord(static_cast<FieldInfo*>(payload));
        break;
    case ValueKind::NamedValue:
        freeRecord(static_cast<NamedValueRecord*>(payload));
        break;
    default:
        // Empty, or a kind this driver does not know: nothing it could free.
        break;
    }
    kind = ValueKind::Empty;
    payload = nullptr;
}

WString PropertyValue::toText() const
{
    if (kind != ValueKind::Single || !payload)
        return {};
    if (valueType == FT_STRING)
        return WString(static_cast<const char16_t*>(payload));
    void* converted = nullptr;
    if (convertToNew(payload, valueType, 0, &converted, FT_STRING) != ConversionStatus::Ok)
        return {};
    const std::unique_ptr<void, FreeConverted> text(converted);
    return WString(static_cast<const char16_t*>(text.get()));
}

Owned<PropertyValue> makePropertyValue(FieldType type) noexcept
{
    Owned<PropertyValue> value = allocateRecord<PropertyValue>();
    if (value)
        value->valueType = type;
    return value;
}

Owned<PropertyValue> duplicateValue(const PropertyValue* source, FieldType emptyType) noexcept
{
    Owned<PropertyValue> copy = makePropertyValue(emptyType);
    if (copy && copy->assign(source) == DbStatusOutOfMemory)
        return nullptr;
    return copy;
}

} // namespace fielddef
