#include "line_fix.h"

#include "checker_text.h"
#include "file_check.h"

#include "definitions/definition_line.h"
#include "platform/text.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

// A fix changes one finding at a time; a line has at most a few.
constexpr int mostFixesOfALine = 4;

bool permitted(FixSafety safety, FixSafety allowed) { return safety == FixSafety::Safe || allowed == FixSafety::Unsafe; }

// The line judged alone, as the checker judges it in a file.
std::vector<Finding> findingsOf(std::u16string_view line)
{
    const std::string bytes[] = {platform::toAnsi(line.data(), line.size())};
    FileCheck check = checkLines(std::u16string(), bytes);
    return check.lines.empty() ? std::vector<Finding>{} : std::move(check.lines.front().findings);
}

} // namespace

std::u16string withFix(std::u16string_view line, const Fix& fix)
{
    if (fix.scope == Fix::Scope::WholeLine)
        return fix.text;
    const std::u16string_view content = checkDefinitionLine(line).content;
    const std::size_t at = columnIn(line, content) - 1;
    std::u16string fixed(line.substr(0, at));
    fixed += fix.text;
    fixed += line.substr(at + content.size());
    return fixed;
}

std::optional<LineFix> fixLine(std::u16string_view line, FixSafety allowed)
{
    LineFix result;
    result.line = std::u16string(line);
    for (int step = 0; step < mostFixesOfALine; ++step) {
        const std::vector<Finding> findings = findingsOf(result.line);
        const auto next = std::find_if(findings.begin(), findings.end(), [allowed](const Finding& finding) {
            return finding.fix && permitted(finding.fix->safety, allowed);
        });
        if (next == findings.end())
            break;
        std::u16string fixed = withFix(result.line, *next->fix);
        if (fixed == result.line)
            break;
        if (next->fix->safety == FixSafety::Unsafe)
            result.safety = FixSafety::Unsafe;
        result.applied.push_back(AppliedFix{1, next->rule, next->fix->safety,
                                            next->message + u"; the fix writes '" + withVisibleControls(fixed) + u"'"});
        result.line = std::move(fixed);
    }
    if (result.applied.empty())
        return std::nullopt;
    return result;
}

} // namespace fielddef::checker
