#include "report.h"

#include "checker_text.h"
#include "utf8.h"

#include "definitions/field_keywords.h"

#include <cstdio>

namespace fielddef::checker {
namespace {

// A JSON string of UTF-16 text: quotes, backslashes and control characters escaped.
std::string quoted(std::u16string_view text)
{
    std::string out = "\"";
    for (const char c : toUtf8(text)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string quoted(const WString& text) { return quoted(standardText(text)); }

const char* kindName(LineKind kind)
{
    switch (kind) {
    case LineKind::Field: return "field";
    case LineKind::Blank: return "blank";
    case LineKind::Comment: return "comment";
    case LineKind::Dropped: return "dropped";
    }
    return "";
}

std::string list(const std::vector<std::u16string>& texts)
{
    std::string out = "[";
    for (const std::u16string& text : texts)
        out += (out.size() > 1 ? ", " : "") + quoted(text);
    return out + "]";
}

void writeLine(std::ostream& out, const CheckedLine& line)
{
    const KeptVerdict& verdict = line.verdict;
    out << "        {\"line\": " << line.number << ", \"kind\": \"" << kindName(verdict.kind) << '"';
    if (verdict.kind == LineKind::Field) {
        const FieldDef& field = verdict.accepted.field;
        out << ", \"name\": " << quoted(field.name) << ", \"type\": " << quoted(std::u16string_view(matchingKeyword(verdict.typeText)))
            << ", \"typeText\": " << quoted(verdict.typeText) << ", \"code\": " << field.type;
        if (field.type == FT_STRING)
            out << ", \"length\": " << (field.length - 2) / 2 << ", \"byteLength\": " << field.length;
        out << ", \"sample\": " << quoted(verdict.accepted.sample);
    } else if (verdict.kind == LineKind::Dropped) {
        out << ", \"text\": " << quoted(verdict.content) << ", \"reason\": " << quoted(line.reason);
        if (!line.hint.empty())
            out << ", \"hint\": " << quoted(line.hint);
    }
    out << ", \"warnings\": " << list(line.warnings) << '}';
}

void writeFile(std::ostream& out, const FileCheck& check)
{
    out << "    {\n      \"path\": " << quoted(check.path) << ",\n      \"lines\": [\n";
    for (std::size_t i = 0; i < check.lines.size(); ++i) {
        writeLine(out, check.lines[i]);
        out << (i + 1 < check.lines.size() ? ",\n" : "\n");
    }
    out << "      ],\n      \"warnings\": " << list(check.fileWarnings) << ",\n";
    out << "      \"summary\": {\"fields\": " << check.fieldCount() << ", \"dropped\": " << check.droppedCount()
        << ", \"warnings\": " << check.warningCount() << "},\n";
    out << "      \"logon\": {\"accepted\": " << (check.logon.accepted ? "true" : "false");
    if (!check.logon.accepted) {
        if (check.logon.message)
            out << ", \"message\": " << *check.logon.message;
        out << ", \"text\": " << quoted(check.logon.text);
    }
    out << "},\n      \"exitStatus\": " << check.exitStatus() << "\n    }";
}

} // namespace

void writeJsonReport(std::ostream& out, const std::vector<FileCheck>& checks, int exitStatus)
{
    out << "{\n  \"files\": [\n";
    for (std::size_t i = 0; i < checks.size(); ++i) {
        writeFile(out, checks[i]);
        out << (i + 1 < checks.size() ? ",\n" : "\n");
    }
    out << "  ],\n  \"exitStatus\": " << exitStatus << "\n}\n";
}

} // namespace fielddef::checker
