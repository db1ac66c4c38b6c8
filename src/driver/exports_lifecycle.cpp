// Entry points that need no session: lifecycle, capabilities, type name.
#include "driver/driver_info.h"
#include "driver/exports.h"
#include "messages/message_catalog.h"
#include "platform/memory.h"

using namespace fielddef;

// Only the call that raises the use count to 1 sets up the messages and reads the record; a later
// DbInitialize just adds to the count, whatever its record says.
DbResult DB_CALL DbInitialize(const DriverInitInfo* info, void*, void*)
{
    guardedExport([&] {
        initializeDriver(info);
        return DbStatusOk;
    });
    return DbStatusOk; // a failure inside leaves messages empty; it is not reported
}

// The message catalog is shut down when the use count reaches exactly 0: after two DbInitialize
// calls, the first DbTerminate leaves it in place.
DbResult DB_CALL DbTerminate(void*, void*)
{
    guardedExport([] {
        terminateDriver();
        return DbStatusOk;
    });
    return DbStatusOk;
}

DbResult DB_CALL DbGetInfo(void*, std::int32_t infoType, std::int32_t* answer, void*)
{
    // Needs no guardedExport, as answerInfo is noexcept.
    return answerInfo(infoType, answer);
}

int IsThreadSafe() { return 1; }

DbResult DB_CALL DbFetchDatabaseType(const char16_t* language, char16_t** result, void*)
{
    return guardedExport([&] {
        // A missing text is told first: without one, argument 2 would never be written.
        const WString name = MessageCatalog::instance().getMessage(MessageId::DatabaseType, WString(language));
        if (name.IsEmpty())
            return DbStatusFailed;
        if (!result)
            return DbStatusInvalidArgument;
        char16_t* copy = platform::allocateTextCopy(name.Chars());
        if (!copy)
            return DbStatusOutOfMemory;
        *result = copy;
        return DbStatusOk;
    });
}

DbResult DB_CALL DbCanOpenDataFile(const char16_t* path, void*, void*, std::int32_t* rating, void*)
{
    return guardedExport([&] {
        if (!rating)
            return DbStatusInvalidArgument;
        *rating = 0;
        const WString file(path);
        // The rating is already 0 here, so a refused path still leaves a definite answer.
        if (file.IsEmpty())
            return DbStatusInvalidArgument;
        *rating = dataFileRating(file);
        return DbStatusOk;
    });
}
