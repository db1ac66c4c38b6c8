/*
 * Declares the C entry points for starting and stopping the driver, asking what it can do, and
 * giving back what it handed out. DbInitialize and DbTerminate belong in pairs, because they raise
 * and lower one use count. Each kind of block, record or list goes back through its own DbFree
 * call.
 */
#pragma once
// The driver's entry points, as the host calls them. Ignored arguments keep
// their place: the callee removes exactly as many 4-byte arguments as listed.
#include "driver/driver_state.h"
#include "driver/export_api.h"
#include "driver/records/logon_info.h"
#include "driver/records/table_info.h"
#include "messages/error_info.h"
#include "properties/field_info.h"
#include "properties/property_collection.h"

#include <cstdint>

using fielddef::DbResult;

DB_EXPORT DbResult DB_CALL DbInitialize(const fielddef::DriverInitInfo* info, void* ignored2, void* ignored3);
DB_EXPORT DbResult DB_CALL DbTerminate(void* ignored1, void* ignored2);
DB_EXPORT DbResult DB_CALL DbGetInfo(void* ignored1, std::int32_t infoType, std::int32_t* answer, void* ignored4);
DB_EXPORT int IsThreadSafe(); // C calling convention
DB_EXPORT DbResult DB_CALL DbFetchDatabaseType(const char16_t* language, char16_t** result, void* ignored3);
DB_EXPORT DbResult DB_CALL DbCanOpenDataFile(const char16_t* path, void* ignored2, void* ignored3, std::int32_t* rating,
                                             void* ignored5);

// DbFreeFieldBinding ends here too, since a binding is a single block with nothing hanging from
// it.
DB_EXPORT DbResult DB_CALL DbFreeString(void* block);
DB_EXPORT DbResult DB_CALL DbFreeFieldBinding(void* binding);
DB_EXPORT DbResult DB_CALL DbFreeBookmark(std::int32_t bookmark);
DB_EXPORT DbResult DB_CALL DbFreeErrorInfo(fielddef::ErrorInfo* record);
DB_EXPORT DbResult DB_CALL DbFreeLogonInfo(fielddef::LogonInfo* record);
DB_EXPORT DbResult DB_CALL DbFreeTableInfo(fielddef::TableInfo* record);
// The count comes by pointer here but by value in DbFreeFieldList; mixing up the two would take an
// address for a count.
DB_EXPORT DbResult DB_CALL DbFreeTableList(const std::uint32_t* count, fielddef::TableInfo** list);
DB_EXPORT DbResult DB_CALL DbFreeFieldList(std::uint32_t count, fielddef::FieldInfo** list);
DB_EXPORT DbResult DB_CALL DbFreePropertyCollection(fielddef::PropertyCollection* collection);
