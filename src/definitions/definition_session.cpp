#include "definitions/definition_session.h"

#include "messages/message_catalog.h"

namespace fielddef {

DefinitionSession::DefinitionSession(const WString& languageTag, const WString& definitionPath)
    : languageTag_(languageTag), definitionPath_(definitionPath)
{
}

DbStatus DefinitionSession::fail(MessageId message, ErrorInfoPtr& errorOut)
{
    failure_ = message;
    WString text = MessageCatalog::instance().getMessage(message, languageTag_);
    fillPlaceholder1(text, definitionPath_);
    errorOut = ErrorInfoPtr(makeErrorInfo(DbStatusErrorInfo, text.Chars()));
    return DbStatusErrorInfo;
}

} // namespace fielddef
