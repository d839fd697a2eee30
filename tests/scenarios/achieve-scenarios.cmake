# The achievement panel end to end: ten battle wins reach a tier, the panel claims it, and a
# restart of the real game on the same saved progress finds the counter, the claim and the
# reward. The battles and the menu panel are not there yet, so achieve-fixture stands in for
# them (see its header); the restart is the game itself.

if(COMMAND cd_scenario)
    set(CD_ACHIEVE_DIR ${CMAKE_CURRENT_LIST_DIR})
    add_executable(achieve-fixture ${CD_ACHIEVE_DIR}/achieve-fixture.cpp)
    target_link_libraries(achieve-fixture PRIVATE game)
    target_compile_definitions(achieve-fixture PRIVATE
        CD_SOURCE_RESOURCES="${CMAKE_SOURCE_DIR}/resources" CD_BUILD_ATLAS="${CD_ATLAS_DIR}")

    # Its save folder (emptied with its run folder) is the one the restart opens.
    set(achieve_save ${CMAKE_BINARY_DIR}/scenarios/achieve-claim/save)
    cd_scenario(achieve-claim
        COMMAND $<TARGET_FILE:achieve-fixture> --wins 10
                --script ${CD_ACHIEVE_DIR}/achieve-claim.script
        OUT [["objects":{"UIPanelAchieve/ItemRoot/AchieveItem101/Button/Label":{[^}]*"label":"Warlord I Win 10 battles\\nReward: EXP x500"]]
            [["UIPanelAchieve/PageLabel":{[^}]*"label":"1 / 4"]]
        ERR [[no window, no screenshot]])
    set_tests_properties(scenario.achieve-claim PROPERTIES FIXTURES_SETUP achieve-save)

    set(restart_work ${CMAKE_BINARY_DIR}/scenarios/achieve-restart)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/scenarios/achieve-restart.cmake CONTENT
"set(WORKDIR [==[${restart_work}]==])
set(COMMAND [==[$<TARGET_FILE:castle-defence>]==] --headless --save-dir [==[${achieve_save}]==]
    --script [==[${CD_ACHIEVE_DIR}/achieve-restart.script]==])
set(EXPECT_OUT [==[\"arFightTimes\":{\"text\":\"10\\|0done0\",\"count\":10,\"reached\":1,\"claimed\":1}]==])
")
    add_test(NAME scenario.achieve-restart
        COMMAND ${CMAKE_COMMAND} -DCONFIG=${CMAKE_BINARY_DIR}/scenarios/achieve-restart.cmake
                -P ${CD_SCENARIO_DIR}/support/RunScenario.cmake)
    set_tests_properties(scenario.achieve-restart PROPERTIES FIXTURES_REQUIRED achieve-save)

    # The same run in a real window: the panel with its first tier reached and the notice
    # over it, then its second page.
    find_program(CD_XVFB_RUN xvfb-run)
    if(CD_XVFB_RUN)
        add_dependencies(achieve-fixture atlas)
        cd_scenario(achieve-claim-xvfb
            COMMAND ${CD_XVFB_RUN} -a -s "-screen 0 1280x720x24"
                    $<TARGET_FILE:achieve-fixture> --window --wins 10
                    --script ${CD_ACHIEVE_DIR}/achieve-claim.script
            OUT [["UIPanelAchieve/PageLabel":{[^}]*"label":"1 / 4"]]
            # The notice's text over the panel, the first entry's two lines, the page label.
            CHECKS "achieve-panel.png|colours>=200|text:540,45,260,40|text:148,126,210,42|text:605,645,70,30"
                   "achieve-page2.png|colours>=200|text:148,116,240,60"
            ENVIRONMENT "SDL_RENDER_DRIVER=software;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
    endif()
endif()
