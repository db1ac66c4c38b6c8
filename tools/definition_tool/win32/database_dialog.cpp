#include "database_dialog.h"

#include "connection_text.h"
#include "database_columns.h"
#include "database_preview.h"
#include "database_resource_ids.h"
#include "database_rows.h"
#include "modal_dialog.h"
#include "odbc_connection.h"
#include "resource_ids.h"
#include "wait_cursor.h"
#include "window_text.h"

#include <memory>
#include <vector>

namespace fielddef::tool {
namespace {

constexpr int labelledControls[] = {IDC_DATABASE_SOURCE_LABEL, IDC_DATABASE_CONNECT, IDC_DATABASE_HINT,
                                    IDC_DATABASE_TABLES_LABEL, IDC_DATABASE_COLUMNS_LABEL};

// The multi-line box of the notes breaks lines at CR LF only.
constexpr char16_t noteBreak[] = u"\r\n";

WString shown(const std::u16string& text) { return WString(std::u16string_view(text)); }

class DatabaseDialog : ModalDialog {
public:
    explicit DatabaseDialog(const ToolTexts& texts) : texts_(texts) {}

    std::optional<FieldTable> run(HWND owner)
    {
        runModalDialog(*this, IDD_DATABASE, owner);
        return std::move(result_);
    }

private:
    HWND item(int id) const { return GetDlgItem(window_, id); }

    void initialize(HWND window) override
    {
        window_ = window;
        SetWindowTextW(window_, wide(texts_.text(IDS_DATABASE_TITLE)));
        for (const int id : labelledControls)
            SetDlgItemTextW(window_, id, wide(texts_.text(IDS_DATABASE_CONTROL_BASE + UINT(id - IDC_DATABASE_BASE))));
        for (const int id : {IDOK, IDCANCEL})
            SetDlgItemTextW(window_, id, wide(texts_.text(IDS_CONTROL_BASE + UINT(id))));
        preview_.attach(window_, IDC_DATABASE_COLUMNS, texts_);
        forgetRows();
        listDataSources();
    }

    void command(int id, int code) override
    {
        switch (id) {
        case IDC_DATABASE_SOURCE:
            if (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)
                sourceEdited();
            break;
        case IDC_DATABASE_CONNECT: connect(); break;
        case IDC_DATABASE_TABLES:
            if (code == LBN_SELCHANGE)
                tableChosen();
            break;
        case IDOK: finish(); break;
        case IDCANCEL: EndDialog(window_, IDCANCEL); break;
        default: break;
        }
    }

    // Enter connects until a table's fields are there to take.
    void setDefaultButton(int id) { SendMessageW(window_, DM_SETDEFID, WPARAM(id), 0); }

    // Enter connects again once the source is edited. (Connect stays
    // enabled: a combo box does not report every edit of its box.)
    void sourceEdited() { setDefaultButton(IDC_DATABASE_CONNECT); }

    void showNotes(const WString& notes) { SetDlgItemTextW(window_, IDC_DATABASE_NOTES, wide(notes)); }

    // Our sentence, then the driver's records one to a line, as they came;
    // a password of the connection string in none of them.
    WString failure(const odbc::OdbcError& error, const std::u16string& connection) const
    {
        std::u16string source = odbc::dataSourceName(connection);
        if (source.empty())
            source = odbc::withoutPasswords(connection, connection);
        UINT sentence = IDS_DATABASE_CANNOT_READ;
        switch (error.step()) {
        case odbc::OdbcStep::Environment: sentence = IDS_DATABASE_CANNOT_START; break;
        case odbc::OdbcStep::ListSources: sentence = IDS_DATABASE_CANNOT_LIST; break;
        case odbc::OdbcStep::Connect:
        case odbc::OdbcStep::ConnectCancelled: sentence = IDS_DATABASE_CANNOT_CONNECT; break;
        case odbc::OdbcStep::ReadCatalog:
        case odbc::OdbcStep::RunQuery:
        case odbc::OdbcStep::ReadRow: break;
        }
        WString text = texts_.text(sentence, shown(source));
        for (std::size_t i = 0; i < error.records().size(); ++i) {
            text.Append(i == 0 ? u"\n\n" : u"\n");
            text.Append(shown(odbc::withoutPasswords(error.records()[i], connection)));
        }
        return text;
    }

    void refuse(const odbc::OdbcError& error, const std::u16string& connection)
    {
        MessageBoxW(window_, wide(failure(error, connection)), wide(texts_.text(IDS_DATABASE_TITLE)),
                    MB_OK | MB_ICONEXCLAMATION);
    }

    const odbc::OdbcEnvironment& environment()
    {
        if (!environment_)
            environment_ = std::make_unique<odbc::OdbcEnvironment>();
        return *environment_;
    }

    // The user's and the system's data sources; a connection string can be
    // typed without them.
    void listDataSources()
    {
        try {
            for (const odbc::DataSource& source : environment().dataSources())
                SendDlgItemMessageW(window_, IDC_DATABASE_SOURCE, CB_ADDSTRING, 0,
                                    reinterpret_cast<LPARAM>(wide(shown(source.name))));
        } catch (const odbc::OdbcError& error) {
            showNotes(failure(error, std::u16string()));
        }
    }

