# Runs the game twice on the same command line, each time with a fresh save folder, and fails
# unless both runs end with code 0 and print the same state lines. CTest calls it as
# `cmake -DGAME=<game> -DARGS=<args, "!"-separated> -DWORKDIR=<folder> -P SameOutputTwice.cmake`.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "!" ";" args "${ARGS}")
foreach(run 1 2)
    file(REMOVE_RECURSE "${WORKDIR}/${run}")
    file(MAKE_DIRECTORY "${WORKDIR}/${run}")
    execute_process(COMMAND "${GAME}" ${args} --save-dir "${WORKDIR}/${run}/save"
        WORKING_DIRECTORY "${WORKDIR}/${run}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
    if(NOT rc EQUAL 0)
        message("${err}")
        message(FATAL_ERROR "run ${run} ended with ${rc}")
    endif()
    if(out STREQUAL "")
        message(FATAL_ERROR "run ${run} printed no state line")
    endif()
    # Kept whole: a state line may hold ";", which a CMake list would split at.
    set(output_${run} "${out}")
endforeach()
set(first "${output_1}")
set(second "${output_2}")
if(NOT first STREQUAL second)
    message("first run:\n${first}\nsecond run:\n${second}")
    message(FATAL_ERROR "the two runs printed different state lines")
endif()
message("${first}")
