#include "definitions/definition_session.h"

#include "foundation/split_path.h"
#include "platform/files.h"

namespace fielddef {

DbStatus DefinitionSession::loadDefinitions(ErrorInfoPtr& errorOut)
{
    IgnoreLines ignore;
    return loadDefinitions(errorOut, ignore);
}

DbStatus DefinitionSession::loadDefinitions(ErrorInfoPtr& errorOut, DefinitionLineObserver& observer)
{
    if (definitionPath_.IsEmpty())
        return fail(MessageId::NoDefinitionFile, errorOut);
    if (!platform::fileExists(definitionPath_.Chars()))
        return fail(MessageId::CannotOpenFile, errorOut);
    return readDefinitionFile(errorOut, observer);
}

WString DefinitionSession::tableName() const { return SplitPathParts(definitionPath_).baseName; }

} // namespace fielddef
