/* The driver's built-in (English) messages. Read by the resource compiler
 * for the string table and by program_strings.cpp for the native programs'
 * table, so the texts live in this one place. Plain C preprocessor only. */
#ifndef FIELDDEF_BUILTIN_TEXTS_H
#define FIELDDEF_BUILTIN_TEXTS_H

#define FIELDDEF_TEXT_1 "Field Definitions Only"
#define FIELDDEF_TEXT_9 "No field definition file was specified."
#define FIELDDEF_TEXT_10 "Field Definition File"
#define FIELDDEF_TEXT_11 "Could not open the field definition file '%1'."
#define FIELDDEF_TEXT_12 "Connection"
#define FIELDDEF_TEXT_13 "Please enter connection information..."
#define FIELDDEF_TEXT_14 "Field Definition Files|*.ttx|All Files|*.*|"
#define FIELDDEF_TEXT_15 "'%1' is not a valid field definition file."
#define FIELDDEF_TEXT_16 "Create File..."
#define FIELDDEF_TEXT_17 "Database Definition Tool"
#define FIELDDEF_TEXT_18 "Unable to load '%1'."

#endif
