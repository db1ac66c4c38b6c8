# fielddef-import run as a user runs it, in either build (the Windows
# program under Wine): exit statuses, and each file written byte for byte
# as expected (the files the definition tool's Import followed by OK
# writes for the same CSV files, tests/tools/definition_tool/dialog_test).
#
#   cmake -DIMPORT=... -DEMULATOR=a|b -DDRIVE=Z: -DFIXTURES=... -DSCRATCH=... -DVERSION=... -P command_line.cmake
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
run("--version" 0 --version)
if(NOT out STREQUAL "fielddef-import ${VERSION}\n")
  message(SEND_ERROR "--version printed '${out}'")
endif()
run("--help" 0 --help)
if(NOT out MATCHES "--force")
  message(SEND_ERROR "--help does not mention --force:\n${out}")
endif()
