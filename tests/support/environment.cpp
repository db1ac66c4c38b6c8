#include "support/environment.h"

#include <cstdlib>
#include <string>

namespace fielddef::testing {

#ifdef _WIN32
// _wputenv updates the C runtime's wide table, which _wgetenv reads, and
// the process environment alike.
void setEnvironment(const std::string& name, const std::string& value)
{
    const std::string assignment = name + "=" + value;
    _wputenv(std::wstring(assignment.begin(), assignment.end()).c_str());
}
void unsetEnvironment(const std::string& name) { setEnvironment(name, ""); }
#else
void setEnvironment(const std::string& name, const std::string& value) { setenv(name.c_str(), value.c_str(), 1); }
void unsetEnvironment(const std::string& name) { unsetenv(name.c_str()); }
#endif

} // namespace fielddef::testing
