#include "logon_verdict.h"

#include "checker_text.h"

#include "platform/text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fielddef::checker {
namespace {

std::u16string counted(std::size_t count, const char16_t* one, const char16_t* many)
{
    // A count of 0 takes the plural: "0 comments", "1 comment".
    return decimalText(std::uint32_t(count)) + u" " + (count == 1 ? one : many);
}

Finding fileFinding(Rule rule, std::u16string message, std::u16string hint = {})
{
    return Finding{rule, 0, 0, std::move(message), std::move(hint)};
}

// Message 11: the file could not be opened; what the path names says why.
Finding openFailure(const FileCheck& check, const WString& fullPath)
{
    const std::u16string quoted = u"'" + check.path + u"'";
    if (!platform::fitsAnsi(fullPath.Chars(), std::size_t(fullPath.Length())))
        return fileFinding(Rule::LogonCannotOpen,
                           u"the path " + quoted + u" has characters that the ANSI code page cannot hold, so the "
                                                   u"driver cannot open it",
                           u"rename the file or its folder with letters of the Windows code page");
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(std::filesystem::path(std::u16string(fullPath)), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return fileFinding(Rule::LogonFileMissing, u"there is no file " + quoted,
                           u"check the name and the folder; a relative path is taken from the current folder");
    if (status.type() == std::filesystem::file_type::directory)
        return fileFinding(Rule::LogonNotAFile, quoted + u" is a directory, not a file");
    if (!error && status.type() != std::filesystem::file_type::regular)
        return fileFinding(Rule::LogonNotAFile, quoted + u" is a device or a pipe, not a file on disk");
    return fileFinding(Rule::LogonCannotOpen, u"the file " + quoted + u" exists, but it could not be opened or read",
                       u"another program may hold it locked, or you may not be allowed to read it");
}

// Message 15: the file was read, but no line is a field.
Finding nothingAccepted(const FileCheck& check)
{
    if (check.lineCount() == 0)
        return fileFinding(Rule::LogonFileEmpty, u"the file is empty",
                           u"a field is a line: name TAB type TAB sample, for example: Amount TAB currency TAB 12.50");
    return fileFinding(Rule::LogonNoFields,
                       u"no line is a field: " + counted(check.droppedCount(), u"line", u"lines") +
                           u" dropped, " + counted(check.commentCount(), u"comment", u"comments") +
                           u", " + counted(check.blankCount(), u"blank line", u"blank lines"));
}

} // namespace

LogonVerdict logonVerdict(DbStatus status, std::optional<MessageId> failure, const ErrorInfoPtr& error)
{
    LogonVerdict verdict;
    verdict.accepted = status == DbStatusOk;
    if (verdict.accepted)
        return verdict;
    if (failure)
        verdict.message = int(*failure);
    if (error && error->text)
        verdict.text = error->text;
    return verdict;
}

std::optional<Finding> logonFailure(const FileCheck& check, const WString& fullPath)
{
    if (check.logon.accepted)
        return std::nullopt;
    if (check.logon.message == int(MessageId::NoDefinitionFile))
        return fileFinding(Rule::LogonNoPath, u"no file was named");
    if (check.logon.message == int(MessageId::NotADefinitionFile))
        return nothingAccepted(check);
    // Reached for message 11 and also when no message was recognised.
    return openFailure(check, fullPath);
}

} // namespace fielddef::checker
