/*
 * Offers one step, autoplay, and gives the runner a handler that turns the battle panel's static
 * switch on for "on" and off for any other word.
 */
#include "app/GameScenarioSteps.h"

#include "platform/script/ScenarioRunner.h"
#include "ui/panels/UIPanelBattle.h"

std::vector<platform::ScenarioGameStep> GameScenarioSteps::Steps() {
    return {{"autoplay", {"on", "off"}}};
}

void GameScenarioSteps::AddHandlers(platform::ScenarioRunner& runner) {
    runner.AddStep("autoplay",
                   [](const std::string& word) { UIPanelBattle::SetAutoPlay(word == "on"); });
}
