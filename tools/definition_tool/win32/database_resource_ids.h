/* Resource and control ids of the definition tool's "From Database..."
 * dialog, shared by its resource script, its code and the tests that drive
 * it. Its OK and Cancel take the tool's texts of IDOK and IDCANCEL. */
#pragma once

#define IDD_DATABASE 101

/* Its controls, from IDC_DATABASE_BASE on. */
#define IDC_DATABASE_BASE 1100
#define IDC_DATABASE_SOURCE_LABEL 1100
#define IDC_DATABASE_SOURCE 1101
#define IDC_DATABASE_CONNECT 1102
#define IDC_DATABASE_HINT 1103
#define IDC_DATABASE_TABLES_LABEL 1104
#define IDC_DATABASE_TABLES 1105
#define IDC_DATABASE_COLUMNS_LABEL 1106
#define IDC_DATABASE_COLUMNS 1107
#define IDC_DATABASE_NOTES 1108
#define IDC_DATABASE_END 1109 /* one past the last */

/* Columns of IDC_DATABASE_COLUMNS: a row of the grid as OK gives it, and
 * the database's own name of the column's type. */
#define DATABASE_COLUMN_NAME 0
#define DATABASE_COLUMN_DATABASE_TYPE 1
#define DATABASE_COLUMN_TYPE 2
#define DATABASE_COLUMN_LENGTH 3
#define DATABASE_COLUMN_SAMPLE 4

/* Control texts: IDS_DATABASE_CONTROL_BASE + control id - IDC_DATABASE_BASE.
 * Apart from the tool's own control texts: their accelerators are the
 * dialog's own. */
#define IDS_DATABASE_CONTROL_BASE 600

#define IDS_DATABASE_TITLE 620
#define IDS_DATABASE_TYPE_HEADING 621
/* Around a note of the import, whose words are its own (English). */
#define IDS_DATABASE_NOTE 622
#define IDS_DATABASE_CANNOT_START 623
#define IDS_DATABASE_CANNOT_LIST 624
#define IDS_DATABASE_CANNOT_CONNECT 625
#define IDS_DATABASE_CANNOT_READ 626
#define IDS_DATABASE_NO_COLUMNS 627
