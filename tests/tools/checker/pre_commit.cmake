# This repository's pre-commit hooks (.pre-commit-hooks.yaml) run by
# Debian's pre-commit in a git repository of their own, as a team's
# repository uses them: the check passes a good file and fails a bad one,
# the fixing hook puts the bad one right and fails the run, since it
# changed a file, and a second run changes nothing more.
#
#   cmake -DROOT=... -DCHECKER_DIR=... -DWORK=... -P pre_commit.cmake
cmake_minimum_required(VERSION 3.21)

find_program(PRE_COMMIT pre-commit)
find_program(GIT git)
if(NOT PRE_COMMIT OR NOT GIT)
  message(FATAL_ERROR "pre-commit or git is missing: run scripts/setup.sh")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/repository")
set(repository "${WORK}/repository")
configure_file("${ROOT}/examples/orders.ttx" "${repository}/good.ttx" COPYONLY)
configure_file("${ROOT}/examples/mistakes.ttx" "${repository}/bad.ttx" COPYONLY)
execute_process(COMMAND "${GIT}" init -q . WORKING_DIRECTORY "${repository}")
execute_process(COMMAND "${GIT}" add good.ttx bad.ttx WORKING_DIRECTORY "${repository}")

# hook(LABEL STATUS HOOK FILE): `pre-commit try-repo` with this repository's
# hooks, the fielddef-check of this build on the PATH.
function(hook label status hook file)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${CHECKER_DIR}:$ENV{PATH}" "PRE_COMMIT_HOME=${WORK}/home"
                          "${PRE_COMMIT}" try-repo "${ROOT}" ${hook} --files ${file}
                  WORKING_DIRECTORY "${repository}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL "${status}")
    message(SEND_ERROR "${label}: pre-commit ended with ${result}, not ${status}:\n${output}")
  endif()
  set(out "${output}" PARENT_SCOPE)
endfunction()

hook("a good file" 0 fielddef-check good.ttx)
if(NOT out MATCHES "fielddef-check\\.+Passed")
  message(SEND_ERROR "a good file: the hook did not pass:\n${out}")
endif()
hook("a bad file" 1 fielddef-check bad.ttx)
if(NOT out MATCHES "DROPPED: 'integer' is not a type keyword \\[dropped-foreign-type\\]")
  message(SEND_ERROR "a bad file: the hook did not say why:\n${out}")
endif()
hook("the fixing hook" 1 fielddef-check-fix bad.ttx)
file(READ "${repository}/bad.ttx" fixed)
if(NOT fixed MATCHES "CustomerId\tlong\t1001")
  message(SEND_ERROR "the fixing hook left the file as it was:\n${out}")
endif()
hook("the fixing hook again" 1 fielddef-check-fix bad.ttx)
file(READ "${repository}/bad.ttx" again)
if(NOT again STREQUAL fixed)
  message(SEND_ERROR "the fixing hook changed the file a second time")
endif()
