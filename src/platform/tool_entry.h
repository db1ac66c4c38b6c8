#pragma once
// The entry point of the outside definition tool.

namespace fielddef::platform {

// Calls the tool's OpenForm(title, result) with the standard Windows calling
// convention, like every entry point between Windows modules. Returns when
// the tool does; its own result is not used.
void callOpenForm(void* entryPoint, const char* title, char* result);

} // namespace fielddef::platform
