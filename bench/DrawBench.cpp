// Drawing cost of the windowed backend: 300 and 2000 animated unit sprites per frame at
// 1280x720 with SDL's software renderer, vsync and the frame cap off, at battle zoom (an
// orthographic size of 2: 180 screen pixels a world unit). Half the units are turned 180
// degrees about y as the enemy's are; every one runs a walk cycle of the shipped art. The fps
// counter is frames per second of the whole frame loop; the goal is 60 with 300 sprites.
//
// It needs a display; without one, run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/DrawBench

#include <cstdlib>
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

namespace {

using namespace platform;

void DrawAnimatedSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SdlBackendOptions options;
    options.windowSize = glm::ivec2(1280, 720);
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
        return;
    }
    SdlBackend* sdl = backend.get();
    EngineOptions eo;
    eo.resourceRoot = CD_SOURCE_RESOURCES;
    eo.backend = std::move(backend);
    Engine engine(std::move(eo));

    GameObject* cam = engine.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->SetOrthographicSize(2.0f);

    std::vector<std::string> clips;
    for (const auto& [name, clip] : engine.GetClips().All()) {
        if (name.ends_with("Run") && !clip.frames.empty()) {
            clips.push_back(name);
        }
    }
    if (clips.empty()) {
        state.SkipWithError("no walk clips in the sprite library");
        return;
    }
    Random& random = engine.GetRandom();
    for (int i = 0; i < count; ++i) {
        GameObject* unit = engine.CreateObject("Unit");
        unit->GetTransform().SetPosition(
            {random.Range(-3.4f, 3.4f), random.Range(-1.8f, 1.4f), random.Range(0.0f, 1.0f)});
        if (i % 2) {
            unit->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        }
        unit->AddComponent<SpriteRenderer>();
        auto* animator = unit->AddComponent<SpriteAnimator>();
        animator->Play(clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))]);
    }
    // The first frames load the atlas pages (or rasterise the sprites) that the walk cycles
    // show; two seconds of frames show every frame of every cycle.
    uint64_t warmUpEnd = SDL_GetTicks64() + 2000;
    for (int i = 0; i < 30 || SDL_GetTicks64() < warmUpEnd; ++i) {
        engine.RunFrame();
    }
    for (auto _ : state) {
        engine.RunFrame();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = static_cast<double>(sdl->LastWorldSprites());
    state.counters["drawCalls"] = static_cast<double>(sdl->LastDrawCalls());
    state.counters["pixels"] = static_cast<double>(sdl->LastCanvasPixels());
    state.SetLabel(sdl->RendererName());
}

} // namespace

BENCHMARK(DrawAnimatedSprites)->Arg(300)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    platform::Log::SetConsoleEnabled(false);
    // No sound is played; the dummy driver keeps a missing sound server out of the output.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
