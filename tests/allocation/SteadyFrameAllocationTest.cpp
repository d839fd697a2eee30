// A steady frame of a small world (units walking and animating, labels, floating texts over the
// units, a camera) must not touch the heap: at battle density every allocation per frame is paid
// thousands of times. Counted through the global operator new, not timed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/fx/TextMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Routine.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFloatingText.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

namespace {

using namespace platform;

// Game code of a unit: walks along x, listens to its contacts and keeps a routine going.
class Walker : public Component {
public:
    float speed = 0.5f;
    int touching = 0;
    int beats = 0;
    void Start() override { StartRoutine(Beat()); }
    Routine Beat() {
        while (true) {
            co_await WaitForSeconds{0.05f};
            co_await NextFrame{};
            co_await EndOfFrame{};
            ++beats;
        }
    }
    void Update() override {
        GetTransform().Translate({speed * GetEngine().GetTime().DeltaTime(), 0.0f, 0.0f});
    }
    void OnTriggerStay(BoxCollider& /*other*/) override { ++touching; }
};

struct Case {
    const char* name;
    bool pointerResting; // a windowed backend's hover point over a button
    bool fingerHeld;     // a finger held still on the world
    bool window;         // the SDL backend, drawing with the software renderer offscreen
};

class SteadyFrame : public testing::TestWithParam<Case> {
protected:
    std::filesystem::path folder;
    std::unique_ptr<Engine> owned;
    UIRoot* root = nullptr;

    void SetUp() override {
        EngineOptions options;
        if (GetParam().window) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
            char pattern[] = "/tmp/steady-frame-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            folder = pattern;
            std::filesystem::create_directories(folder / "Sprites");
            std::ofstream(folder / "Sprites" / "footman.svg")
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
                << R"(<rect width="32" height="32" fill="#c0a060"/></svg>)";
            SdlBackendOptions sdl;
            sdl.windowSize = glm::ivec2(640, 360);
            sdl.renderDriver = "software";
            sdl.vsync = false;
            sdl.fpsCap = 0;
            std::string error;
            auto backend = SdlBackend::Create(sdl, error);
            ASSERT_TRUE(backend) << error;
            options.backend = std::move(backend);
            options.resourceRoot = folder;
        }
        owned = std::make_unique<Engine>(std::move(options));
        Engine& engine = *owned;
        // Names past the small-string buffer, as the shipped sprites' are.
        SpriteLibrary& sprites = engine.GetSprites();
        AnimationClip walk;
        walk.name = "FootmanWalkingForwardClip";
        walk.fps = 12.0f;
        for (int f = 0; f < 4; ++f) {
            std::string sprite = "Footman_Walking_Forward_" + std::to_string(f);
            SpriteInfo info;
            info.name = sprite;
            info.file = "footman.svg";
            info.ppu = 100.0f;
            sprites.Add(info);
            walk.frames.push_back({sprite, f == 2 ? "step" : ""});
        }
        engine.GetClips().Add(walk);

        GameObject* uiObject = engine.CreateObject("UIRoot");
        root = uiObject->AddComponent<UIRoot>();
        GameObject* title = engine.CreateObject("Title", uiObject);
        title->AddComponent<UILabel>()->SetText("[ffcc00]Wave 3[-] of the long siege road");
        GameObject* button = engine.CreateObject("Pause", uiObject);
        button->GetTransform().SetLocalPosition({300.0f, 200.0f, 0.0f});
        button->AddComponent<UISprite>()->SetSpriteName("Footman_Walking_Forward_0");
        auto* pause = button->AddComponent<UIButton>();
        pause->SetNormalSprite("Footman_Walking_Forward_0");
        pause->SetHoverSprite("Footman_Walking_Forward_1");

        for (int i = 0; i < 8; ++i) {
            GameObject* unit = engine.CreateObject("Footman");
            unit->GetTransform().SetLocalPosition({0.3f * static_cast<float>(i), 0.0f, 0.0f});
            unit->AddComponent<SpriteRenderer>();
            auto* animator = unit->AddComponent<SpriteAnimator>();
            animator->AnimationEventTriggered = [](SpriteAnimator&, const AnimationClip&, int) {};
            animator->Play("FootmanWalkingForwardClip");
            unit->AddComponent<BoxCollider>()->SetTrigger(true);
            unit->AddComponent<Rigidbody>();
            unit->AddComponent<Walker>();
            unit->AddComponent<TextMesh>()->SetText("Blood of the footman: 100");
            engine.Destroy(unit, 1000.0f); // a delayed death waiting all along

            GameObject* text = engine.CreateObject("Damage", uiObject);
            text->AddComponent<UILabel>()->SetText("Critical hit for 1234 damage");
            auto* floating = text->AddComponent<UIFloatingText>();
            floating->SetFadeFraction(1.0f); // fading every frame
            floating->Show("Critical hit for 1234 damage", glm::vec4(1.0f), 1000.0f);
            floating->SetTarget(unit);
        }
        // Made last, as a battle scene makes it.
        GameObject* camera = engine.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
    }

    void TearDown() override {
        owned.reset();
        if (!folder.empty()) {
            std::filesystem::remove_all(folder);
        }
    }
};

TEST_P(SteadyFrame, AllocatesNothing) {
    const Case& c = GetParam();
    Engine& engine = *owned;
    if (c.pointerResting) {
        root->SetHoverPoint(root->UiToScreen({300.0f, 200.0f}));
    }
    if (c.fingerHeld) {
        engine.GetInput().InjectTouchDown(0, {100.0f, 100.0f});
    }
    // The first frames start components and grow the engine's per-frame storage; a window
    // rasterises each sprite the first time it is drawn, and its frames last real time, so it
    // runs until every clip frame has been shown.
    for (int i = 0; i < 30 || engine.GetTime().GameTime() < 1.0; ++i) {
        engine.RunFrame();
    }
    for (int i = 0; i < 120; ++i) {
        allocation::Scope scope;
        engine.RunFrame();
        ASSERT_EQ(scope.Made(), 0u) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(World, SteadyFrame,
                         testing::Values(Case{"Plain", false, false, false},
                                         Case{"PointerResting", true, false, false},
                                         Case{"FingerHeld", false, true, false},
                                         Case{"Window", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
