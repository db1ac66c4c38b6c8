#include "support/environment.h"

#include <cstdlib>

namespace fielddef::testing {

#ifdef _WIN32
// _putenv updates the C runtime's table (which _wgetenv reads) and the
// process environment alike.
void setEnvironment(const std::string& name, const std::string& value) { _putenv((name + "=" + value).c_str()); }
void unsetEnvironment(const std::string& name) { _putenv((name + "=").c_str()); }
#else
void setEnvironment(const std::string& name, const std::string& value) { setenv(name.c_str(), value.c_str(), 1); }
void unsetEnvironment(const std::string& name) { unsetenv(name.c_str()); }
#endif

} // namespace fielddef::testing
