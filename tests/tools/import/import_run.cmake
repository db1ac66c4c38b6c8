# The runs of fielddef-import that the command-line tests share: the
# program (under EMULATOR for the Windows build) with DRIVE before every
# path of the scratch directory SCRATCH and of the fixtures FIXTURES.

# run(LABEL STATUS [ARGS...]): "@name" stands for that file in the scratch
# directory, "%name" for that fixture; leaves the output in `out` and the
# complaints in `err`.
function(run label status)
  set(arguments "")
  foreach(argument IN LISTS ARGN)
    if(argument MATCHES "^@(.*)")
      list(APPEND arguments "${DRIVE}${SCRATCH}/${CMAKE_MATCH_1}")
    elseif(argument MATCHES "^%(.*)")
      list(APPEND arguments "${DRIVE}${FIXTURES}/${CMAKE_MATCH_1}")
    else()
      list(APPEND arguments "${argument}")
    endif()
  endforeach()
  execute_process(COMMAND ${emulator} "${IMPORT}" ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors)
  if(NOT result STREQUAL "${status}")
    message(SEND_ERROR "${label}: exit status ${result}, not ${status}\n${output}${errors}")
  endif()
  string(REPLACE "\r\n" "\n" output "${output}") # the Windows console's line ends
  string(REPLACE "\r\n" "\n" errors "${errors}")
  set(out "${output}" PARENT_SCOPE)
  set(err "${errors}" PARENT_SCOPE)
endfunction()

# same(LABEL WRITTEN EXPECTED): the file WRITTEN holds EXPECTED's bytes.
function(same label written expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${written}" "${expected}" RESULT_VARIABLE differ)
  if(differ)
    message(SEND_ERROR "${label}: ${written} differs from ${expected}")
  endif()
endfunction()
