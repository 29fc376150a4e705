# Run by CTest (cmake -P): the installed example builds from the installed set with the README's
# lines alone, and runs from its build folder: its form, built by code and read back from the file
# it wrote, is shown with the object's values and accepted through its OK button.
set(installed ${WORK}/installed)
set(build ${WORK}/first-form)
file(REMOVE_RECURSE ${build})
include(${CMAKE_CURRENT_LIST_DIR}/RunStep.cmake)
run_step("Configuring the example" ${CMAKE_COMMAND} -S ${installed}/examples/first_form -B ${build} -G Ninja
    -D CMAKE_TOOLCHAIN_FILE=${installed}/cmake/mingw-w64-x86_64.cmake -D CMAKE_PREFIX_PATH=${installed})
run_step("Building the example" ${CMAKE_COMMAND} --build ${build})
string(REPLACE "/" "\\" form "Z:${build}/first_form.zvf")
run_step("Running the example" ${installed}/tools/wine-run --prefix ${PREFIX} ${build}/first_form.exe ${form} --auto)
foreach(line IN ITEMS "accepted: 1" "name: Ada" "age: 36" "subscribed: 0")
    string(FIND "${step_output}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The example did not print \"${line}\"")
    endif()
endforeach()
