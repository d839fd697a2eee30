# Scenario checks against the shipped game: expect and until, the profile in the state line, the
# wall clock, and the command lines that are refused.

if(COMMAND cd_scenario)
    set(CD_SCRIPT_DIR ${CMAKE_CURRENT_LIST_DIR})

    cd_scenario(game-profile
        COMMAND castle-defence --headless --clock "2026-03-01 08:00:00"
                --script ${CD_SCRIPT_DIR}/game-profile.script
        OUT [["scene":"Login",.*"profile":{"exp":0,"diamonds":0,"energy":30,"maxEnergy":30,"stage":null,"finishSceneID":null,"newbieGuide":false,"sceneID":-1,"language":"en","music":true,"sound":true},"achievements":{"arFightTimes":{"text":"-1","count":-1,"reached":0,"claimed":0},.*},"battle":null,"clock":"2026-03-01 08:01:30","log":\[\]}]])
    cd_scenario(game-expect-fails
        COMMAND castle-defence --headless --script ${CD_SCRIPT_DIR}/game-expect-fails.script
        EXIT 3
        ERR [[line 3 \(expect profile.exp >= 100\): profile.exp is 0]])
    cd_scenario(game-until-times-out
        COMMAND castle-defence --headless --script ${CD_SCRIPT_DIR}/game-until-times-out.script
        EXIT 3
        ERR [[line 2 \(until scene == MenuScene 2\): scene is still "Login" after 2 s]])

    # Asking for help is not a refusal.
    cd_scenario(help
        COMMAND castle-defence --help
        OUT [[--clock TEXT:DATETIME]] [[--headless]])

    # Every refused command line ends with code 2 and says why; one case a line, the words
    # separated by "|".
    set(refused
        "--no-such-option"
        "--headless|extra"
        "--fps|0"
        "--fps|fast"
        "--vsync|maybe"
        "--stage|128"
        "--seed|many"
        "--language|de"
        "--window|12x"
        "--window|1280x0"
        "--script|${CD_SCRIPT_DIR}/no-such.script"
        "--resources|${CD_SCRIPT_DIR}/no-such-folder"
        "--clock|2026-02-30 08:00:00"
        "--clock|tomorrow"
        "--clock"
        "--headless|--script|${CD_SCRIPT_DIR}/unknown-step.script")
    string(REPLACE ";" "!" refused "${refused}")
    add_test(NAME scenario.refused-options
        COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:castle-defence> "-DCASES=${refused}"
                -DWORKDIR=${CMAKE_BINARY_DIR}/scenarios/refused-options
                -P ${CD_SCRIPT_DIR}/support/RefusedOptions.cmake)
endif()
