# CPack runs this after it has installed the release into its staging
# directory and before it packs it: the stripped modules are signed there,
# so that the ZIP, and the MSI made of the same files, hold signed modules.
file(GLOB_RECURSE modules ${CPACK_TEMPORARY_DIRECTORY}/fielddef/*.dll ${CPACK_TEMPORARY_DIRECTORY}/fielddef/*.exe)
list(SORT modules)
execute_process(COMMAND sh ${CPACK_FIELDDEF_SOURCE_DIR}/scripts/sign.sh ${modules} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The modules could not be signed")
endif()
