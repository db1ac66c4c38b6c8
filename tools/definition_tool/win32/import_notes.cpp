#include "import_notes.h"

#include "messages/message_catalog.h"
#include "resource_ids.h"

#include <array>

namespace fielddef::tool {

WString importNotes(const ToolTexts& texts, const CsvImport& imported, const WString& path)
{
    WString notes;
    const auto addLine = [&notes](const WString& line) {
        if (!notes.IsEmpty())
            notes.PushBack(u'\n');
        notes.Append(line);
    };
    if (imported.dataRows == 0)
        addLine(texts.text(IDS_FINDING_WARNING, texts.text(IDS_NO_CSV_DATA_ROWS, path)));
    for (const std::u16string& decision : imported.decisions)
        addLine(texts.text(IDS_FINDING_NOTE, WString(decision)));
    return notes;
}

WString notCsvText(const ToolTexts& texts, const CsvImport& imported, const WString& path)
{
    WString message = texts.text(IDS_NOT_CSV_TEXT);
    const std::array<WString, 2> inserts{path, WString(imported.notText)};
    fillPlaceholders(message, inserts);
    return message;
}

} // namespace fielddef::tool
