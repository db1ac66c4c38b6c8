# fielddef_msi_product_version(VERSION OUT_VAR)
# The MSI's ProductVersion of the release VERSION (a.b.c.d, the modules'
# file version): a.b.(c x 1000 + d). Windows Installer compares only the
# first three parts, so the build goes into the third: every later build
# of a release, and every later release, compares higher there, and an
# older build is refused like an older release.
function(fielddef_msi_product_version version out_var)
  if(NOT version MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "fielddef_msi_product_version: '${version}' is not a.b.c.d")
  endif()
  set(major ${CMAKE_MATCH_1})
  set(minor ${CMAKE_MATCH_2})
  set(patch ${CMAKE_MATCH_3})
  set(build ${CMAKE_MATCH_4})
  if(build GREATER 999)
    message(FATAL_ERROR "fielddef_msi_product_version: the build of ${version} is above 999")
  endif()
  math(EXPR third "${patch} * 1000 + ${build}")
  if(major GREATER 255 OR minor GREATER 255 OR third GREATER 65535)
    message(FATAL_ERROR "fielddef_msi_product_version: ${version} gives ${major}.${minor}.${third}, "
                        "above Windows Installer's 255.255.65535")
  endif()
  set(${out_var} ${major}.${minor}.${third} PARENT_SCOPE)
endfunction()
