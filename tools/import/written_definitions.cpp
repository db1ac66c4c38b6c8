#include "written_definitions.h"

#include "definition_text.h"
#include "exit_status.h"
#include "platform/files.h"
#include "run_checker.h"
#include "utf8.h"

namespace fielddef::tool {

int writeDefinitions(const FieldTable& table, const std::u16string& output, bool force, std::ostream& out,
                     std::ostream& errors)
{
    using toolkit::exit_status::cannotCreate;
    using toolkit::toUtf8;
    if (!force && platform::fileExists(output.c_str())) {
        errors << "fielddef-import: '" << toUtf8(output)
               << "' already exists; give --force to replace it, or -o to name another file\n";
        return cannotCreate;
    }
    // Never truncated first: a failed write leaves a replaced file whole.
    if (!platform::replaceFileContents(output.c_str(), definitionFileBytes(table))) {
        errors << "fielddef-import: '" << toUtf8(output) << "' could not be written\n";
        return cannotCreate;
    }
    // What the driver makes of the file written, as fielddef-check reports it.
    return checker::runChecker({output}, out, errors);
}

} // namespace fielddef::tool
