/*
 * Stores the language tag and path at construction, so a later failure needs only a message id to
 * become an error record.
 */
#include "definitions/definition_session.h"

#include "messages/message_catalog.h"

namespace fielddef {

DefinitionSession::DefinitionSession(const WString& languageTag, const WString& definitionPath)
    : languageTag_(languageTag), definitionPath_(definitionPath)
{
}

ErrorInfoPtr DefinitionSession::makeError(MessageId message) const
{
    WString text = MessageCatalog::instance().getMessage(message, languageTag_);
    // Must come before makeErrorInfo, which is handed the finished text.
    fillPlaceholder1(text, definitionPath_);
    return ErrorInfoPtr(makeErrorInfo(DbStatusErrorInfo, text.Chars()));
}

} // namespace fielddef
