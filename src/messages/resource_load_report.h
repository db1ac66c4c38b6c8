#pragma once
// The report of a resource module that did not load, for a developer or a
// localiser: a debugger line and a message box. It is sent only while the
// machine's registry value "DebugResourceLoading" says "yes".
#include "foundation/wstring.h"

namespace fielddef {

// `driverFileName` is the driver module's base name and extension; the
// message box waits until it is closed.
void reportFailedResourceLoad(const WString& driverFileName, const WString& code);

} // namespace fielddef
