// The one-record rowset that answers every query.
#include "driver/exports_session.h"
#include "driver/field_list.h"
#include "foundation/driver_object.h"

using namespace fielddef;

// The query itself is ignored. The rowset refers to the session without owning it, and lives until
// DbCloseRowset.
DbResult DB_CALL DbExecuteQuery(const DefinitionSession* session, void*, void*, void*, void*, void*,
                                SampleRowset** result, void*, void*)
{
    return guardedExport([&] {
        if (!session || !result)
            return DbStatusInvalidArgument;
        DriverObject<SampleRowset> rowset = makeDriverObject<SampleRowset>(*session);
        *result = rowset.release();
        // A null rowset means that memory ran out; the host's place then holds null.
        return *result ? DbStatusOk : DbStatusOutOfMemory;
    });
}

DbResult DB_CALL DbCloseRowset(SampleRowset* rowset, void*)
{
    DestroyDriverObject<SampleRowset>()(rowset);
    return DbStatusOk;
}

DbResult DB_CALL DbFetchRowsetFields(const SampleRowset* rowset, std::uint32_t* count, FieldInfo*** result, void*)
{
    // Without a rowset nothing is written.
    if (!rowset || !clearOutputs(count, result))
        return DbStatusInvalidArgument;
    *count = std::uint32_t(rowset->session().fieldDefs().size());
    // No fields is a success, with a count of 0 and the null list that clearOutputs left.
    if (*count == 0)
        return DbStatusOk;
    return makeFieldList(rowset->session(), *result);
}

// Turns a 1-based position or a name into a 0-based column index. With three fields, position 3
// gives index 2, while positions 0 and 4 give DbStatusFieldNotFound.
DbResult DB_CALL DbBindToField(const SampleRowset* rowset, const FieldRef* field, FieldBinding** result, void*)
{
    if (!result)
        return DbStatusInvalidArgument;
    *result = nullptr;
    if (!rowset || !field)
        return DbStatusInvalidArgument;
    std::optional<std::uint32_t> column;
    switch (field->kind) {
    case FieldRefKind::ByPosition: column = rowset->columnAt(field->position); break;
    case FieldRefKind::ByName: column = rowset->columnNamed(field->fieldName); break;
    default: return DbStatusFailed;
    }
    if (!column)
        return DbStatusFieldNotFound;
    // Owns nothing: the host frees it as one block.
    auto* binding = static_cast<FieldBinding*>(platform::allocateBlock(sizeof(FieldBinding)));
    if (!binding)
        return DbStatusOutOfMemory;
    // The index serves for the sample values as well, because the reader appends a field and its
    // sample together.
    binding->fieldIndex = *column;
    *result = binding;
    return DbStatusOk;
}

// The bookmark is ignored, since there is one record it could mean; required4 is only tested for
// null.
DbResult DB_CALL DbReadRecord(SampleRowset* rowset, std::int32_t mode, Bookmark, const void* required4, void*)
{
    if (!rowset || !required4)
        return DbStatusInvalidArgument;
    return rowset->readRecord(mode);
}

// The bookmark is written before the rowset is judged, so a call without a rowset fails but still
// leaves it set.
DbResult DB_CALL DbGetBookmark(const SampleRowset* rowset, Bookmark* bookmark, void*)
{
    if (!bookmark)
        return DbStatusInvalidArgument;
    *bookmark = onlyBookmark;
    return rowset ? DbStatusOk : DbStatusInvalidArgument;
}

// The count is fixed, so no rowset is looked at.
DbResult DB_CALL DbGetNRecords(void*, void*, std::int32_t* count, void*)
{
    if (!count)
        return DbStatusInvalidArgument;
    *count = 1;
    return DbStatusOk;
}

// Reads through the binding's index alone; the rowset's position is not consulted, so the sample
// is the same before and after a move.
DbResult DB_CALL DbReadVariantColumnValue(const SampleRowset* rowset, const FieldBinding* binding, void*, void*,
                                          platform::VariantSlots* value, void*)
{
    if (!rowset || !binding || !value)
        return DbStatusInvalidArgument;
    const auto& samples = rowset->session().sampleValues();
    // A binding does not record which rowset it came from, so its index is checked against the
    // samples of the one given here.
    if (binding->fieldIndex >= samples.size())
        return DbStatusInvalidArgument;
    const WString& sample = samples[binding->fieldIndex];
    // An empty sample becomes an empty variant, not a string of length 0.
    if (sample.IsEmpty()) {
        value->type = platform::variantEmpty;
        return DbStatusOk;
    }
    // The sample text as written, whatever type the field declares.
    char16_t* text = platform::allocateBstr(sample.Chars());
    if (!text) {
        // No text was stored in bstr, so the type must not claim one.
        value->type = platform::variantEmpty;
        return DbStatusOutOfMemory;
    }
    value->type = platform::variantBstr;
    value->bstr = text;
    return DbStatusOk;
}
