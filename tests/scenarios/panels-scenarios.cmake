# Scenario checks of the battle panels against the shipped game: the battle bot plays a stage to
# its result and back to the map, a tap by path summons, and the bot replays exactly under a seed.

set(CD_PANELS_DIR ${CMAKE_CURRENT_LIST_DIR})
if(COMMAND cd_scenario)
    cd_scenario(panels-autoplay
        COMMAND castle-defence --headless --stage 1 --autoplay --seed 3
                --clock "2026-03-01 08:00:00" --script ${CD_PANELS_DIR}/panels-autoplay.script
        OUT [["battle":{"stage":1,.*"result":{"win":(true|false),"exp":[0-9]+}}]]
            [["scene":"BattleMap",.*"gameState":"GAME_STATE_BATTLEMAP"]])

    cd_scenario(panels-tap
        COMMAND castle-defence --headless --stage 4 --seed 3 --clock "2026-03-01 08:00:00"
                --script ${CD_PANELS_DIR}/panels-tap.script
        OUT [["battle":{"stage":4,"money":[5-9][,.].*"unit":2,"side":"actor"]])

    set(replay "--headless" "--stage" "4" "--seed" "5" "--clock" "2026-03-01 08:00:00"
               "--script" "${CD_PANELS_DIR}/panels-replay.script")
    string(REPLACE ";" "!" replay "${replay}")
    add_test(NAME scenario.panels-same-seed-same-battle
        COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:castle-defence> "-DARGS=${replay}"
                -DWORKDIR=${CMAKE_BINARY_DIR}/scenarios/panels-same-seed
                -P ${CD_PANELS_DIR}/support/SameOutputTwice.cmake)
endif()
