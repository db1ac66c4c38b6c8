# The project's one version, for C++ code (fielddef_version.h) and for the
# version resource of every shipped module.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/fielddef_version.h @ONLY)
add_library(fielddef_version INTERFACE)
target_include_directories(fielddef_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

set(FIELDDEF_VERSION_RC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/version.rc.in CACHE INTERNAL "")

# fielddef_version_resource(TARGET FILE_NAME name DESCRIPTION text
#                           [VERSION a.b.c.d] [LANGUAGE_OF file.rc])
# Gives TARGET a VERSIONINFO for VERSION (the project's by default). Its
# language is English, or that of the first LANGUAGE statement of
# LANGUAGE_OF, so that a language pack carries its own. FILE_NAME is the
# module's file name; the release finds it in the target property
# FIELDDEF_FILE_NAME.
function(fielddef_version_resource target)
  cmake_parse_arguments(ARG "" "FILE_NAME;DESCRIPTION;VERSION;LANGUAGE_OF" "" ${ARGN})
  set(version ${PROJECT_VERSION})
  if(ARG_VERSION)
    set(version ${ARG_VERSION})
  endif()
  if(NOT version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "${target}: a module version has four parts, not '${version}'")
  endif()
  string(REPLACE "." "," version_commas ${version})

  set(primary_language 0x09) # English
  set(sub_language 0x01)     # United States
  if(ARG_LANGUAGE_OF)
    file(STRINGS ${ARG_LANGUAGE_OF} statements REGEX "^LANGUAGE[ \t]")
    list(GET statements 0 statement)
    if(NOT statement MATCHES "^LANGUAGE[ \t]+(0x[0-9A-Fa-f]+|[0-9]+)[ \t]*,[ \t]*(0x[0-9A-Fa-f]+|[0-9]+)")
      message(FATAL_ERROR "${ARG_LANGUAGE_OF}: no numeric LANGUAGE statement")
    endif()
    set(primary_language ${CMAKE_MATCH_1})
    set(sub_language ${CMAKE_MATCH_2})
  endif()
  # A language id is the primary language with the sub-language above bit 10.
  math(EXPR language_id "${primary_language} | (${sub_language} << 10)" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" hex ${language_id})
  string(TOUPPER "000${hex}" hex)
  string(LENGTH ${hex} length)
  math(EXPR start "${length} - 4")
  string(SUBSTRING ${hex} ${start} 4 hex)
  set(block_name "${hex}04B0") # the language in Unicode (code page 1200)

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(file_type VFT_APP)
  else()
    set(file_type VFT_DLL)
  endif()
  # The publisher's texts, as resource script strings (a quote doubled).
  string(REPLACE "\"" "\"\"" company "${FIELDDEF_COMPANY}")
  string(REPLACE "\"" "\"\"" copyright "${FIELDDEF_COPYRIGHT}")
  set(file_name ${ARG_FILE_NAME})
  set(description ${ARG_DESCRIPTION})
  get_filename_component(internal_name ${file_name} NAME_WE)

  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${FIELDDEF_VERSION_RC_TEMPLATE} ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_target_properties(${target} PROPERTIES FIELDDEF_FILE_NAME ${file_name} FIELDDEF_VERSION ${version})
endfunction()
