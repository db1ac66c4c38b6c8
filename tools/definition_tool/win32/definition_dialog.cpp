#include "definition_dialog.h"

#include "csv_import.h"
#include "import_notes.h"
#include "database_dialog.h"
#include "definition_text.h"
#include "definitions/field_keywords.h"
#include "field_cells.h"
#include "field_grid.h"
#include "field_table.h"
#include "file_dialogs.h"
#include "foundation/path.h"
#include "grid_keys.h"
#include "made_by.h"
#include "modal_dialog.h"
#include "open_definitions.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "result_path.h"
#include "row_findings.h"
#include "same_path.h"
#include "tool_texts.h"
#include "window_text.h"

#include <commctrl.h>

#include <new>
#include <optional>
#include <vector>

namespace fielddef::tool {
namespace {

// Posted to show a refusal after the edit that caused it has been undone:
// a message box inside the edit's own notification would run while the
// control is still changing. The refused character waits in refused_.
constexpr UINT refuseTypedCharacter = WM_APP + 1;
// Posted to open the file the dialog was started for once the dialog is
// made, so that what Open may say stands over it.
constexpr UINT openGivenFile = WM_APP + 3; // beyond the grid's own gridActionMessage

constexpr int labelledControls[] = {IDC_FIELDS_LABEL, IDC_GRID_HINT,  IDC_ADD,           IDC_REMOVE,
                                    IDC_MOVE_UP,      IDC_MOVE_DOWN,  IDC_OPEN,          IDC_IMPORT,
                                    IDC_FROM_DATABASE, IDC_FILE_LABEL, IDC_SAVE_AS,      IDOK,
                                    IDCANCEL};

// The first character of the text the ANSI code page cannot hold (both
// halves of a surrogate pair); empty when there is none.
WString firstNonAnsi(const WString& text)
{
    const char16_t* c = text.Chars();
    for (; *c; ++c) {
        const int units = *c >= 0xD800 && *c <= 0xDBFF && c[1] >= 0xDC00 && c[1] <= 0xDFFF ? 2 : 1;
        if (!platform::fitsAnsi(c, std::size_t(units)))
            return WString(c, units);
        c += units - 1;
    }
    return WString();
}

class DefinitionDialog : ModalDialog {
public:
    DefinitionDialog(const WString& title, const ToolTexts& texts, const WString& file)
        : title_(title), texts_(texts), givenFile_(file)
    {
    }

    WString run(HWND owner)
    {
        runModalDialog(*this, IDD_DEFINITION_TOOL, owner);
        return written_;
    }

private:
    INT_PTR handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_NOTIFY:
            return notified(*reinterpret_cast<NMHDR*>(lParam));
        case gridActionMessage:
            gridAction(GridAction(wParam), lParam);
            return TRUE;
        case refuseTypedCharacter:
            refuse(IDS_NOT_ANSI_TYPED, refused_);
            SetFocus(item(IDC_CELL_EDIT));
            return TRUE;
        case openGivenFile:
            // A modal dialog shows itself only once its queue is empty.
            ShowWindow(window_, SW_SHOW);
            openPath(givenFile_);
            return TRUE;
        default:
            return FALSE;
        }
    }

    HWND item(int id) const { return GetDlgItem(window_, id); }

