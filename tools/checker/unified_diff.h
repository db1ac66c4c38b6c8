#pragma once
// fielddef-check --diff: what --fix would write, as a unified diff that
// patch and git apply take. The lines are the file's own bytes.
#include "file_fix.h"

#include <ostream>
#include <string>

namespace fielddef::checker {

// Nothing when the fix changes nothing.
void writeUnifiedDiff(std::ostream& out, const std::string& path, const FileFix& fix);

} // namespace fielddef::checker
