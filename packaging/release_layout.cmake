# fielddef_release(COMPONENT name DIR dir MODULES targets...
#                  [SYMBOLS_COMPONENT name] [EXCLUDE_FROM_ALL])
# The layout of a release, described once: the modules, stripped, in one
# directory (the language packs beside the driver, the host beside both),
# with the user's guide (packaging/README.md, for deployers and report
# designers), the change log, the format guide and the examples; the debug data of
# each module in a file of its own, linked to it by name, for the symbols
# archive. The stripped copies and the debug files are made in DIR.
function(fielddef_release)
  cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL" "COMPONENT;SYMBOLS_COMPONENT;DIR" "MODULES" ${ARGN})
  set(exclude "")
  if(ARG_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  set(stripped_modules "")
  set(debug_files "")
  foreach(module IN LISTS ARG_MODULES)
    get_target_property(file_name ${module} FIELDDEF_FILE_NAME)
    set(stripped ${ARG_DIR}/${file_name})
    set(debug ${ARG_DIR}/symbols/${file_name}.debug)
    add_custom_command(OUTPUT ${stripped} ${debug}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_DIR}/symbols
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${module}> ${debug}
      COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${debug} $<TARGET_FILE:${module}> ${stripped}
      DEPENDS ${module}
      COMMENT "Stripping ${file_name} for the release"
      VERBATIM)
    list(APPEND stripped_modules ${stripped})
    list(APPEND debug_files ${debug})
  endforeach()
  add_custom_target(${ARG_COMPONENT}_modules ALL DEPENDS ${stripped_modules} ${debug_files})

  install(PROGRAMS ${stripped_modules} DESTINATION . COMPONENT ${ARG_COMPONENT} ${exclude})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    DESTINATION . COMPONENT ${ARG_COMPONENT} ${exclude})
  install(FILES ${PROJECT_SOURCE_DIR}/docs/definition-files.md DESTINATION docs COMPONENT ${ARG_COMPONENT} ${exclude})
  install(FILES ${PROJECT_SOURCE_DIR}/examples/orders.ttx ${PROJECT_SOURCE_DIR}/examples/mistakes.ttx
    DESTINATION examples COMPONENT ${ARG_COMPONENT} ${exclude})
  if(ARG_SYMBOLS_COMPONENT)
    # Only on request (CPack asks for it): the release itself has none.
    install(FILES ${debug_files} DESTINATION . COMPONENT ${ARG_SYMBOLS_COMPONENT} EXCLUDE_FROM_ALL)
  endif()
endfunction()
