#include "definition_dialog.h"

#include "csv_import.h"
#include "definition_text.h"
#include "definitions/field_keywords.h"
#include "field_table.h"
#include "file_bytes.h"
#include "file_dialogs.h"
#include "open_definitions.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "result_path.h"
#include "row_verdict.h"
#include "tool_texts.h"

#include <commctrl.h>

#include <optional>

namespace fielddef::tool {
namespace {

// Posted to show a refusal after the edit that caused it has been undone:
// a message box inside the edit's own notification would run while the
// control is still changing. The refused character waits in refused_.
constexpr UINT refuseTypedCharacter = WM_APP + 1;

constexpr int labelledControls[] = {IDC_FIELDS_LABEL, IDC_NAME_LABEL,  IDC_TYPE_LABEL, IDC_LENGTH_LABEL,
                                    IDC_SAMPLE_LABEL, IDC_ADD,         IDC_REMOVE,     IDC_MOVE_UP,
                                    IDC_MOVE_DOWN,    IDC_OPEN,        IDC_IMPORT,     IDC_FILE_LABEL,
                                    IDC_SAVE_AS,      IDOK,            IDCANCEL};
constexpr int rowEditors[] = {IDC_NAME, IDC_TYPE, IDC_LENGTH, IDC_SAMPLE};

struct Column {
    int id;
    int width; // dialog units
};
constexpr Column columns[] = {
    {COLUMN_NAME, 70}, {COLUMN_TYPE, 42}, {COLUMN_LENGTH, 30}, {COLUMN_SAMPLE, 70}, {COLUMN_VERDICT, 124}};

constexpr std::size_t noRow = std::size_t(-1);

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

WString windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(std::size_t(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    return fromWide(text.c_str());
}

class DefinitionDialog {
public:
    explicit DefinitionDialog(const WString& title) : title_(title) {}

    WString run(HWND owner)
    {
        DialogBoxParamW(toolModule(), MAKEINTRESOURCEW(IDD_DEFINITION_TOOL), owner, &DefinitionDialog::procedure,
                        reinterpret_cast<LPARAM>(this));
        return written_;
    }

private:
    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG)
            SetWindowLongPtrW(window, DWLP_USER, lParam);
        auto* dialog = reinterpret_cast<DefinitionDialog*>(GetWindowLongPtrW(window, DWLP_USER));
        if (!dialog)
            return FALSE;
        try {
            return dialog->handle(window, message, wParam, lParam);
        } catch (...) {
            // Nothing may escape into the dialog manager; a failed step leaves the dialog as it was.
            return FALSE;
        }
    }

    INT_PTR handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case WM_INITDIALOG:
            window_ = window;
            initialize();
            return TRUE;
        case WM_COMMAND:
            command(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_NOTIFY: {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            if (change->hdr.idFrom != IDC_FIELDS || change->hdr.code != LVN_ITEMCHANGED)
                return FALSE;
            if (!filling_ && (change->uChanged & LVIF_STATE) && ((change->uNewState ^ change->uOldState) & LVIS_SELECTED))
                selectionChanged();
            return TRUE;
        }
        case refuseTypedCharacter:
            refuse(IDS_NOT_ANSI_TYPED, refused_);
            SetFocus(GetDlgItem(window_, int(wParam)));
            return TRUE;
        default:
            return FALSE;
        }
    }

    HWND item(int id) const { return GetDlgItem(window_, id); }
    HWND list() const { return item(IDC_FIELDS); }

