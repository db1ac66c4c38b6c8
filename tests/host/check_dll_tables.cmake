# Checks the export and import tables of a product DLL (EXTRA_SYSTEM_DLLS
# names system DLLs it may import beyond the driver's):
#  - it is a PE32 i386 DLL;
#  - it exports exactly the names of the .def file, undecorated;
#  - it imports from Windows system DLLs only.
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objdump could not read ${DLL}")
endif()
if(NOT dump MATCHES "file format pei-i386")
  message(FATAL_ERROR "${DLL} is not a PE32 i386 image")
endif()

file(STRINGS ${DEF} def_lines REGEX "^[ \t]+[A-Za-z]")
set(expected "")
foreach(line IN LISTS def_lines)
  string(REGEX MATCH "^[ \t]+([A-Za-z0-9_]+)" _ "${line}")
  list(APPEND expected ${CMAKE_MATCH_1})
endforeach()
list(SORT expected)

string(FIND "${dump}" "[Ordinal/Name Pointer] Table" names_start)
string(SUBSTRING "${dump}" ${names_start} -1 export_part)
string(FIND "${export_part}" "PE File Base Relocations" names_end)
string(SUBSTRING "${export_part}" 0 ${names_end} export_part)
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" entries "${export_part}")
set(exported "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "\\[ *[0-9]+\\] " "" name "${entry}")
  string(STRIP "${name}" name)
  list(APPEND exported ${name})
endforeach()
list(SORT exported)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "exports differ from the .def file\n  exported: ${exported}\n  expected: ${expected}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/pe_imports.cmake)
check_system_imports("${dump}" ${DLL} ${EXTRA_SYSTEM_DLLS})
message(STATUS "exports: ${exported}")
