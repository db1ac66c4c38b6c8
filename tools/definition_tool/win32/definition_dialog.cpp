#include "definition_dialog.h"

#include "background_read.h"
#include "clipboard.h"
#include "clipboard_rows.h"
#include "csv_import.h"
#include "import_notes.h"
#include "import_options_dialog.h"
#include "database_dialog.h"
#include "definition_text.h"
#include "dialog_layout.h"
#include "definitions/definition_grammar.h"
#include "definitions/field_keywords.h"
#include "field_cells.h"
#include "field_grid.h"
#include "field_table.h"
#include "file_dialogs.h"
#include "foundation/path.h"
#include "grid_keys.h"
#include "made_by.h"
#include "modal_dialog.h"
#include "new_row.h"
#include "open_definitions.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "result_path.h"
#include "row_fix.h"
#include "same_path.h"
#include "table_history.h"
#include "table_judgement.h"
#include "tool_texts.h"
#include "wait_cursor.h"
#include "window_memory.h"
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

constexpr int labelledControls[] = {IDC_FIELDS_LABEL,  IDC_GRID_HINT,    IDC_ADD,        IDC_REMOVE,
                                    IDC_MOVE_UP,       IDC_MOVE_DOWN,    IDC_OPEN,       IDC_IMPORT,
                                    IDC_FROM_DATABASE, IDC_MAKE_COMMENT, IDC_FIX,        IDC_FIX_ALL,
                                    IDC_FILE_LABEL,    IDC_SAVE_AS,      IDOK,           IDCANCEL};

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

// A dropped line as the grid shows it: its TABs, which a list view draws
// as nothing, as a mark.
WString withTabsShown(const WString& line)
{
    WString shown;
    for (const char16_t* c = line.Chars(); *c; ++c)
        shown.PushBack(*c == columnSeparator ? u'\u00BB' : *c);
    return shown;
}

