#pragma once
// What a logon on the file would answer, and when it fails, why in plain
// words: the driver's messages 11 and 15 do not tell a missing file from a
// directory, or an empty file from one whose every line was dropped.
#include "file_check.h"

#include "foundation/status.h"
#include "messages/error_info.h"

namespace fielddef::checker {

// `fullPath` is the path the logon opened; `check` has the lines read.
[[nodiscard]] LogonVerdict logonVerdict(DbStatus status, const ErrorInfoPtr& error, const WString& fullPath);
// The same for lines read from memory, which are always read: a logon on
// them fails only for want of a field (message 15), so it needs no message
// catalog to tell the message by its text.
[[nodiscard]] LogonVerdict logonVerdictOfLines(DbStatus status, const ErrorInfoPtr& error);

// The finding of a failed logon on `check` (whose path is as given), or
// nothing when it was accepted.
[[nodiscard]] std::optional<Finding> logonFailure(const FileCheck& check, const WString& fullPath);

} // namespace fielddef::checker
