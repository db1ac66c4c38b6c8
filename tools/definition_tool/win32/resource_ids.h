/* Resource and control ids of the definition tool, shared by its resource
 * script, its code and the tests that drive its dialog. */
#pragma once

#define IDD_DEFINITION_TOOL 100
/* The window of a long Open or Import: what is read, how far, and Cancel. */
#define IDD_READING 110
#define IDC_READING_TEXT 1040
#define IDC_READING_BAR 1041

#define IDC_FIELDS_LABEL 1000
#define IDC_FIELDS 1001
#define IDC_ROW_VERDICT 1010
#define IDC_ADD 1011
#define IDC_REMOVE 1012
#define IDC_MOVE_UP 1013
#define IDC_MOVE_DOWN 1014
#define IDC_OPEN 1015
#define IDC_IMPORT 1016
#define IDC_FILE_LABEL 1017
#define IDC_FILE 1018
#define IDC_SAVE_AS 1019
#define IDC_GRID_HINT 1020
/* The editors shown over a cell of IDC_FIELDS while it is edited. */
#define IDC_CELL_EDIT 1021
#define IDC_CELL_TYPE 1022
#define IDC_MAKE_COMMENT 1023
/* Beside Make Comment: the checker's safe fixes. */
#define IDC_FIX 1024
#define IDC_FIX_ALL 1025
/* Beside Import: the dialog of database_resource_ids.h. */
#define IDC_FROM_DATABASE 1030

/* Columns of IDC_FIELDS. */
#define COLUMN_NAME 0
#define COLUMN_TYPE 1
#define COLUMN_LENGTH 2
#define COLUMN_SAMPLE 3
#define COLUMN_VERDICT 4

/* String table. */
#define IDS_DEFAULT_TITLE 1

/* Control texts: IDS_CONTROL_BASE + control id. */
#define IDS_CONTROL_BASE 1000

#define IDS_COLUMN_BASE 100 /* + column */

/* Verdicts: IDS_VERDICT_BASE + the row fault's number. */
#define IDS_VERDICT_BASE 200

#define IDS_DEFINITION_FILTER 300
#define IDS_CSV_FILTER 301
#define IDS_DEFINITION_EXTENSION 302
#define IDS_OPEN_TITLE 303
#define IDS_IMPORT_TITLE 304

#define IDS_NOT_ANSI_TYPED 400
#define IDS_PATH_NOT_ANSI 401
#define IDS_PATH_TOO_LONG 402
#define IDS_REPLACE_FILE 403
#define IDS_CANNOT_WRITE 404
#define IDS_CANNOT_OPEN 405
#define IDS_DROPPED_LINES 406
#define IDS_CANNOT_READ_CSV 407
#define IDS_NO_CSV_COLUMNS 408
#define IDS_DROPPED_LINE 409
#define IDS_MORE_DROPPED_LINES 410
#define IDS_SAVE_CHANGES 411
#define IDS_CANNOT_SAVE_FAULTS 412
/* A finding of the checker in the grid: "warning: " and its words, its hint. */
#define IDS_FINDING_WARNING 413
#define IDS_FINDING_HINT 414
#define IDS_FILE_TOO_LARGE 415
/* "error: " and the checker's words for a line the reader drops. */
#define IDS_FINDING_ERROR 416
#define IDS_OPENED_AS_UTF8 417
/* What Import says of a file: a decision as the checker's "note: ", a file that is no text, a header alone. */
#define IDS_FINDING_NOTE 418
#define IDS_NOT_CSV_TEXT 419
#define IDS_NO_CSV_DATA_ROWS 420
/* What a paste says of itself: its heading left out, names alone. */
#define IDS_PASTED_HEADING 421
#define IDS_PASTED_NAMES_ONLY 422
/* The long Open or Import under way. */
#define IDS_READING 430
