#pragma once
// How fielddef-check shows its findings: lines of text for a person, or
// one JSON document for scripts and editors. Both in UTF-8.
#include "file_check.h"

#include <ostream>
#include <vector>

namespace fielddef::checker {

void writeTextReport(std::ostream& out, const FileCheck& check);
void writeJsonReport(std::ostream& out, const std::vector<FileCheck>& checks, int exitStatus);

} // namespace fielddef::checker
