#pragma once

namespace platform {
class Engine;
class ScenarioRunner;
} // namespace platform

// What the scenario state lines show of the game itself:
//   "language":  the texts' language, "cn", "en" or "jp" (the number for any other); null
//                before the tables exist;
//   "gameState": the game state by its enum name;
//   "profile":   {"exp", "diamonds", "energy", "maxEnergy": the balances;
//                 "stage": the stored stage progress (the next stage to play), null when absent;
//                 "finishSceneID": the highest stage won, null when none was;
//                 "newbieGuide": whether the tutorial battle was ever started;
//                 "sceneID": the stage chosen to play (-1 before one is);
//                 "language": as above; "music", "sound": the two switches}
//                null before the profile and the balances exist; a part whose manager is
//                missing is null;
//   "achievements": per counter key ("arFightTimes", ...) {"text": the counter text, "count":
//                its count, "reached": the tiers whose target the count reaches (null for the
//                kill tally and the sign-in streak), "claimed": the tiers claimed}; null
//                without the achievement engine.
//   "battle":    while a battle controller exists (null otherwise): {"stage", "money" (null
//                without the battle panel), "moneyLimit", "actorBlood", "actorBloodMax",
//                "enemyBlood", "enemyBloodMax", "wave", "waveTimes", "units": [{"id", "kind",
//                "unit", "side" ("actor"/"enemy"), "lane", "x", "blood", "state"}], "slots":
//                [{"unit", "cost", "ready", "cooldown"}] (empty without the panel), "items":
//                {"doublespeed", "addmoney", "addblood", "subcd"}, "result": null until decided,
//                then {"win", "exp"} or, on the endless stage, {"win", "score"}}.
void AddGameReporters(platform::ScenarioRunner& runner, platform::Engine& engine);
