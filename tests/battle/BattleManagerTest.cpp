#include "battle/BattleManager.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/UISprite.h"

namespace {

// The flash whitens the screen in two thirds of a second, holds it for half a second, then
// clears it at once; a second strike flashes the same way.
TEST(BattleManager, FlashWhitensHoldsAndClearsAtOnce) {
    platform::Engine engine;
    auto* white = engine.CreateObject("WhiteEffect")->AddComponent<platform::UISprite>();
    white->SetAlpha(0.0f);
    auto* manager = engine.CreateObject("GlobalScripts")->AddComponent<BattleManager>();
    manager->WhiteEffect = white->GetWeak<platform::UIWidget>();
    for (int strike = 0; strike < 2; ++strike) {
        SCOPED_TRACE(strike);
        manager->WhiteEffectStart();
        int frames = 0;
        int whiteFrames = 0;
        while (manager->IsFlashing() && frames < 600) {
            engine.RunFrame();
            ++frames;
            if (white->GetAlpha() >= 1.0f) {
                ++whiteFrames;
            }
        }
        EXPECT_FALSE(manager->IsFlashing());
        EXPECT_FLOAT_EQ(white->GetAlpha(), 0.0f);
        // 1 / 1.5 s to white at 1/60 s a frame, then 0.5 s white.
        EXPECT_NEAR(frames, 40 + 31, 2);
        EXPECT_NEAR(whiteFrames, 30, 2);
        EXPECT_FLOAT_EQ(manager->mTime, 0.5f);
    }
}

} // namespace
