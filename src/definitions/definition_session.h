#pragma once
// DefinitionSession: what a logon read from one field definition file, kept
// until logoff. The host holds it as an opaque handle; the driver makes and
// frees it.
#include "definitions/definition_line_observer.h"
#include "definitions/field_def.h"
#include "foundation/status.h"
#include "foundation/wstring.h"
#include "messages/error_info.h"
#include "messages/message_ids.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fielddef {

namespace platform {
class NarrowTextStream;
}

class DefinitionSession {
public:
    // Both texts are copied; both lists start empty.
    DefinitionSession(const WString& languageTag, const WString& definitionPath);
    DefinitionSession(const DefinitionSession&) = delete;
    DefinitionSession& operator=(const DefinitionSession&) = delete;

    // Reads the file at definitionPath once, appending its accepted lines to
    // fieldDefs and sampleValues. DbStatusOk, or DbStatusErrorInfo with a
    // record stored in errorOut (null when it could not be allocated).
    // Running out of memory for the lists or a message throws std::bad_alloc.
    [[nodiscard]] DbStatus readDefinitionFile(ErrorInfoPtr& errorOut);
    // The same read, telling `observer` what became of each line on the way.
    [[nodiscard]] DbStatus readDefinitionFile(ErrorInfoPtr& errorOut, DefinitionLineObserver& observer);

    // The same read from a stream already open (standard input, say): the
    // stream's lines by the very same rules. The stream is closed at the end.
    [[nodiscard]] DbStatus readDefinitionStream(platform::NarrowTextStream& stream, ErrorInfoPtr& errorOut,
                                                DefinitionLineObserver& observer);

    // The same read from lines given in memory, each the bytes of one line
    // as text mode gives them, without its line feed (a file the tool is
    // about to write, say), numbered from 1 in their order: the reader's
    // rules for a line, its 1023 bytes and its NUL byte, apply as in a file.
    [[nodiscard]] DbStatus readDefinitionLines(std::span<const std::string> lines, ErrorInfoPtr& errorOut,
                                               DefinitionLineObserver& observer);

    // The logon's load: message 9 for an empty path, message 11 for a file
    // that does not exist, otherwise readDefinitionFile.
    [[nodiscard]] DbStatus loadDefinitions(ErrorInfoPtr& errorOut);
    [[nodiscard]] DbStatus loadDefinitions(ErrorInfoPtr& errorOut, DefinitionLineObserver& observer);

    // The one table: the file name of definitionPath without directory and
    // extension.
    [[nodiscard]] WString tableName() const;

    // The message of the record the last load or read stored, when it
    // failed (whether or not the record could be allocated); none after one
    // that succeeded, or before any.
    [[nodiscard]] std::optional<MessageId> failure() const noexcept { return failure_; }

    [[nodiscard]] const WString& languageTag() const noexcept { return languageTag_; }
    [[nodiscard]] const WString& definitionPath() const noexcept { return definitionPath_; }
    // Parallel lists in file order: the k-th sample belongs to the k-th field.
    [[nodiscard]] const std::vector<FieldDef>& fieldDefs() const noexcept { return fieldDefs_; }
    [[nodiscard]] const std::vector<WString>& sampleValues() const noexcept { return sampleValues_; }

    // The reads that follow tell their observer of every line and keep no
    // field: a checking tool that only watches the lines then needs memory
    // that does not grow with the file. The verdict stays the same (message
    // 15 when no line is a field).
    void keepNoFields() noexcept { keepsFields_ = false; }

private:
    // Stores an error record with the message in the session's language,
    // its "%1" replaced by definitionPath, and remembers the message;
    // returns DbStatusErrorInfo.
    DbStatus fail(MessageId message, ErrorInfoPtr& errorOut);
    // The end of a read that met every line: message 15 when none was a field.
    [[nodiscard]] DbStatus finishRead(bool anyField, ErrorInfoPtr& errorOut);

    WString languageTag_;
    WString definitionPath_;
    std::vector<FieldDef> fieldDefs_;
    std::vector<WString> sampleValues_;
    std::optional<MessageId> failure_;
    bool keepsFields_ = true;
};

} // namespace fielddef
