# A document shows what fielddef-check prints for the bundled examples. Each
# block stands between a comment naming the command's arguments and an end
# comment:
#
#   <!-- fielddef-check examples/orders.ttx -->
#
#       (the output, indented as a code block)
#
#   <!-- end of fielddef-check output -->
#
# The checker runs in SOURCE_DIR, the repository's root, as a user runs it
# from there.
# With -DWRITE=ON the blocks are rewritten in place; otherwise a block that
# differs fails, and the document as it would be is left at CHECKED.
#
# EMULATOR, when given, runs the checker (the Windows program under Wine):
# its command and arguments separated by "|".
#
#   cmake -DCHECKER=... -DDOCUMENT=... -DCHECKED=... -DSOURCE_DIR=... -DBUILD_DIR=... [-DEMULATOR=...] [-DWRITE=ON] -P readme_examples.cmake
cmake_minimum_required(VERSION 3.21)

string(REPLACE "|" ";" emulator "${EMULATOR}")
set(opening "<!-- fielddef-check ")
set(closing " -->")
set(ending "<!-- end of fielddef-check output -->")

file(READ "${DOCUMENT}" rest)
set(result "")
set(differing "")
set(blocks 0)
while(TRUE)
  string(FIND "${rest}" "\n${opening}" at) # a comment of its own line, not one quoted in the text
  if(at EQUAL -1)
    break()
  endif()
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(FIND "${rest}" "${closing}" close)
  string(FIND "${rest}" "${ending}" end)
  if(close EQUAL -1 OR end EQUAL -1 OR end LESS close)
    message(FATAL_ERROR "${DOCUMENT}: a '${opening}...${closing}' comment without its '${ending}'")
  endif()
  string(LENGTH "${opening}" opening_length)
  math(EXPR arguments_length "${close} - ${opening_length}")
  string(SUBSTRING "${rest}" ${opening_length} ${arguments_length} arguments)
  math(EXPR block_start "${close} + 4")
  math(EXPR block_length "${end} - ${block_start}")
  string(SUBSTRING "${rest}" 0 ${block_start} marker)
  string(SUBSTRING "${rest}" ${block_start} ${block_length} shown)
  string(SUBSTRING "${rest}" ${end} -1 rest)

  separate_arguments(argument_list UNIX_COMMAND "${arguments}")
  execute_process(COMMAND ${emulator} "${CHECKER}" ${argument_list} WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status MATCHES "^[012]$")
    message(FATAL_ERROR "fielddef-check ${arguments} ended with ${status}: ${errors}")
  endif()
  string(REPLACE "\r\n" "\n" output "${output}") # a Windows console program ends its lines so
  string(REGEX REPLACE "\n$" "" output "${output}")
  string(REPLACE "\n" "\n    " output "${output}")
  set(printed "\n\n    ${output}\n\n")
  if(NOT printed STREQUAL shown)
    list(APPEND differing "fielddef-check ${arguments}")
  endif()
  string(APPEND result "${before}${marker}${printed}")
  math(EXPR blocks "${blocks} + 1")
endwhile()
string(APPEND result "${rest}")

if(blocks EQUAL 0)
  message(FATAL_ERROR "${DOCUMENT} shows no output of fielddef-check ('${opening}...${closing}' comments)")
endif()
if(WRITE)
  if(differing)
    file(WRITE "${DOCUMENT}" "${result}")
  endif()
  message(STATUS "${DOCUMENT}: ${blocks} outputs of fielddef-check, rewritten: ${differing}")
elseif(differing)
  file(WRITE "${CHECKED}" "${result}")
  list(JOIN differing "', '" commands)
  message(FATAL_ERROR "${DOCUMENT} no longer shows what '${commands}' prints. "
                      "See the difference with: diff ${DOCUMENT} ${CHECKED}\n"
                      "If the new output is right, rewrite the document's blocks: "
                      "cmake --build ${BUILD_DIR} --target readme_examples")
endif()
