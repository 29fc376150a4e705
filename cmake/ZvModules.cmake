# Helpers for the system's own modules.

# A DLL under its plain name (no "lib" prefix), as the programs that load it expect.
function(zv_add_dll name)
    add_library(${name} SHARED ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "" IMPORT_SUFFIX ".dll.a")
endfunction()
