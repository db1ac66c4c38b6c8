#   cmake -DROOT=... -DWORK=... -DVERSION=... -P linux_tarball.cmake
cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/dist")
execute_process(COMMAND sh "${ROOT}/scripts/linux-release.sh" "${WORK}/dist" RESULT_VARIABLE status
                OUTPUT_VARIABLE made ERROR_VARIABLE errors)
string(STRIP "${made}" made)
set(tarball "${WORK}/dist/fielddef-${VERSION}-linux-x86_64.tar.gz")
if(NOT status EQUAL 0 OR NOT made STREQUAL tarball)
  message(FATAL_ERROR "scripts/linux-release.sh ended with ${status}, made '${made}':\n${errors}")
endif()
file(ARCHIVE_EXTRACT INPUT "${tarball}" DESTINATION "${WORK}/unpacked")
set(unpacked "${WORK}/unpacked/fielddef-${VERSION}-linux-x86_64")
foreach(document README.md docs/checker.md docs/import.md docs/definition-files.md)
  if(NOT EXISTS "${unpacked}/${document}")
    message(SEND_ERROR "the tarball has no ${document}")
  endif()
endforeach()

foreach(program fielddef-check fielddef-import)
  execute_process(COMMAND readelf -d "${unpacked}/${program}" OUTPUT_VARIABLE header ERROR_VARIABLE header)
  if(NOT header MATCHES "There is no dynamic section in this file")
    message(SEND_ERROR "${program} is linked dynamically:\n${header}")
  endif()
  execute_process(COMMAND "${unpacked}/${program}" --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT version STREQUAL "${program} ${VERSION}\n")
    message(SEND_ERROR "${program} --version: ${status}, '${version}'")
  endif()
endforeach()

# On the examples, as the build's programs are run.
execute_process(COMMAND "${unpacked}/fielddef-check" examples/orders.ttx examples/mistakes.ttx WORKING_DIRECTORY "${ROOT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 1 OR NOT output MATCHES "Summary: 18 fields accepted")
  message(SEND_ERROR "fielddef-check on the examples: ${status}\n${output}")
endif()
foreach(test "${ROOT}/tests/tools/checker/command_line.cmake|-DCHECKER=${unpacked}/fielddef-check|-DEXAMPLES=${ROOT}/examples"
             "${ROOT}/tests/tools/import/command_line.cmake|-DIMPORT=${unpacked}/fielddef-import|-DFIXTURES=${ROOT}/tests/tools/import/fixtures|-DODBC=OFF")
  string(REPLACE "|" ";" test "${test}")
  list(POP_FRONT test script)
  get_filename_component(name "${script}" DIRECTORY)
  get_filename_component(name "${name}" NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} ${test} -DSCRATCH=${WORK}/${name} -DVERSION=${VERSION} -P "${script}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "the ${name} command-line test of the tarball's program failed:\n${output}")
  endif()
endforeach()
