# Run by CTest (cmake -P): installs the build into a folder of its own, checks the layout a user
# gets, asks for the package in a version it is not and for its components, configures and builds the programs of one's
# own against it as a user would (with the installed toolchain file), checks that each program's
# folder holds the DLLs it needs and no others, and runs each from there under Wine: the C++
# program on a form written as the designer writes it, the C program on a form it builds by code,
# and the test host's program on that same form. Any failing step fails the test.
include(${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake)

function(windows_path out path)
    string(REPLACE "/" "\\" path "Z:${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The program prints every line of the list, else the test fails.
function(expect_lines program)
    foreach(line IN LISTS ARGN)
        string(FIND "${step_output}" "${line}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${program} did not print \"${line}\"")
        endif()
    endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK})
set(installed ${WORK}/installed)
run_step("Installing the set" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${installed})

foreach(file IN ITEMS bin/zvfileio.dll bin/zvrt30.dll bin/stepwick.dll bin/ioshell.dll bin/zvbuilder.exe
                      bin/zvmigrate.exe bin/arg_msg.hvm bin/benchsplash.exe bin/zvbuilder/ZVLIB.zvl
                      bin/zvbuilder/zv_const bin/zvbuilder/zvlib_const lib/zvfileio.dll.a lib/zvrt30.dll.a
                      lib/stepwick.dll.a lib/libzvstreams.a lib/libzvhosts.a include/zvfileio/zvfileio.h
                      include/zvfileio/exceptions/file_exception.h include/zvfileio/exceptions/mexception.h
                      include/zvfileio/streams/CAbstrFile.h include/zvrt/zvrt30.h include/stepwick/stepwick.h
                      include/stepwick/DebuggeeLayout.h include/zvjni.h include/zvnames.h
                      include/testhost/FakeHost.h cmake/mingw-w64-x86_64.cmake tools/wine-run
                      lib/cmake/Zorvel/ZorvelConfig.cmake lib/cmake/Zorvel/ZorvelConfigVersion.cmake)
    if(NOT EXISTS ${installed}/${file})
        message(FATAL_ERROR "The installed set has no ${file}")
    endif()
endforeach()

