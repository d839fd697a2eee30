// Drawing cost of the windowed backend with SDL's software renderer, vsync and the frame cap off,
// at 1280x720 and 1920x1080:
// - DrawBattle: animated unit sprites at battle zoom (an orthographic size of 2) over the first
//   stage's sky, landscape and road. Half the units are turned 180 degrees about y as the
//   enemy's are; every one runs a walk cycle of the shipped art. The goal is 60 fps with 300.
// - DrawLogin: the login scene's backdrop, its sky and landscape as interface textures that
//   cover the screen in their own proportions; dimmed: with the dark sliced veil that a panel's
//   background spreads over the whole screen at alpha 0.7. The goal is 60 fps.
// The fps counter is frames per second of the whole frame loop.
//
// It needs a display; without one, run it under Xvfb with a screen as large as the largest case:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/DrawBench

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace {

using namespace platform;

// A window of the benchmark's size on the software renderer, with the shipped resources; none
// (and the benchmark skipped) without a display.
std::unique_ptr<Engine> OpenWindow(benchmark::State& state, glm::ivec2 size, SdlBackend*& sdl) {
    SdlBackendOptions options;
    options.windowSize = size;
    options.renderDriver = "software";
    options.vsync = false;
    options.fpsCap = 0;
    if (char* base = SDL_GetBasePath()) {
        options.atlasFolders.push_back(std::string(base) + "atlas");
        SDL_free(base);
    }
    std::string error;
    auto backend = SdlBackend::Create(options, error);
    if (!backend) {
        state.SkipWithError(("no window (run under xvfb-run): " + error).c_str());
        return nullptr;
    }
    sdl = backend.get();
    EngineOptions eo;
    eo.resourceRoot = CD_SOURCE_RESOURCES;
    eo.backend = std::move(backend);
    auto engine = std::make_unique<Engine>(std::move(eo));
    GameObject* cam = engine->CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetOrthographicSize(2.0f);
    return engine;
}

// The first frames load the atlas pages (or rasterise the sprites) that are shown; two seconds
// of frames show every frame of every walk cycle. Then the measured frames.
void Run(benchmark::State& state, Engine& engine, SdlBackend& sdl) {
    uint64_t warmUpEnd = SDL_GetTicks64() + 2000;
    for (int i = 0; i < 30 || SDL_GetTicks64() < warmUpEnd; ++i) {
        engine.RunFrame();
    }
    for (auto _ : state) {
        engine.RunFrame();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = static_cast<double>(sdl.LastWorldSprites());
    state.counters["drawCalls"] = static_cast<double>(sdl.LastDrawCalls());
    state.counters["pixels"] = static_cast<double>(sdl.LastCanvasPixels());
    state.SetLabel(sdl.RendererName());
}

void DrawBattle(benchmark::State& state) {
    SdlBackend* sdl = nullptr;
    auto engine = OpenWindow(state, {state.range(0), state.range(1)}, sdl);
    if (!engine) {
        return;
    }
    // The stage's layers where the battle puts them: furthest first.
    for (auto [sprite, z] :
         {std::pair{"Scene1Sky", 9.0f}, {"Scene1Background", 5.0f}, {"Scene1Road", 2.0f}}) {
        GameObject* layer = engine->CreateObject(sprite);
        layer->GetTransform().SetPosition({0.0f, 0.0f, z});
        layer->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    }
    std::vector<std::string> clips;
    for (const auto& [name, clip] : engine->GetClips().All()) {
        if (name.ends_with("Run") && !clip.frames.empty()) {
            clips.push_back(name);
        }
    }
    if (clips.empty()) {
        state.SkipWithError("no walk clips in the sprite library");
        return;
    }
    Random& random = engine->GetRandom();
    const auto count = static_cast<int>(state.range(2));
    for (int i = 0; i < count; ++i) {
        GameObject* unit = engine->CreateObject("Unit");
        unit->GetTransform().SetPosition(
            {random.Range(-3.4f, 3.4f), random.Range(-1.8f, 1.4f), random.Range(0.0f, 1.0f)});
        if (i % 2) {
            unit->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        }
        unit->AddComponent<SpriteRenderer>();
        auto* animator = unit->AddComponent<SpriteAnimator>();
        animator->Play(clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))]);
    }
    Run(state, *engine, *sdl);
}

void DrawLogin(benchmark::State& state) {
    SdlBackend* sdl = nullptr;
    auto engine = OpenWindow(state, {state.range(0), state.range(1)}, sdl);
    if (!engine) {
        return;
    }
    GameObject* root = engine->CreateObject("UIRoot");
    root->AddComponent<UIRoot>();
    int depth = 0;
    for (const char* texture : {"Sprites/UI/Login/LoginSky", "Sprites/UI/Login/LoginBackground"}) {
        GameObject* layer = engine->CreateObject(texture, root);
        auto* anchor = layer->AddComponent<UIAnchor>();
        anchor->SetRelativeSize({1.0f, 1.0f});
        anchor->SetKeepAspect(true);
        auto* t = layer->AddComponent<UITexture>();
        t->SetTexturePath(texture);
        t->SetSize({1280.0f, 720.0f});
        t->SetDepth(depth++);
    }
    if (state.range(2)) {
        GameObject* veil = engine->CreateObject("Background", root);
        auto* sprite = veil->AddComponent<UISprite>();
        sprite->SetSpriteName("PanelDark");
        sprite->SetType(UISpriteType::Sliced);
        sprite->SetSize({2400.0f, 720.0f});
        sprite->SetAlpha(0.7f);
        sprite->SetDepth(depth++);
    }
    Run(state, *engine, *sdl);
}

} // namespace

BENCHMARK(DrawBattle)
    ->ArgNames({"w", "h", "sprites"})
    ->Args({1280, 720, 300})
    ->Args({1920, 1080, 300})
    ->Args({1280, 720, 2000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DrawLogin)
    ->ArgNames({"w", "h", "dimmed"})
    ->Args({1280, 720, 0})
    ->Args({1282, 721, 0})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    platform::Log::SetConsoleEnabled(false);
    // No sound is played; the dummy driver keeps a missing sound server out of the output.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
