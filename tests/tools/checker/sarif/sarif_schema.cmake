# fielddef-check's SARIF held to the published SARIF 2.1.0 schema and to
# the SARIF multitool's rules (its GitHub rules, which code scanning needs,
# and its default ones), which registry packages bring at test set-up
# (nothing of them is committed but the lock file that pins them).
#
#   cmake -DSTEP=install -DSOURCE=... -DVALIDATOR=... -P sarif_schema.cmake
#       npm ci of package.json and package-lock.json into VALIDATOR, unless
#       the same lock file was installed there already
#   cmake -DSTEP=validate -DSOURCE=... -DVALIDATOR=... -DCHECKER=... -DROOT=... [-DEMULATOR=...] -P sarif_schema.cmake
#       the checker's SARIF for files with every kind of finding, and for
#       standard input, checked against the schema and by the multitool,
#       which must report no error and no warning; EMULATOR, when given,
#       runs the checker (the Windows program under Wine): its command and
#       arguments separated by "|"
cmake_minimum_required(VERSION 3.21)

if(STEP STREQUAL "install")
  find_program(NPM npm)
  if(NOT NPM)
    message(FATAL_ERROR "npm is missing: run scripts/setup.sh (Debian packages nodejs and npm)")
  endif()
  set(installed "${VALIDATOR}/installed-package-lock.json")
  if(EXISTS "${installed}" AND EXISTS "${VALIDATOR}/node_modules/ajv")
    file(SHA256 "${installed}" was)
    file(SHA256 "${SOURCE}/package-lock.json" now)
    if(was STREQUAL now)
      message(STATUS "SARIF schema and validator already installed in ${VALIDATOR}")
      return()
    endif()
  endif()
  file(REMOVE_RECURSE "${VALIDATOR}")
  file(MAKE_DIRECTORY "${VALIDATOR}")
  file(COPY "${SOURCE}/package.json" "${SOURCE}/package-lock.json" DESTINATION "${VALIDATOR}")
  execute_process(COMMAND "${NPM}" ci --no-audit --no-fund WORKING_DIRECTORY "${VALIDATOR}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "npm ci of the SARIF schema and validator failed (is the npm registry reachable?):\n${output}")
  endif()
  file(COPY_FILE "${SOURCE}/package-lock.json" "${installed}")
  return()
endif()

if(NOT STEP STREQUAL "validate")
  message(FATAL_ERROR "STEP must be install or validate")
endif()
find_program(NODE NAMES node nodejs)
if(NOT NODE)
  message(FATAL_ERROR "node is missing: run scripts/setup.sh (Debian package nodejs)")
endif()
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(fixtures tests/tools/checker/fixtures)
set(files examples/mistakes.ttx examples/orders.ttx ${fixtures}/findings.ttx ${fixtures}/utf8.ttx
          ${fixtures}/semicolon_export.csv ${fixtures}/cr_only.ttx tests/definitions/fixtures/utf16.ttx
          ${fixtures}/control_characters.ttx ${fixtures}/missing.ttx)
# One run over files with every kind of finding, one over standard input.
function(write_sarif log)
  execute_process(COMMAND ${emulator} "${CHECKER}" --format sarif ${ARGN} WORKING_DIRECTORY "${ROOT}"
                  OUTPUT_FILE "${log}" RESULT_VARIABLE status)
  if(NOT status MATCHES "^[012]$")
    message(FATAL_ERROR "fielddef-check --format sarif ${ARGN} ended with ${status}")
  endif()
endfunction()
write_sarif("${VALIDATOR}/files.sarif" ${files})
write_sarif("${VALIDATOR}/stdin.sarif" - INPUT_FILE "${ROOT}/examples/mistakes.ttx")
set(logs "${VALIDATOR}/files.sarif" "${VALIDATOR}/stdin.sarif")
execute_process(COMMAND "${NODE}" "${SOURCE}/validate_sarif.js" "${VALIDATOR}/node_modules" ${logs}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "fielddef-check's SARIF does not pass the SARIF 2.1.0 schema")
endif()
# The multitool ends with 0 whatever it finds: its report is read instead.
# Its GitHub rules want a file's URI for every result, which standard input
# has not, so they judge the files' log only.
set(multitool "${VALIDATOR}/node_modules/.bin/sarif-multitool")
foreach(log IN LISTS logs)
  set(kinds "")
  if(log MATCHES "files.sarif$")
    set(kinds "Gh")
  endif()
  foreach(kind IN LISTS kinds ITEMS default)
    set(kind_option "")
    if(kind STREQUAL "Gh")
      set(kind_option --rule-kind Gh)
    endif()
    execute_process(COMMAND "${NODE}" "${multitool}" validate "${log}" ${kind_option} -o "${log}.validation"
                            --log ForceOverwrite
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0 OR output MATCHES ": (error|warning) ")
      message(FATAL_ERROR "sarif-multitool validate ${kind_option} ${log} (${status}):\n${output}")
    endif()
    message(STATUS "sarif-multitool validate ${kind_option} ${log}: no error, no warning")
  endforeach()
endforeach()
