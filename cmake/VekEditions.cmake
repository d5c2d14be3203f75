# Both editions are built from the same sources. Every folder of the plug-in
# becomes one static library per edition; the edition is chosen by a single
# compile definition carried by the interface library vek_edition_<edition>.

set(VEK_EDITIONS full stereo)

foreach(edition IN LISTS VEK_EDITIONS)
  string(TOUPPER ${edition} upper)
  add_library(vek_edition_${edition} INTERFACE)
  target_compile_definitions(vek_edition_${edition} INTERFACE VEK_EDITION_${upper}=1)
  target_include_directories(vek_edition_${edition} INTERFACE ${PROJECT_SOURCE_DIR})
endforeach()

# Turns a folder path such as platform/vst3 into the target stem platform_vst3.
function(vek_folder_stem folder out)
  string(REPLACE "/" "_" stem ${folder})
  set(${out} ${stem} PARENT_SCOPE)
endfunction()

# The units named *Avx2.cpp hold lanes picked at run time on CPUs that have
# AVX2: only they are built for AVX2, and without FMA, so that every lane
# rounds each product and each sum on its own as the SSE2 lanes do.
function(vek_build_avx2_units)
  foreach(source IN LISTS ARGN)
    if(source MATCHES "Avx2\\.cpp$")
      set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS "-mavx2;-mno-fma")
    endif()
  endforeach()
endfunction()

# Links target to the edition's build of each folder in the list.
function(vek_link_edition_folders target scope edition)
  foreach(folder IN LISTS ARGN)
    vek_folder_stem(${folder} stem)
    target_link_libraries(${target} ${scope} vek_${stem}_${edition})
  endforeach()
endfunction()

# vek_add_edition_library(<folder> [DEPENDS <folder>...] [LIBS <library>...])
# Builds every .cpp below the current source folder into vek_<stem>_<edition>.
function(vek_add_edition_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  vek_folder_stem(${folder} stem)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  vek_build_avx2_units(${sources})
  foreach(edition IN LISTS VEK_EDITIONS)
    set(target vek_${stem}_${edition})
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC vek_edition_${edition} ${ARG_LIBS})
    vek_link_edition_folders(${target} PUBLIC ${edition} ${ARG_DEPENDS})
  endforeach()
endfunction()

# vek_add_edition_tests(<folder> [DEPENDS <folder>...] [LIBS <library>...])
# Builds every .cpp below the current source folder into one GoogleTest
# program per edition; the tests are registered as <edition>.<suite>.<name>.
# A value-parameterised test is named by its suite's name generator alone,
# without the printed parameter, which may hold addresses that change from
# build to build.
function(vek_add_edition_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  vek_folder_stem(${folder} stem)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(edition IN LISTS VEK_EDITIONS)
    set(target vek_${stem}_tests_${edition})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE vek_edition_${edition} GTest::gtest_main GTest::gmock ${ARG_LIBS})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    vek_link_edition_folders(${target} PRIVATE ${edition} ${ARG_DEPENDS})
    gtest_discover_tests(${target} TEST_PREFIX "${edition}." DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endforeach()
endfunction()
