# Runs GENERATOR into MADE and fails when COMMITTED differs from it, saying how to bring it up to
# date.
execute_process(COMMAND "${GENERATOR}" "${MADE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${COMMITTED}" "${MADE}"
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${COMMITTED} is not what the program makes: run\n  ${GENERATOR} ${COMMITTED}")
endif()