    void initialize()
    {
        SetWindowTextW(window_, wide(title_));
        for (const int id : labelledControls)
            SetDlgItemTextW(window_, id, wide(loadText(IDS_CONTROL_BASE + UINT(id))));
        ListView_SetExtendedListViewStyle(list(), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        for (const Column& column : columns) {
            RECT width{0, 0, column.width, 0};
            MapDialogRect(window_, &width);
            const WString heading = loadText(IDS_COLUMN_BASE + UINT(column.id));
            LVCOLUMNW entry{};
            entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            entry.pszText = const_cast<wchar_t*>(wide(heading));
            entry.cx = width.right;
            entry.iSubItem = column.id;
            ListView_InsertColumn(list(), column.id, &entry);
        }
        for (const char16_t* const* keyword = fieldKeywords(); *keyword; ++keyword)
            SendDlgItemMessageW(window_, IDC_TYPE, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(reinterpret_cast<const wchar_t*>(*keyword)));
        table_ = FieldTable::forNewFile(loadText(IDS_MADE_BY));
        showRows(noRow);
    }

    void command(int id, int code)
    {
        switch (id) {
        case IDC_NAME:
        case IDC_LENGTH:
        case IDC_SAMPLE:
            if (code == EN_CHANGE && !filling_)
                cellEdited(id);
            break;
        case IDC_TYPE:
            if (code == CBN_SELCHANGE && !filling_)
                cellEdited(id);
            break;
        case IDC_ADD: addRow(); break;
        case IDC_REMOVE: removeRow(); break;
        case IDC_MOVE_UP: moveRow(true); break;
        case IDC_MOVE_DOWN: moveRow(false); break;
        case IDC_OPEN: openFile(); break;
        case IDC_IMPORT: importFile(); break;
        case IDC_SAVE_AS: chooseTarget(); break;
        case IDOK: finish(); break;
        case IDCANCEL: EndDialog(window_, IDCANCEL); break;
        default: break;
        }
    }

    // The grid ----------------------------------------------------------

    void setCell(int row, int column, const WString& text)
    {
        ListView_SetItemText(list(), row, column, const_cast<wchar_t*>(wide(text)));
    }

    void showRowCells(std::size_t index)
    {
        const FieldRow& row = table_.row(index);
        const int at = int(index);
        setCell(at, COLUMN_NAME, row.name);
        setCell(at, COLUMN_TYPE, row.keyword);
        setCell(at, COLUMN_LENGTH, takesLength(row) ? row.length : WString());
        setCell(at, COLUMN_SAMPLE, row.sample);
        setCell(at, COLUMN_VERDICT, verdictText(judgeRow(row)));
    }

    // Rebuilds the grid and selects `selected` (noRow for none).
    void showRows(std::size_t selected)
    {
        filling_ = true;
        ListView_DeleteAllItems(list());
        for (std::size_t i = 0; i < table_.size(); ++i) {
            LVITEMW entry{};
            entry.mask = LVIF_TEXT;
            entry.iItem = int(i);
            entry.pszText = const_cast<wchar_t*>(L"");
            ListView_InsertItem(list(), &entry);
            showRowCells(i);
        }
        if (selected != noRow) {
            ListView_SetItemState(list(), int(selected), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ListView_EnsureVisible(list(), int(selected), FALSE);
        }
        filling_ = false;
        selectionChanged();
    }

    std::size_t selectedRow() const
    {
        const int selected = ListView_GetNextItem(list(), -1, LVNI_SELECTED);
        return selected < 0 ? noRow : std::size_t(selected);
    }

    // The editors show the selected row, or stay empty and disabled.
    void selectionChanged()
    {
        const std::size_t selected = selectedRow();
        selected_ = selected;
        filling_ = true;
        const bool any = selected != noRow;
        for (const int id : rowEditors)
            EnableWindow(item(id), any);
        EnableWindow(item(IDC_REMOVE), any);
        EnableWindow(item(IDC_MOVE_UP), any && selected > 0);
        EnableWindow(item(IDC_MOVE_DOWN), any && selected + 1 < table_.size());
        const FieldRow empty{WString(), WString(), WString(), WString(), WString()};
        const FieldRow& row = any ? table_.row(selected) : empty;
        SetDlgItemTextW(window_, IDC_NAME, wide(row.name));
        SetDlgItemTextW(window_, IDC_SAMPLE, wide(row.sample));
        SetDlgItemTextW(window_, IDC_LENGTH, wide(takesLength(row) ? row.length : WString()));
        // The box holds the keywords in their own order.
        SendDlgItemMessageW(window_, IDC_TYPE, CB_SETCURSEL, WPARAM(any ? keywordPosition(row.keyword) : -1), 0);
        EnableWindow(item(IDC_LENGTH), any && takesLength(row));
        filling_ = false;
        verdictChanged();
    }

    void verdictChanged()
    {
        const WString verdict = selected_ == noRow ? WString() : verdictText(judgeRow(table_.row(selected_)));
        SetDlgItemTextW(window_, IDC_ROW_VERDICT, wide(verdict));
        EnableWindow(item(IDOK), table_.savable());
    }

    void cellEdited(int id)
    {
        if (selected_ == noRow)
            return;
        FieldRow& row = table_.row(selected_);
        if (id == IDC_TYPE) {
            const LRESULT choice = SendDlgItemMessageW(window_, IDC_TYPE, CB_GETCURSEL, 0, 0);
            if (choice >= 0)
                row.keyword = fieldKeywords()[choice];
            // The row keeps its length for a change back to a string.
            filling_ = true;
            SetDlgItemTextW(window_, IDC_LENGTH, wide(takesLength(row) ? row.length : WString()));
            filling_ = false;
            EnableWindow(item(IDC_LENGTH), takesLength(row));
        } else {
            WString& cell = id == IDC_NAME ? row.name : id == IDC_LENGTH ? row.length : row.sample;
            const WString typed = windowText(item(id));
            refused_ = firstNonAnsi(typed);
            if (!refused_.IsEmpty()) {
                undoEdit(id, cell);
                PostMessageW(window_, refuseTypedCharacter, WPARAM(id), 0);
                return;
            }
            cell = typed;
        }
        showRowCells(selected_);
        verdictChanged();
    }

    // Puts the cell's last accepted text back into its editor.
    void undoEdit(int id, const WString& accepted)
    {
        filling_ = true;
        SetDlgItemTextW(window_, id, wide(accepted));
        SendDlgItemMessageW(window_, id, EM_SETSEL, WPARAM(accepted.Length()), LPARAM(accepted.Length()));
        filling_ = false;
    }

    void addRow()
    {
        FieldRow row;
        row.length = u"20";
        showRows(table_.add(row));
        SetFocus(item(IDC_NAME));
    }

    void removeRow()
    {
        if (selected_ == noRow)
            return;
        const std::size_t removed = selected_;
        table_.remove(removed);
        showRows(table_.size() == 0 ? noRow : std::min(removed, table_.size() - 1));
        if (table_.size() == 0)
            SetFocus(item(IDC_ADD));
    }

    void moveRow(bool up)
    {
        if (selected_ == noRow)
            return;
        const std::size_t from = selected_;
        if (up ? table_.moveUp(from) : table_.moveDown(from))
            showRows(up ? from - 1 : from + 1);
    }

    // Files ---------------------------------------------------------------

    int tell(UINT textId, const WString& insert, UINT style)
    {
        const WString text = loadText(textId, insert);
        return MessageBoxW(window_, wide(text), wide(title_), style);
    }
    void refuse(UINT textId, const WString& insert) { tell(textId, insert, MB_OK | MB_ICONEXCLAMATION); }

    void replaceTable(FieldTable table, const WString& target)
    {
        table_ = std::move(table);
        SetDlgItemTextW(window_, IDC_FILE, wide(target));
        showRows(table_.size() == 0 ? noRow : 0);
    }

    void openFile()
    {
        const WString path = chooseFileToOpen(window_, IDS_DEFINITION_FILTER, IDS_OPEN_TITLE);
        if (path.IsEmpty())
            return;
        OpenedDefinitions opened = openDefinitions(path);
        if (!opened.read)
            return refuse(IDS_CANNOT_OPEN, path);
        replaceTable(std::move(opened.table), path);
        openedPath_ = path;
        if (!opened.droppedLines.empty())
            MessageBoxW(window_, wide(droppedLinesText(path, opened.droppedLines)), wide(title_),
                        MB_OK | MB_ICONINFORMATION);
    }

    void importFile()
    {
        const WString path = chooseFileToOpen(window_, IDS_CSV_FILTER, IDS_IMPORT_TITLE);
        if (path.IsEmpty())
            return;
        const std::optional<std::string> bytes = readFileBytes(path);
        if (!bytes)
            return refuse(IDS_CANNOT_READ_CSV, path);
        std::vector<FieldRow> rows = rowsFromCsv(csvText(*bytes));
        if (rows.empty())
            return refuse(IDS_NO_CSV_COLUMNS, path);
        FieldTable table = FieldTable::forNewFile(loadText(IDS_MADE_BY));
        for (FieldRow& row : rows)
            table.add(std::move(row));
        replaceTable(std::move(table), definitionPathFor(path, loadText(IDS_DEFINITION_EXTENSION)));
        openedPath_ = WString();
    }

    // The Save As dialog; false when the user cancelled it.
    bool chooseTarget()
    {
        const WString path =
            chooseFileToSave(window_, IDS_DEFINITION_FILTER, IDS_DEFINITION_EXTENSION, windowText(item(IDC_FILE)));
        if (path.IsEmpty())
            return false;
        SetDlgItemTextW(window_, IDC_FILE, wide(path));
        return true;
    }

    void finish()
    {
        if (!table_.savable())
            return;
        if (windowText(item(IDC_FILE)).Trimmed().IsEmpty() && !chooseTarget())
            return;
        const WString path = fullPath(windowText(item(IDC_FILE)).Trimmed());
        switch (checkResultPath(path)) {
        case PathFault::NotAnsi: return refuse(IDS_PATH_NOT_ANSI, path);
        case PathFault::TooLong: return refuse(IDS_PATH_TOO_LONG, path);
        case PathFault::None: break;
        }
        // Writing back to the file that was opened replaces nothing unexpected.
        const bool replacesAnother = fileExists(path) && !samePath(path, openedPath_);
        if (replacesAnother && tell(IDS_REPLACE_FILE, path, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return;
        if (!writeFileBytes(path, definitionFileBytes(table_)))
            return refuse(IDS_CANNOT_WRITE, path);
        written_ = path;
        EndDialog(window_, IDOK);
    }

    WString title_;
    WString openedPath_; // the file the rows were read from; empty for new rows
    WString written_;
    HWND window_ = nullptr;
    FieldTable table_;
    std::size_t selected_ = noRow;
    WString refused_;
    bool filling_ = false; // the dialog itself is changing controls: no edits to take
};

} // namespace

WString runDefinitionDialog(HWND owner, const WString& title)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    DefinitionDialog dialog(title);
    return dialog.run(owner);
}

} // namespace fielddef::tool
