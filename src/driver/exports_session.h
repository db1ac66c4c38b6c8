/*
 * Declares the calls a host makes around two handles: a logon yields a DefinitionSession, the
 * table calls read from it, and a query on it yields a SampleRowset whose fields are listed, bound
 * and read. Each handle has its own closing call, DbLogoffServer or DbCloseRowset. Results travel
 * through out parameters, while the return value carries only the status. The digit in an ignored
 * or required parameter's name is its 1-based place in the argument list, so adding or dropping an
 * argument breaks the match with the host.
 */
#pragma once
// The entry points of a report design: logon, the table and its fields, the
// one-record rowset.
#include "definitions/definition_session.h"
#include "definitions/sample_rowset.h"
#include "driver/export_api.h"
#include "driver/records/logon_info.h"
#include "driver/records/logon_options.h"
#include "driver/records/rowset_records.h"
#include "driver/records/table_info.h"
#include "messages/error_info.h"
#include "platform/bstr.h"
#include "properties/field_info.h"

#include <cstdint>

using fielddef::DbResult;

DB_EXPORT DbResult DB_CALL DbFetchLogonUIInfo(void* ignored1, const fielddef::LogonInfo* current, void* ignored3,
                                              const char16_t* language, fielddef::LogonInfo** result, void* ignored6);
// The outputs correspond to LogonOutcome: a session comes only with DbStatusOk, while the logon
// result is also built after a failed load.
DB_EXPORT DbResult DB_CALL DbLogonServer(const fielddef::LogonInfo* logon, fielddef::LogonInfo** logonResult,
                                         const fielddef::LogonOptions* options, const char16_t* baseDirectory,
                                         const char16_t* language, fielddef::DefinitionSession** session,
                                         fielddef::ErrorInfo** error);
DB_EXPORT DbResult DB_CALL DbLogoffServer(fielddef::DefinitionSession* session, void* ignored2);
// Each logon brings its own base directory because a relative data-file name under two bases can
// mean two different files.
DB_EXPORT DbResult DB_CALL DbMatchLogonInfo(const fielddef::LogonInfo* first, const fielddef::LogonInfo* second,
                                            const char16_t* firstBase, const char16_t* secondBase,
                                            const char16_t* language, const void* required6, std::int16_t* matches);

DB_EXPORT DbResult DB_CALL DbFetchServerName(const fielddef::DefinitionSession* session, char16_t** result,
                                             void* ignored3);
// The list precedes its count here; DbFetchTableFields takes them the other way round.
DB_EXPORT DbResult DB_CALL DbFetchTableList(const fielddef::DefinitionSession* session, void* ignored2,
                                            void* ignored3, void* ignored4, fielddef::TableInfo*** result,
                                            std::uint32_t* count, void* ignored7);
DB_EXPORT DbResult DB_CALL DbFetchTableInfo(const fielddef::DefinitionSession* session, const char16_t* tableName,
                                            fielddef::TableInfo** result, void* ignored4);
// After DbStatusOutOfMemory the count and list may still be set, and the host has to free them.
DB_EXPORT DbResult DB_CALL DbFetchTableFields(const fielddef::DefinitionSession* session, const char16_t* tableName,
                                              void* ignored3, void* ignored4, void* ignored5, std::uint32_t* count,
                                              fielddef::FieldInfo*** result, void* ignored8);

DB_EXPORT DbResult DB_CALL DbExecuteQuery(const fielddef::DefinitionSession* session, void* ignored2, void* ignored3,
                                          void* ignored4, void* ignored5, void* ignored6,
                                          fielddef::SampleRowset** result, void* ignored8, void* ignored9);
DB_EXPORT DbResult DB_CALL DbCloseRowset(fielddef::SampleRowset* rowset, void* ignored2);
// Hands over the same kind of list as DbFetchTableFields, again with the count first.
DB_EXPORT DbResult DB_CALL DbFetchRowsetFields(const fielddef::SampleRowset* rowset, std::uint32_t* count,
                                               fielddef::FieldInfo*** result, void* ignored4);
// A reference by position counts from 1 and the binding from 0, so position 3 corresponds to
// fieldIndex 2.
DB_EXPORT DbResult DB_CALL DbBindToField(const fielddef::SampleRowset* rowset, const fielddef::FieldRef* field,
                                         fielddef::FieldBinding** result, void* ignored4);
DB_EXPORT DbResult DB_CALL DbReadRecord(fielddef::SampleRowset* rowset, std::int32_t mode,
                                        fielddef::Bookmark bookmark, const void* required4, void* ignored5);
DB_EXPORT DbResult DB_CALL DbGetBookmark(const fielddef::SampleRowset* rowset, fielddef::Bookmark* bookmark,
                                         void* ignored3);
// Takes no typed session or rowset, since both leading arguments are ignored.
DB_EXPORT DbResult DB_CALL DbGetNRecords(void* ignored1, void* ignored2, std::int32_t* count, void* ignored4);
// The binding is the one DbBindToField handed over, so binding comes before reading.
DB_EXPORT DbResult DB_CALL DbReadVariantColumnValue(const fielddef::SampleRowset* rowset,
                                                    const fielddef::FieldBinding* binding, void* ignored3,
                                                    void* ignored4, fielddef::platform::VariantSlots* value,
                                                    void* ignored6);
