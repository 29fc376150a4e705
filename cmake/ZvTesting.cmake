# GoogleTest built with the cross compiler, and a helper that makes one test program per module.
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

# The label of a module's tests: its folder at the top of the tree (zvfileio, zvrt, stepwick, migrate,
# splash, builder, platform, ...), so that `tools/test -L zvrt` runs the run time's tests alone.
function(zv_module_label out)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" module "${path}")
    set(${out} ${module} PARENT_SCOPE)
endfunction()

# zv_tests_of(LABEL TARGET ...): the target zv_tests_LABEL builds what the tests of that label run,
# so that `tools/test -L LABEL` builds no more than that; the labels are kept for the set-up test.
function(zv_tests_of label)
    if(NOT TARGET zv_tests_${label})
        add_custom_target(zv_tests_${label})
        set_property(GLOBAL APPEND PROPERTY ZV_TEST_LABELS ${label})
    endif()
    add_dependencies(zv_tests_${label} ${ARGN})
endfunction()

# zv_add_gtest(NAME SOURCES a.cpp ... LIBS x y ... [PROPERTIES prop value ...])
function(zv_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
    zv_module_label(label)
    zv_tests_of(${label} ${name})
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
        PROPERTIES TIMEOUT 120 FIXTURES_REQUIRED zv_name_files LABELS ${label} ${ARG_PROPERTIES})
endfunction()
