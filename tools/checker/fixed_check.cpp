#include "fixed_check.h"

#include "file_fix.h"
#include "platform/file_reader.h"
#include "unified_diff.h"

#include "exit_status.h"
#include "utf8.h"

#include "platform/console.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

// A definition file is a few kilobytes; the fix holds it twice in memory.
constexpr std::uint64_t largestFileToFix = 256 * 1024 * 1024;

} // namespace

FixedCheck fixAndCheck(const std::u16string& path, const CommandLine& command, std::ostream& out, std::ostream& errors)
{
    const WString fullPath = resolvedPath(path);
    std::optional<std::string> bytes;
    try {
        bytes = platform::readWholeFile(fullPath.Chars(), largestFileToFix);
    } catch (const std::bad_alloc&) {
        errors << "fielddef-check: " << toolkit::toUtf8(path) << ": the file is too large to fix in memory\n";
        FixedCheck tooLarge{checkFile(path)};
        tooLarge.status = std::max(toolkit::exit_status::cannotRead, tooLarge.check.exitStatus());
        return tooLarge;
    }
    if (!bytes) {
        FixedCheck unread{checkFile(path)};
        unread.status = unread.check.exitStatus();
        return unread;
    }
    const FileFix fix = fixFile(*bytes, command.allowedFixes);
    if (command.fixing == CommandLine::Fixing::Diff) {
        if (fix.changed())
            platform::useBinaryStandardOutput();
        writeUnifiedDiff(out, toolkit::toUtf8(path), fix);
        const std::vector<std::string> lines = textModeLines(fix.bytes);
        FixedCheck shown{checkLines(path, lines)};
        shown.status = shown.check.exitStatus();
        return shown;
    }
    int status = 0;
    if (fix.changed() && !platform::replaceFileContents(fullPath.Chars(), fix.bytes)) {
        errors << "fielddef-check: " << toolkit::toUtf8(path) << ": the fixed file could not be written\n";
        status = toolkit::exit_status::cannotCreate;
    }
    FixedCheck fixed{checkFile(path)};
    if (status == 0) {
        fixed.check.fixed = fix.applied;
        fixed.check.withheld = fix.withheld;
    }
    fixed.status = std::max(status, fixed.check.exitStatus());
    return fixed;
}

} // namespace fielddef::checker
