# Scenario checks of the battle against the shipped game: --stage starts into it, the enemy waves
# come, a battle without summons is lost, and a seed replays a battle exactly.

if(COMMAND cd_scenario)
    set(CD_BATTLE_DIR ${CMAKE_CURRENT_LIST_DIR})

    cd_scenario(battle-lost
        COMMAND castle-defence --headless --stage 1 --seed 3 --clock "2026-03-01 08:00:00"
                --script ${CD_BATTLE_DIR}/battle-lost.script
        OUT [["battle":{"stage":1,.*"actorBlood":0,.*"result":{"win":false,"exp":90}}]])

    set(replay "--headless" "--stage" "1" "--seed" "7" "--clock" "2026-03-01 08:00:00"
               "--script" "${CD_BATTLE_DIR}/battle-replay.script")
    string(REPLACE ";" "!" replay "${replay}")
    add_test(NAME scenario.battle-same-seed-same-battle
        COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:castle-defence> "-DARGS=${replay}"
                -DWORKDIR=${CMAKE_BINARY_DIR}/scenarios/battle-same-seed
                -P ${CD_BATTLE_DIR}/support/SameOutputTwice.cmake)
endif()
