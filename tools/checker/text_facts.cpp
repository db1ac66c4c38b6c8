#include "text_facts.h"

#include "checker_text.h"
#include "utf8.h"

#include "platform/text.h"

#include <algorithm>

namespace fielddef::checker {

using toolkit::firstMultibyteSequence;
using toolkit::fromUtf8;

namespace {

constexpr std::size_t headBytes = 1024;
constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// UTF-16 text of Latin letters has a NUL in every other byte; ANSI text
// has none. A quarter of the opening bytes is far past any accident.
bool looksLikeUtf16(std::string_view head)
{
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF"))
        return true;
    // Two NULs in eight bytes are enough, one is not. Shorter heads are not judged by their NULs,
    // as a single one would weigh too much.
    const auto nuls = std::size_t(std::count(head.begin(), head.end(), '\0'));
    return head.size() >= 8 && nuls * 4 >= head.size();
}

// The TAB- or ";"-bounded stretch of `bytes` around `at`.
std::string_view wordAround(std::string_view bytes, std::size_t at)
{
    // The search includes `at` itself and runs backwards. For "1", TAB, "Straße", TAB, "30" in
    // UTF-8, `at` is 6, the TABs are at 1 and 9, and the result is the seven bytes from 2.
    const std::size_t begin = bytes.find_last_of("\t;", at);
    const std::size_t start = begin == std::string_view::npos ? 0 : begin + 1;
    const std::size_t end = bytes.find_first_of("\t;", at);
    return bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

} // namespace

void TextFacts::lineRead(const LineReport& report)
{
    std::string_view bytes = report.bytes;
    if (head_.size() < headBytes) {
        head_.append(bytes.substr(0, headBytes - head_.size()));
        head_ += '\n';
    }
    if (report.number == 1 && bytes.starts_with(utf8ByteOrderMark))
        bytes.remove_prefix(utf8ByteOrderMark.size());
    // A line cut at maxDefinitionLineBytes may end inside a sequence.
    const std::string_view whole = report.discardedBytes > 0 ? bytes.substr(0, bytes.size() - 3) : bytes;
    const bool ascii = std::none_of(whole.begin(), whole.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (utf8Valid_ && !ascii) {
        const std::size_t at = firstMultibyteSequence(whole);
        if (at == std::string_view::npos) {
            utf8Valid_ = false;
        } else if (++utf8Lines_ == 1) {
            const std::string_view word = wordAround(whole, at);
            const std::u16string read = platform::fromAnsi(word.data(), word.size());
            // Where an editor shows it: a byte-order mark is not shown.
            utf8First_ = Finding{Rule::Utf8Text, report.number, toolkit::codePoints(whole.substr(0, at)) + 1,
                                 u"the file is UTF-8 text, but the driver reads the ANSI code page: '" +
                                     fromUtf8(word) + u"' becomes '" + read + u"'",
                                 u"save the file as ANSI (in Notepad: Save As, Encoding \"ANSI\"; from a spreadsheet: "
                                 u"\"Text (Tab delimited)\")"};
        }
    }
    // Text mode takes CR LF as a line end; a CR alone stays in the text.
    if (crLine_ != 0)
        return;
    for (std::size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r', at + 1))
        if (bytes.find_first_not_of("\r \t", at) != std::string_view::npos)
            ++crCount_;
    if (crCount_ > 0)
        crLine_ = report.number;
}

bool TextFacts::headKnown() const noexcept { return head_.size() >= headBytes; }

bool TextFacts::utf16() const { return looksLikeUtf16(head_); }

void TextFacts::markUtf16Line(CheckedLine& line)
{
    // Every line of it stops at a NUL: one finding says why, and the lines
    // dropped for it point there.
    std::erase_if(line.findings, [](const Finding& finding) { return finding.rule == Rule::NulInLine; });
    if (line.verdict.kind == LineKind::Dropped)
        line.findings.front().hint = u"the file is UTF-16 text, and the driver reads each line only up to its "
                                     u"first NUL byte: save it as ANSI";
}

void TextFacts::markFirstLine(CheckedLine& first, std::string_view bytes)
{
    if (!bytes.starts_with(utf8ByteOrderMark))
        return;
    std::u16string warning = u"the file starts with a UTF-8 byte-order mark, which the driver reads as the "
                             u"characters '\u00EF\u00BB\u00BF' at the start of line 1";
    if (first.verdict.kind == LineKind::Field)
        warning += u", so the first field is named '" + std::u16string(first.verdict.accepted.field.name) + u"'";
    first.findings.emplace_back(Rule::Utf8ByteOrderMark, 1, 1, std::move(warning),
                                u"save the file as ANSI (\"ANSI\" in Notepad's encoding list)");
}

void TextFacts::addFindings(FileCheck& check) const
{
    if (utf16()) {
        check.fileFindings.emplace_back(Rule::Utf16Text, 1, 1,
                                        u"the file is UTF-16 text (as PowerShell and Notepad's \"Unicode\" save it); "
                                        u"the driver reads ANSI text",
                                        u"save it in the ANSI code page (\"ANSI\" in Notepad's encoding list; in "
                                        u"PowerShell: Out-File -Encoding Default)");
        return;
    }
    if (utf8Valid_ && utf8Lines_ > 0) {
        Finding finding = utf8First_;
        if (utf8Lines_ > 1)
            finding.message += u" (on " + decimalText(std::uint32_t(utf8Lines_)) + u" lines in all)";
        check.fileFindings.push_back(std::move(finding));
    }
    if (crCount_ > 0)
        check.fileFindings.emplace_back(
            Rule::CrLineEnds, crLine_, 1,
            u"line " + decimalText(std::uint32_t(crLine_)) + u" holds " + decimalText(std::uint32_t(crCount_)) +
                u" line ends of a CR alone (as old Mac programs write them), which the driver does not take as line "
                u"ends: what the file shows as " + decimalText(std::uint32_t(crCount_ + 1)) +
                u" lines is read as one",
            u"save the file with Windows line ends (CR LF)");
}

} // namespace fielddef::checker
