/*
 * Runs parseCommandLine over a table of argument lists and compares what counts for the row's
 * action. A usage error is judged by its message, help and version by the action alone, and a
 * check by its format, quiet flag and files.
 */
#include "command_line.h"

#include <gtest/gtest.h>

using fielddef::checker::CommandLine;
using fielddef::checker::parseCommandLine;
using fielddef::checker::ReportFormat;

TEST(CommandLine, OptionsFormatsAndFiles)
{
    using Action = CommandLine::Action;
    struct Case {
        const char* row;
        std::vector<std::u16string> arguments;
        Action action;
        // Compared for Check rows only, as are quiet and files; in the other rows these values
        // just fill the place.
        ReportFormat format;
        bool quiet;
        std::vector<std::u16string> files;
        const char* error; // UsageError: part of the message
    };
    // Options may follow the files, as in the sarif row. Help wins over the unknown --fast after
    // it, "-" counts as a file, and after "--" even --odd.ttx is one.
    const Case cases[] = {
        {"a file", {u"a.ttx"}, Action::Check, ReportFormat::Text, false, {u"a.ttx"}, ""},
        {"standard input", {u"-"}, Action::Check, ReportFormat::Text, false, {u"-"}, ""},
        {"format after a space", {u"--format", u"gcc", u"a.ttx"}, Action::Check, ReportFormat::Gcc, false, {u"a.ttx"}, ""},
        {"format after =", {u"--format=msbuild", u"a.ttx"}, Action::Check, ReportFormat::Msbuild, false, {u"a.ttx"}, ""},
        {"github", {u"--format", u"github", u"a.ttx"}, Action::Check, ReportFormat::Github, false, {u"a.ttx"}, ""},
        {"sarif", {u"a.ttx", u"--format=sarif"}, Action::Check, ReportFormat::Sarif, false, {u"a.ttx"}, ""},
        {"text", {u"--format=text", u"a.ttx"}, Action::Check, ReportFormat::Text, false, {u"a.ttx"}, ""},
        {"--json", {u"--json", u"a.ttx", u"b.ttx"}, Action::Check, ReportFormat::Json, false, {u"a.ttx", u"b.ttx"}, ""},
        {"quiet", {u"--quiet", u"a.ttx"}, Action::Check, ReportFormat::Text, true, {u"a.ttx"}, ""},
        {"-q", {u"-q", u"a.ttx"}, Action::Check, ReportFormat::Text, true, {u"a.ttx"}, ""},
        {"-- ends the options", {u"--", u"--odd.ttx"}, Action::Check, ReportFormat::Text, false, {u"--odd.ttx"}, ""},
        {"help", {u"--help", u"--fast"}, Action::Help, ReportFormat::Text, false, {}, ""},
        {"-h", {u"-h"}, Action::Help, ReportFormat::Text, false, {}, ""},
        {"version", {u"--version"}, Action::Version, ReportFormat::Text, false, {}, ""},
        {"no file", {}, Action::UsageError, ReportFormat::Text, false, {}, "no file to check"},
        {"only options", {u"--quiet"}, Action::UsageError, ReportFormat::Text, false, {}, "no file to check"},
        {"unknown option", {u"--fast", u"a.ttx"}, Action::UsageError, ReportFormat::Text, false, {}, "unknown option --fast"},
        {"unknown short option", {u"-x", u"a.ttx"}, Action::UsageError, ReportFormat::Text, false, {}, "unknown option -x"},
        {"unknown format", {u"--format=xml", u"a.ttx"}, Action::UsageError, ReportFormat::Text, false, {}, "unknown format xml"},
        {"format without its name", {u"a.ttx", u"--format"}, Action::UsageError, ReportFormat::Text, false, {}, "--format needs a format"},
    };
    for (const Case& c : cases) {
        // The arguments start with the first real one: a program name left in front would be taken
        // for a file to check.
        const CommandLine command = parseCommandLine(c.arguments);
        EXPECT_EQ(command.action, c.action) << c.row;
        if (c.action == Action::UsageError) {
            // The text is looked for anywhere in the message, so the wording around it may change
            // without breaking the row.
            EXPECT_NE(command.error.find(c.error), std::string::npos) << c.row << ": " << command.error;
            continue;
        }
        // Help and version need no file, so nothing beyond the action is compared.
        if (c.action != Action::Check)
            continue;
        EXPECT_EQ(command.format, c.format) << c.row;
        EXPECT_EQ(command.options.quiet, c.quiet) << c.row;
        EXPECT_EQ(command.files, c.files) << c.row;
    }
}