    // What was typed, or the connection string that the box shows with its
    // passwords hidden since the last connection.
    std::u16string connectionString() const
    {
        const std::u16string typed(windowText(item(IDC_DATABASE_SOURCE)).Trimmed().View());
        if (typed.empty())
            return typed;
        return typed == shownSource_ ? connectionString_ : odbc::connectionStringFor(typed);
    }

    void forgetTables()
    {
        connection_.reset();
        tables_.clear();
        SendDlgItemMessageW(window_, IDC_DATABASE_TABLES, LB_RESETCONTENT, 0, 0);
        forgetRows();
    }

    void forgetRows()
    {
        rows_.reset();
        preview_.clear();
        showNotes(WString());
        EnableWindow(item(IDOK), FALSE);
        setDefaultButton(IDC_DATABASE_CONNECT);
    }

    void connect()
    {
        const std::u16string connection = connectionString();
        if (connection.empty())
            return;
        forgetTables();
        const WaitCursor waiting;
        try {
            // The driver's own login dialog asks for what the string lacks.
            connection_ = std::make_unique<odbc::OdbcConnection>(environment(), connection,
                                                                 odbc::ConnectPrompt{SQL_DRIVER_COMPLETE, window_});
            tables_ = odbc::listTables(*connection_);
        } catch (const odbc::OdbcError& error) {
            forgetTables();
            // The user who closed the driver's login dialog knows why.
            if (error.step() != odbc::OdbcStep::ConnectCancelled)
                refuse(error, connection);
            return;
        }
        connectionString_ = connection;
        shownSource_ = odbc::withoutPasswords(std::u16string(windowText(item(IDC_DATABASE_SOURCE)).Trimmed().View()),
                                              connection);
        SetDlgItemTextW(window_, IDC_DATABASE_SOURCE, wide(shown(shownSource_)));
        for (const odbc::DatabaseTable& table : tables_)
            SendDlgItemMessageW(window_, IDC_DATABASE_TABLES, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(wide(shown(odbc::qualifiedName(table)))));
        SetFocus(item(IDC_DATABASE_TABLES));
        if (tables_.empty())
            return;
        SendDlgItemMessageW(window_, IDC_DATABASE_TABLES, LB_SETCURSEL, 0, 0);
        tableChosen();
    }

    void tableChosen()
    {
        forgetRows();
        const LRESULT chosen = SendDlgItemMessageW(window_, IDC_DATABASE_TABLES, LB_GETCURSEL, 0, 0);
        if (chosen < 0 || std::size_t(chosen) >= tables_.size() || !connection_)
            return;
        const odbc::DatabaseTable& table = tables_[std::size_t(chosen)];
        odbc::SampledColumns sampled;
        {
            const WaitCursor waiting;
            try {
                sampled = odbc::tableColumns(*connection_, table);
            } catch (const odbc::OdbcError& error) {
                return refuse(error, connectionString_);
            }
        }
        if (sampled.columns.empty())
            return showNotes(texts_.text(IDS_DATABASE_NO_COLUMNS, shown(odbc::qualifiedName(table))));
        odbc::DatabaseRows made = odbc::rowsFromColumns(sampled);
        preview_.show(made.rows, sampled.columns);
        WString notes;
        for (const std::u16string& note : made.notes) {
            if (!notes.IsEmpty())
                notes.Append(noteBreak);
            notes.Append(texts_.text(IDS_DATABASE_NOTE, shown(note)));
        }
        showNotes(notes);
        rows_ = TableRows{table, std::move(made.rows)};
        EnableWindow(item(IDOK), TRUE);
        setDefaultButton(IDOK);
    }

    void finish()
    {
        if (!rows_)
            return;
        result_ = odbc::tableFromRows(rows_->rows, odbc::tableOrigin(connectionString_, rows_->table));
        EndDialog(window_, IDOK);
    }

    struct TableRows {
        odbc::DatabaseTable table;
        std::vector<FieldRow> rows;
    };

    const ToolTexts& texts_;
    HWND window_ = nullptr;
    // Made when the dialog opens, kept until it closes: the connection needs it.
    std::unique_ptr<odbc::OdbcEnvironment> environment_;
    std::unique_ptr<odbc::OdbcConnection> connection_;
    // The string connected with, password and all, for this dialog alone: it
    // is neither shown nor kept. The box shows shownSource_ in its place.
    std::u16string connectionString_;
    std::u16string shownSource_;
    std::vector<odbc::DatabaseTable> tables_;
    DatabasePreview preview_;
    std::optional<TableRows> rows_; // the chosen table's, as OK gives them
    std::optional<FieldTable> result_;
};

} // namespace

std::optional<FieldTable> runDatabaseDialog(HWND owner, const ToolTexts& texts)
{
    DatabaseDialog dialog(texts);
    return dialog.run(owner);
}

} // namespace fielddef::tool
