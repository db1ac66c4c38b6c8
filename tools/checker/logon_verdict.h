#pragma once
// What a logon on the file would answer, and when it fails, why in plain
// words: the driver's messages 11 and 15 do not tell a missing file from a
// directory, or an empty file from one whose every line was dropped.
#include "file_check.h"

#include "foundation/status.h"
#include "messages/error_info.h"
#include "messages/message_ids.h"

#include <optional>

namespace fielddef::checker {

// The verdict of a read that answered `status`: when it failed, the message
// the session says it stored (`failure`) and the record's text (`error`).
[[nodiscard]] LogonVerdict logonVerdict(DbStatus status, std::optional<MessageId> failure, const ErrorInfoPtr& error);

// The finding of a failed logon on `check` (whose path is as given), or
// nothing when it was accepted.
[[nodiscard]] std::optional<Finding> logonFailure(const FileCheck& check, const WString& fullPath);

} // namespace fielddef::checker
