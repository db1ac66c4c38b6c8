#include "import_notes.h"

#include "messages/message_catalog.h"
#include "resource_ids.h"

#include <array>

namespace fielddef::tool {
namespace {

// Notes, each on a line of its own.
class NoteLines {
public:
    explicit NoteLines(const char16_t* lineBreak) : lineBreak_(lineBreak) {}
    void add(const WString& line)
    {
        if (!notes_.IsEmpty())
            notes_.Append(lineBreak_);
        notes_.Append(line);
    }
    [[nodiscard]] const WString& text() const noexcept { return notes_; }

private:
    const char16_t* lineBreak_;
    WString notes_;
};

// Why a file that is no text (a workbook, a PDF) is not imported, and what to do instead.
WString notCsvText(const ToolTexts& texts, const CsvImport& imported, const WString& path)
{
    WString message = texts.text(IDS_NOT_CSV_TEXT);
    const std::array<WString, 2> inserts{path, WString(imported.notText)};
    fillPlaceholders(message, inserts);
    return message;
}

} // namespace

WString importNotes(const ToolTexts& texts, const CsvImport& imported, const WString& path, const char16_t* lineBreak)
{
    NoteLines notes(lineBreak);
    if (imported.dataRows == 0)
        notes.add(texts.text(IDS_FINDING_WARNING, texts.text(IDS_NO_CSV_DATA_ROWS, path)));
    for (const std::u16string& decision : imported.decisions)
        notes.add(texts.text(IDS_FINDING_NOTE, WString(decision)));
    return notes.text();
}

WString pasteNotes(const ToolTexts& texts, const PastedRows& pasted)
{
    NoteLines notes(u"\n");
    if (!pasted.heading.empty())
        notes.add(texts.text(IDS_FINDING_NOTE, texts.text(IDS_PASTED_HEADING, WString(pasted.heading))));
    if (pasted.namesOnly)
        notes.add(texts.text(IDS_FINDING_NOTE, texts.text(IDS_PASTED_NAMES_ONLY)));
    return notes.text();
}

WString importRefusal(const ToolTexts& texts, const CsvImport& imported, const WString& path)
{
    switch (imported.outcome) {
    case CsvImport::Outcome::Imported: break;
    case CsvImport::Outcome::CannotRead: return texts.text(IDS_CANNOT_READ_CSV, path);
    case CsvImport::Outcome::NotText: return notCsvText(texts, imported, path);
    case CsvImport::Outcome::NoHeader: return texts.text(IDS_NO_CSV_COLUMNS, path);
    }
    return WString();
}

} // namespace fielddef::tool
