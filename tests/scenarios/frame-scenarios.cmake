# The interface frame end to end: the boot to the login scene headless and in a window, and the
# loading curtain of a later scene change in a window.

if(COMMAND cd_scenario)
    set(CD_FRAME_DIR ${CMAKE_CURRENT_LIST_DIR})

    # Boot to the login scene: no curtain and no wait; the state after each scene change.
    set(frame_boot_out
        [["frame":0,"time":0,"scene":"SceneStart","timeScale":1,"panels":{},"curtain":null,]]
        [["frame":1,[^
]*"scene":"Login","timeScale":1,"panels":{"UIPanelLoading":"shown",("UIPanelLogin":"shown",)?"UIPanelLoginBackground":"shown"},"curtain":{"state":1,"open":false,"pending":-1,"left":-0.76,"right":0.76},"camera":{"x":0,"y":0,"size":2},"sounds":0,]]
        [["frame":2,[^
]*"curtain":{"state":-1,"open":false,]]
        [=["gameState":"GAME_STATE_LOGIN"[,}]]=])
    cd_scenario(frame-boot-headless
        COMMAND castle-defence --headless --script ${CD_FRAME_DIR}/frame-boot.script
        OUT ${frame_boot_out})

    find_program(CD_XVFB_RUN xvfb-run)
    if(CD_XVFB_RUN)
        set(frame_env "SDL_RENDER_DRIVER=software;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
        cd_scenario(frame-boot-xvfb
            COMMAND ${CD_XVFB_RUN} -a -s "-screen 0 1280x720x24"
                    castle-defence --window 1280x720 --script ${CD_FRAME_DIR}/frame-boot.script
            OUT ${frame_boot_out}
            CHECKS "frame-login.png|colours>=200"
            ENVIRONMENT "${frame_env}")

        add_executable(frame-curtain-shot ${CD_FRAME_DIR}/frame-curtain-shot.cpp)
        target_link_libraries(frame-curtain-shot PRIVATE game)
        target_compile_definitions(frame-curtain-shot PRIVATE
            CD_SOURCE_RESOURCES="${CMAKE_SOURCE_DIR}/resources" CD_BUILD_ATLAS="${CD_ATLAS_DIR}")
        add_dependencies(frame-curtain-shot atlas)
        cd_scenario(frame-curtain-xvfb
            COMMAND ${CD_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:frame-curtain-shot>
            OUT [["scene":"Login",[^
]*"curtain":{"state":0,"open":false,]]
                [["curtain":{"state":[-01]+,"open":true,"pending":[-01]+,"left":-0.253,"right":0.253}]]
                [["scene":"MenuScene",[^
]*"curtain":{"state":-1,"open":false,"pending":-1,"left":-0.76,"right":0.76}]]
            # Half way the login scene's sky shows between the wings; closed, the wings cover
            # it; after, the menu scene shows with the curtain gone (its night sky round the menu).
            CHECKS "curtain-half.png|colours>=1000|640,60=6b9edb|150,250!=6b9edb|1130,250!=6b9edb"
                   "curtain-closed.png|300,250=825530|960,250=825530|500,60!=6b9edb"
                   "after.png|300,200=29334d|150,250=29334d|1130,250=29334d"
            ENVIRONMENT "${frame_env}")

        add_executable(frame-message-shot ${CD_FRAME_DIR}/frame-message-shot.cpp)
        target_link_libraries(frame-message-shot PRIVATE game)
        target_compile_definitions(frame-message-shot PRIVATE
            CD_SOURCE_RESOURCES="${CMAKE_SOURCE_DIR}/resources" CD_BUILD_ATLAS="${CD_ATLAS_DIR}")
        add_dependencies(frame-message-shot atlas)
        cd_scenario(frame-message-xvfb
            COMMAND ${CD_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:frame-message-shot>
            OUT [[strip 720x[0-9.]+, text [0-9.]+ tall in 3 lines]]
            # The strip's dark ground reaches above the first line and below the last, and each
            # line is drawn as text (the colour tags drawn, not printed).
            CHECKS "message.png|640,400=2b422f|460,500=273d2b|640,385!=2b422f|text:520,405,240,30|text:390,468,500,28"
            ENVIRONMENT "${frame_env}")
    endif()
endif()
