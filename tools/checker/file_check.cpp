#include "file_check.h"

#include "checker_text.h"
#include "line_collector.h"
#include "logon_verdict.h"
#include "raw_file_facts.h"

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

void FileCheck::tally()
{
    counts_ = Counts{};
    const auto add = [this](const Finding& finding) { ++counts_.findings[std::size_t(finding.severity())]; };
    for (const CheckedLine& line : lines) {
        counts_.fields += line.verdict.kind == LineKind::Field;
        counts_.dropped += line.verdict.kind == LineKind::Dropped;
        std::for_each(line.findings.begin(), line.findings.end(), add);
    }
    std::for_each(fileFindings.begin(), fileFindings.end(), add);
}

int FileCheck::exitStatus() const
{
    if (!logon.accepted)
        return 2;
    return droppedCount() > 0 || warningCount() > 0 ? 1 : 0;
}

FileCheck checkFile(const std::u16string& path)
{
    const bool standardInput = path == u"-";
    // A logon opens the path resolved; the messages it shows name that path.
    const WString fullPath = standardInput ? WString(standardInputName)
                                           : ResolvePath(WString(path.c_str()), WString(platform::currentDirectory().c_str()));
    FileCheck check;
    check.path = standardInput ? standardInputName : path;

    DefinitionSession session(WString(), fullPath);
    LineCollector collector(check.lines);
    ErrorInfoPtr error;
    DbStatus status;
    if (standardInput) {
        platform::NarrowTextStream stream;
        stream.openStandardInput();
        status = session.readDefinitionStream(stream, error, collector);
    } else {
        status = session.loadDefinitions(error, collector);
    }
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

FileCheck checkLines(const std::u16string& name, std::span<const std::string> lines)
{
    FileCheck check;
    check.path = name;
    const WString fullPath(name.c_str());
    DefinitionSession session(WString(), fullPath);
    LineCollector collector(check.lines);
    ErrorInfoPtr error;
    const DbStatus status = session.readDefinitionLines(lines, error, collector);
    check.logon = logonVerdict(status, session.failure(), error);
    if (auto failure = logonFailure(check, fullPath))
        check.fileFindings.push_back(std::move(*failure));
    collector.addTextFindings(check);
    collector.addExportFinding(check);
    check.tally();
    return check;
}

} // namespace fielddef::checker
