#include "written_definitions.h"

#include "definition_text.h"
#include "import_status.h"
#include "run_checker.h"
#include "utf8.h"

#include <filesystem>
#include <fstream>

namespace fielddef::tool {
namespace {

using checker::toUtf8;
using import_status::cannotCreate;

bool writeWhole(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    file.close();
    return bool(file);
}

// Writes a file beside the target and puts it in the target's place only
// when it is complete, so that a failed write leaves a replaced file whole.
bool writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::path partial = path;
    partial += ".partial";
    std::error_code error;
    if (writeWhole(partial, bytes)) {
        std::filesystem::rename(partial, path, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(partial, error);
    return false;
}

} // namespace

int writeDefinitions(const FieldTable& table, const std::u16string& output, bool force, std::ostream& out,
                     std::ostream& errors)
{
    const std::filesystem::path target(output);
    std::error_code error;
    if (!force && std::filesystem::exists(target, error)) {
        errors << "fielddef-import: '" << toUtf8(output)
               << "' already exists; give --force to replace it, or -o to name another file\n";
        return cannotCreate;
    }
    if (!writeBytes(target, definitionFileBytes(table))) {
        errors << "fielddef-import: '" << toUtf8(output) << "' could not be written\n";
        return cannotCreate;
    }
    // What the driver makes of the file written, as fielddef-check reports it.
    return checker::runChecker({output}, out, errors);
}

} // namespace fielddef::tool
