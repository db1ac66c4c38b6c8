# fielddef-check run as a user runs it, in either build (the Windows
# program under Wine, which expands the patterns itself) and from the Linux
# release's tarball: paths as users give them (a directory, a pattern, one
# that matches nothing), --fix twice, --version.
#
#   cmake -DCHECKER=... [-DEMULATOR=a|b] -DEXAMPLES=... -DSCRATCH=... -DVERSION=... -P command_line.cmake
cmake_minimum_required(VERSION 3.21)

string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE "${SCRATCH}")
foreach(name tree/b.ttx tree/a.ttx tree/a.ttxx tree/.git/d.ttx)
  configure_file("${EXAMPLES}/orders.ttx" "${SCRATCH}/${name}" COPYONLY)
endforeach()
configure_file("${EXAMPLES}/mistakes.ttx" "${SCRATCH}/tree/sub/c.ttx" COPYONLY)
configure_file("${EXAMPLES}/mistakes.ttx" "${SCRATCH}/fix.ttx" COPYONLY)
file(MAKE_DIRECTORY "${SCRATCH}/empty")

# run(LABEL STATUS ARGS...): in the scratch directory, with relative paths;
# leaves the output in `out` (paths with "/") and the complaints in `err`.
function(run label status)
  execute_process(COMMAND ${emulator} "${CHECKER}" ${ARGN} WORKING_DIRECTORY "${SCRATCH}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(REPLACE "\r\n" "\n" output "${output}") # the Windows console's line ends
  string(REPLACE "\\\\" "/" output "${output}")  # a path in JSON from a Windows directory
  if(NOT result STREQUAL "${status}")
    message(SEND_ERROR "${label}: exit status ${result}, not ${status}\n${output}${errors}")
  endif()
  set(out "${output}" PARENT_SCOPE)
  set(err "${errors}" PARENT_SCOPE)
endfunction()

# paths(LABEL PATH...): the JSON report names these files, in this order.
function(paths label)
  string(REGEX MATCHALL "\"path\": \"[^\"]*\"" found "${out}")
  list(TRANSFORM found REPLACE "\"path\": \"([^\"]*)\"" "\\1")
  if(NOT "${found}" STREQUAL "${ARGN}")
    message(SEND_ERROR "${label}: the files checked are '${found}', not '${ARGN}'")
  endif()
endfunction()

run("version" 0 --version)
if(NOT out STREQUAL "fielddef-check ${VERSION}\n")
  message(SEND_ERROR "--version printed '${out}'")
endif()

run("a directory: every .ttx under it, in the order of the names, not .git" 1 --json tree)
paths("a directory" tree/a.ttx tree/b.ttx tree/sub/c.ttx)
run("a pattern: its long names only" 0 --json "tree/*.ttx")
paths("a pattern" tree/a.ttx tree/b.ttx)
run("a pattern of one character" 0 --json "tree/?.ttx" "tree/a.ttx")
paths("a pattern of one character" tree/a.ttx tree/b.ttx tree/a.ttx)
run("a pattern that matches nothing" 66 --json "tree/*.nothing" "tree/a.ttx")
paths("a pattern that matches nothing" tree/a.ttx)
if(NOT err MATCHES "fielddef-check: no file matches tree/\\*\\.nothing")
  message(SEND_ERROR "a pattern that matches nothing: '${err}'")
endif()
run("a directory without a .ttx file" 66 empty)
if(NOT err MATCHES "fielddef-check: no \\.ttx file under empty")
  message(SEND_ERROR "a directory without a .ttx file: '${err}'")
endif()

run("--fix" 1 --fix fix.ttx)
if(NOT out MATCHES "  fixed line 2: 'integer' is not a type keyword")
  message(SEND_ERROR "--fix did not list its fixes:\n${out}")
endif()
file(READ "${SCRATCH}/fix.ttx" fixed)
run("--fix a second time" 1 --fix fix.ttx)
file(READ "${SCRATCH}/fix.ttx" again)
if(NOT fixed STREQUAL again OR out MATCHES "  fixed")
  message(SEND_ERROR "--fix a second time changed the file:\n${out}")
endif()
run("--diff after --fix" 1 --diff fix.ttx)
if(NOT out STREQUAL "")
  message(SEND_ERROR "--diff after --fix shows a change:\n${out}")
endif()
