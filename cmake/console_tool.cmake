# fielddef_console_tool(TARGET SOURCES... LIBS... [OUTPUT_NAME name] [DIR dir]
#                       [VERSION a.b.c.d] [DESCRIPTION text])
# A command-line tool of both builds, in DIR (the top of the build directory
# by default), with the driver's string table for the logon messages its
# reports show; on Windows a console program entered at wmain, with a
# version resource (the project's version unless VERSION is given).
function(fielddef_console_tool target)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME;DIR;VERSION;DESCRIPTION" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_OUTPUT_NAME)
    set(ARG_OUTPUT_NAME ${target})
  endif()
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_BINARY_DIR})
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} fielddef_string_table)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME} RUNTIME_OUTPUT_DIRECTORY ${ARG_DIR})
  if(FIELDDEF_STATIC_TOOLS AND NOT WIN32)
    target_link_options(${target} PRIVATE -static)
  endif()
  if(WIN32)
    target_link_options(${target} PRIVATE -municode)
    fielddef_version_resource(${target} FILE_NAME ${ARG_OUTPUT_NAME}.exe VERSION "${ARG_VERSION}"
      DESCRIPTION "${ARG_DESCRIPTION}")
  endif()
endfunction()
