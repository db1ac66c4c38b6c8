# fielddef_console_tool(NAME SOURCES... LIBS...)
# A command-line tool of both builds, at the top of the build directory; on
# Windows a console program entered at wmain, with the driver's string table
# for the logon messages its reports show.
function(fielddef_console_tool name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(WIN32)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/resources/strings.rc)
    target_link_options(${name} PRIVATE -municode)
  endif()
endfunction()
