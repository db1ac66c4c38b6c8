# The test seam (src/platform/call_failures.h) lives only in what the tests
# build: test programs and the instrumented driver get it, every module that
# ships pays nothing for it.
#
# A target that sets FIELDDEF_INSTRUMENTED (or lies in a directory that
# does: tests/ sets it for everything below it) links the instrumented
# variant of each library made with fielddef_instrumented_library; every
# other target links the product variant.
define_property(TARGET PROPERTY FIELDDEF_INSTRUMENTED INHERITED
  BRIEF_DOCS "Link the instrumented variant of the libraries made with fielddef_instrumented_library"
  FULL_DOCS "Set on test programs and the instrumented driver, directly or through their directory.")

# fielddef_instrumented_library(NAME SOURCES sources... [INSTRUMENTATION sources...])
# A static library made twice from the same sources: NAME_product, compiled
# with FIELDDEF_INSTRUMENTED=0, and NAME_instrumented, compiled with
# FIELDDEF_INSTRUMENTED=1 and the INSTRUMENTATION sources added. Link NAME:
# it stands for the variant the linking target asks for. Usage requirements
# are set on each of the two variants.
function(fielddef_instrumented_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;INSTRUMENTATION" ${ARGN})
  add_library(${name}_product STATIC ${ARG_SOURCES})
  target_compile_definitions(${name}_product PUBLIC FIELDDEF_INSTRUMENTED=0)
  add_library(${name}_instrumented STATIC ${ARG_SOURCES} ${ARG_INSTRUMENTATION})
  target_compile_definitions(${name}_instrumented PUBLIC FIELDDEF_INSTRUMENTED=1)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE
    "$<IF:$<BOOL:$<TARGET_PROPERTY:FIELDDEF_INSTRUMENTED>>,${name}_instrumented,${name}_product>")
endfunction()
