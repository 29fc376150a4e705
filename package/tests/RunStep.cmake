# run_step(WHAT COMMAND...) for the package's test scripts: runs the command, prints its output and
# fails the test when it fails; its output is left in step_output.
function(run_step what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    message("${output}")
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed (${status})")
    endif()
    set(step_output "${output}" PARENT_SCOPE)
endfunction()
