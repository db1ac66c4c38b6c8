#pragma once
// Binding by name takes the first field whose name matches, case ignored,
// so a later field of the same name can only be bound by position.
#include "file_check.h"

namespace fielddef::checker {

// Adds a duplicate-name finding to every field whose name an earlier field
// already has, naming that earlier field's line.
void findDuplicateNames(std::vector<CheckedLine>& lines);

} // namespace fielddef::checker
