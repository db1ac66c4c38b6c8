// Logon, logoff, the connection dialog and the comparison of two logons.
#include "driver/driver_state.h"
#include "driver/exports_session.h"
#include "driver/logon.h"
#include "properties/logon_properties.h"
#include "platform/text.h"

using namespace fielddef;

DbResult DB_CALL DbFetchLogonUIInfo(void*, const LogonInfo* current, void*, const char16_t* language,
                                    LogonInfo** result, void*)
{
    return guardedExport([&] {
        if (!result)
            return DbStatusInvalidArgument;
        *result = nullptr;
        if (!current || !current->properties || !hasWalkableProperties(*current))
            return DbStatusInvalidArgument;
        const WString hostLanguage(language);
        const WString path = findDataFilePath(*current->properties, hostLanguage);
        Owned<LogonInfo> dialog = makeLogonInfo();
        if (!dialog)
            return DbStatusOutOfMemory;
        if (buildLogonProperties(*dialog->properties, hostLanguage, path, LogonForm::Dialog,
                                 !driverSettings().hideCreateFile)
            != DbStatusOk)
            return DbStatusOutOfMemory;
        *result = dialog.release();
        return DbStatusOk;
    });
}

DbResult DB_CALL DbLogonServer(const LogonInfo* logon, LogonInfo** logonResult, const LogonOptions*,
                               const char16_t* baseDirectory, const char16_t* language, DefinitionSession** session,
                               ErrorInfo** error)
{
    return guardedExport([&] {
        // The error record is written only when the logon failed with one.
        if (!clearOutputs(session, logonResult) || !logon || !hasWalkableProperties(*logon))
            return DbStatusInvalidArgument;
        LogonOutcome outcome = logOn(*logon, WString(baseDirectory), WString(language));
        *session = outcome.session.release();
        *logonResult = outcome.logonResult.release();
        // A failed logon whose record could not be made still says so: null, never what the host left there.
        if (outcome.status == DbStatusErrorInfo && error)
            *error = outcome.error.release();
        return outcome.status;
    });
}

// A SampleRowset holds a reference to its session, so the host must close its rowsets before it
// logs off.
DbResult DB_CALL DbLogoffServer(DefinitionSession* session, void*)
{
    DestroyDriverObject<DefinitionSession>()(session);
    return DbStatusOk;
}

// Two logons match when their data file names, each resolved against its own base directory, are
// equal with case ignored.
DbResult DB_CALL DbMatchLogonInfo(const LogonInfo* first, const LogonInfo* second, const char16_t* firstBase,
                                  const char16_t* secondBase, const char16_t* language, const void* required6,
                                  std::int16_t* matches)
{
    return guardedExport([&] {
        if (!matches)
            return DbStatusInvalidArgument;
        *matches = 0;
        // required6 is never read, yet a null one refuses the call.
        if (!first || !second || !required6 || !hasWalkableProperties(*first) || !hasWalkableProperties(*second))
            return DbStatusInvalidArgument;
        const WString hostLanguage(language);
        const auto pathOf = [&](const LogonInfo& logon, const char16_t* base) {
            const PropertyCollection none{};
            // A logon without properties is searched as an empty set here, where
            // DbFetchLogonUIInfo refuses it.
            const WString name = findDataFilePath(logon.properties ? *logon.properties : none, hostLanguage);
            return resolveDataFileName(name, WString(base));
        };
        const WString firstPath = pathOf(*first, firstBase);
        const WString secondPath = pathOf(*second, secondBase);
        if (platform::collateNoCase(firstPath.Chars(), secondPath.Chars()) == 0)
            *matches = 1;
        return DbStatusOk;
    });
}
