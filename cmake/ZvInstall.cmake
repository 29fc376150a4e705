# The set as a user gets it from `cmake --install build --prefix DIR`: the DLLs and programs in
# bin/ (the designer with its installation folder beside it, and the console library the debugger
# engine loads), the import libraries in lib/, the public headers in include/ and the CMake package
# in lib/cmake/Zorvel.
install(TARGETS zvfileio zvrt30 stepwick RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(TARGETS zvbuilder zvmigrate benchsplash ioshell RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/zvbuilder DESTINATION bin)
install(FILES zvfileio/zvfileio.h DESTINATION include/zvfileio)
install(FILES zvrt/zvrt30.h DESTINATION include/zvrt)
install(FILES stepwick/stepwick.h DESTINATION include/stepwick)
install(FILES platform/jni/zvjni.h DESTINATION include)
install(FILES cmake/ZorvelConfig.cmake DESTINATION lib/cmake/Zorvel)
