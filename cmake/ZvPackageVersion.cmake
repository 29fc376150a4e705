# Run at every build (cmake -P): writes the package's version file, version BASE.N, where N is the
# number of commits of the source the set is built from (0 outside a repository), so that two
# sets built from different commits tell themselves apart while find_package(Zorvel 3.0) still
# takes either. The file is rewritten only when the version changed.
# Arguments: SOURCE (the source folder), BASE (the major and minor version), OUT (the file),
# POINTER_SIZE (the set's pointer size, which a consumer must share).
execute_process(COMMAND git -C ${SOURCE} rev-list --count HEAD
    RESULT_VARIABLE status OUTPUT_VARIABLE count ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT count MATCHES "^[0-9]+$")
    set(count 0)
endif()
set(CMAKE_SIZEOF_VOID_P ${POINTER_SIZE})
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${OUT}.new VERSION ${BASE}.${count} COMPATIBILITY SameMajorVersion)
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.new ${OUT})
file(REMOVE ${OUT}.new)