class DefinitionDialog : ModalDialog {
public:
    DefinitionDialog(const WString& title, const ToolTexts& texts, const WString& file)
        : title_(title), texts_(texts), givenFile_(file), reading_(texts)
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
        case WM_GETMINMAXINFO:
            if (window_)
                layout_.limit(*reinterpret_cast<MINMAXINFO*>(lParam));
            return TRUE;
        case WM_SIZE:
            endEdit(); // an editor would stay where its cell was
            layout_.resized();
            grid_.fillWidth();
            return TRUE;
        case WM_DESTROY:
            remember();
            return FALSE;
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
        layout_.attach(window_);
        recall();
        if (givenFile_.IsEmpty())
            return;
        if (platform::fileExists(givenFile_.Chars()))
            PostMessageW(window_, openGivenFile, 0, 0);
        else
            SetDlgItemTextW(window_, IDC_FILE, wide(givenFile_));
    }

    // The size, place and column widths the user left the dialog with, on
    // a screen that still shows it.
    void recall()
    {
        const std::optional<WindowMemory> memory = recallWindow(grid_.columnWidths().size());
        if (!memory)
            return;
        grid_.setColumnWidths(memory->columnWidths);
        if (!MonitorFromRect(&memory->placement, MONITOR_DEFAULTTONULL))
            return;
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(window_, &placement);
        placement.rcNormalPosition = memory->placement;
        placement.showCmd = memory->maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        SetWindowPlacement(window_, &placement);
    }

    void remember() const
    {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        if (!GetWindowPlacement(window_, &placement))
            return;
        rememberWindow({placement.rcNormalPosition, placement.showCmd == SW_SHOWMAXIMIZED, grid_.columnWidths()});
    }

    void command(int id, int code) override
    {
        // While a file is read, a WM_CLOSE (the only command that reaches the disabled dialog) stops the read.
        if (reading_.running()) {
            if (id == IDCANCEL)
                reading_.stop();
            return;
        }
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
        case IDC_MAKE_COMMENT: makeComment(); break;
        case IDC_FIX: fixRows(false); break;
        case IDC_FIX_ALL: fixRows(true); break;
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
        case LVN_ODSTATECHANGED: // Shift selects a range of rows at once
            if (!filling_)
                selectionChanged();
            return TRUE;
        case LVN_GETINFOTIPW: {
            // The whole text of a cell too narrow for it.
            auto& tip = reinterpret_cast<NMLVGETINFOTIPW&>(header);
            const CellPlace cell{std::size_t(tip.iItem), GridColumn(tip.iSubItem)};
            const WString text = cell.column == GridColumn::Verdict && cell.row < table_.size()
                                     ? texts_.verdictInFull(judgement_.findings().rows[cell.row])
                                     : shownText(cell);
            if (tip.cchTextMax > 0)
                lstrcpynW(tip.pszText, wide(text), tip.cchTextMax);
            return TRUE;
        }
        case LVN_GETDISPINFOW: {
            LVITEMW& asked = reinterpret_cast<NMLVDISPINFOW&>(header).item;
            if ((asked.mask & LVIF_TEXT) && asked.cchTextMax > 0)
                lstrcpynW(asked.pszText, wide(shownText({std::size_t(asked.iItem), GridColumn(asked.iSubItem)})),
                          asked.cchTextMax);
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

    // What the grid shows in the cell: the row's own text, or its verdict.
    WString shownText(CellPlace cell)
    {
        if (cell.row >= table_.size())
            return WString();
        FieldRow& row = table_.row(cell.row);
        if (cell.column == GridColumn::Verdict)
            return texts_.verdict(judgement_.findings().rows[cell.row]);
        if (isDroppedLine(row))
            return cell.column == GridColumn::Name ? withTabsShown(row.droppedLine) : WString();
        return editable(row, cell.column) ? cellText(row, cell.column) : WString();
    }

    // Rebuilds the grid and selects `selected` (noRow for none); `judged`:
    // the rows already judged, elsewhere.
    void showRows(std::size_t selected, std::optional<TableJudgement> judged = std::nullopt)
    {
        endEdit();
        filling_ = true;
        if (judged)
            judgement_ = std::move(*judged);
        else
            judgement_.judgeAll(table_);
        grid_.setRowCount(table_.size());
        grid_.select(selected);
        filling_ = false;
        selectionChanged();
    }

    // The buttons and the verdict line follow the selected row.
    void selectionChanged()
    {
        const std::size_t selected = grid_.selectedRow();
        const bool any = selected < table_.size(); // not the new row under the last one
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
        const TableFindings& findings = judgement_.findings();
        WString verdict = selected < findings.rows.size() ? texts_.verdictInFull(findings.rows[selected])
                                                          : WString(); // noRow: none
        if (!findings.otherLines.empty()) {
            if (!verdict.IsEmpty())
                verdict.PushBack(u'\n');
            verdict.Append(texts_.warningsInFull(findings.otherLines));
        }
        if (!importNotes_.IsEmpty()) {
            if (!verdict.IsEmpty())
                verdict.PushBack(u'\n');
            verdict.Append(importNotes_);
        }
        SetDlgItemTextW(window_, IDC_ROW_VERDICT, wide(verdict));
        EnableWindow(item(IDOK), judgement_.savable());
        // A comment keeps the row as it is, which a character the code page lacks would not be.
        const RowFault fault = selected < findings.rows.size() ? findings.rows[selected].fault : RowFault::None;
        EnableWindow(item(IDC_MAKE_COMMENT), fault != RowFault::None && fault != RowFault::NotAnsi);
        EnableWindow(item(IDC_FIX), selected < table_.size() && safelyFixedLine(table_.row(selected)).has_value());
        // Fix All would ask the checker of every row on each key typed: it stands while any row is in error.
        EnableWindow(item(IDC_FIX_ALL), !judgement_.savable() && table_.size() > 0);
    }

    // An edit of one row can change what the checker says of another (two
    // fields of one name): the rows it may have changed are asked for again.
    void rowEdited(std::size_t index)
    {
        const TableJudgement::Changed changed = judgement_.rowChanged(table_, index);
        if (changed.all)
            grid_.setRowCount(table_.size());
        for (const std::size_t row : changed.rows)
            grid_.rowChanged(row);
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
        openEditor(cell, cellText(table_.row(cell.row), cell.column), typed);
    }

    // Enter or Down on the last row: the Name cell of a new row under it.
    void startNewRow()
    {
        endEdit();
        const CellPlace cell{newRow_.open(table_), GridColumn::Name};
        grid_.setRowCount(newRow_.shownRows(table_));
        grid_.select(cell.row);
        grid_.setColumn(cell.column);
        openEditor(cell, WString(), 0);
    }

    void openEditor(CellPlace cell, const WString& text, wchar_t typed)
    {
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
        grid_.placeEditor(editor, cell, cell.row < table_.size() && isDroppedLine(table_.row(cell.row)));
        if (typed)
            SendMessageW(editor, WM_CHAR, typed, 0);
    }

    // The cell keeps what was typed; it was taken as it was typed.
    void endEdit()
    {
        if (!editing_)
            return;
        const HWND editor = editorOf(editing_->cell.column);
        const std::size_t edited = editing_->cell.row;
        editing_.reset();
        if (newRow_.isAt(table_, edited))
            closeNewRow();
        else
            becomeField(edited);
        const bool hadFocus = GetFocus() == editor;
        ShowWindow(editor, SW_HIDE);
        if (hadFocus)
            SetFocus(grid_.window());
    }

    // The new row left empty goes; the row it was started from is selected again.
    void closeNewRow()
    {
        const bool selected = grid_.focusedRow() == table_.size();
        newRow_.close();
        grid_.setRowCount(table_.size());
        if (selected)
            grid_.select(table_.size() == 0 ? noRow : table_.size() - 1);
    }

    void cancelEdit()
    {
        if (!editing_)
            return;
        const CellPlace cell = editing_->cell;
        if (editing_->tookNewRow) {
            // Escape takes back what the edit did, the new row with it.
            table_.remove(cell.row);
            history_.withdraw();
            newRow_.open(table_); // empty again, it goes as an empty new row goes
            return showRows(table_.size() == 0 ? noRow : table_.size() - 1);
        }
        if (newRow_.isAt(table_, cell.row))
            return endEdit();
        cellText(table_.row(cell.row), cell.column) = editing_->before;
        endEdit();
        rowEdited(cell.row);
    }

    void cellTyped()
    {
        if (!editing_)
            return;
        const CellPlace cell = editing_->cell;
        const WString typed = windowText(item(IDC_CELL_EDIT));
        refused_ = firstNonAnsi(typed);
        if (!refused_.IsEmpty()) {
            undoEdit(newRow_.isAt(table_, cell.row) ? WString() : cellText(table_.row(cell.row), cell.column));
            PostMessageW(window_, refuseTypedCharacter, 0, 0);
            return;
        }
        takeNewRow();
        recordEdit();
        cellText(table_.row(cell.row), cell.column) = typed;
        rowEdited(cell.row);
    }

    void typeChosen()
    {
        if (!editing_)
            return;
        const LRESULT choice = SendDlgItemMessageW(window_, IDC_CELL_TYPE, CB_GETCURSEL, 0, 0);
        if (choice < 0)
            return;
        recordEdit();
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
        case GridAction::Down: moveDown(); break;
        case GridAction::CancelEdit: cancelEdit(); break;
        case GridAction::InsertRow: addRow(grid_.selectedRow() == noRow ? table_.size() : grid_.selectedRow()); break;
        case GridAction::DeleteRow: removeRow(); break;
        case GridAction::ClearCell: clearCell(currentCell()); break;
        case GridAction::Undo:
        case GridAction::Redo: stepHistory(action == GridAction::Undo); break;
        case GridAction::Copy: copyRows(); break;
        case GridAction::Cut:
            if (copyRows())
                removeRow();
            break;
        case GridAction::Paste: pasteRows(); break;
        case GridAction::ColumnLeft:
        case GridAction::ColumnRight: moveColumn(action == GridAction::ColumnRight); break;
        case GridAction::EndEdit: endEdit(); break;
        }
    }

    // A row down; from the last row, into a new row under it, as in a
    // table design view; from the new row left empty, nowhere.
    void moveDown()
    {
        if (editing_ && newRow_.isAt(table_, editing_->cell.row))
            return;
        endEdit();
        const std::size_t selected = grid_.selectedRow();
        if (selected == noRow || selected >= table_.size())
            return;
        if (selected + 1 < table_.size())
            grid_.select(selected + 1);
        else
            startNewRow();
    }

    // Delete empties a cell, as in a spreadsheet; a row always has a type,
    // and a dropped line is put right or made a comment instead.
    void clearCell(CellPlace cell)
    {
        if (cell.row >= table_.size() || cell.column == GridColumn::Type)
            return;
        FieldRow& row = table_.row(cell.row);
        if (isDroppedLine(row) || !editable(row, cell.column))
            return;
        history_.record(table_);
        cellText(row, cell.column) = WString();
        rowEdited(cell.row);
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
    // Each change of the rows ends an edit first: the edit may turn a
    // dropped line into a field, judged among the rows as they were.
    void addRow(std::size_t at)
    {
        endEdit();
        history_.record(table_);
        const std::size_t index = table_.insert(at, rowForNewField());
        showRows(index);
        beginEdit({index, GridColumn::Name});
    }

    // Every selected row goes, as one step of Undo.
    void removeRow()
    {
        endEdit();
        const std::vector<std::size_t> selected = grid_.selectedRows();
        if (selected.empty())
            return;
        history_.record(table_);
        for (auto row = selected.rbegin(); row != selected.rend(); ++row) // the rows after first, indices intact
            table_.remove(*row);
        const std::size_t removed = selected.front();
        showRows(table_.size() == 0 ? noRow : std::min(removed, table_.size() - 1));
        if (table_.size() == 0)
            SetFocus(item(IDC_ADD));
    }

    // The selected rows as text on the clipboard; false when none went there.
    bool copyRows()
    {
        endEdit();
        std::vector<FieldRow> rows;
        for (const std::size_t row : grid_.selectedRows())
            rows.push_back(table_.row(row));
        return !rows.empty() && writeClipboard(window_, clipboardText(rows));
    }

    // The rows of the clipboard's text after the focused row (at the end
    // without one), as one step of Undo, selected.
    void pasteRows()
    {
        endEdit();
        const std::optional<std::u16string> text = readClipboard(window_);
        const PastedRows pasted = text ? rowsFromClipboard(*text) : PastedRows();
        const std::vector<FieldRow>& rows = pasted.rows;
        if (const WString notes = pasteNotes(texts_, pasted); !notes.IsEmpty())
            importNotes_ = notes; // what the paste decided, in place of what an Import did
        if (rows.empty())
            return verdictChanged();
        const std::size_t focused = grid_.focusedRow();
        const std::size_t first = focused == noRow ? table_.size() : focused + 1;
        history_.record(table_);
        for (std::size_t i = 0; i < rows.size(); ++i)
            table_.insert(first + i, rows[i]);
        showRows(first);
        grid_.select(first, rows.size());
    }

    // The first character typed into the new row makes it a row of the
    // table, the edit's one step of Undo.
    void takeNewRow()
    {
        if (!newRow_.isAt(table_, editing_->cell.row))
            return;
        newRow_.take(table_, history_);
        editing_->recorded = true;
        editing_->tookNewRow = true;
        judgement_.judgeAll(table_);
    }

    // The first change of an edit is the edit's one step of Undo.
    void recordEdit()
    {
        if (editing_->recorded)
            return;
        history_.record(table_);
        editing_->recorded = true;
    }

    // Undo or Redo: the table as it stood, the selection kept where it can be.
    void stepHistory(bool undo)
    {
        endEdit();
        std::optional<FieldTable> table = undo ? history_.undo(table_) : history_.redo(table_);
        if (!table)
            return;
        const std::size_t selected = grid_.selectedRow();
        table_ = std::move(*table);
        showRows(table_.size() == 0 ? noRow : std::min(selected == noRow ? 0 : selected, table_.size() - 1));
        SetFocus(grid_.window());
    }

    // A dropped line put right becomes a row of cells, as Open reads it.
    void becomeField(std::size_t index)
    {
        FieldRow& row = table_.row(index);
        if (!isDroppedLine(row))
            return;
        const WString line = row.droppedLine;
        const LineVerdict verdict = checkDefinitionLine(line.View());
        if (verdict.kind != LineKind::Field)
            return;
        row = rowOfLine(verdict);
        rowEdited(index);
    }

    // The selected row in error is kept as it is, as a comment line.
    void makeComment()
    {
        const std::size_t selected = grid_.selectedRow();
        if (selected == noRow)
            return;
        endEdit();
        if (selected >= table_.size())
            return;
        WString comment(u";");
        comment.Append(composeLine(table_.row(selected)));
        history_.record(table_);
        table_.replaceWithLine(selected, comment);
        showRows(table_.size() == 0 ? noRow : std::min(selected, table_.size() - 1));
        SetFocus(table_.size() == 0 ? item(IDC_ADD) : grid_.window());
    }

    // Fix: the selected row's safe fix; Fix All: every row's. One step of Undo.
    void fixRows(bool all)
    {
        endEdit();
        const std::size_t selected = grid_.selectedRow();
        if (!all && selected >= table_.size())
            return;
        const FieldTable before = table_;
        if ((all ? fixAllRows(table_) : std::size_t(fixRow(table_, selected))) == 0)
            return;
        history_.record(before);
        showRows(table_.size() == 0 ? noRow : std::min(selected == noRow ? 0 : selected, table_.size() - 1));
        SetFocus(table_.size() == 0 ? item(IDC_ADD) : grid_.window());
    }

    void moveRow(bool up)
    {
        endEdit();
        const std::size_t from = grid_.selectedRow();
        if (from == noRow)
            return;
        const FieldTable before = table_;
        if (!(up ? table_.moveUp(from) : table_.moveDown(from)))
            return;
        history_.record(before);
        showRows(up ? from - 1 : from + 1);
    }

    // Files ---------------------------------------------------------------

    int show(const WString& text, UINT style) { return MessageBoxW(window_, wide(text), wide(title_), style); }
    int tell(UINT textId, const WString& insert, UINT style) { return show(texts_.text(textId, insert), style); }
    void refuse(UINT textId, const WString& insert) { tell(textId, insert, MB_OK | MB_ICONEXCLAMATION); }

    // The rows replaced, the focus on the first of them; `judged` as for showRows.
    void replaceTable(FieldTable table, const WString& target, std::optional<TableJudgement> judged = std::nullopt)
    {
        const WaitCursor judging; // every row, of a long file too
        table_ = std::move(table);
        importNotes_ = WString(); // of rows no longer shown
        SetDlgItemTextW(window_, IDC_FILE, wide(target));
        showRows(table_.size() == 0 ? noRow : 0, std::move(judged));
        grid_.setColumn(GridColumn::Name);
        SetFocus(grid_.window());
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
        TableJudgement judged;
        try {
            // The rows judged there too: the checker takes longer over a long file than the reader.
            const auto open = [&](platform::ReadProgress& progress) {
                opened = openDefinitions(path, &progress);
                if (opened.read)
                    judged.judgeAll(opened.table, &progress);
            };
            if (!reading_.run(window_, title_, path, open))
                return; // stopped by the user: the rows stay
        } catch (const std::bad_alloc&) {
            return refuse(IDS_FILE_TOO_LARGE, path);
        }
        if (!opened.read)
            return refuse(IDS_CANNOT_OPEN, path);
        history_.clear(); // the rows of another file
        replaceTable(std::move(opened.table), path, std::move(judged));
        // Text read as UTF-8 is in no file the driver reads as shown, until saved.
        saved_ = opened.readAsUtf8 ? FieldTable() : table_;
        openedPath_ = path;
        if (opened.readAsUtf8)
            tell(IDS_OPENED_AS_UTF8, path, MB_OK | MB_ICONWARNING);
        if (!opened.droppedLines.empty())
            show(texts_.droppedLines(path, opened.droppedLines), MB_OK | MB_ICONINFORMATION);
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
            const auto import = [&](platform::ReadProgress& progress) {
                imported = importCsvFile(path.Chars(), {}, &progress);
            };
            if (!reading_.run(window_, title_, path, import))
                return; // stopped by the user: the rows stay
        } catch (const std::bad_alloc&) {
            return refuse(IDS_FILE_TOO_LARGE, path);
        }
        if (imported.outcome != CsvImport::Outcome::Imported) {
            show(importRefusal(texts_, imported, path), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // The guess shown, to be changed before the rows are taken.
        std::optional<CsvImport> chosen = runImportOptionsDialog(window_, texts_, path, std::move(imported));
        if (!chosen)
            return;
        replaceWithImported(std::move(chosen->table), definitionPathFor(path, texts_.text(IDS_DEFINITION_EXTENSION)));
        importNotes_ = importNotes(texts_, *chosen, path);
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
        history_.record(table_);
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
        bool recorded = false; // its step of Undo is there
        bool tookNewRow = false; // it made the new row under the last a row of the table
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
    DialogLayout layout_;
    TableJudgement judgement_; // of table_
    TableHistory history_;
    NewRow newRow_; // shown while its editor is open
    BackgroundRead reading_; // of Open and Import
    WString importNotes_;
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
