#include "import_options_dialog.h"

#include "background_read.h"
#include "checker_text.h"
#include "import_notes.h"
#include "import_options_resource_ids.h"
#include "list_view.h"
#include "modal_dialog.h"
#include "resource_ids.h"
#include "row_number.h"
#include "window_text.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>

namespace fielddef::tool {
namespace {

constexpr int labelledControls[] = {IDC_IMPORT_DELIMITER_LABEL, IDC_IMPORT_OTHER_LABEL,  IDC_IMPORT_ENCODING_LABEL,
                                    IDC_IMPORT_DECIMAL_LABEL,   IDC_IMPORT_DECIMAL_COMMA, IDC_IMPORT_DECIMAL_POINT,
                                    IDC_IMPORT_DATES_LABEL,     IDC_IMPORT_DAY_FIRST,    IDC_IMPORT_MONTH_FIRST,
                                    IDC_IMPORT_SAMPLES_LABEL,   IDC_IMPORT_FIRST_VALUES, IDC_IMPORT_SAMPLE_ROW,
                                    IDC_IMPORT_FIELDS_LABEL};

constexpr PreviewColumn previewColumns[] = {{IMPORT_COLUMN_NAME, IDS_COLUMN_BASE + COLUMN_NAME, 90},
                                            {IMPORT_COLUMN_TYPE, IDS_COLUMN_BASE + COLUMN_TYPE, 60},
                                            {IMPORT_COLUMN_LENGTH, IDS_COLUMN_BASE + COLUMN_LENGTH, 40},
                                            {IMPORT_COLUMN_SAMPLE, IDS_COLUMN_BASE + COLUMN_SAMPLE, 180}};
constexpr FieldColumns previewFields{IMPORT_COLUMN_TYPE, IMPORT_COLUMN_LENGTH, IMPORT_COLUMN_SAMPLE};

// The delimiter box's items before "Other", in the order of their texts.
constexpr char16_t usualDelimiters[] = {u',', u';', u'\t', u'|'};
constexpr int otherDelimiterItem = int(std::size(usualDelimiters));

// The encoding box's items; UTF-16 of either byte order, which its mark says.
enum EncodingItem { ansiItem, utf8Item, utf16Item };

int itemOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ansi: return ansiItem;
    case TextEncoding::Utf8: return utf8Item;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: break;
    }
    return utf16Item;
}

TextEncoding encodingOf(LRESULT item)
{
    switch (item) {
    case ansiItem: return TextEncoding::Ansi;
    case utf8Item: return TextEncoding::Utf8;
    default: return TextEncoding::Utf16LittleEndian; // a mark still gives the byte order
    }
}

// A typed choice (the sample row, the other delimiter) is read once the
// typing has paused this long, not at every key: a long file would hold the
// dialog at each one.
constexpr UINT_PTR typingTimer = 1;
constexpr UINT typingPauseMs = 300;

// What the choosing controls show, put back when the user stops the read
// of changed choices: the dialog then shows the choices of its preview.
struct ShownChoices {
    LRESULT delimiter;
    WString otherDelimiter;
    LRESULT encoding;
    int decimalMark;
    int dateOrder;
    int samples;
    WString row;
};

// The row typed, when it is one of the file's data rows.
std::optional<std::uint64_t> typedRow(const WString& text, std::uint64_t dataRows)
{
    const std::optional<std::uint64_t> row = dataRowNumbered(text.Trimmed().View());
    if (!row || *row > dataRows + 1)
        return std::nullopt;
    return row;
}

class ImportOptionsDialog : ModalDialog {
public:
    ImportOptionsDialog(const ToolTexts& texts, const WString& path, CsvImport guessed)
        : texts_(texts), path_(path), imported_(std::move(guessed)), reading_(texts)
    {
    }

    std::optional<CsvImport> run(HWND owner)
    {
        runModalDialog(*this, IDD_IMPORT_OPTIONS, owner);
        return std::move(result_);
    }

private:
    HWND item(int id) const { return GetDlgItem(window_, id); }

