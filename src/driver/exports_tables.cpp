// The session's one table and its fields.
#include "driver/exports_session.h"
#include "driver/field_list.h"
#include "platform/text.h"

using namespace fielddef;

namespace {

// Names the table record as the host expects: name and second name alike.
DbStatus nameTable(TableInfo& table, const WString& name) noexcept
{
    table.word24 = 1;
    table.shortWord34 = 0;
    // The two copies must be separate blocks, because TableInfo::release frees both pointers. If
    // the second copy fails, the first stays in the record and goes with it.
    if (!duplicateText(name.Chars(), table.name) || !duplicateText(name.Chars(), table.secondName))
        return DbStatusOutOfMemory;
    return DbStatusOk;
}

} // namespace

DbResult DB_CALL DbFetchServerName(const DefinitionSession* session, char16_t** result, void*)
{
    if (!session || !result)
        return DbStatusInvalidArgument;
    // The caller's pointer is written only once the copy exists, so a failure leaves it as it was.
    char16_t* copy = platform::allocateTextCopy(session->definitionPath().Chars());
    if (!copy)
        return DbStatusOutOfMemory;
    *result = copy;
    return DbStatusOk;
}

DbResult DB_CALL DbFetchTableList(const DefinitionSession* session, void*, void*, void*, TableInfo*** result,
                                  std::uint32_t* count, void*)
{
    return guardedExport([&] {
        // The outputs are cleared before the session is tested, so a null session leaves them
        // empty too.
        if (!clearOutputs(result, count) || !session)
            return DbStatusInvalidArgument;
        const WString name = session->tableName();
        // A session without a table name is an empty list, not an error.
        if (name.IsEmpty())
            return DbStatusOk;
        *result = allocatePointerArray<TableInfo>(1);
        if (!*result)
            return DbStatusOutOfMemory;
        // If this fails, the array is already handed over with a count of 0, and freeTableList
        // then frees the array alone.
        Owned<TableInfo> table = makeTableInfo();
        if (!table)
            return DbStatusOutOfMemory;
        // Counted as soon as it is in the list, so the host frees it whatever follows.
        TableInfo& placed = *((*result)[0] = table.release());
        *count = 1;
        return nameTable(placed, name);
    });
}

DbResult DB_CALL DbFetchTableInfo(const DefinitionSession* session, const char16_t* tableName, TableInfo** result,
                                  void*)
{
    return guardedExport([&] {
        // Tested by itself so that the result can be nulled before the other arguments are
        // refused.
        if (!result)
            return DbStatusInvalidArgument;
        *result = nullptr;
        if (!session || !tableName)
            return DbStatusInvalidArgument;
        if (platform::collateNoCase(session->tableName().Chars(), tableName) != 0)
            return DbStatusTableNotFound;
        // The record carries the caller's spelling: a table "Orders" asked for as "ORDERS" comes
        // back as "ORDERS". On failure the owner frees the partly named record.
        Owned<TableInfo> table = makeTableInfo();
        if (!table || nameTable(*table, WString(tableName)) != DbStatusOk)
            return DbStatusOutOfMemory;
        *result = table.release();
        return DbStatusOk;
    });
}

DbResult DB_CALL DbFetchTableFields(const DefinitionSession* session, const char16_t* tableName, void*, void*, void*,
                                    std::uint32_t* count, FieldInfo*** result, void*)
{
    // Any table name gives the fields: the session has one table.
    if (!clearOutputs(count, result) || !session || !tableName)
        return DbStatusInvalidArgument;
    *count = std::uint32_t(session->fieldDefs().size());
    if (*count == 0)
        return DbStatusOk;
    // The count is already the full number even if the filling stops early, so the unfilled
    // entries have to be null for freeFieldList to skip them.
    return makeFieldList(*session, *result);
}
