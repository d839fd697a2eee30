# Installs the build into a fresh prefix and starts the installed game headless from there: it
# must find its resources and atlas beside itself and boot to the login scene; the desktop entry
# and the icon must be where desktops look. CTest calls it with -DBUILD=<build dir>
# -DPREFIX=<empty folder> -DSCRIPT=<scenario>.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
foreach(f bin/castle-defence share/castle-defence/resources/Scenes/BuildList
          share/castle-defence/atlas/atlas.xml share/applications/castle-defence.desktop
          share/icons/hicolor/scalable/apps/castle-defence.svg)
    if(NOT EXISTS "${PREFIX}/${f}")
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()
# Run from somewhere else, so that nothing is found by accident in the working folder.
execute_process(COMMAND "${PREFIX}/bin/castle-defence" --headless --save-dir "${PREFIX}/save"
        --script "${SCRIPT}"
    WORKING_DIRECTORY "${PREFIX}/share" RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed game ended with ${rc}:\n${err}")
endif()
if(NOT out MATCHES "\"scene\":\"Login\"")
    message(FATAL_ERROR "the installed game did not reach the login scene:\n${out}")
endif()
message("${out}")
