#include "command_line.h"

#include "utf8.h"

#include <algorithm>
#include <optional>

namespace fielddef::checker {

using toolkit::toUtf8;

namespace {

struct FormatName {
    const char16_t* name;
    ReportFormat format;
};
constexpr FormatName formatNames[] = {
    {u"text", ReportFormat::Text},       {u"json", ReportFormat::Json},     {u"gcc", ReportFormat::Gcc},
    {u"msbuild", ReportFormat::Msbuild}, {u"github", ReportFormat::Github}, {u"sarif", ReportFormat::Sarif},
};

// The match is exact and case counts: "JSON" is not found, and the caller turns the empty result
// into a usage error.
std::optional<ReportFormat> formatNamed(std::u16string_view name)
{
    for (const FormatName& format : formatNames)
        if (name == format.name)
            return format.format;
    return std::nullopt;
}

CommandLine usageError(std::string error)
{
    // Starts from a fresh CommandLine, so files and options gathered before the error are dropped.
    CommandLine command;
    command.action = CommandLine::Action::UsageError;
    command.error = std::move(error);
    return command;
}

} // namespace

const char* const usageText =
    "usage: fielddef-check [--format FORMAT] [--quiet] [--fix | --diff] [--unsafe-fixes] FILE...\n"
    "       fielddef-check --help | --version\n"
    "Reads each field definition file as the fielddef driver does and explains every line.\n"
    "A FILE may be a directory (every .ttx under it) or a pattern of * and ?;\n"
    "a FILE of - reads standard input.\n"
    "  --format FORMAT  text (the default), json, gcc, msbuild, github or sarif\n"
    "  --json           the same as --format json\n"
    "  --quiet, -q      only problems: no accepted lines, no summary, no notes\n"
    "  --fix            write the mechanical fixes into each file, then report what is left\n"
    "  --unsafe-fixes   also the fixes that change what the driver delivers (implies --fix)\n"
    "  --diff           print the fixes as a unified diff instead of writing them\n"
    "Exit status: 0 accepted as written, 1 accepted with dropped lines or warnings,\n"
    "2 a logon would fail, 64 a usage error, 66 no file matches a pattern or directory,\n"
    "73 --fix could not write a file, 74 a file too large for the memory available.\n";

CommandLine parseCommandLine(const std::vector<std::u16string>& arguments)
{
    CommandLine command;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::u16string& argument = arguments[i];
        if (optionsEnded || argument == u"-" || !argument.starts_with(u"-")) {
            command.files.push_back(argument);
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--help" || argument == u"-h") {
            command.action = CommandLine::Action::Help;
            return command;
        } else if (argument == u"--version") {
            command.action = CommandLine::Action::Version;
            return command;
        } else if (argument == u"--quiet" || argument == u"-q") {
            command.options.quiet = true;
        } else if (argument == u"--fix") {
            command.fixing = command.fixing == CommandLine::Fixing::Diff ? command.fixing : CommandLine::Fixing::Write;
        } else if (argument == u"--diff") {
            command.fixing = CommandLine::Fixing::Diff;
        } else if (argument == u"--unsafe-fixes") {
            command.allowedFixes = FixSafety::Unsafe;
        } else if (argument == u"--json") {
            command.format = ReportFormat::Json;
        } else if (argument == u"--format" || argument.starts_with(u"--format=")) {
            const bool joined = argument != u"--format";
            if (!joined && i + 1 == arguments.size())
                return usageError("--format needs a format: text, json, gcc, msbuild, github or sarif");
            const std::u16string name = joined ? argument.substr(9) : arguments[++i];
            const auto format = formatNamed(name);
            if (!format)
                return usageError("unknown format " + toUtf8(name) + " (text, json, gcc, msbuild, github or sarif)");
            command.format = *format;
        } else {
            return usageError("unknown option " + toUtf8(argument));
        }
    }
    if (command.files.empty())
        return usageError("no file to check");
    if (command.allowedFixes == FixSafety::Unsafe && command.fixing == CommandLine::Fixing::None)
        command.fixing = CommandLine::Fixing::Write;
    command.options.fixes = command.fixing == CommandLine::Fixing::Write;
    if (command.fixing != CommandLine::Fixing::None &&
        std::find(command.files.begin(), command.files.end(), u"-") != command.files.end())
        return usageError("--fix and --diff change files: standard input cannot be fixed");
    return command;
}

} // namespace fielddef::checker
