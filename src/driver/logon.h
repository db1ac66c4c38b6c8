#pragma once
// The logon: from the host's logon properties to a loaded session.
#include "definitions/definition_session.h"
#include "driver/records/logon_info.h"
#include "foundation/driver_object.h"
#include "foundation/status.h"
#include "foundation/wstring.h"
#include "messages/error_info.h"

namespace fielddef {

struct LogonOutcome {
    DbStatus status = DbStatusOk;
    DriverObject<DefinitionSession> session; // only when status is DbStatusOk
    Owned<LogonInfo> logonResult;            // the data-file name as found
    ErrorInfoPtr error;                      // with DbStatusErrorInfo
};

// False for a logon whose properties nest too deep or contain themselves
// (see properties/property_tree_shape.h): the entry points refuse it before
// they copy or search any of it.
[[nodiscard]] bool hasWalkableProperties(const LogonInfo& logon);

// The input properties of a logon in dialog form (inside its pages), or a
// copy of its top level when it has no pages. Null when memory runs out.
[[nodiscard]] Owned<PropertyCollection> flattenLogonProperties(const LogonInfo& logon) noexcept;

// The data-file name a logon holds, resolved against its base directory;
// an empty name stays empty.
[[nodiscard]] WString resolveDataFileName(const WString& name, const WString& baseDirectory);

[[nodiscard]] LogonOutcome logOn(const LogonInfo& logon, const WString& baseDirectory, const WString& language);

} // namespace fielddef