    void initialize(HWND window) override
    {
        window_ = window;
        SetWindowTextW(window_, wide(title_));
        for (const int id : labelledControls)
            SetDlgItemTextW(window_, id, wide(texts_.text(IDS_CONTROL_BASE + UINT(id))));
        grid_.attach(window_, IDC_FIELDS, texts_);
        for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword)
            SendDlgItemMessageW(window_, IDC_CELL_TYPE, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(reinterpret_cast<const wchar_t*>(*keyword)));
        watchEditorKeys(item(IDC_CELL_EDIT));
        watchEditorKeys(item(IDC_CELL_TYPE));
        table_ = FieldTable::forNewFile(WString(toolMadeBy));
        saved_ = table_;
        showRows(noRow);
        if (givenFile_.IsEmpty())
            return;
        if (platform::fileExists(givenFile_.Chars()))
            PostMessageW(window_, openGivenFile, 0, 0);
        else
            SetDlgItemTextW(window_, IDC_FILE, wide(givenFile_));
    }

    void command(int id, int code) override
    {
        switch (id) {
        case IDC_CELL_EDIT:
            if (code == EN_CHANGE && !filling_)
                cellTyped();
            break;
        case IDC_CELL_TYPE:
            if (code == CBN_SELCHANGE && !filling_)
                typeChosen();
            break;
        case IDC_ADD: addRow(table_.size()); break;
        case IDC_REMOVE: removeRow(); break;
        case IDC_MOVE_UP: moveRow(true); break;
        case IDC_MOVE_DOWN: moveRow(false); break;
        case IDC_OPEN: openFile(); break;
        case IDC_IMPORT: importFile(); break;
        case IDC_FROM_DATABASE: importDatabase(); break;
        case IDC_SAVE_AS: chooseTarget(); break;
        case IDOK: finish(); break;
        case IDCANCEL: close(); break; // the Cancel button, Escape and the close box
        default: break;
        }
    }

    INT_PTR notified(NMHDR& header)
    {
        if (header.idFrom != IDC_FIELDS)
            return FALSE;
        switch (header.code) {
        case LVN_ITEMCHANGED: {
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            if (!filling_ && (change.uChanged & LVIF_STATE) && ((change.uNewState ^ change.uOldState) & LVIS_SELECTED))
                selectionChanged();
            return TRUE;
        }
        case NM_CUSTOMDRAW:
            SetWindowLongPtrW(window_, DWLP_MSGRESULT, grid_.customDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header)));
            return TRUE;
        case NM_CLICK:
        case NM_DBLCLK: {
            const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
            const auto column = GridColumn(click.iSubItem);
            if (click.iItem < 0 || column == GridColumn::Verdict)
                return TRUE;
            grid_.setColumn(column);
            if (header.code == NM_DBLCLK)
                beginEdit({std::size_t(click.iItem), column});
            return TRUE;
        }
        default: return FALSE;
        }
    }

    // The grid ----------------------------------------------------------

    void showRowCells(std::size_t index)
    {
        grid_.showRow(index, table_.row(index), verdictTexts_[index]);
    }

    // Judges every row again: an edit of one row can change what the
    // checker says of another (two fields of one name).
    void judgeRows()
    {
        findings_ = tableFindings(table_);
        verdictTexts_.resize(findings_.rows.size());
        for (std::size_t i = 0; i < findings_.rows.size(); ++i)
            verdictTexts_[i] = texts_.verdict(findings_.rows[i]);
    }

    // Rebuilds the grid and selects `selected` (noRow for none).
    void showRows(std::size_t selected)
    {
        endEdit();
        filling_ = true;
        judgeRows();
        grid_.resize(table_.size());
        for (std::size_t i = 0; i < table_.size(); ++i)
            showRowCells(i);
        grid_.select(selected);
        filling_ = false;
        selectionChanged();
    }

    // The buttons and the verdict line follow the selected row.
    void selectionChanged()
    {
        const std::size_t selected = grid_.selectedRow();
        const bool any = selected != noRow;
        EnableWindow(item(IDC_REMOVE), any);
        EnableWindow(item(IDC_MOVE_UP), any && selected > 0);
        EnableWindow(item(IDC_MOVE_DOWN), any && selected + 1 < table_.size());
        verdictChanged();
    }

    // Under the grid: the selected row's verdict in full, what the
    // checker says of the lines the grid does not show, and what the last
    // Import decided.
    void verdictChanged()
    {
        const std::size_t selected = grid_.selectedRow();
        WString verdict = selected < findings_.rows.size() ? texts_.verdictInFull(findings_.rows[selected])
                                                           : WString(); // noRow: none
        if (!findings_.otherLines.empty()) {
            if (!verdict.IsEmpty())
                verdict.PushBack(u'\n');
            verdict.Append(texts_.warningsInFull(findings_.otherLines));
        }
        if (!importNotes_.IsEmpty()) {
            if (!verdict.IsEmpty())
                verdict.PushBack(u'\n');
            verdict.Append(importNotes_);
        }
        SetDlgItemTextW(window_, IDC_ROW_VERDICT, wide(verdict));
        EnableWindow(item(IDOK), table_.savable());
    }

    void rowEdited(std::size_t index)
    {
        const std::vector<WString> shown = verdictTexts_;
        judgeRows();
        for (std::size_t i = 0; i < verdictTexts_.size(); ++i)
            if (i != index && verdictTexts_[i].View() != shown[i].View())
                grid_.showVerdict(i, verdictTexts_[i]);
        showRowCells(index);
        verdictChanged();
    }

    // Editing in place ----------------------------------------------------

    HWND editorOf(GridColumn column) const { return item(column == GridColumn::Type ? IDC_CELL_TYPE : IDC_CELL_EDIT); }

    // Starts editing the cell, with `typed` as the first character typed
    // into it (0: the cell's text, all selected).
    void beginEdit(CellPlace cell, wchar_t typed = 0)
    {
        endEdit();
        if (cell.row >= table_.size() || !editable(table_.row(cell.row), cell.column))
            return;
        grid_.select(cell.row);
        grid_.setColumn(cell.column);
        const WString& text = cellText(table_.row(cell.row), cell.column);
        HWND editor = editorOf(cell.column);
        filling_ = true;
        if (cell.column == GridColumn::Type) {
            // The box holds the keywords in their own order.
            SendMessageW(editor, CB_SETCURSEL, WPARAM(keywordPosition(text)), 0);
        } else {
            SetWindowTextW(editor, typed ? L"" : wide(text));
            SendMessageW(editor, EM_SETSEL, 0, -1);
        }
        filling_ = false;
        editing_ = Editing{cell, text};
        grid_.placeEditor(editor, cell);
        if (typed)
            SendMessageW(editor, WM_CHAR, typed, 0);
    }

    // The cell keeps what was typed; it was taken as it was typed.
    void endEdit()
    {
        if (!editing_)
            return;
        const HWND editor = editorOf(editing_->cell.column);
        editing_.reset();
        const bool hadFocus = GetFocus() == editor;
        ShowWindow(editor, SW_HIDE);
        if (hadFocus)
            SetFocus(grid_.window());
    }

    void cancelEdit()
    {
        if (!editing_)
            return;
        const CellPlace cell = editing_->cell;
        cellText(table_.row(cell.row), cell.column) = editing_->before;
        endEdit();
        rowEdited(cell.row);
    }

    void cellTyped()
    {
        if (!editing_)
            return;
        const CellPlace cell = editing_->cell;
        WString& text = cellText(table_.row(cell.row), cell.column);
        const WString typed = windowText(item(IDC_CELL_EDIT));
        refused_ = firstNonAnsi(typed);
        if (!refused_.IsEmpty()) {
            undoEdit(text);
            PostMessageW(window_, refuseTypedCharacter, 0, 0);
            return;
        }
        text = typed;
        rowEdited(cell.row);
    }

    void typeChosen()
    {
        if (!editing_)
            return;
        const LRESULT choice = SendDlgItemMessageW(window_, IDC_CELL_TYPE, CB_GETCURSEL, 0, 0);
        if (choice < 0)
            return;
        // The row keeps its length for a change back to a string.
        table_.row(editing_->cell.row).keyword = fieldKeywords()[choice];
        rowEdited(editing_->cell.row);
    }

    // Puts the cell's last accepted text back into its editor.
    void undoEdit(const WString& accepted)
    {
        filling_ = true;
        SetDlgItemTextW(window_, IDC_CELL_EDIT, wide(accepted));
        SendDlgItemMessageW(window_, IDC_CELL_EDIT, EM_SETSEL, WPARAM(accepted.Length()), LPARAM(accepted.Length()));
        filling_ = false;
    }

    CellPlace currentCell() const { return {grid_.selectedRow(), grid_.column()}; }

    void gridAction(GridAction action, LPARAM detail)
    {
        switch (action) {
        case GridAction::BeginEdit: beginEdit(currentCell()); break;
        case GridAction::TypeInCell:
            if (editing_)
                SendMessageW(editorOf(editing_->cell.column), WM_CHAR, WPARAM(detail), 0);
            else
                beginEdit(currentCell(), wchar_t(detail));
            break;
        case GridAction::NextCell:
        case GridAction::PreviousCell: {
            if (!editing_)
                break;
            const std::optional<CellPlace> next = neighbourCell(table_, editing_->cell, action == GridAction::NextCell);
            endEdit();
            if (next)
                beginEdit(*next);
            break;
        }
        case GridAction::Down: {
            endEdit();
            const std::size_t selected = grid_.selectedRow();
            if (selected != noRow && selected + 1 < table_.size())
                grid_.select(selected + 1);
            break;
        }
        case GridAction::CancelEdit: cancelEdit(); break;
        case GridAction::InsertRow: addRow(grid_.selectedRow() == noRow ? table_.size() : grid_.selectedRow()); break;
        case GridAction::DeleteRow: removeRow(); break;
        case GridAction::ColumnLeft:
        case GridAction::ColumnRight: moveColumn(action == GridAction::ColumnRight); break;
        case GridAction::EndEdit: endEdit(); break;
        }
    }

    // Left and right within the selected row, over the cells it can edit.
    void moveColumn(bool right)
    {
        const std::size_t selected = grid_.selectedRow();
        if (selected == noRow)
            return;
        const std::optional<CellPlace> next = neighbourCell(table_, currentCell(), right);
        if (next && next->row == selected)
            grid_.setColumn(next->column);
    }

    // Rows --------------------------------------------------------------

    // A new row before row `at` (at the end for the size), ready for its name.
    void addRow(std::size_t at)
    {
        FieldRow row;
        row.length = u"20";
        const std::size_t index = table_.insert(at, row);
        showRows(index);
        beginEdit({index, GridColumn::Name});
    }

    void removeRow()
    {
        const std::size_t removed = grid_.selectedRow();
        if (removed == noRow)
            return;
        table_.remove(removed);
        showRows(table_.size() == 0 ? noRow : std::min(removed, table_.size() - 1));
        if (table_.size() == 0)
            SetFocus(item(IDC_ADD));
    }

    void moveRow(bool up)
    {
        const std::size_t from = grid_.selectedRow();
        if (from == noRow)
            return;
        if (up ? table_.moveUp(from) : table_.moveDown(from))
            showRows(up ? from - 1 : from + 1);
    }

    // Files ---------------------------------------------------------------

    int tell(UINT textId, const WString& insert, UINT style)
    {
        const WString text = texts_.text(textId, insert);
        return MessageBoxW(window_, wide(text), wide(title_), style);
    }
    void refuse(UINT textId, const WString& insert) { tell(textId, insert, MB_OK | MB_ICONEXCLAMATION); }

    void replaceTable(FieldTable table, const WString& target)
    {
        table_ = std::move(table);
        importNotes_ = WString(); // of rows no longer shown
        SetDlgItemTextW(window_, IDC_FILE, wide(target));
        showRows(table_.size() == 0 ? noRow : 0);
    }

    // Unsaved work --------------------------------------------------------

    // Rows or lines that differ from the file they were read from or written to.
    bool unsaved() const { return !(table_ == saved_); }

    enum class Answer : std::uint8_t { Save, Discard, GoBack };

    Answer askAboutUnsaved()
    {
        switch (tell(IDS_SAVE_CHANGES, WString(), MB_YESNOCANCEL | MB_ICONWARNING)) {
        case IDYES: return Answer::Save;
        case IDNO: return Answer::Discard;
        default: return Answer::GoBack;
        }
    }

    // Before the rows are replaced: true when they may go.
    bool mayReplaceRows()
    {
        endEdit();
        if (!unsaved())
            return true;
        switch (askAboutUnsaved()) {
        case Answer::Save: return save().has_value();
        case Answer::Discard: return true;
        case Answer::GoBack: return false;
        }
        return false;
    }

    void close()
    {
        endEdit();
        const Answer answer = unsaved() ? askAboutUnsaved() : Answer::Discard;
        if (answer == Answer::Save)
            finish();
        else if (answer == Answer::Discard)
            EndDialog(window_, IDCANCEL);
    }

    void openFile()
    {
        if (!mayReplaceRows())
            return;
        const WString path = chooseFileToOpen(window_, texts_, IDS_DEFINITION_FILTER, IDS_OPEN_TITLE);
        if (!path.IsEmpty())
            openPath(path);
    }

    // The rows of the definition file `path`, or a refusal that leaves the rows as they are.
    void openPath(const WString& path)
    {
        OpenedDefinitions opened;
        try {
            opened = openDefinitions(path);
        } catch (const std::bad_alloc&) {
            return refuse(IDS_FILE_TOO_LARGE, path);
        }
        if (!opened.read)
            return refuse(IDS_CANNOT_OPEN, path);
        replaceTable(std::move(opened.table), path);
        saved_ = table_;
        openedPath_ = path;
        if (!opened.droppedLines.empty())
            MessageBoxW(window_, wide(texts_.droppedLines(path, opened.droppedLines)), wide(title_),
                        MB_OK | MB_ICONINFORMATION);
    }

    void importFile()
    {
        if (!mayReplaceRows())
            return;
        const WString path = chooseFileToOpen(window_, texts_, IDS_CSV_FILTER, IDS_IMPORT_TITLE);
        if (path.IsEmpty())
            return;
        CsvImport imported;
        try {
            imported = importCsvFile(path.Chars());
        } catch (const std::bad_alloc&) {
            return refuse(IDS_FILE_TOO_LARGE, path);
        }
        switch (imported.outcome) {
        case CsvImport::Outcome::Imported: break;
        case CsvImport::Outcome::CannotRead: return refuse(IDS_CANNOT_READ_CSV, path);
        case CsvImport::Outcome::NotText:
            MessageBoxW(window_, wide(notCsvText(texts_, imported, path)), wide(title_), MB_OK | MB_ICONEXCLAMATION);
            return;
        case CsvImport::Outcome::NoHeader: return refuse(IDS_NO_CSV_COLUMNS, path);
        }
        replaceWithImported(std::move(imported.table), definitionPathFor(path, texts_.text(IDS_DEFINITION_EXTENSION)));
        importNotes_ = importNotes(texts_, imported, path);
        verdictChanged();
    }

    // No file is offered: OK asks where the table's fields go.
    void importDatabase()
    {
        if (!mayReplaceRows())
            return;
        if (std::optional<FieldTable> table = runDatabaseDialog(window_, texts_))
            replaceWithImported(std::move(*table), WString());
    }

    void replaceWithImported(FieldTable table, const WString& target)
    {
        replaceTable(std::move(table), target);
        saved_ = FieldTable(); // imported rows are in no definition file yet
        openedPath_ = WString();
    }

    // The Save As dialog; false when the user cancelled it.
    bool chooseTarget()
    {
        const WString path =
            chooseFileToSave(window_, texts_, IDS_DEFINITION_FILTER, IDS_DEFINITION_EXTENSION,
                             windowText(item(IDC_FILE)));
        if (path.IsEmpty())
            return false;
        SetDlgItemTextW(window_, IDC_FILE, wide(path));
        return true;
    }

    // Writes the file named under the grid (Save As first when none is);
    // its full path, or nothing when it was not written.
    std::optional<WString> save()
    {
        endEdit();
        if (!table_.savable()) {
            refuse(IDS_CANNOT_SAVE_FAULTS, WString());
            return std::nullopt;
        }
        if (windowText(item(IDC_FILE)).Trimmed().IsEmpty() && !chooseTarget())
            return std::nullopt;
        const WString path = ResolvePath(windowText(item(IDC_FILE)).Trimmed(), WString(platform::currentDirectory()));
        switch (checkResultPath(path)) {
        case PathFault::NotAnsi: refuse(IDS_PATH_NOT_ANSI, path); return std::nullopt;
        case PathFault::TooLong: refuse(IDS_PATH_TOO_LONG, path); return std::nullopt;
        case PathFault::None: break;
        }
        // Writing back to the file that was opened replaces nothing unexpected.
        const bool replacesAnother = platform::fileExists(path.Chars()) && !samePath(path, openedPath_);
        if (replacesAnother && tell(IDS_REPLACE_FILE, path, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return std::nullopt;
        // Never truncated first: a failed write leaves the old file whole.
        if (!platform::replaceFileContents(path.Chars(), definitionFileBytes(table_))) {
            refuse(IDS_CANNOT_WRITE, path);
            return std::nullopt;
        }
        saved_ = table_;
        openedPath_ = path;
        return path;
    }

    void finish()
    {
        if (const std::optional<WString> path = save()) {
            written_ = *path;
            EndDialog(window_, IDOK);
        }
    }

    struct Editing {
        CellPlace cell;
        WString before; // what Escape puts back
    };

    WString title_;
    const ToolTexts& texts_;
    WString givenFile_; // the file the dialog was started for; empty for none
    WString openedPath_; // the file the rows were read from; empty for new rows
    WString written_;
    HWND window_ = nullptr;
    FieldTable table_;
    FieldTable saved_; // as the file last read or written holds it
    FieldGrid grid_;
    TableFindings findings_;
    WString importNotes_;
    std::vector<WString> verdictTexts_; // as the grid shows them
    std::optional<Editing> editing_;
    WString refused_;
    bool filling_ = false; // the dialog itself is changing controls: no edits to take
};

} // namespace

WString runDefinitionDialog(HWND owner, const WString& title, const ToolTexts& texts, const WString& file)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    DefinitionDialog dialog(title, texts, file);
    return dialog.run(owner);
}

} // namespace fielddef::tool
