#include "import_notes.h"

#include "messages/message_catalog.h"
#include "resource_ids.h"

#include <array>

namespace fielddef::tool {

namespace {

// Notes one a line.
class NoteLines {
public:
    void add(const WString& line)
    {
        if (!notes_.IsEmpty())
            notes_.PushBack(u'\n');
        notes_.Append(line);
    }
    [[nodiscard]] const WString& text() const noexcept { return notes_; }

private:
    WString notes_;
};

} // namespace

WString importNotes(const ToolTexts& texts, const CsvImport& imported, const WString& path)
{
    NoteLines notes;
    if (imported.dataRows == 0)
        notes.add(texts.text(IDS_FINDING_WARNING, texts.text(IDS_NO_CSV_DATA_ROWS, path)));
    for (const std::u16string& decision : imported.decisions)
        notes.add(texts.text(IDS_FINDING_NOTE, WString(decision)));
    return notes.text();
}

WString pasteNotes(const ToolTexts& texts, const PastedRows& pasted)
{
    NoteLines notes;
    if (!pasted.heading.empty())
        notes.add(texts.text(IDS_FINDING_NOTE, texts.text(IDS_PASTED_HEADING, WString(pasted.heading))));
    if (pasted.namesOnly)
        notes.add(texts.text(IDS_FINDING_NOTE, texts.text(IDS_PASTED_NAMES_ONLY)));
    return notes.text();
}

WString notCsvText(const ToolTexts& texts, const CsvImport& imported, const WString& path)
{
    WString message = texts.text(IDS_NOT_CSV_TEXT);
    const std::array<WString, 2> inserts{path, WString(imported.notText)};
    fillPlaceholders(message, inserts);
    return message;
}

} // namespace fielddef::tool
