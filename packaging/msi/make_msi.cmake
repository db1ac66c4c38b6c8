# Makes the MSI of a release from the directory tree of its files, with
# Debian's msitools: every file becomes a component of its own under
# Program Files\fielddef, in the same folders as in the tree.
#
#   cmake -DSOURCE_DIR=tree -DVERSION=a.b.c.d -DSETTINGS=msi_settings.cmake -DOUTPUT=x.msi
#         -DWORK_DIR=dir -P make_msi.cmake
#
# (or include()d with those variables set). VERSION is the modules' file
# version; SETTINGS is the file the build writes (packaging/CMakeLists.txt)
# with what stays the same for every package of the build: the upgrade
# code, the publisher and its links, the icon and the resource compiler.
# wixl leaves the File table's
# versions empty, so each module's version and language are read from its
# own version resource and written in with msibuild; a module without one,
# or with another version than the package's, fails the build.
cmake_minimum_required(VERSION 3.21)

foreach(variable SOURCE_DIR VERSION SETTINGS OUTPUT WORK_DIR)
  if(NOT ${variable})
    message(FATAL_ERROR "make_msi.cmake: ${variable} is not set")
  endif()
endforeach()
include(${SETTINGS})
foreach(variable UPGRADE_CODE COMPANY URL SUPPORT_URL ICON WINDRES)
  if(NOT ${variable})
    message(FATAL_ERROR "make_msi.cmake: ${SETTINGS} sets no ${variable}")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/product_version.cmake)
fielddef_msi_product_version(${VERSION} product_version)
find_program(WIXL wixl)
find_program(MSIBUILD msibuild)
find_program(MSIINFO msiinfo)
if(NOT WIXL OR NOT MSIBUILD OR NOT MSIINFO)
  message(FATAL_ERROR "make_msi.cmake: msitools are missing (wixl, msibuild, msiinfo): run scripts/setup.sh")
endif()

# Runs a command in the tree, where wixl finds the files by their relative paths.
function(msi_run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "make_msi.cmake: '${ARGN}' failed:\n${out}")
  endif()
endfunction()

function(msi_xml_text text out_var)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# An MSI identifier for a path of the tree: letters, digits and underscores.
function(msi_id kind relative out_var)
  string(MAKE_C_IDENTIFIER "${kind}_${relative}" id)
  set(${out_var} ${id} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "make_msi.cmake: no files in ${SOURCE_DIR}")
endif()
set(file_ids "")
foreach(file IN LISTS files)
  msi_id(file "${file}" id)
  if(id IN_LIST file_ids)
    message(FATAL_ERROR "make_msi.cmake: two files of the tree give the identifier ${id}")
  endif()
  list(APPEND file_ids ${id})
endforeach()

