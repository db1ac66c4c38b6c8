# The import check shared by the checks of the modules' tables and of their
# protections: a shipped module links its runtimes statically, so it may
# import Windows system DLLs only (libssp-0.dll or libstdc++-6.dll would have
# to ship beside it).

# check_system_imports(DUMP MODULE [EXTRA_SYSTEM_DLLS...]): DUMP is the
# output of objdump -p for MODULE; fails on an import outside the system
# DLLs the driver uses and the extra ones given.
function(check_system_imports dump module)
  set(system_dlls KERNEL32.dll msvcrt.dll USER32.dll ADVAPI32.dll OLEAUT32.dll ole32.dll ${ARGN})
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    list(FIND system_dlls ${dll} found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${module} imports ${dll}, which is not a Windows system DLL")
    endif()
  endforeach()
endfunction()
