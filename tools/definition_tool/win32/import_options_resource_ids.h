/* Resource and control ids of the definition tool's "Import Options"
 * dialog, which Import shows after its guess, shared by its resource
 * script, its code and the tests that drive it. Its OK and Cancel take the
 * tool's texts of IDOK and IDCANCEL, its preview's headings the grid's. */
#pragma once

#define IDD_IMPORT_OPTIONS 102

/* Its controls, from IDC_IMPORT_OPTIONS_BASE on. */
#define IDC_IMPORT_OPTIONS_BASE 1200
#define IDC_IMPORT_DELIMITER_LABEL 1200
#define IDC_IMPORT_DELIMITER 1201
#define IDC_IMPORT_OTHER_LABEL 1202
/* The one character of "Other", enabled while it is chosen. */
#define IDC_IMPORT_OTHER_DELIMITER 1203
#define IDC_IMPORT_ENCODING_LABEL 1204
#define IDC_IMPORT_ENCODING 1205
#define IDC_IMPORT_DECIMAL_LABEL 1206
#define IDC_IMPORT_DECIMAL_COMMA 1207
#define IDC_IMPORT_DECIMAL_POINT 1208
#define IDC_IMPORT_DATES_LABEL 1209
#define IDC_IMPORT_DAY_FIRST 1210
#define IDC_IMPORT_MONTH_FIRST 1211
#define IDC_IMPORT_SAMPLES_LABEL 1212
#define IDC_IMPORT_FIRST_VALUES 1213
#define IDC_IMPORT_SAMPLE_ROW 1214
/* The row's number as a spreadsheet numbers it (the header is row 1), its arrows, and its range. */
#define IDC_IMPORT_ROW 1215
#define IDC_IMPORT_ROW_ARROWS 1216
#define IDC_IMPORT_ROW_RANGE 1217
#define IDC_IMPORT_FIELDS_LABEL 1218
#define IDC_IMPORT_FIELDS 1219
/* What the import decided, or why the choices give nothing to take. */
#define IDC_IMPORT_NOTES 1220
#define IDC_IMPORT_OPTIONS_END 1221 /* one past the last */

/* Columns of IDC_IMPORT_FIELDS: a row of the grid as OK gives it. */
#define IMPORT_COLUMN_NAME 0
#define IMPORT_COLUMN_TYPE 1
#define IMPORT_COLUMN_LENGTH 2
#define IMPORT_COLUMN_SAMPLE 3

/* Control texts: IDS_IMPORT_CONTROL_BASE + control id - IDC_IMPORT_OPTIONS_BASE.
 * Apart from the tool's own control texts: their accelerators are the
 * dialog's own. */
#define IDS_IMPORT_CONTROL_BASE 640

#define IDS_IMPORT_OPTIONS_TITLE 670
/* The delimiter box's items: comma, semicolon, tab, pipe, then "Other". */
#define IDS_IMPORT_DELIMITER_BASE 671
#define IDS_IMPORT_OTHER_DELIMITER 675
/* The encoding box's first item; UTF-8 and UTF-16 are named alike in every language. */
#define IDS_IMPORT_ANSI 676
/* Beside the sample row: the rows it can be, 2 to the last. */
#define IDS_IMPORT_ROW_RANGE 677