    void initialize(HWND window) override
    {
        window_ = window;
        SetWindowTextW(window_, wide(texts_.text(IDS_IMPORT_OPTIONS_TITLE)));
        for (const int id : labelledControls)
            SetDlgItemTextW(window_, id,
                            wide(texts_.text(IDS_IMPORT_CONTROL_BASE + UINT(id - IDC_IMPORT_OPTIONS_BASE))));
        for (const int id : {IDOK, IDCANCEL})
            SetDlgItemTextW(window_, id, wide(texts_.text(IDS_CONTROL_BASE + UINT(id))));
        for (int i = 0; i < otherDelimiterItem; ++i)
            addItem(IDC_IMPORT_DELIMITER, texts_.text(IDS_IMPORT_DELIMITER_BASE + UINT(i)));
        addItem(IDC_IMPORT_DELIMITER, texts_.text(IDS_IMPORT_OTHER_DELIMITER));
        for (const WString& encoding : {texts_.text(IDS_IMPORT_ANSI), WString(u"UTF-8"), WString(u"UTF-16")})
            addItem(IDC_IMPORT_ENCODING, encoding);
        SendDlgItemMessageW(window_, IDC_IMPORT_OTHER_DELIMITER, EM_LIMITTEXT, 1, 0);
        preview_ = attachPreview(window_, IDC_IMPORT_FIELDS, previewColumns, texts_);
        // The guess takes each column's first value; row 2 is there to choose.
        CheckRadioButton(window_, IDC_IMPORT_FIRST_VALUES, IDC_IMPORT_SAMPLE_ROW, IDC_IMPORT_FIRST_VALUES);
        filling_ = true;
        SetDlgItemTextW(window_, IDC_IMPORT_ROW, L"2");
        filling_ = false;
        EnableWindow(item(IDC_IMPORT_ROW), FALSE);
        showImport();
        keepAsLastRead();
    }

