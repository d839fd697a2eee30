# Scenario checks of the battle against the shipped game (stage 4: stages 0 to 3 pause for their
# guides until the player acts): --stage starts into it, the enemy waves
# come, a battle without summons is lost, and a seed replays a battle exactly.

if(COMMAND cd_scenario)
    set(CD_BATTLE_DIR ${CMAKE_CURRENT_LIST_DIR})

    cd_scenario(battle-lost
        COMMAND castle-defence --headless --stage 4 --seed 3 --clock "2026-03-01 08:00:00"
                --script ${CD_BATTLE_DIR}/battle-lost.script
        OUT [["battle":{"stage":4,.*"actorBlood":0,.*"result":{"win":false,"exp":140}}]])

    set(replay "--headless" "--stage" "4" "--seed" "7" "--clock" "2026-03-01 08:00:00"
               "--script" "${CD_BATTLE_DIR}/battle-replay.script")
    string(REPLACE ";" "!" replay "${replay}")
    add_test(NAME scenario.battle-same-seed-same-battle
        COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:castle-defence> "-DARGS=${replay}"
                -DWORKDIR=${CMAKE_BINARY_DIR}/scenarios/battle-same-seed
                -P ${CD_BATTLE_DIR}/support/SameOutputTwice.cmake)

    # The field in a window: the road across the middle, the player's castle (its blue roofs) on
    # the right, the enemy's palisade on the left, grass down to the bottom edge.
    find_program(CD_XVFB_RUN xvfb-run)
    if(CD_XVFB_RUN)
        set(field "colours>=200" "480,398=c9a66b" "1190,230=2f63c0" "150,400=966a42"
                  "560,530=5d9130")
        string(JOIN "|" field ${field})
        cd_scenario(battle-xvfb
            COMMAND ${CD_XVFB_RUN} -a -s "-screen 0 1280x720x24"
                    castle-defence --window 1280x720 --stage 4 --seed 3
                    --script ${CD_BATTLE_DIR}/battle-window.script
            OUT [["battle":{"stage":4,.*"side":"enemy".*"state":"attack"]]
            CHECKS "battle-start.png|${field}" "battle-front.png|${field}"
            ENVIRONMENT "SDL_RENDER_DRIVER=software;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
    endif()
endif()
