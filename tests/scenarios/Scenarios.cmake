# Whole-program runs of castle-defence on the scenes and scripts of this folder.

add_executable(screenshot-check ${CMAKE_CURRENT_LIST_DIR}/support/ScreenshotCheck.cpp)
target_link_libraries(screenshot-check PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)

set(CD_SCENARIO_DIR ${CMAKE_CURRENT_LIST_DIR})

# cd_scenario(NAME COMMAND args... [EXIT code] [OUT regex...] [ERR regex...] [CHECKS item...]
#             [ENVIRONMENT VAR=value...])
# The command's "castle-defence" is the built game. Each run gets its own folder under the build
# (its working directory and its save folder).
function(cd_scenario name)
    cmake_parse_arguments(S "" "EXIT" "COMMAND;OUT;ERR;CHECKS;ENVIRONMENT" ${ARGN})
    set(work ${CMAKE_BINARY_DIR}/scenarios/${name})
    set(command)
    foreach(word IN LISTS S_COMMAND)
        if(word STREQUAL "castle-defence")
            list(APPEND command "$<TARGET_FILE:castle-defence>")
        else()
            list(APPEND command "${word}")
        endif()
    endforeach()
    list(APPEND command --save-dir ${work}/save)
    set(content "set(WORKDIR [==[${work}]==])\nset(CHECKER [==[$<TARGET_FILE:screenshot-check>]==])\n")
    if(DEFINED S_EXIT)
        string(APPEND content "set(EXPECT_EXIT ${S_EXIT})\n")
    endif()
    foreach(pair COMMAND:command EXPECT_OUT:S_OUT EXPECT_ERR:S_ERR CHECKS:S_CHECKS)
        string(REPLACE ":" ";" pair "${pair}")
        list(GET pair 0 var)
        list(GET pair 1 src)
        string(APPEND content "set(${var}")
        foreach(item IN LISTS ${src})
            string(APPEND content " [==[${item}]==]")
        endforeach()
        string(APPEND content ")\n")
    endforeach()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/scenarios/${name}.cmake CONTENT "${content}")
    add_test(NAME scenario.${name}
        COMMAND ${CMAKE_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/scenarios/${name}.cmake
                -P ${CD_SCENARIO_DIR}/support/RunScenario.cmake)
    if(S_ENVIRONMENT)
        set_tests_properties(scenario.${name} PROPERTIES ENVIRONMENT "${S_ENVIRONMENT}")
    endif()
endfunction()

# Boots an empty scene without a window, runs 120 frames and quits cleanly.
cd_scenario(boot-empty
    COMMAND castle-defence --headless --resources ${CD_SCENARIO_DIR}/empty
            --script ${CD_SCENARIO_DIR}/boot-empty.script
    OUT [["frame":120,"time":2(\.0*[0-9]*)?,"scene":"Empty","timeScale":1,]])

# The window test scene driven headless by the same script: the press holds the button down,
# the tap checks the box.
cd_scenario(window-headless
    COMMAND castle-defence --headless --resources ${CD_SCENARIO_DIR}/window
            --script ${CD_SCENARIO_DIR}/window.script
    OUT [["frame":10,.*"scene":"WindowTest".*"UIRoot/Button":{[^}]*"button":"normal"}]]
        [["UIRoot/Toggle":{[^}]*"toggle":false}]]
        [["frame":12,.*"UIRoot/Button":{[^}]*"sprite":"ButtonDown","button":"pressed"}]]
        [["frame":19,.*"UIRoot/Toggle":{[^}]*"toggle":true}.*"UIRoot/LabelCn":{[^}]*"label":"城堡保卫战"}]]
    ERR [[no window, no screenshot]])

# Script mistakes name the line and the step, and end the run with code 2.
cd_scenario(script-unknown-step
    COMMAND castle-defence --headless --resources ${CD_SCENARIO_DIR}/window
            --script ${CD_SCENARIO_DIR}/unknown-step.script
    EXIT 2
    ERR [[line 3 \(tapp UIRoot/Button\): unknown step "tapp"]])
cd_scenario(script-missing-object
    COMMAND castle-defence --headless --resources ${CD_SCENARIO_DIR}/window
            --script ${CD_SCENARIO_DIR}/missing-object.script
    EXIT 2
    OUT [["frame":1,]]
    ERR [[line 4 \(tap UIRoot/NoSuchButton\): no object at UIRoot/NoSuchButton]])

# The command line: a language chosen over the tables' own, the version.
cd_scenario(language-override
    COMMAND castle-defence --headless --language jp --script ${CD_SCENARIO_DIR}/boot-empty.script
    OUT [["language":"jp"]])
cd_scenario(version
    COMMAND castle-defence --version
    OUT [[^castle-defence [0-9]+\.[0-9]+\.[0-9]+]])

# cmake --install lays the game out as a desktop expects, and the installed game runs from there.
add_test(NAME scenario.install
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/scenarios/install
            -DSCRIPT=${CD_SCENARIO_DIR}/boot-login.script -P ${CD_SCENARIO_DIR}/support/CheckInstall.cmake)

# The windowed game under a virtual X display with the software renderer: the screenshots must
# show the sprites, the three labels and the button, the held press its pressed look, and the
# tapped check box its tick.
find_program(CD_XVFB_RUN xvfb-run)
if(CD_XVFB_RUN)
    set(look
        "colours>=200"
        "136,180=ff0000"                    # the red block, centred at world (-2.8, 1)
        "424,180=00ff00"                    # the green block, turned 30 degrees
        "848,180=2050ff" "648,180=909090"   # the arrow points right
        "972,180=2050ff" "1172,180=909090"  # turned 180 degrees about y, it points left
        "316,330=ffff00" "220,330=0000ff"   # the nearer yellow block over the blue one
        "text:60,515,320,50" "text:110,585,220,50" "text:100,655,240,50" # three languages
        "text:1110,12,160,36"              # the label anchored top right
        "1108,342=ffeb80" "1210,342=1a1e33" # a light: bright at its centre, nothing at its rim
        "text:710,380,220,66")             # a text mesh in the world
    string(JOIN "|" look ${look})
    cd_scenario(window-xvfb
        COMMAND ${CD_XVFB_RUN} -a -s "-screen 0 1280x720x24"
                castle-defence --window 1280x720 --resources ${CD_SCENARIO_DIR}/window
                --script ${CD_SCENARIO_DIR}/window.script
        OUT [["frame":12,.*"button":"pressed"]] [["frame":19,.*"toggle":true]]
        CHECKS "window.png|${look}|990,530=2a6fdb|984,672!=10b020"
               "pressed.png|990,530=e07a10"
               "after.png|990,530=2a6fdb|984,672=10b020"
        ENVIRONMENT "SDL_RENDER_DRIVER=software;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
else()
    message(STATUS "xvfb-run is missing: the windowed scenario test is left out")
endif()