# A set replaced in its folder as the README says: the files of the set there (here this set and
# an example only it had) are removed by the list its install wrote, install_manifest.txt, which
# leaves no file of it, and the next set installed there brings exactly its own files.
set(replaced ${WORK}/replaced)
run_step("Installing the set to be replaced" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${replaced})
file(STRINGS ${BUILD}/install_manifest.txt installed_files ENCODING UTF-8)
file(WRITE ${replaced}/examples/former_example/CMakeLists.txt "# only the former set had this example\n")
list(APPEND installed_files ${replaced}/examples/former_example/CMakeLists.txt)
list(JOIN installed_files "\n" former_manifest)
file(WRITE ${WORK}/former_manifest.txt "${former_manifest}\n")
run_step("Removing the former set" sh -c "xargs -d '\\n' rm -f -- < '${WORK}/former_manifest.txt'")
file(GLOB_RECURSE left LIST_DIRECTORIES false ${replaced}/*)
if(left)
    message(FATAL_ERROR "Removing what install_manifest.txt lists left ${left}")
endif()
run_step("Installing the next set" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${replaced})
file(STRINGS ${BUILD}/install_manifest.txt next_files ENCODING UTF-8)
file(GLOB_RECURSE present LIST_DIRECTORIES false ${replaced}/*)
list(SORT next_files)
list(SORT present)
if(NOT present STREQUAL next_files)
    message(FATAL_ERROR "The folder of the next set holds other files than its install wrote:\n${present}")
endif()

set(toolchain ${installed}/cmake/mingw-w64-x86_64.cmake)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${VERSION_CHECK} -B ${WORK}/version -D WANTED=99
    -D CMAKE_PREFIX_PATH=${installed} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX MATCH "compatible[ \n]+with requested version \"99\"" refused "${output}")
if(status EQUAL 0 OR NOT refused)
    message(FATAL_ERROR "find_package(Zorvel 99) was not refused for its version:\n${output}")
endif()

# Every target is a component; one the set lacks is named with the list of those it has. The set
# found for 3.0 tells its build apart: 3.0.N, N the commits of its source.
run_step("Asking for every component" ${CMAKE_COMMAND} -S ${VERSION_CHECK} -B ${WORK}/components -D WANTED=3.0
    "-D COMPONENTS=zvfileio;zvrt30;stepwick;zvstreams;testhost" -D CMAKE_PREFIX_PATH=${installed})
execute_process(COMMAND git -C ${SOURCE} rev-list --count HEAD OUTPUT_VARIABLE commits
    OUTPUT_STRIP_TRAILING_WHITESPACE)
string(FIND "${step_output}" "Found the Zorvel set 3.0.${commits}\n" told)
if(told EQUAL -1)
    message(FATAL_ERROR "find_package(Zorvel 3.0) did not find version 3.0.${commits}:\n${step_output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${VERSION_CHECK} -B ${WORK}/unknown-component -D WANTED=3.0
    "-D COMPONENTS=zvrt30;zvwidgets" -D CMAKE_PREFIX_PATH=${installed}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \n]+" " " flat "${output}")
string(FIND "${flat}" "in ${installed} has no component zvwidgets; its components are zvfileio, zvrt30, stepwick, zvstreams, testhost"
    named)
if(status EQUAL 0 OR named EQUAL -1)
    message(FATAL_ERROR "find_package(Zorvel COMPONENTS zvwidgets) was not refused by name:\n${output}")
endif()

run_step("Configuring the programs" ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/program -G Ninja
    -D CMAKE_TOOLCHAIN_FILE=${toolchain} -D CMAKE_PREFIX_PATH=${installed})
run_step("Building the programs" ${CMAKE_COMMAND} --build ${WORK}/program)

# What $<TARGET_RUNTIME_DLLS> placed beside each program: the DLLs its targets carry, no more.
foreach(entry IN ITEMS "own_program:ioshell.dll;stepwick.dll;zvfileio.dll;zvrt30.dll"
                       "own_c_program:zvfileio.dll;zvrt30.dll" "hosted_program:zvfileio.dll;zvrt30.dll")
    string(REPLACE ":" ";" entry "${entry}")
    list(POP_FRONT entry program)
    file(GLOB placed RELATIVE ${WORK}/program/${program} ${WORK}/program/${program}/*.dll)
    list(SORT placed)
    if(NOT placed STREQUAL entry)
        message(FATAL_ERROR "Beside ${program} lie \"${placed}\", not \"${entry}\"")
    endif()
endforeach()

# Every program runs with the DLLs beside it alone: nothing of the set is on the path.
unset(ENV{WINEPATH})
windows_path(form ${WORK}/own.zvf)
run_step("Writing the form" ${RUNNER} --prefix ${PREFIX} ${FORM_WRITER} ${form})
run_step("Running the C++ program" ${RUNNER} --prefix ${PREFIX} ${WORK}/program/own_program/own_program.exe ${form})
expect_lines(own_program "accepted: 1" "subscribed: true" "caught: mexception 8" "caught: system error ")

windows_path(coded ${WORK}/coded.zvf)
run_step("Running the C program" ${RUNNER} --prefix ${PREFIX} ${WORK}/program/own_c_program/own_c_program.exe
    ${coded})
expect_lines(own_c_program "accepted: 0" "subscribed: 1" "data_was_accepted: 0")
run_step("Running the test host's program" ${RUNNER} --prefix ${PREFIX}
    ${WORK}/program/hosted_program/hosted_program.exe ${coded})
expect_lines(hosted_program "accepted: 1" "subscribed: 1" "faults: 0")
