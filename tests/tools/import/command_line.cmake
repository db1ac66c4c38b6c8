# fielddef-import run as a user runs it, in either build (the Windows
# program under Wine): exit statuses, and each file written byte for byte
# as expected (the files the definition tool's Import followed by OK
# writes for the same CSV files, tests/tools/definition_tool/dialog_test),
# and a data source of the user's, the SQLite database in DATABASES.
#
#   cmake -DIMPORT=... -DEMULATOR=a|b -DDRIVE=Z: -DFIXTURES=... -DSCRATCH=... -DVERSION=... -DDATABASES=...
#         [-DODBC=OFF] -P command_line.cmake
# ODBC=OFF: a program built without the database import (the Linux
# release), whose database options say so; no DATABASES then.
cmake_minimum_required(VERSION 3.21)

string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")

include(${CMAKE_CURRENT_LIST_DIR}/import_run.cmake)

foreach(case "orders-utf8-comma.csv|orders.ttx" "orders-ansi-semicolon.csv|orders.ttx"
             "orders-utf16-tab.csv|orders.ttx" "excel-sep-crlf.csv|excel-sep.ttx")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 csv)
  list(GET case 1 expected)
  run("${csv}" 0 "%${csv}" -o "@${csv}.ttx")
  same("${csv}" "${SCRATCH}/${csv}.ttx" "${FIXTURES}/${expected}")
  if(NOT out MATCHES "\nLogon: accepted")
    message(SEND_ERROR "${csv}: the checker's report is missing:\n${out}")
  endif()
endforeach()

file(WRITE "${SCRATCH}/old.ttx" "Old\tlong\t1\r\n")
file(COPY_FILE "${SCRATCH}/old.ttx" "${SCRATCH}/kept.ttx")
run("an existing file is never replaced" 73 "%excel-sep-crlf.csv" -o "@old.ttx")
same("an existing file is never replaced" "${SCRATCH}/old.ttx" "${SCRATCH}/kept.ttx")
run("unless --force is given" 0 "%excel-sep-crlf.csv" -o "@old.ttx" --force)
same("unless --force is given" "${SCRATCH}/old.ttx" "${FIXTURES}/excel-sep.ttx")

file(COPY_FILE "${FIXTURES}/orders-utf8-comma.csv" "${SCRATCH}/beside.csv")
run("FILE.ttx beside the CSV file" 0 "@beside.csv")
same("FILE.ttx beside the CSV file" "${SCRATCH}/beside.ttx" "${FIXTURES}/orders.ttx")

run("no CSV file" 64)
run("a CSV file that is not there" 66 "@absent.csv")
# Larger than an import takes: refused before a byte of it is read, so a
# sparse file of that length costs no room on the disk and no time.
file(WRITE "${SCRATCH}/huge.csv" "")
execute_process(COMMAND truncate -s 268435457 "${SCRATCH}/huge.csv" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "truncate could not lengthen ${SCRATCH}/huge.csv")
endif()
run("a CSV file too large for the memory available" 74 "@huge.csv")
if(NOT err MATCHES "fielddef-import: the file is too large for the memory available" OR EXISTS "${SCRATCH}/huge.ttx")
  message(SEND_ERROR "a CSV file too large: no word, or a file written:\n${err}")
endif()
file(REMOVE "${SCRATCH}/huge.csv")

run("--version" 0 --version)
if(NOT out STREQUAL "fielddef-import ${VERSION}\n")
  message(SEND_ERROR "--version printed '${out}'")
endif()
run("--help" 0 --help)
if(NOT out MATCHES "--force")
  message(SEND_ERROR "--help does not mention --force:\n${out}")
endif()

if(ODBC STREQUAL "OFF")
  run("--list-dsn without ODBC" 69 --list-dsn)
  if(NOT err MATCHES "this build has no import from a database")
    message(SEND_ERROR "--list-dsn without ODBC said:\n${err}")
  endif()
  return()
endif()

# From a database, by a data source name of the user's: the program finds
# it as it finds every DSN, through the driver manager (unixODBC reads
# ODBCINI, natively and for Wine's odbc32.dll alike).
file(WRITE "${SCRATCH}/odbc.ini"
  "[fielddef sqlite]\nDriver=SQLite3\nDatabase=${DATABASES}/sqlite.db\nNoCreat=1\n")
set(ENV{ODBCINI} "${SCRATCH}/odbc.ini")
# unixODBC leaks what it read of the file in a library it has unloaded by
# then, which the leak check cannot name to pass over; the tests of the
# import itself run with it (database_import_test).
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
run("--list-dsn" 0 --list-dsn)
if(NOT out MATCHES "(^|\n)fielddef sqlite\tSQLite3\n")
  message(SEND_ERROR "--list-dsn does not list the user's data source:\n${out}")
endif()
run("--dsn --table" 0 --dsn "fielddef sqlite" --table empty -o "@empty.ttx")
same("--dsn --table" "${SCRATCH}/empty.ttx" "${FIXTURES}/dsn-empty.ttx")
run("--dsn of no data source" 69 --dsn "no such source" --list-tables)
if(NOT err MATCHES "^fielddef-import: cannot connect to the data source \\(DSN=no such source\\):\n  IM002 ")
  message(SEND_ERROR "--dsn of no data source said:\n${err}")
endif()
run("--query without -o" 64 --dsn "fielddef sqlite" --query "SELECT 1")
