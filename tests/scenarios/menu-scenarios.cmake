# The first screens end to end, headless on the shipped game: a new player goes from the login
# screen through the help panel to the menu and into the tutorial battle; the same profile,
# started again, goes from the story button to the battle map.

if(COMMAND cd_scenario)
    set(CD_MENU_DIR ${CMAKE_CURRENT_LIST_DIR})
    # cd_scenario ends the command with "--save-dir DIR": the shell gets them as $0 and $1, and
    # both runs use that one save folder.
    set(game "$<TARGET_FILE:castle-defence>")
    cd_scenario(menu-first-and-later-start
        COMMAND sh -c "${game} --headless --script ${CD_MENU_DIR}/menu-first-start.script --save-dir \"$1\" && ${game} --headless --script ${CD_MENU_DIR}/menu-later-start.script --save-dir \"$1\""
        OUT [["UIPanelGameHelp/mDescription":{[^}]*"label":"Armour]]
            [["scene":"Battle",[^
]*"gameState":"GAME_STATE_BATTLE".*"newbieGuide":true,"sceneID":0]]
            [["scene":"BattleMap",[^
]*"gameState":"GAME_STATE_BATTLEMAP"]])
endif()