# The directory elements under `directory` (relative, "" for the top),
# indented by `indent`: a component per file, then each subdirectory.
function(msi_directory_content directory indent out_var)
  set(xml "")
  set(subdirectories "")
  foreach(file IN LISTS files)
    get_filename_component(parent "${file}" DIRECTORY)
    if(parent STREQUAL directory)
      msi_id(file "${file}" file_id)
      msi_id(component "${file}" component_id)
      msi_xml_text("${file}" source)
      string(APPEND xml "${indent}<Component Id=\"${component_id}\" Guid=\"*\">\n"
                        "${indent}  <File Id=\"${file_id}\" Source=\"${source}\" KeyPath=\"yes\" />\n"
                        "${indent}</Component>\n")
      continue()
    endif()
    set(prefix "")
    if(NOT directory STREQUAL "")
      set(prefix "${directory}/")
    endif()
    string(FIND "${parent}/" "${prefix}" at)
    if(NOT parent STREQUAL "" AND at EQUAL 0)
      string(LENGTH "${prefix}" length)
      string(SUBSTRING "${parent}" ${length} -1 below)
      string(REGEX REPLACE "/.*" "" child "${below}")
      list(APPEND subdirectories "${child}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES subdirectories)
  foreach(child IN LISTS subdirectories)
    if(directory STREQUAL "")
      set(path "${child}")
    else()
      set(path "${directory}/${child}")
    endif()
    msi_id(directory "${path}" directory_id)
    msi_xml_text("${child}" name)
    msi_directory_content("${path}" "${indent}  " inner)
    string(APPEND xml "${indent}<Directory Id=\"${directory_id}\" Name=\"${name}\">\n${inner}${indent}</Directory>\n")
  endforeach()
  set(${out_var} "${xml}" PARENT_SCOPE)
endfunction()

msi_directory_content("" "          " directories)
string(STRIP "${directories}" directories)
set(directories "          ${directories}")
set(component_refs "")
foreach(file IN LISTS files)
  msi_id(component "${file}" component_id)
  string(APPEND component_refs "      <ComponentRef Id=\"${component_id}\" />\n")
endforeach()
string(STRIP "${component_refs}" component_refs)
set(component_refs "      ${component_refs}")

# A product code of its own for every version and build, the same each
# time that one is packed.
string(UUID product_code NAMESPACE ${UPGRADE_CODE} NAME "fielddef ${VERSION}" TYPE SHA1 UPPER)
msi_xml_text("${COMPANY}" company)
msi_xml_text("${URL}" url)
msi_xml_text("${SUPPORT_URL}" support_url)
# The size Programs and Features shows, in kilobytes: Windows computes it
# on install as well, Wine only shows this one.
set(bytes 0)
foreach(file IN LISTS files)
  file(SIZE ${SOURCE_DIR}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
file(MAKE_DIRECTORY ${WORK_DIR})
# wixl takes only relative paths, from the tree: a copy of the icon beside
# the source it writes.
file(COPY ${ICON} DESTINATION ${WORK_DIR})
get_filename_component(icon_name ${ICON} NAME)
file(RELATIVE_PATH icon ${SOURCE_DIR} ${WORK_DIR}/${icon_name})
msi_xml_text("${icon}" icon)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fielddef.wxs.in ${WORK_DIR}/fielddef.wxs @ONLY)
file(REMOVE ${OUTPUT})
msi_run(${WIXL} --arch x86 -o ${OUTPUT} ${WORK_DIR}/fielddef.wxs)

# wixl writes IncludeMaximum into no Upgrade row: without it a release
# installed before the build went into the product version (1.0.0.42 was
# 1.0.0.42, which compares as 1.0.0) would stay beside this one. The row
# also migrates the features (1, with the minimum and maximum included,
# 256 and 512): a feature a deployer left out stays out after an upgrade.
set(queries
  "DELETE FROM `Upgrade` WHERE `ActionProperty` = 'OLDERVERSIONFOUND'"
  "INSERT INTO `Upgrade` (`UpgradeCode`, `VersionMin`, `VersionMax`, `Attributes`, `ActionProperty`) VALUES ('{${UPGRADE_CODE}}', '0.0.0', '${product_version}', 769, 'OLDERVERSIONFOUND')")

# wixl has no way to say that a key goes with its component: these rows
# remove the registration key, and the class of definition files with its
# verbs, with whatever else was put in them, on uninstall.
list(APPEND queries
  "INSERT INTO `Registry` (`Registry`, `Root`, `Key`, `Name`, `Component_`) VALUES ('registration_key', 2, 'Software\\fielddef', '*', 'registration')"
  "INSERT INTO `Registry` (`Registry`, `Root`, `Key`, `Name`, `Component_`) VALUES ('definition_file_class', 2, 'Software\\Classes\\fielddef.DefinitionFile', '*', 'definition_files')")

# Each module's version and language, from its own version resource. A
# versioned file is compared by version, so it has no hash.
set(modules "")
foreach(file IN LISTS files)
  if(NOT file MATCHES "\\.(dll|exe)$")
    continue()
  endif()
  execute_process(COMMAND ${WINDRES} -i ${SOURCE_DIR}/${file} -O rc OUTPUT_VARIABLE rc ERROR_QUIET)
  if(NOT rc MATCHES "FILEVERSION ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)")
    message(FATAL_ERROR "make_msi.cmake: ${file} has no version resource")
  endif()
  set(file_version "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}")
  if(NOT file_version STREQUAL VERSION)
    message(FATAL_ERROR "make_msi.cmake: ${file} is version ${file_version}, the package ${VERSION}")
  endif()
  if(NOT rc MATCHES "VALUE \"Translation\", 0x([0-9a-fA-F]+)")
    message(FATAL_ERROR "make_msi.cmake: ${file} names no language in its version resource")
  endif()
  math(EXPR language "0x${CMAKE_MATCH_1}")
  msi_id(file "${file}" id)
  list(APPEND queries
    "UPDATE `File` SET `Version` = '${file_version}', `Language` = '${language}' WHERE `File` = '${id}'"
    "DELETE FROM `MsiFileHash` WHERE `File_` = '${id}'")
  list(APPEND modules ${id})
endforeach()
set(arguments "")
foreach(query IN LISTS queries)
  list(APPEND arguments -q "${query}")
endforeach()
msi_run(${MSIBUILD} ${OUTPUT} ${arguments})

# The install folder gets the permissions of Program Files wherever it is
# (INSTALLDIR="D:\Drivers\fielddef" would otherwise inherit a drive root's,
# which often let users change files): full control for the system and
# administrators, read and execute for users, protected from the parent's
# and inherited by every file and folder in it. wixl writes no
# MsiLockPermissionsEx table; the older LockPermissions table would not
# pass down to the files. (Its own call: an SDDL's ';' would split a list
# of queries.)
set(install_folder_sddl "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)")
execute_process(COMMAND ${MSIBUILD} ${OUTPUT}
  -q "CREATE TABLE `MsiLockPermissionsEx` (`MsiLockPermissionsEx` CHAR(72) NOT NULL, `LockObject` CHAR(72) NOT NULL, `Table` CHAR(32) NOT NULL, `SDDL` LONGCHAR NOT NULL, `Condition` CHAR(255) PRIMARY KEY `MsiLockPermissionsEx`)"
  -q "INSERT INTO `MsiLockPermissionsEx` (`MsiLockPermissionsEx`, `LockObject`, `Table`, `SDDL`) VALUES ('install_folder', 'INSTALLDIR', 'CreateFolder', '${install_folder_sddl}')"
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "make_msi.cmake: the install folder's permissions could not be written:\n${out}")
endif()

# An UPDATE that matches no row changes nothing and says nothing: read the
# table back.
execute_process(COMMAND ${MSIINFO} export ${OUTPUT} File OUTPUT_VARIABLE file_table RESULT_VARIABLE failed)
foreach(id IN LISTS modules)
  if(failed OR NOT file_table MATCHES "(^|\n)${id}\t[^\t]*\t[^\t]*\t[0-9]+\t${VERSION}\t[0-9]+\t")
    message(FATAL_ERROR "make_msi.cmake: the File table holds no version for ${id}:\n${file_table}")
  endif()
endforeach()
message(STATUS "make_msi.cmake: ${OUTPUT} (product code {${product_code}})")
