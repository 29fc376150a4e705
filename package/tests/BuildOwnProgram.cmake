# Run by CTest (cmake -P): installs the build into a folder of its own, checks the layout a user
# gets, configures and builds the program of one's own against it as a user would, and runs it
# under Wine on a form written as the designer writes it. Any failing step fails the test.
function(run_step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("${output}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed (${status})")
    endif()
    set(step_output "${output}" PARENT_SCOPE)
endfunction()

function(windows_path out path)
    string(REPLACE "/" "\\" path "Z:${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(installed ${WORK}/installed)
run_step("Installing the set" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${installed})

foreach(file IN ITEMS bin/zvfileio.dll bin/zvrt30.dll bin/stepwick.dll bin/zvbuilder.exe bin/zvmigrate.exe
                      bin/benchsplash.exe bin/zvbuilder/ZVLIB.zvl lib/zvfileio.dll.a lib/zvrt30.dll.a
                      lib/stepwick.dll.a include/zvfileio/zvfileio.h include/zvrt/zvrt30.h
                      include/stepwick/stepwick.h include/zvjni.h lib/cmake/Zorvel/ZorvelConfig.cmake)
    if(NOT EXISTS ${installed}/${file})
        message(FATAL_ERROR "The installed set has no ${file}")
    endif()
endforeach()

run_step("Configuring the program" ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/program -G Ninja
    -D CMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -D CMAKE_PREFIX_PATH=${installed})
run_step("Building the program" ${CMAKE_COMMAND} --build ${WORK}/program)

windows_path(form ${WORK}/own.zvf)
run_step("Writing the form" ${RUNNER} --prefix ${PREFIX} ${FORM_WRITER} ${form})
# The program finds the set's DLLs where a user puts them on the path.
windows_path(dlls ${installed}/bin)
set(ENV{WINEPATH} "${dlls}")
run_step("Running the program" ${RUNNER} --prefix ${PREFIX} ${WORK}/program/own_program.exe ${form})
foreach(line IN ITEMS "accepted: 1" "subscribed: true")
    string(FIND "${step_output}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The program did not print \"${line}\"")
    endif()
endforeach()
