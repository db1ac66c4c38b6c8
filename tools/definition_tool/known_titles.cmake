# Writes OUTPUT, a C++ initializer list of the driver's tool title (message
# 17) in every language the driver speaks, read from the string tables the
# driver and its packs are built from: the built-in English one (RC, whose
# text stands in builtin_texts.h) and each PACK's strings_<code>.rc in
# RESOURCES. A pack that shares its table with others (#include of a .inc)
# is read with it.
#
#   cmake -DRESOURCES=dir "-DPACKS=de;fr;..." -DOUTPUT=file -P known_titles.cmake

# The rc file's text with the files it includes from its own directory.
function(read_table file out)
  file(READ ${file} text)
  string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${text}")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "#include \"([^\"]+)\"" "\\1" name "${include}")
    if(EXISTS ${RESOURCES}/${name})
      file(READ ${RESOURCES}/${name} included)
      string(APPEND text "\n${included}")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# {LANGID, u"title"}, from the table's LANGUAGE statement and its id 17.
function(title_entry file out)
  read_table(${file} text)
  if(NOT text MATCHES "LANGUAGE[ \t]+(0x[0-9A-Fa-f]+|[0-9]+)[ \t]*,[ \t]*(0x[0-9A-Fa-f]+|[0-9]+)")
    message(FATAL_ERROR "${file}: no LANGUAGE statement")
  endif()
  math(EXPR language "(${CMAKE_MATCH_2} << 10) | ${CMAKE_MATCH_1}" OUTPUT_FORMAT HEXADECIMAL)
  if(NOT text MATCHES "\n[ \t]*17[ \t]*,[ \t]*(\"([^\"]|\"\")*\"|[A-Za-z_0-9]+)")
    message(FATAL_ERROR "${file}: no message 17")
  endif()
  set(title "${CMAKE_MATCH_1}")
  if(NOT title MATCHES "^\"")
    # A name for the text, #defined in an included header.
    if(NOT text MATCHES "#define[ \t]+${title}[ \t]+(\"([^\"]|\"\")*\")")
      message(FATAL_ERROR "${file}: ${title} is not defined")
    endif()
    set(title "${CMAKE_MATCH_1}")
  endif()
  # A quote doubled inside a resource string is one quote.
  string(REGEX REPLACE "^\"(.*)\"$" "\\1" title "${title}")
  string(REPLACE "\"\"" "\\\"" title "${title}")
  set(${out} "    {${language}, u\"${title}\"}," PARENT_SCOPE)
endfunction()

set(lines "// Made by tools/definition_tool/known_titles.cmake from the driver's string tables.")
title_entry(${RESOURCES}/${RC} entry)
list(APPEND lines "${entry}")
foreach(pack IN LISTS PACKS)
  title_entry(${RESOURCES}/strings_${pack}.rc entry)
  list(APPEND lines "${entry}")
endforeach()
list(JOIN lines "\n" text)
file(WRITE ${OUTPUT}.new "${text}\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
