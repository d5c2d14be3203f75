# vek_add_vst2_plugin(<target> OUTPUT_NAME <name> SOURCES <source>...
#                     [LIBS <library>...] [OUTPUT_DIRECTORY <dir>])
# Builds one loadable VST 2.4 plug-in, "<name>.so", whose only exported
# symbol is VSTPluginMain: hidden visibility and a version script that keeps
# everything else local, so it never clashes with the host or other plug-ins.
# It stays loaded once loaded: its few bytes of thread storage come from
# glibc's static reserve, which a library unloaded out of order never gives
# back, so a host that opened and closed both editions some two hundred times
# could load no further library that needs that reserve.
function(vek_add_vst2_plugin target)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME;OUTPUT_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_OUTPUT_DIRECTORY)
    set(ARG_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(exports ${PROJECT_SOURCE_DIR}/cmake/vst2-exports.map)
  add_library(${target} MODULE ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_link_options(${target} PRIVATE "LINKER:--version-script=${exports}" "LINKER:-z,defs" "LINKER:-z,nodelete")
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    SUFFIX ".so"
    OUTPUT_NAME "${ARG_OUTPUT_NAME}"
    LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY}
    LINK_DEPENDS ${exports})
endfunction()
