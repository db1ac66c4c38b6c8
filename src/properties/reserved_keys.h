/*
 * Holds the reserved property names as UTF-16 text, in the form PropertyCollection's searches take
 * as a key; `inline` gives every source that includes them the same constants, and a name from
 * elsewhere must be compared by its text.
 */
#pragma once
// Names of the attribute and structure properties the host understands.

namespace fielddef {

inline constexpr const char16_t* dialogCaptionKey = u"PropInfo_DialogCaption";
inline constexpr const char16_t* tabKey = u"PropInfo_Tab";
inline constexpr const char16_t* tabPropertiesKey = u"PropInfo_TabProperties";
inline constexpr const char16_t* controlTypeKey = u"PropInfo_UiControlType";
inline constexpr const char16_t* fileBrowseFilterKey = u"PropInfo_FileBrowseFilter";
inline constexpr const char16_t* requestHandlerKey = u"PropInfo_RequestHandler";
inline constexpr const char16_t* updateMessageTypeKey = u"PropInfo_UpdateMessageType";
inline constexpr const char16_t* updateToValueKey = u"PropInfo_UpdateToValue";

} // namespace fielddef
