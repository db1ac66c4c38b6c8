# Cross build of the 32-bit driver with mingw-w64; tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# The posix thread model is what GoogleTest needs; everything is linked
# statically, so no winpthread DLL is imported.
set(_prefix i686-w64-mingw32)
find_program(MINGW_CXX NAMES ${_prefix}-g++-posix ${_prefix}-g++)
find_program(MINGW_CC NAMES ${_prefix}-gcc-posix ${_prefix}-gcc)
find_program(MINGW_RC NAMES ${_prefix}-windres)
if(NOT MINGW_CXX OR NOT MINGW_CC OR NOT MINGW_RC)
  message(FATAL_ERROR "mingw-w64 for i686 is missing: run scripts/setup.sh "
                      "(packages g++-mingw-w64-i686-posix, binutils-mingw-w64-i686)")
endif()
set(CMAKE_C_COMPILER ${MINGW_CC})
set(CMAKE_CXX_COMPILER ${MINGW_CXX})
set(CMAKE_RC_COMPILER ${MINGW_RC})

set(CMAKE_FIND_ROOT_PATH /usr/${_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

