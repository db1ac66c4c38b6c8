#pragma once
// This process's number, for names that parallel test processes sharing
// the temporary directory must not share.
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace fielddef::testing {

[[nodiscard]] inline int processId()
{
#ifdef _WIN32
    return _getpid();
#else
    return getpid();
#endif
}

} // namespace fielddef::testing
