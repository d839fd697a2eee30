#include "app/PerformanceLog.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/UILabel.h"

namespace {

TEST(PerformanceLog, ShowsFramesPerRealSecondEveryHalfSecond) {
    platform::Engine engine;
    platform::GameObject* overlay = engine.CreateObject("Fps");
    auto* label = overlay->AddComponent<platform::UILabel>();
    auto* fps = overlay->AddComponent<PerformanceLog>();
    // Headless frames last 1/60 s of real time; the first update comes once 0.5 s have passed.
    for (int i = 0; i < 29; ++i) {
        engine.RunFrame();
    }
    EXPECT_EQ(fps->GetLabel(), "");
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_NEAR(fps->GetFps(), 60.0f, 0.01f);
    EXPECT_EQ(fps->GetLabel().rfind("fps: ", 0), 0u);
    EXPECT_EQ(label->GetText(), fps->GetLabel());

    // Real time, not game time: a paused game still counts.
    engine.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 31; ++i) {
        engine.RunFrame();
    }
    EXPECT_NEAR(fps->GetFps(), 60.0f, 0.01f);
}

TEST(PerformanceLog, WorksWithoutALabel) {
    platform::Engine engine;
    auto* fps = engine.CreateObject("Fps")->AddComponent<PerformanceLog>();
    for (int i = 0; i < 31; ++i) {
        engine.RunFrame();
    }
    EXPECT_FALSE(fps->GetLabel().empty());
}

} // namespace
