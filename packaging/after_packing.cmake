# CPack runs this once the ZIP archives are written: the MSI is made of the
# very files the ZIP holds (still in CPack's staging directory, signed
# there), written beside the archives, and then signed itself; the
# release's notes from the change log go beside them.
file(GLOB release_tree LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/fielddef/*)
list(LENGTH release_tree trees)
if(NOT trees EQUAL 1)
  message(FATAL_ERROR "Expected one release tree in ${CPACK_TEMPORARY_DIRECTORY}/fielddef, found: ${release_tree}")
endif()

set(SOURCE_DIR ${release_tree})
set(VERSION ${CPACK_PACKAGE_VERSION})
set(SETTINGS ${CPACK_FIELDDEF_MSI_SETTINGS})
set(OUTPUT ${CPACK_PACKAGE_DIRECTORY}/${CPACK_ARCHIVE_FIELDDEF_FILE_NAME}.msi)
set(WORK_DIR ${CPACK_TOPLEVEL_DIRECTORY}/msi)
include(${CMAKE_CURRENT_LIST_DIR}/msi/make_msi.cmake)

execute_process(COMMAND sh ${CPACK_FIELDDEF_SOURCE_DIR}/scripts/sign.sh ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The MSI could not be signed")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/release_notes.cmake)
fielddef_release_notes(CHANGELOG ${CPACK_FIELDDEF_SOURCE_DIR}/CHANGELOG.md VERSION ${VERSION}
  OUTPUT ${CPACK_PACKAGE_DIRECTORY}/${CPACK_ARCHIVE_FIELDDEF_FILE_NAME}-notes.md)
