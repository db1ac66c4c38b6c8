// SARIF 2.1.0: one run of fielddef-check, its rules and its results.
#include "report.h"

#include "json_text.h"
#include "utf8.h"
#include "fielddef_version.h"

#include <cstdio>

namespace fielddef::checker {

using toolkit::jsonString;
using toolkit::toUtf8;

namespace {

bool unreserved(unsigned char c)
{
    // "/" is let through as well, because it separates the parts of the path and must stay
    // readable as such.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

// The path as a URI reference: a relative path stays relative, with "/"
// for "\"; an absolute one becomes a file: URI; anything else is
// percent-encoded in UTF-8.
std::string uriOf(const std::u16string& path)
{
    std::string bytes = toUtf8(path);
    // Replacing single bytes is possible in UTF-8, where the bytes of a longer character are all
    // 0x80 or above and cannot equal a backslash.
    for (char& c : bytes)
        if (c == '\\')
            c = '/';
    std::string uri;
    std::size_t from = 0;
    const bool drive = bytes.size() >= 2 && bytes[1] == ':' &&
                       ((bytes[0] >= 'A' && bytes[0] <= 'Z') || (bytes[0] >= 'a' && bytes[0] <= 'z'));
    if (drive) {
        uri = "file:///" + bytes.substr(0, 2);
        from = 2;
    } else if (bytes.starts_with("//")) {
        uri = "file:";
    } else if (bytes.starts_with("/")) {
        uri = "file://";
    }
    for (std::size_t at = from; at < bytes.size(); ++at) {
        // Unsigned, because a negative char would be widened to eight hex digits. The two bytes of
        // "ä" come out as %C3%A4, and `escape` has just enough room for one such code and its end.
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (unreserved(c)) {
            uri += char(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", unsigned(c));
            uri += escape;
        }
    }
    return uri;
}

std::string text(std::string_view utf8) { return "{\"text\": " + jsonString(utf8) + "}"; }

// Where the format guide lists every rule, and where the checker's own
// guide is: what code-scanning services link a result to.
constexpr std::string_view rulesUri = FIELDDEF_DOCS_URL "/definition-files.md#every-rule";
constexpr std::string_view checkerUri = FIELDDEF_DOCS_URL "/checker.md";

std::string help(const RuleInfo& rule)
{
    const std::string text = std::string(rule.fix) + " See the format guide: " + std::string(rulesUri);
    const std::string markdown = "**" + std::string(rule.id) + "** (" + severityName(rule.severity) + "): " +
                                 rule.summary + "\n\n" + rule.fix + "\n\nSee [the format guide](" +
                                 std::string(rulesUri) + ").";
    return "{\"text\": " + jsonString(text) + ", \"markdown\": " + jsonString(markdown) + "}";
}

void writeRules(std::ostream& out)
{
    out << "          \"rules\": [";
    const char* separator = "\n";
    for (const RuleInfo& rule : allRules()) {
        out << separator << "            {\"id\": " << jsonString(std::string_view(rule.id))
            << ", \"shortDescription\": " << text(rule.summary)
            << ", \"fullDescription\": " << text(std::string(rule.summary) + " " + rule.fix)
            << ", \"help\": " << help(rule) << ", \"helpUri\": " << jsonString(rulesUri)
            << ", \"defaultConfiguration\": {\"level\": \"" << severityName(rule.severity) << "\"}}";
        separator = ",\n";
    }
    out << "\n          ]\n";
}

void writeLocation(std::ostream& out, const FileCheck& check, const Finding& finding)
{
    out << "\"locations\": [{\"physicalLocation\": {\"artifactLocation\": ";
    if (check.path == standardInputName)
        out << "{\"description\": " << text("standard input") << '}';
    else
        out << "{\"uri\": " << jsonString(std::string_view(uriOf(check.path))) << '}';
    const Place place = placeOf(finding);
    out << ", \"region\": {\"startLine\": " << place.line << ", \"startColumn\": " << place.column << "}}}]";
}

void writeResult(std::ostream& out, const FileCheck& check, const Finding& finding)
{
    std::string message = toUtf8(finding.message);
    if (!finding.hint.empty())
        message += "\nhint: " + toUtf8(finding.hint);
    out << "        {\"ruleId\": " << jsonString(std::string_view(finding.id()))
        << ", \"ruleIndex\": " << std::size_t(finding.rule) << ", \"level\": \"" << severityName(finding.severity())
        << "\", \"message\": " << text(message) << ", ";
    writeLocation(out, check, finding);
    out << '}';
}

} // namespace

void writeSarifReport(std::ostream& out, const std::vector<FileCheck>& checks, int exitStatus,
                      const ReportOptions& options)
{
    out << "{\n  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n  \"version\": \"2.1.0\",\n"
        << "  \"runs\": [\n    {\n      \"tool\": {\n        \"driver\": {\n"
        << "          \"name\": \"fielddef-check\",\n          \"version\": " << jsonString(std::string_view(FIELDDEF_VERSION_TEXT))
        << ",\n          \"informationUri\": " << jsonString(checkerUri) << ",\n";
    writeRules(out);
    out << "        }\n      },\n      \"columnKind\": \"unicodeCodePoints\",\n"
        << "      \"invocations\": [{\"executionSuccessful\": true, \"exitCode\": " << exitStatus << "}],\n"
        << "      \"results\": [";
    const char* separator = "\n";
    for (const FileCheck& check : checks) {
        for (const Finding* finding : shownFindings(check, options)) {
            out << separator;
            writeResult(out, check, *finding);
            separator = ",\n";
        }
    }
    out << (*separator == ',' ? "\n      ]" : "]") << "\n    }\n  ]\n}\n";
}

} // namespace fielddef::checker
