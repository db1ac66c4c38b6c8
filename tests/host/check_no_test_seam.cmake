# Checks that no module that ships carries the test seam (planned failures,
# live counts), which only the instrumented build compiles in:
#  - the instrumented driver defines every name of the seam (so that the
#    names looked for are the seam's own);
#  - the product variant of the platform library, which the product modules
#    are linked from, neither defines nor calls any of them;
#  - no product module has any of them in its symbol table. A stripped
#    module has none to read; the library then speaks for it.
# MODULES lists the product modules, NAMES the seam's names.
cmake_minimum_required(VERSION 3.21)
set(names ${NAMES})

function(read_symbols file out)
  execute_process(COMMAND ${OBJDUMP} -t ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "objdump could not read the symbols of ${file}")
  endif()
  set(${out} "${dump}" PARENT_SCOPE)
endfunction()

function(seam_names_in symbols out)
  set(found "")
  foreach(name IN LISTS names)
    string(FIND "${symbols}" "${name}" at)
    if(NOT at EQUAL -1)
      list(APPEND found ${name})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

read_symbols(${INSTRUMENTED} symbols)
seam_names_in("${symbols}" found)
if(NOT found STREQUAL names)
  message(FATAL_ERROR "the instrumented driver ${INSTRUMENTED} defines only [${found}] of the seam's names "
                      "[${names}]: the names this check looks for are out of date")
endif()

read_symbols(${PRODUCT_LIBRARY} symbols)
seam_names_in("${symbols}" found)
if(found)
  message(FATAL_ERROR "the product platform library ${PRODUCT_LIBRARY} holds the test seam: ${found}")
endif()

foreach(module IN LISTS MODULES)
  read_symbols(${module} symbols)
  string(REGEX MATCHALL "\n\\[ *[0-9]+\\]" entries "${symbols}")
  list(LENGTH entries count)
  if(count EQUAL 0)
    message(STATUS "${module}: stripped, linked from the product platform library")
    continue()
  endif()
  seam_names_in("${symbols}" found)
  if(found)
    message(FATAL_ERROR "${module} carries the test seam: ${found}")
  endif()
  message(STATUS "${module}: none of the test seam among ${count} symbols")
endforeach()
