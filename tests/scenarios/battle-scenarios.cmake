# Scenario checks of the battle against the shipped game: --stage starts into it, the enemy waves
# come, a battle without summons is lost, --autoplay plays one to its end, and a seed replays a
# battle exactly.

if(COMMAND cd_scenario)
    set(CD_BATTLE_DIR ${CMAKE_CURRENT_LIST_DIR})

    cd_scenario(battle-boot
        COMMAND castle-defence --headless --stage 1 --seed 3
                --script ${CD_BATTLE_DIR}/battle-boot.script
        OUT [["battle":{"stage":1,"money":60,"moneyLimit":460,.*"side":"actor"]])
    cd_scenario(battle-lost
        COMMAND castle-defence --headless --stage 5 --seed 3 --clock "2026-03-01 08:00:00"
                --script ${CD_BATTLE_DIR}/battle-lost.script
        OUT [["battle":{"stage":5,.*"actorBlood":0,.*"result":{"win":false,"exp":150}}]])
    cd_scenario(battle-autoplay
        COMMAND castle-defence --headless --stage 1 --seed 3 --autoplay
                --script ${CD_BATTLE_DIR}/battle-autoplay.script
        OUT [["battle":{"stage":1,.*"side":"actor".*"side":"enemy".*"result":{"win":(true|false),"exp":[0-9]+}}]])

    # The same battle twice: without summons, and played by --autoplay.
    set(replay "--headless" "--stage" "5" "--seed" "7" "--clock" "2026-03-01 08:00:00"
               "--script" "${CD_BATTLE_DIR}/battle-replay.script")
    string(REPLACE ";" "!" replay "${replay}")
    add_test(NAME scenario.battle-same-seed-same-battle
        COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:castle-defence> "-DARGS=${replay}"
                -DWORKDIR=${CMAKE_BINARY_DIR}/scenarios/battle-same-seed
                -P ${CD_BATTLE_DIR}/support/SameOutputTwice.cmake)
    set(replay "--headless" "--stage" "1" "--seed" "7" "--autoplay" "--clock"
               "2026-03-01 08:00:00" "--script" "${CD_BATTLE_DIR}/battle-replay.script")
    string(REPLACE ";" "!" replay "${replay}")
    add_test(NAME scenario.battle-same-seed-same-autoplay
        COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:castle-defence> "-DARGS=${replay}"
                -DWORKDIR=${CMAKE_BINARY_DIR}/scenarios/battle-same-seed-autoplay
                -P ${CD_BATTLE_DIR}/support/SameOutputTwice.cmake)

    # The field in a window: the road across the middle, the player's castle (its blue roofs) on
    # the right, the enemy's palisade on the left, grass below the road.
    find_program(CD_XVFB_RUN xvfb-run)
    if(CD_XVFB_RUN)
        set(field "colours>=200" "640,400=c9a66b" "1190,230=2f63c0" "150,400=966a42"
                  "640,540=7cb342")
        string(JOIN "|" field ${field})
        cd_scenario(battle-xvfb
            COMMAND ${CD_XVFB_RUN} -a -s "-screen 0 1280x720x24"
                    castle-defence --window 1280x720 --stage 1 --seed 3 --autoplay
                    --script ${CD_BATTLE_DIR}/battle-window.script
            OUT [["battle":{"stage":1,.*"side":"actor".*"side":"enemy"]]
            CHECKS "battle-start.png|${field}" "battle-front.png|${field}"
            ENVIRONMENT "SDL_RENDER_DRIVER=software;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
    endif()
endif()
