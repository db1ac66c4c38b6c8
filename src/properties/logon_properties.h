#pragma once
// The driver's one connection setting, the path of the field definition
// file: how it is described to the host (the connection dialog, the logon
// result) and how it is found again in what the host sends back.
//
// A property's `name` is the built-in text of its message and its
// `displayName` the host-language text, so a logon saved in one language is
// found again in another.
#include "foundation/status.h"
#include "foundation/wstring.h"
#include "messages/message_ids.h"
#include "properties/property_collection.h"

#include <cstdint>

namespace fielddef {

inline constexpr std::uint32_t controlFileName = 7;
inline constexpr std::uint32_t controlPushButton = 11;
inline constexpr std::uint32_t requestCreateDefinitionFile = 1;

DbStatus addControlType(PropertyInfo& property, std::uint32_t controlCode) noexcept;
DbStatus addRequestHandler(PropertyInfo& property, std::uint32_t requestCode) noexcept;
DbStatus addFileBrowseFilter(PropertyInfo& property, const WString& filter) noexcept;

enum class LogonForm {
    Dialog, // caption, one page, the file field and (unless hidden) the "Create File..." button
    Logon,  // the data-file property alone
};

// Appends the description in the given form to `target`. DbStatusOutOfMemory
// when any part of it cannot be made; `target` may then hold the parts made
// before, and is of no use to the host.
DbStatus buildLogonProperties(PropertyCollection& target, const WString& language, const WString& path,
                              LogonForm form, bool withCreateFileButton) noexcept;

// The value text of the first top-level property named by the built-in or
// the host-language text of the message; empty when there is none.
[[nodiscard]] WString textOfMessageName(const PropertyCollection& collection, MessageId id, const WString& language);

// The data-file path in the top level of the collection: message 10 by
// name or label, then "Data File", "PreQEServerName", "PreQEDatabaseName".
// Empty when none holds a text.
[[nodiscard]] WString findDataFilePath(const PropertyCollection& collection, const WString& language);

} // namespace fielddef
