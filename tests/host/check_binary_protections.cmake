# Checks the protections a security scanner looks for in every module that
# ships (docs/reliability.md, "Binary protections"). MODULES is the table
# of modules, each entry KIND=PATH, where KIND is "code" or "resources" (a
# language pack: a string table and its version export, no runtime). Every module must be:
#  - a PE32 i386 image (high-entropy ASLR is for 64-bit images only);
#  - movable by the loader's address space layout randomisation
#    (DYNAMIC_BASE) and carry the base relocations that let it move;
#  - marked for data execution prevention (NX_COMPAT);
#  - marked as registering no structured exception handler (NO_SEH), and
#    truthfully so: no code touches the handler chain at fs:[0];
#  - free of imports beyond Windows system DLLs;
#  - for a program (.exe), large-address aware, so that on 64-bit Windows
#    its 32-bit process gets 4 GiB of address space rather than 2.
# A code module must also check stack canaries (-fstack-protector-strong):
# its code calls ___stack_chk_fail, which the check finds by the module's
# symbol table, so it reads the build's unstripped modules. A DLL must seed
# its canary without the cryptographic provider, whose DLLs would be loaded
# under the loader lock while the module loads (src/platform/win32/stack_guard.cpp).
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/pe_imports.cmake)

set(dynamicBase 0x40)
set(nxCompat 0x100)
set(noSeh 0x400)
set(largeAddressAware 0x20)

set(table "")
foreach(entry IN LISTS MODULES)
  string(REGEX MATCH "^(code|resources)=(.+)$" _ "${entry}")
  set(kind ${CMAKE_MATCH_1})
  set(module ${CMAKE_MATCH_2})
  if(NOT kind)
    message(FATAL_ERROR "'${entry}' is not KIND=PATH with KIND code or resources")
  endif()

  execute_process(COMMAND ${OBJDUMP} -p ${module} OUTPUT_VARIABLE header RESULT_VARIABLE failed)
  if(failed OR NOT header MATCHES "file format pei-i386" OR NOT header MATCHES "\nMagic[\t ]+010b")
    message(FATAL_ERROR "${module} is not a PE32 i386 image")
  endif()

  string(REGEX MATCH "\nDllCharacteristics[\t ]+([0-9a-f]+)" _ "${header}")
  set(characteristicsText 0x${CMAKE_MATCH_1})
  math(EXPR characteristics "${characteristicsText}")
  foreach(flag dynamicBase nxCompat noSeh)
    math(EXPR set "${characteristics} & ${${flag}}")
    if(set EQUAL 0)
      message(FATAL_ERROR "${module} lacks ${flag} (DllCharacteristics ${characteristicsText})")
    endif()
  endforeach()

  string(REGEX MATCH "\nCharacteristics[\t ]+(0x[0-9a-f]+)" _ "${header}")
  set(fileCharacteristicsText ${CMAKE_MATCH_1})
  math(EXPR fileCharacteristics "${fileCharacteristicsText}")
  math(EXPR set "${fileCharacteristics} & ${largeAddressAware}")
  if(module MATCHES "\\.exe$" AND set EQUAL 0)
    message(FATAL_ERROR "${module} is not large-address aware (Characteristics ${fileCharacteristicsText})")
  endif()

  string(REGEX MATCH "Entry 5 [0-9a-f]+ ([0-9a-f]+) Base Relocation Directory" _ "${header}")
  math(EXPR relocations "0x${CMAKE_MATCH_1}")
  if(relocations EQUAL 0)
    message(FATAL_ERROR "${module} has no base relocations: the loader cannot move it")
  endif()

  check_system_imports("${header}" ${module} ${EXTRA_SYSTEM_DLLS})

  execute_process(COMMAND ${OBJDUMP} -d ${module} OUTPUT_VARIABLE disassembly RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objdump could not disassemble ${module}")
  endif()
  if(disassembly MATCHES "%fs:0x0[,\n]")
    message(FATAL_ERROR "${module} touches the exception handler chain at fs:[0], so it must not be marked NO_SEH")
  endif()
  string(REGEX MATCHALL "call +[0-9a-f]+ <___stack_chk_fail>" canaryChecks "${disassembly}")
  list(LENGTH canaryChecks canaryChecks)
  if(kind STREQUAL "code" AND canaryChecks EQUAL 0)
    message(FATAL_ERROR "no function of ${module} checks a stack canary: built without -fstack-protector-strong, "
                        "or stripped (this check reads the build's own modules)")
  endif()

  if(kind STREQUAL "code" AND module MATCHES "\\.dll$" AND header MATCHES "CryptAcquireContext")
    message(FATAL_ERROR "${module} imports CryptAcquireContext: its canary would be seeded by loading the "
                        "cryptographic provider while the module loads")
  endif()

  string(APPEND table "\n  ${module}: ${kind}, DllCharacteristics ${characteristicsText}, "
                      "${relocations} bytes of relocations, ${canaryChecks} canary checks")
endforeach()
message(STATUS "protections of every module:${table}")
