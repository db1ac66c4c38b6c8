/*
 * Runs the tool through an untyped address, cast to a plain function pointer.
 */
#include "platform/tool_entry.h"

namespace fielddef::platform {

void callOpenForm(void* entryPoint, const char* title, char* result)
{
    using OpenForm = int (*)(const char*, char*);
    reinterpret_cast<OpenForm>(entryPoint)(title, result);
}

} // namespace fielddef::platform
