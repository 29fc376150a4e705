# Run by CTest (cmake -P): configures the tree with ZORVEL_BUILD_TESTS off, as the README tells,
# and asks the build what its default target would run from scratch (the commands alone, so the
# test costs no build): the set's libraries, programs, designer installation and names header, and
# no test, bench or test program.
function(run_step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed (${status}):\n${output}")
    endif()
    set(step_output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
run_step("Configuring with the tests off" ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G Ninja
    -D ZORVEL_BUILD_TESTS=OFF -D CMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
run_step("Listing the default build's commands" ${NINJA} -C ${WORK} -t commands all)
set(commands "${step_output}")
foreach(output IN ITEMS bin/zvfileio.dll bin/zvrt30.dll bin/stepwick.dll bin/ioshell.dll bin/zvbuilder.exe
                        bin/zvmigrate.exe bin/benchsplash.exe bin/zvbuilder/ZVLIB.zvl include/zvnames.h)
    string(FIND "${commands}" "${output}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The build with the tests off does not make ${output}")
    endif()
endforeach()
foreach(pattern IN ITEMS "_tests\\.exe" "googletest" "/bench/" "zvtesting")
    if(commands MATCHES "${pattern}")
        message(FATAL_ERROR "The build with the tests off runs what matches ${pattern}")
    endif()
endforeach()
string(REGEX MATCHALL "\n" lines "${commands}")
list(LENGTH lines steps)
message("The set alone is ${steps} steps")
