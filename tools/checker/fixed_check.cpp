#include "fixed_check.h"

#include "file_fix.h"
#include "unified_diff.h"

#include "exit_status.h"
#include "utf8.h"

#include "platform/console.h"
#include "platform/file_reader.h"
#include "platform/files.h"

#include <algorithm>
#include <optional>

namespace fielddef::checker {
namespace {

// A definition file is a few kilobytes; the fix holds it twice in memory.
constexpr std::uint64_t largestFileToFix = 256 * 1024 * 1024;

// The file's bytes; nothing when it cannot be read. A file larger than
// the memory it needs throws std::bad_alloc, which the program's run turns
// into its message and exit status 74.
std::optional<std::string> bytesToFix(const std::u16string& path)
{
    return platform::readWholeFile(resolvedPath(path).Chars(), largestFileToFix);
}

} // namespace

WrittenFixes writeFixes(const std::u16string& path, FixSafety allowed, std::ostream& errors)
{
    WrittenFixes written;
    const auto bytes = bytesToFix(path);
    if (!bytes)
        return written;
    FileFix fix = fixFile(*bytes, allowed);
    if (fix.changed() && !platform::replaceFileContents(resolvedPath(path).Chars(), fix.bytes)) {
        errors << "fielddef-check: " << toolkit::toUtf8(path) << ": the fixed file could not be written\n";
        written.status = toolkit::exit_status::cannotCreate;
        return written;
    }
    written.fixed = std::move(fix.applied);
    written.withheld = std::move(fix.withheld);
    return written;
}

FileCheck diffAndCheck(const std::u16string& path, FixSafety allowed, std::ostream& out)
{
    const auto bytes = bytesToFix(path);
    if (!bytes)
        return checkFile(path);
    const FileFix fix = fixFile(*bytes, allowed);
    // A diff holds the file's own line ends.
    if (fix.changed())
        platform::useBinaryStandardOutput();
    writeUnifiedDiff(out, toolkit::toUtf8(path), fix);
    const std::vector<std::string> lines = textModeLines(fix.bytes);
    return checkLines(path, lines);
}

} // namespace fielddef::checker
