# The installed set as a CMake package: find_package(Zorvel) gives the imported libraries
# Zorvel::zvfileio, Zorvel::zvrt30 and Zorvel::stepwick, each with its DLL in bin/, its import
# library in lib/ and the public headers in include/ ("zvrt/zvrt30.h", "zvfileio/zvfileio.h",
# "stepwick/stepwick.h", and "zvjni.h", the native-interface table a program hands the run time).
get_filename_component(_zorvel_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
foreach(_zorvel_library IN ITEMS zvfileio zvrt30 stepwick)
    if(NOT TARGET Zorvel::${_zorvel_library})
        add_library(Zorvel::${_zorvel_library} SHARED IMPORTED)
        set_target_properties(Zorvel::${_zorvel_library} PROPERTIES
            IMPORTED_LOCATION "${_zorvel_prefix}/bin/${_zorvel_library}.dll"
            IMPORTED_IMPLIB "${_zorvel_prefix}/lib/${_zorvel_library}.dll.a"
            INTERFACE_INCLUDE_DIRECTORIES "${_zorvel_prefix}/include")
    endif()
endforeach()
unset(_zorvel_library)
unset(_zorvel_prefix)
