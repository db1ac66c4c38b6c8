#pragma once
// The field list both field exports hand over: one FieldInfo per field of
// the session, in file order.
#include "definitions/definition_session.h"
#include "foundation/status.h"
#include "properties/field_info.h"

namespace fielddef {

// Stores the new array through `list` as soon as it exists, so that what was
// made before a failure still reaches the host, which frees it with the count.
// DbStatusOutOfMemory when the array or a record cannot be made.
[[nodiscard]] DbStatus makeFieldList(const DefinitionSession& session, FieldInfo**& list) noexcept;

} // namespace fielddef
