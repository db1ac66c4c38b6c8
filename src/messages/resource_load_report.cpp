/*
 * Builds one text for a failed load and sends it to the debugger first, since the message box then
 * holds the caller until someone closes it. The registry switch is asked on each report, before
 * any text is built.
 */
#include "messages/resource_load_report.h"

#include "foundation/kv_registry.h"
#include "platform/text.h"
#include "platform/user_interface.h"

namespace fielddef {
namespace {

bool reportSwitchedOn()
{
    const KVRegistry databaseKey(u"Marvolt\\9.0\\Pemrith\\Database", u"Software\\", platform::localMachineKey());
    // The comparison ignores case, so "YES" switches the report on as well.
    return platform::collateNoCase(databaseKey.GetValue(u"DebugResourceLoading").Chars(), u"yes") == 0;
}

} // namespace

void reportFailedResourceLoad(const WString& driverFileName, const WString& code)
{
    if (!reportSwitchedOn())
        return;
    WString message(u"Failed to load resource DLL for '");
    message.Append(driverFileName).Append(u"' with language code '").Append(code).Append(u"'.");
    platform::sendDebugOutput((message + u"\n").Chars());
    platform::showMessageBox(nullptr, message.Chars(), u"Resource DLL Error",
                             platform::messageBoxOk | platform::messageBoxIconExclamation);
}

} // namespace fielddef
