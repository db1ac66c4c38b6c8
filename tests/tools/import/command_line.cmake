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

# run(LABEL STATUS [ARGS...]): "@name" stands for that file in the scratch
# directory, "%name" for that fixture; leaves the output in `out` and the
# complaints in `err`.
function(run label status)
  set(arguments "")
  foreach(argument IN LISTS ARGN)
    if(argument MATCHES "^@(.*)")
      list(APPEND arguments "${DRIVE}${SCRATCH}/${CMAKE_MATCH_1}")
    elseif(argument MATCHES "^%(.*)")
      list(APPEND arguments "${DRIVE}${FIXTURES}/${CMAKE_MATCH_1}")
    else()
      list(APPEND arguments "${argument}")
    endif()
  endforeach()
  execute_process(COMMAND ${emulator} "${IMPORT}" ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors)
  if(NOT result STREQUAL "${status}")
    message(SEND_ERROR "${label}: exit status ${result}, not ${status}\n${output}${errors}")
  endif()
  string(REPLACE "\r\n" "\n" output "${output}") # the Windows console's line ends
  set(out "${output}" PARENT_SCOPE)
  set(err "${errors}" PARENT_SCOPE)
endfunction()

# same(LABEL WRITTEN EXPECTED): the file WRITTEN holds EXPECTED's bytes.
function(same label written expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${written}" "${expected}" RESULT_VARIABLE differ)
  if(differ)
    message(SEND_ERROR "${label}: ${written} differs from ${expected}")
  endif()
endfunction()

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

# The data people have (local/make-fixtures.sh made it): spreadsheets' CSV
# in German and US settings, database dumps with their NULL markers, each
# written as expected and accepted by the checker without a warning (exit
# status 0), with a line for each column read in a form not the driver's.
foreach(case "orders-de.csv|Betrag: currency (decimal commas, thousands separators, € sign; sample written as 1234.50)"
             "orders-us.csv|Zeit: time (AM and PM; sample written as 08:30:00)"
             "dump-sqlite.csv|amount: number ('NULL' read as empty, sample from row 3)"
             "dump-tab.tsv|note: string ('\\N' read as empty, sample from row 3)")
  string(REGEX MATCH "^([^|]*)\\|(.*)$" case "${case}") # the line itself holds ";"
  set(csv "${CMAKE_MATCH_1}")
  set(decision "${CMAKE_MATCH_2}")
  string(REGEX REPLACE "\\.[a-z]+$" ".ttx" expected "${csv}")
  run("${csv}" 0 "%local/${csv}" -o "@${csv}.ttx")
  same("${csv}" "${SCRATCH}/${csv}.ttx" "${FIXTURES}/local/${expected}")
  string(FIND "${out}" "${decision}\n" at)
  if(at EQUAL -1 OR NOT out MATCHES "0 warnings\nLogon: accepted")
    message(SEND_ERROR "${csv}: no line '${decision}', or not accepted as written:\n${out}")
  endif()
endforeach()
# Workbooks given by mistake: refused, with what the file is and what to do.
foreach(case "orders.xlsx|a ZIP archive" "orders.ods|a ZIP archive" "orders.xls|an OLE compound file")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 workbook)
  list(GET case 1 what)
  run("${workbook}" 65 "%local/${workbook}" -o "@${workbook}.ttx")
  if(NOT err MATCHES "is ${what}.*Save the sheet as CSV" OR EXISTS "${SCRATCH}/${workbook}.ttx")
    message(SEND_ERROR "${workbook}: not refused with a word on what it is, or a file written:\n${err}")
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
# Bytes that are no text: refused with a word on what the file is, nothing written.
file(WRITE "${SCRATCH}/zeros.csv" "")
execute_process(COMMAND truncate -s 4096 "${SCRATCH}/zeros.csv" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "truncate could not lengthen ${SCRATCH}/zeros.csv")
endif()
run("NUL bytes" 65 "@zeros.csv")
if(NOT err MATCHES "is binary data" OR EXISTS "${SCRATCH}/zeros.ttx")
  message(SEND_ERROR "NUL bytes: no word, or a file written:\n${err}")
endif()

run("--version" 0 --version)
if(NOT out STREQUAL "fielddef-import ${VERSION}\n")
  message(SEND_ERROR "--version printed '${out}'")
endif()
run("--help" 0 --help)
if(NOT out MATCHES "--force")
  message(SEND_ERROR "--help does not mention --force:\n${out}")
endif()
