# Runs the game on command lines it must refuse and checks that each ends with code 2 and a
# message on stderr. CTest calls it as
#   cmake -DGAME=<castle-defence> -DCASES=<case!case...> -DWORKDIR=<folder> -P RefusedOptions.cmake
# where each case is the command line's words separated by "|".
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
string(REPLACE "!" ";" cases "${CASES}")
set(failed "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" words "${case}")
    execute_process(COMMAND "${GAME}" ${words} --save-dir "${WORKDIR}/save"
        WORKING_DIRECTORY "${WORKDIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
        TIMEOUT 60)
    string(STRIP "${err}" err)
    if(NOT rc STREQUAL "2" OR err STREQUAL "")
        string(APPEND failed "\n  ${case}: exit code ${rc}, stderr: ${err}")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "command lines not refused with code 2:${failed}")
endif()
