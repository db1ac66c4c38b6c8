#include "file_check.h"

#include "checker_text.h"
#include "line_explanation.h"
#include "raw_file_facts.h"
#include "sample_reading.h"

#include "definitions/definition_session.h"
#include "foundation/path.h"
#include "messages/message_catalog.h"
#include "platform/environment.h"
#include "platform/text.h"

#include <algorithm>

namespace fielddef::checker {
namespace {

constexpr const char16_t* nulWarning = u"a NUL byte ends this line's text early; the rest of the line is ignored";

std::u16string decimal(std::size_t value) { return decimalText(std::uint32_t(value)); }

// Keeps each line as the reader judged it, with its explanation.
class LineCollector final : public DefinitionLineObserver {
public:
    explicit LineCollector(std::vector<CheckedLine>& lines) : lines_(lines) {}

    void lineRead(const LineReport& report) override
    {
        CheckedLine line;
        line.number = report.number;
        const LineVerdict& verdict = report.verdict;
        line.verdict = KeptVerdict{verdict.kind,
                                   verdict.fault,
                                   verdict.accepted,
                                   std::u16string(verdict.content),
                                   std::u16string(verdict.name),
                                   std::u16string(verdict.typeText),
                                   std::u16string(verdict.countText)};
        if (verdict.kind == LineKind::Dropped) {
            Explanation explanation = explainDroppedLine(verdict);
            line.reason = std::move(explanation.reason);
            line.hint = std::move(explanation.hint);
        }
        if (report.discardedBytes > 0)
            line.warnings.push_back(u"this line has " + decimal(maxDefinitionLineBytes + report.discardedBytes) +
                                    u" bytes; only the first " + decimal(maxDefinitionLineBytes) + u" were read and the other " +
                                    decimal(report.discardedBytes) + u" were cut off");
        if (report.cutAtNul)
            line.warnings.push_back(nulWarning);
        lines_.push_back(std::move(line));
    }

private:
    std::vector<CheckedLine>& lines_;
};

void warnAboutSamples(std::vector<CheckedLine>& lines)
{
    for (CheckedLine& line : lines)
        if (line.verdict.kind == LineKind::Field)
            if (auto problem = sampleProblem(line.verdict.accepted.field, standardText(line.verdict.accepted.sample)))
                line.warnings.push_back(std::move(*problem));
}

// Binding by name takes the first field whose name matches, case ignored,
// so a later field of the same name can only be bound by position.
void warnAboutDuplicateNames(std::vector<CheckedLine>& lines)
{
    std::vector<const CheckedLine*> fields;
    for (CheckedLine& line : lines) {
        if (line.verdict.kind != LineKind::Field)
            continue;
        const WString& name = line.verdict.accepted.field.name;
        const auto first = std::find_if(fields.begin(), fields.end(), [&name](const CheckedLine* earlier) {
            return platform::collateNoCase(earlier->verdict.accepted.field.name.Chars(), name.Chars()) == 0;
        });
        if (first != fields.end())
            line.warnings.push_back(u"the name '" + standardText(name) + u"' is already used on line " +
                                    decimal((*first)->number) +
                                    u"; binding by name finds only that first field");
        else
            fields.push_back(&line);
    }
}

void warnAboutEncoding(FileCheck& check, const RawFileFacts& facts)
{
    if (facts.utf16) {
        // Every line of it stops at a NUL: one warning says why.
        for (CheckedLine& line : check.lines)
            std::erase(line.warnings, nulWarning);
        check.fileWarnings.push_back(u"the file is UTF-16 text; the driver reads ANSI text, so save it in the "
                                     u"ANSI code page (\"ANSI\" in Notepad's encoding list)");
        return;
    }
    if (facts.utf8ByteOrderMark && !check.lines.empty()) {
        CheckedLine& first = check.lines.front();
        std::u16string warning = u"the file starts with a UTF-8 byte-order mark, which the driver reads as the "
                                 u"characters '\u00EF\u00BB\u00BF' at the start of line 1";
        if (first.verdict.kind == LineKind::Field)
            warning += u", so the first field is named '" + standardText(first.verdict.accepted.field.name) + u"'";
        first.warnings.push_back(warning + u"; save the file as ANSI, or as UTF-8 without a byte-order mark");
    }
    if (facts.endOfText)
        check.fileWarnings.push_back(u"a byte 0x1A on line " + decimal(facts.endOfText->line) +
                                     u" ends the file there: " + decimal(facts.endOfText->linesIgnored) +
                                     (facts.endOfText->linesIgnored == 1 ? u" line of text after it was ignored"
                                                                         : u" lines of text after it were ignored"));
}

// The message of a failed logon, told by its text: the reader reports
// only the record a host would get.
LogonVerdict logonVerdict(DbStatus status, const ErrorInfoPtr& error, const WString& path)
{
    LogonVerdict verdict;
    verdict.accepted = status == DbStatusOk;
    if (verdict.accepted || !error || !error->text)
        return verdict;
    verdict.text = error->text;
    for (const MessageId id : {MessageId::NoDefinitionFile, MessageId::CannotOpenFile, MessageId::NotADefinitionFile}) {
        WString text = MessageCatalog::instance().getMessage(id, WString());
        fillPlaceholder1(text, path);
        if (standardText(text) == verdict.text)
            verdict.message = int(id);
    }
    return verdict;
}

} // namespace

std::size_t FileCheck::fieldCount() const
{
    return std::size_t(std::count_if(lines.begin(), lines.end(),
                                     [](const CheckedLine& line) { return line.verdict.kind == LineKind::Field; }));
}

std::size_t FileCheck::droppedCount() const
{
    return std::size_t(std::count_if(lines.begin(), lines.end(),
                                     [](const CheckedLine& line) { return line.verdict.kind == LineKind::Dropped; }));
}

std::size_t FileCheck::warningCount() const
{
    std::size_t count = fileWarnings.size();
    for (const CheckedLine& line : lines)
        count += line.warnings.size();
    return count;
}

int FileCheck::exitStatus() const
{
    if (!logon.accepted)
        return 2;
    return droppedCount() > 0 || warningCount() > 0 ? 1 : 0;
}

FileCheck checkFile(const std::u16string& path)
{
    const WString fullPath = ResolvePath(WString(path.c_str()), WString(platform::currentDirectory().c_str()));
    FileCheck check;
    check.path = standardText(fullPath);

    DefinitionSession session(WString(), fullPath);
    LineCollector collector(check.lines);
    ErrorInfoPtr error;
    const DbStatus status = session.loadDefinitions(error, collector);
    check.logon = logonVerdict(status, error, fullPath);
    // A file the reader could not open has no lines to explain.
    if (check.logon.message == int(MessageId::CannotOpenFile) || check.logon.message == int(MessageId::NoDefinitionFile))
        return check;

    warnAboutSamples(check.lines);
    warnAboutDuplicateNames(check.lines);
    if (const auto facts = readRawFileFacts(platform::toAnsi(fullPath.Chars(), std::size_t(fullPath.Length()))))
        warnAboutEncoding(check, *facts);
    return check;
}

} // namespace fielddef::checker
