# Runs the game on a scenario and checks what it did. CTest calls it as
# `cmake -DCONFIG=<file> -P RunScenario.cmake`; the file (written by cd_scenario) sets
#   COMMAND      the command line, a list
#   WORKDIR      the folder it runs in, emptied first (screenshots land there)
#   EXPECT_EXIT  the exit code (default 0)
#   EXPECT_OUT   regular expressions that stdout must match
#   EXPECT_ERR   regular expressions that stderr must match
#   CHECKER      screenshot-check, and CHECKS: "FILE|CHECK|CHECK..." items for it
cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")
if(NOT DEFINED EXPECT_EXIT)
    set(EXPECT_EXIT 0)
endif()
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(COMMAND ${COMMAND} WORKING_DIRECTORY "${WORKDIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
message("${out}")
if(NOT rc STREQUAL "${EXPECT_EXIT}")
    message("${err}")
    message(FATAL_ERROR "exit code ${rc}, expected ${EXPECT_EXIT}")
endif()
foreach(re IN LISTS EXPECT_OUT)
    if(NOT out MATCHES "${re}")
        message(FATAL_ERROR "stdout does not match: ${re}")
    endif()
endforeach()
foreach(re IN LISTS EXPECT_ERR)
    if(NOT err MATCHES "${re}")
        message("${err}")
        message(FATAL_ERROR "stderr does not match: ${re}")
    endif()
endforeach()
foreach(item IN LISTS CHECKS)
    string(REPLACE "|" ";" args "${item}")
    execute_process(COMMAND "${CHECKER}" ${args} WORKING_DIRECTORY "${WORKDIR}"
        RESULT_VARIABLE crc ERROR_VARIABLE cerr)
    if(NOT crc EQUAL 0)
        message(FATAL_ERROR "screenshot check failed (${crc}):\n${cerr}")
    endif()
endforeach()
