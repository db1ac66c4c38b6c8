#include "file_check.h"

#include "checker_text.h"
#include "line_collector.h"
#include "logon_verdict.h"
#include "raw_file_facts.h"

#include "definitions/counted_lines.h"
#include "definitions/definition_grammar.h"
#include "definitions/definition_session.h"
#include "foundation/path.h"
#include "messages/message_ids.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

std::u16string decimal(std::size_t value) { return decimalText(std::uint32_t(value)); }

void findEndOfFileByte(FileCheck& check, const WString& fullPath)
{
    const auto end = findEndOfText(platform::toAnsi(fullPath.Chars(), std::size_t(fullPath.Length())));
    if (!end)
        return;
    check.fileFindings.emplace_back(Rule::EndOfFileByte, end->line, 1,
                                    u"a byte " + byteText(endOfFileByte) + u" on line " + decimal(end->line) +
                                        u" ends the file there: " + decimal(end->linesIgnored) +
                                        (end->linesIgnored == 1 ? u" line of text after it was ignored"
                                                                : u" lines of text after it were ignored"));
}

} // namespace

void FileCheck::countLine(const CheckedLine& line)
{
    ++counts_.lines;
    counts_.fields += line.verdict.kind == LineKind::Field;
    counts_.dropped += line.verdict.kind == LineKind::Dropped;
    counts_.comments += line.verdict.kind == LineKind::Comment;
    counts_.blanks += line.verdict.kind == LineKind::Blank;
    for (const Finding& finding : line.findings)
        ++counts_.findings[std::size_t(finding.severity())];
}

void FileCheck::tally()
{
    for (std::size_t& count : fileFindings_)
        count = 0;
    for (const Finding& finding : fileFindings)
        ++fileFindings_[std::size_t(finding.severity())];
}

std::size_t FileCheck::count(Severity severity) const
{
    return counts_.findings[std::size_t(severity)] + fileFindings_[std::size_t(severity)];
}

int FileCheck::exitStatus() const
{
    // A refused logon outranks the rest: with dropped lines as well, the status is still 2.
    // Findings of other severities than Warning do not change the status by themselves.
    if (!logon.accepted)
        return 2;
    return droppedCount() > 0 || warningCount() > 0 ? 1 : 0;
}

WString resolvedPath(const std::u16string& path)
{
    return ResolvePath(WString(path.c_str()), WString(platform::currentDirectory().c_str()));
}

namespace {

// The lines kept in the check, for the reports that show them all at once.
class KeptLines final : public LineSink {
public:
    explicit KeptLines(std::vector<CheckedLine>& lines) : lines_(lines) {}
    void lineChecked(CheckedLine&& line) override { lines_.push_back(std::move(line)); }

private:
    std::vector<CheckedLine>& lines_;
};

} // namespace

FileCheck checkFile(const std::u16string& path)
{
    std::vector<CheckedLine> lines;
    KeptLines kept(lines);
    FileCheck check = checkFile(path, kept);
    check.lines = std::move(lines);
    return check;
}

FileCheck checkFile(const std::u16string& path, LineSink& sink)
{
    const bool standardInput = path == u"-";
    // A logon opens the path resolved; the messages it shows name that path.
    const WString fullPath = standardInput ? WString(standardInputName) : resolvedPath(path);
    FileCheck check;
    check.path = standardInput ? standardInputName : path;

    DefinitionSession session(WString(), fullPath);
    session.keepNoFields();
    LineCollector collector(check, sink);
    ErrorInfoPtr error;
    DbStatus status;
    if (standardInput) {
        platform::NarrowTextStream stream;
        stream.openStandardInput();
        status = session.readDefinitionStream(stream, error, collector);
    } else {
        status = session.loadDefinitions(error, collector);
    }
    collector.finish();
    check.logon = logonVerdict(status, session.failure(), error);
    if (auto failure = logonFailure(check, fullPath))
        check.fileFindings.push_back(std::move(*failure));
    // A file the reader could not open has no lines to explain.
    const bool read =
        check.logon.message != int(MessageId::CannotOpenFile) && check.logon.message != int(MessageId::NoDefinitionFile);
    if (read) {
        collector.addTextFindings(check);
        // Standard input cannot be read again for the bytes that text mode hides.
        if (!standardInput)
            findEndOfFileByte(check, fullPath);
        collector.addExportFinding(check);
    }
    check.tally();
    return check;
}

FileCheck checkLines(const std::u16string& name, std::span<const std::string> lines, platform::ReadProgress* progress)
{
    FileCheck check;
    check.path = name;
    const WString fullPath(name.c_str());
    DefinitionSession session(WString(), fullPath);
    session.keepNoFields();
    KeptLines kept(check.lines);
    LineCollector collector(check, kept);
    CountedLines counted(collector, progress);
    ErrorInfoPtr error;
    const DbStatus status = session.readDefinitionLines(lines, error, counted);
    collector.finish();
    check.logon = logonVerdict(status, session.failure(), error);
    if (auto failure = logonFailure(check, fullPath))
        check.fileFindings.push_back(std::move(*failure));
    collector.addTextFindings(check);
    collector.addExportFinding(check);
    check.tally();
    return check;
}

} // namespace fielddef::checker
