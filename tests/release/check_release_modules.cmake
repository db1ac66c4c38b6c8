# Checks the modules of the unpacked release ZIP (TREE) against its unpacked
# symbols archive (SYMBOLS), module by module:
#  - the module holds no debug data;
#  - it kept every other section of the module as built (the debug file,
#    made of the built module, lists them all);
#  - its debug link leads a debugger to its file in the symbols archive,
#    whose checksum matches, and that file holds the debug data.
# SCRATCH is a directory for placing each pair side by side.
cmake_minimum_required(VERSION 3.21)

function(section_names file out_var)
  execute_process(COMMAND ${OBJDUMP} -h ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objdump could not read ${file}")
  endif()
  string(REGEX MATCHALL "\n +[0-9]+ [^ \n]+" lines "${dump}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n +[0-9]+ " "" name "${line}")
    list(APPEND names ${name})
  endforeach()
  set(${out_var} ${names} PARENT_SCOPE)
endfunction()

file(GLOB modules RELATIVE ${TREE} ${TREE}/*.dll ${TREE}/*.exe)
list(SORT modules)
set(expected fielddef-check.exe fielddef-import.exe fielddef-tool.exe fielddef.dll fielddef_host.exe pmddt32.dll)
foreach(module IN LISTS expected)
  if(NOT module IN_LIST modules)
    message(FATAL_ERROR "the release has no ${module}: ${modules}")
  endif()
endforeach()

set(failures "")
foreach(module IN LISTS modules)
  set(debug_file ${SYMBOLS}/${module}.debug)
  if(NOT EXISTS ${debug_file})
    string(APPEND failures "${module}: no ${module}.debug in the symbols archive\n")
    continue()
  endif()
  section_names(${TREE}/${module} shipped)
  section_names(${debug_file} built)

  set(debug_sections ${shipped})
  list(FILTER debug_sections INCLUDE REGEX "^\\.(debug|zdebug)")
  if(debug_sections)
    string(APPEND failures "${module}: holds debug data (${debug_sections})\n")
  endif()
  set(kept ${built})
  list(FILTER kept EXCLUDE REGEX "^\\.(debug|zdebug)")
  list(APPEND kept .gnu_debuglink)
  if(NOT shipped STREQUAL kept)
    string(APPEND failures "${module}: sections ${shipped}, built with ${built}\n")
  endif()
  if(NOT ".debug_info" IN_LIST built)
    string(APPEND failures "${module}: ${module}.debug holds no debug data (${built})\n")
  endif()

  # As a debugger finds it: the debug file beside the module.
  set(pair ${SCRATCH}/${module})
  file(REMOVE_RECURSE ${pair})
  file(COPY ${TREE}/${module} ${debug_file} DESTINATION ${pair})
  execute_process(COMMAND ${OBJDUMP} --dwarf=follow-links --dwarf=aranges ${module} WORKING_DIRECTORY ${pair}
                  OUTPUT_VARIABLE dump ERROR_VARIABLE warnings)
  if(NOT dump MATCHES "loaded from ([^)]*/)?${module}\\.debug\\)")
    string(APPEND failures "${module}: its debug link does not lead to ${module}.debug\n${warnings}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "stripped, with their debug files: ${modules}")
