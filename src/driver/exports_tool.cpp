// The dialog's push buttons: request 1 starts the definition tool.
#include "driver/driver_state.h"
#include "driver/exports_session.h"
#include "messages/message_catalog.h"
#include "properties/definition_tool.h"
#include "properties/logon_properties.h"

using namespace fielddef;

DbResult DB_CALL DbHandleUIPropertyRequest(void*, std::uint32_t requestCode, void*, void*, const char16_t* language,
                                           void*, PropertyCollection** answer, void*)
{
    return guardedExport([&] {
        // Tested before the tool starts: a file the user made with nowhere
        // to send its path would be lost.
        if (requestCode != requestCreateDefinitionFile || !answer)
            return DbStatusInvalidArgument;
        WString newPath;
        if (!launchDefinitionTool(driverSettings().companionSearchPath, WString(language), newPath))
            return DbStatusOk; // no file was made: nothing to update, and the answer stays as it was
        *answer = nullptr;
        Owned<PropertyCollection> update = makePropertyCollection();
        if (!update)
            return DbStatusOutOfMemory;
        // The property's name is its built-in text, whatever the host's language.
        const WString dataFile = MessageCatalog::instance().getMessage(MessageId::DefinitionFile, WString());
        if (!addValueUpdate(*update, dataFile, newPath))
            return DbStatusOutOfMemory; // an empty answer would drop the new file unseen
        *answer = update.release();
        return DbStatusOk;
    });
}