    void addItem(int box, const WString& text)
    {
        SendDlgItemMessageW(window_, box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(text)));
    }

    INT_PTR handle(UINT message, WPARAM wParam, LPARAM) override
    {
        if (message != WM_TIMER || wParam != typingTimer)
            return FALSE;
        reimport();
        return TRUE;
    }

    void command(int id, int code) override
    {
        // While the file is read again only a WM_CLOSE (Cancel) or a
        // program's command reaches the disabled dialog; an OK is pressed
        // again once the read is over, on the choices it read.
        if (reading_.running()) {
            if (id == IDCANCEL)
                reading_.stop();
            okAfterRead_ = okAfterRead_ || id == IDOK;
            return;
        }
        if (filling_)
            return;
        switch (id) {
        case IDC_IMPORT_DELIMITER:
            if (code == CBN_SELCHANGE)
                delimiterChosen();
            break;
        case IDC_IMPORT_OTHER_DELIMITER:
            if (code == EN_CHANGE && otherDelimiterTaken())
                reimportSoon();
            break;
        case IDC_IMPORT_ENCODING:
            if (code == CBN_SELCHANGE) {
                choices_.encoding = encodingOf(SendDlgItemMessageW(window_, id, CB_GETCURSEL, 0, 0));
                reimport();
            }
            break;
        case IDC_IMPORT_DECIMAL_COMMA:
        case IDC_IMPORT_DECIMAL_POINT:
            if (code == BN_CLICKED) {
                choices_.decimalMark = id == IDC_IMPORT_DECIMAL_COMMA ? DecimalMark::Comma : DecimalMark::Point;
                reimport();
            }
            break;
        case IDC_IMPORT_DAY_FIRST:
        case IDC_IMPORT_MONTH_FIRST:
            if (code == BN_CLICKED) {
                choices_.dateOrder = id == IDC_IMPORT_DAY_FIRST ? DateOrder::DayFirst : DateOrder::MonthFirst;
                reimport();
            }
            break;
        case IDC_IMPORT_FIRST_VALUES:
        case IDC_IMPORT_SAMPLE_ROW:
            if (code == BN_CLICKED)
                samplesChosen();
            break;
        case IDC_IMPORT_ROW:
            if (code == EN_CHANGE && sampleRowChosen() && sampleRowTaken())
                reimportSoon();
            break;
        case IDOK: finish(); break;
        case IDCANCEL: EndDialog(window_, IDCANCEL); break;
        default: break;
        }
    }

    bool sampleRowChosen() const { return IsDlgButtonChecked(window_, IDC_IMPORT_SAMPLE_ROW) == BST_CHECKED; }

    void delimiterChosen()
    {
        const LRESULT chosen = SendDlgItemMessageW(window_, IDC_IMPORT_DELIMITER, CB_GETCURSEL, 0, 0);
        const bool other = chosen == otherDelimiterItem;
        EnableWindow(item(IDC_IMPORT_OTHER_DELIMITER), other);
        if (other) {
            SetFocus(item(IDC_IMPORT_OTHER_DELIMITER));
            if (otherDelimiterTaken())
                reimport();
            return;
        }
        if (chosen < 0 || chosen >= otherDelimiterItem)
            return;
        choices_.delimiter = usualDelimiters[chosen];
        reimport();
    }

    // Taken once it is there: the box holds one character at most.
    bool otherDelimiterTaken()
    {
        const WString typed = windowText(item(IDC_IMPORT_OTHER_DELIMITER));
        if (typed.Length() != 1)
            return false;
        choices_.delimiter = typed.Chars()[0];
        return true;
    }

    void samplesChosen()
    {
        const bool fromRow = sampleRowChosen();
        EnableWindow(item(IDC_IMPORT_ROW), fromRow);
        if (fromRow) {
            if (sampleRowTaken())
                reimport();
            return;
        }
        choices_.sampleRow.reset();
        reimport();
    }

    // The sample row chosen and typed, when it is one of the file's data rows.
    std::optional<std::uint64_t> sampleRowTyped() const
    {
        return typedRow(windowText(item(IDC_IMPORT_ROW)), dataRows_);
    }

    // A number that is none of the file's rows gives nothing to take until it is one.
    bool sampleRowTaken()
    {
        const std::optional<std::uint64_t> row = sampleRowTyped();
        if (!row) {
            EnableWindow(item(IDOK), FALSE);
            return false;
        }
        choices_.sampleRow = row;
        return true;
    }

    // A typed choice read once the typing pauses (again at each key until
    // then). OK meanwhile reads it first.
    void reimportSoon()
    {
        SetTimer(window_, typingTimer, typingPauseMs, nullptr);
        rereadDue_ = true;
        enableOk();
    }

    // The file read again with the choices made so far, each winning over
    // the guess; false when the user stopped the read, which leaves the
    // dialog as the last read left it.
    bool reimport()
    {
        KillTimer(window_, typingTimer);
        rereadDue_ = false;
        CsvImport read;
        try {
            const auto import = [&](platform::ReadProgress& progress) {
                read = importCsvFile(path_.Chars(), choices_, &progress);
            };
            if (!reading_.run(window_, texts_.text(IDS_IMPORT_OPTIONS_TITLE), path_, import)) {
                okAfterRead_ = false;
                backToLastRead();
                return false;
            }
            imported_ = std::move(read);
            if (imported_->outcome == CsvImport::Outcome::Imported)
                showImport();
            else
                refuse(importRefusal(texts_, *imported_, path_));
        } catch (const std::bad_alloc&) {
            refuse(texts_.text(IDS_FILE_TOO_LARGE, path_));
        }
        keepAsLastRead();
        if (std::exchange(okAfterRead_, false))
            PostMessageW(window_, WM_COMMAND, IDOK, 0);
        return true;
    }

    // Nothing to take, and why.
    void refuse(const WString& why)
    {
        imported_.reset();
        ListView_DeleteAllItems(preview_);
        SetDlgItemTextW(window_, IDC_IMPORT_NOTES, wide(why));
        EnableWindow(item(IDOK), FALSE);
    }

    // OK while the choices give something to take.
    void enableOk() { EnableWindow(item(IDOK), imported_ && (!sampleRowChosen() || sampleRowTyped())); }

    // The choices the preview shows, and the controls as they show them.
    void keepAsLastRead()
    {
        lastRead_ = choices_;
        lastShown_ = ShownChoices{
            SendDlgItemMessageW(window_, IDC_IMPORT_DELIMITER, CB_GETCURSEL, 0, 0),
            windowText(item(IDC_IMPORT_OTHER_DELIMITER)),
            SendDlgItemMessageW(window_, IDC_IMPORT_ENCODING, CB_GETCURSEL, 0, 0),
            checkedOf(IDC_IMPORT_DECIMAL_COMMA, IDC_IMPORT_DECIMAL_POINT),
            checkedOf(IDC_IMPORT_DAY_FIRST, IDC_IMPORT_MONTH_FIRST),
            checkedOf(IDC_IMPORT_FIRST_VALUES, IDC_IMPORT_SAMPLE_ROW),
            windowText(item(IDC_IMPORT_ROW)),
        };
    }

    // The choices of the preview again, as the user left them for it.
    void backToLastRead()
    {
        choices_ = lastRead_;
        filling_ = true;
        SendDlgItemMessageW(window_, IDC_IMPORT_DELIMITER, CB_SETCURSEL, WPARAM(lastShown_.delimiter), 0);
        SetDlgItemTextW(window_, IDC_IMPORT_OTHER_DELIMITER, wide(lastShown_.otherDelimiter));
        EnableWindow(item(IDC_IMPORT_OTHER_DELIMITER), lastShown_.delimiter == otherDelimiterItem);
        SendDlgItemMessageW(window_, IDC_IMPORT_ENCODING, CB_SETCURSEL, WPARAM(lastShown_.encoding), 0);
        CheckRadioButton(window_, IDC_IMPORT_DECIMAL_COMMA, IDC_IMPORT_DECIMAL_POINT, lastShown_.decimalMark);
        CheckRadioButton(window_, IDC_IMPORT_DAY_FIRST, IDC_IMPORT_MONTH_FIRST, lastShown_.dateOrder);
        CheckRadioButton(window_, IDC_IMPORT_FIRST_VALUES, IDC_IMPORT_SAMPLE_ROW, lastShown_.samples);
        SetDlgItemTextW(window_, IDC_IMPORT_ROW, wide(lastShown_.row));
        EnableWindow(item(IDC_IMPORT_ROW), sampleRowChosen());
        filling_ = false;
        enableOk();
    }

    // The checked one of two radio buttons.
    int checkedOf(int first, int second) const
    {
        return IsDlgButtonChecked(window_, first) == BST_CHECKED ? first : second;
    }

    // The import's fields and notes; the choices not made show what it
    // guessed, and those made stay as the user left them.
    void showImport()
    {
        const CsvImport& imported = *imported_;
        filling_ = true;
        if (!choices_.delimiter)
            showDelimiter(imported.delimiter);
        if (!choices_.encoding)
            SendDlgItemMessageW(window_, IDC_IMPORT_ENCODING, CB_SETCURSEL, WPARAM(itemOf(imported.encoding)), 0);
        if (!choices_.decimalMark)
            CheckRadioButton(window_, IDC_IMPORT_DECIMAL_COMMA, IDC_IMPORT_DECIMAL_POINT,
                             imported.decimalMark == DecimalMark::Comma ? IDC_IMPORT_DECIMAL_COMMA
                                                                        : IDC_IMPORT_DECIMAL_POINT);
        if (!choices_.dateOrder)
            CheckRadioButton(window_, IDC_IMPORT_DAY_FIRST, IDC_IMPORT_MONTH_FIRST,
                             imported.dateOrder == DateOrder::DayFirst ? IDC_IMPORT_DAY_FIRST
                                                                       : IDC_IMPORT_MONTH_FIRST);
        showRowRange(imported.dataRows);
        filling_ = false;
        ListView_DeleteAllItems(preview_);
        for (std::size_t i = 0; i < imported.table.size(); ++i)
            addPreviewRow(preview_, int(i), imported.table.rows()[i], previewFields);
        SetDlgItemTextW(window_, IDC_IMPORT_NOTES, wide(importNotes(texts_, imported, path_, u"\r\n")));
        enableOk();
    }

    void showDelimiter(char16_t delimiter)
    {
        const char16_t* usual = std::find(std::begin(usualDelimiters), std::end(usualDelimiters), delimiter);
        const auto chosen = int(usual - std::begin(usualDelimiters)); // otherDelimiterItem when none
        SendDlgItemMessageW(window_, IDC_IMPORT_DELIMITER, CB_SETCURSEL, WPARAM(chosen), 0);
        const bool other = chosen == otherDelimiterItem;
        SetDlgItemTextW(window_, IDC_IMPORT_OTHER_DELIMITER, other ? wide(WString(delimiter)) : L"");
        EnableWindow(item(IDC_IMPORT_OTHER_DELIMITER), other);
    }

    // The rows a sample row can be: from the first data row, 2, to the last.
    void showRowRange(std::uint64_t dataRows)
    {
        dataRows_ = dataRows;
        const std::uint64_t last = dataRows + 1;
        SendDlgItemMessageW(window_, IDC_IMPORT_ROW_ARROWS, UDM_SETRANGE32, 2,
                            LPARAM(std::min<std::uint64_t>(last, INT_MAX)));
        SetDlgItemTextW(window_, IDC_IMPORT_ROW_RANGE,
                        dataRows > 0 ? wide(texts_.text(IDS_IMPORT_ROW_RANGE, WString(std::u16string_view(checker::decimalText(last))))) : L"");
        EnableWindow(item(IDC_IMPORT_SAMPLE_ROW), dataRows > 0 || sampleRowChosen());
    }

    // The import of the choices shown: a typed one not read yet is read first.
    void finish()
    {
        if (rereadDue_ && !reimport())
            return;
        if (!imported_ || !IsWindowEnabled(item(IDOK)))
            return;
        result_ = std::exchange(imported_, std::nullopt);
        EndDialog(window_, IDOK);
    }

    const ToolTexts& texts_;
    const WString path_;
    HWND window_ = nullptr;
    ImportChoices choices_; // those the user made; the rest are guessed
    std::optional<CsvImport> imported_; // of the choices read; nothing when they give nothing to take
    ImportChoices lastRead_;            // those imported_ was read with
    ShownChoices lastShown_{};          // the controls as they were for it
    bool rereadDue_ = false;            // a typed choice waits for the typing to pause
    bool okAfterRead_ = false;          // OK came while the file was read
    BackgroundRead reading_;            // of the file read again
    std::uint64_t dataRows_ = 0; // of the last file read
    HWND preview_ = nullptr; // the fields the choices give
    std::optional<CsvImport> result_;
    bool filling_ = false; // the dialog itself is changing controls: no choices to take
};

} // namespace

std::optional<CsvImport> runImportOptionsDialog(HWND owner, const ToolTexts& texts, const WString& path,
                                                CsvImport guessed)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    ImportOptionsDialog dialog(texts, path, std::move(guessed));
    return dialog.run(owner);
}

} // namespace fielddef::tool
