# The set as a user gets it from `cmake --install build --prefix DIR`: the DLLs and programs in
# bin/ (the designer with its installation folder beside it, the console library the debugger
# engine loads and the line-table writer for the programs it debugs, and the migration tool with
# its message file), the import and static libraries in lib/, the public headers in include/, the
# CMake package in lib/cmake/Zorvel, the toolchain file with the Wine runner it names and the
# designer's registration step in cmake/ and tools/, and a first program of one's own in examples/.
include(CMakePackageConfigHelpers)

# What is installed, and what a build with ZORVEL_BUILD_TESTS off makes.
add_custom_target(zorvel_set ALL)
add_dependencies(zorvel_set zvfileio zvrt30 stepwick ioshell zvhosts zvbuilder zvmigrate benchsplash cvlinegen
    zvbuilder_installation zvnames_header)

# The host for a program's own tests goes under the name its users know it by.
set_target_properties(zvhosts PROPERTIES EXPORT_NAME testhost)
# The store's byte streams (with the class library they use) go with it as a static library of their
# own, for a C++ caller that hands zvf_write_prop a stream of its own derived from CAbstrFile. The
# other static libraries of the DLLs are compiled into them and stay private, as their headers do.
install(TARGETS zvfileio zvstreams zvclasslib zvrt30 zvjni stepwick ioshell zvhosts
    EXPORT ZorvelTargets
    RUNTIME DESTINATION bin ARCHIVE DESTINATION lib INCLUDES DESTINATION include)
install(TARGETS zvbuilder zvmigrate benchsplash cvlinegen RUNTIME DESTINATION bin)
# The designer's installation holds the name files zv_const and zvlib_const, which text resource
# files need in the Windows folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/zvbuilder DESTINATION bin)
install(FILES migrate/arg_msg.hvm DESTINATION bin)

install(FILES zvfileio/zvfileio.h DESTINATION include/zvfileio)
install(FILES zvfileio/exceptions/file_exception.h zvfileio/exceptions/mexception.h
    DESTINATION include/zvfileio/exceptions)
install(FILES zvfileio/streams/CAbstrFile.h zvfileio/streams/CBinFile.h zvfileio/streams/CMemoryFile.h
    zvfileio/streams/CResourceFile.h DESTINATION include/zvfileio/streams)
install(FILES zvrt/zvrt30.h DESTINATION include/zvrt)
install(FILES stepwick/stepwick.h stepwick/DebuggeeLayout.h DESTINATION include/stepwick)
install(FILES platform/jni/zvjni.h DESTINATION include)
install(FILES platform/hosts/FakeHost.h platform/hosts/MachineText.h DESTINATION include/testhost)
install(FILES ${CMAKE_BINARY_DIR}/include/zvnames.h DESTINATION include)

install(FILES cmake/mingw-w64-x86_64.cmake DESTINATION cmake)
install(PROGRAMS tools/wine-run tools/register-designer DESTINATION tools)
# A first program of one's own, which builds from the installed set with the README's lines.
install(DIRECTORY package/examples/first_form DESTINATION examples)
# The Java sample: its sources, and its classes and archives as the build compiled them.
install(DIRECTORY samples/java/ DESTINATION examples/java FILES_MATCHING PATTERN "*.java")
install(DIRECTORY ${CMAKE_BINARY_DIR}/samples/java/ DESTINATION examples/java
    FILES_MATCHING PATTERN "*.class" PATTERN "*.jar" PATTERN "CMakeFiles" EXCLUDE)

install(EXPORT ZorvelTargets NAMESPACE Zorvel:: DESTINATION lib/cmake/Zorvel)
configure_package_config_file(cmake/ZorvelConfig.cmake.in ${CMAKE_BINARY_DIR}/ZorvelConfig.cmake
    INSTALL_DESTINATION lib/cmake/Zorvel)
# The version tells sets apart (3.0.N, N the source's commits), so it is made at each build.
add_custom_target(zorvel_package_version ALL
    COMMAND ${CMAKE_COMMAND} -D SOURCE=${PROJECT_SOURCE_DIR} -D BASE=${PROJECT_VERSION}
        -D OUT=${CMAKE_BINARY_DIR}/ZorvelConfigVersion.cmake -D POINTER_SIZE=${CMAKE_SIZEOF_VOID_P}
        -P ${PROJECT_SOURCE_DIR}/cmake/ZvPackageVersion.cmake
    BYPRODUCTS ${CMAKE_BINARY_DIR}/ZorvelConfigVersion.cmake
    COMMENT "Writing the package's version"
    VERBATIM)
add_dependencies(zorvel_set zorvel_package_version)
install(FILES ${CMAKE_BINARY_DIR}/ZorvelConfig.cmake ${CMAKE_BINARY_DIR}/ZorvelConfigVersion.cmake
    DESTINATION lib/cmake/Zorvel)
