# The game built for the web: castle-defence (the page, played in a browser) and
# castle-defence-node (the headless game under node on the real file system, for the scenario
# scripts). tools/web stages the page's data (CD_WEB_DATA) before building.
set(CD_WEB_DATA "" CACHE PATH "Folder whose contents become the page's file system")

set(web_common_link -fexceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=8MB)

add_executable(castle-defence-node src/main.cpp)
target_link_libraries(castle-defence-node PRIVATE game CLI11::CLI11)
target_compile_definitions(castle-defence-node PRIVATE CD_VERSION="${PROJECT_VERSION}"
    CD_SOURCE_RESOURCES="${CMAKE_SOURCE_DIR}/resources" CD_BUILD_ATLAS="${CD_WEB_DATA}/atlas")
target_link_options(castle-defence-node PRIVATE ${web_common_link} -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sENVIRONMENT=node)

add_executable(castle-defence src/main.cpp)
set_target_properties(castle-defence PROPERTIES SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page OUTPUT_NAME index)
target_link_libraries(castle-defence PRIVATE game CLI11::CLI11)
target_compile_definitions(castle-defence PRIVATE CD_WEB_PAGE=1 CD_VERSION="${PROJECT_VERSION}"
    CD_SOURCE_RESOURCES="/resources" CD_BUILD_ATLAS="/atlas" CD_WEB_SAVE_DIR="/save")
# SDL's audio calls these from JavaScript; a response file keeps CMake off the '$'.
target_link_options(castle-defence PRIVATE ${web_common_link} -sENVIRONMENT=web -sEXIT_RUNTIME=0
    -lidbfs.js -sFORCE_FILESYSTEM=1 -sMINIFY_HTML=0
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
    "SHELL:--preload-file ${CD_WEB_DATA}@/"
    "@${CMAKE_SOURCE_DIR}/web/link-flags.txt")
set_property(TARGET castle-defence APPEND PROPERTY LINK_DEPENDS
    ${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_SOURCE_DIR}/web/link-flags.txt
    ${CD_WEB_DATA}/.staged)
foreach(f manifest.webmanifest icon.svg)
    configure_file(${CMAKE_SOURCE_DIR}/web/${f} ${CMAKE_BINARY_DIR}/page/${f} COPYONLY)
endforeach()
