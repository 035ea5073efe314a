# Fails when the executable EXE loads any Qt library.
execute_process(COMMAND ldd ${EXE} OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd failed on ${EXE}")
endif()
if(libs MATCHES "libQt")
    message(FATAL_ERROR "${EXE} links Qt:\n${libs}")
endif()
