#pragma once
// Setting the process environment the way the driver's C runtime sees it.
#include <string>

namespace fielddef::testing {

void setEnvironment(const std::string& name, const std::string& value);
void unsetEnvironment(const std::string& name);

} // namespace fielddef::testing
