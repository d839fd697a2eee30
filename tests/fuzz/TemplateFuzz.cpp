// Templates and scenes from arbitrary XML in a headless engine with the engine's own component
// types: bad elements and settings are logged, the rest is built, and a few frames run over
// what was built, never a crash, a hang, a leak or undefined behaviour. The first byte picks
// the entry point: a template, a scene, or the build list followed by a scene load.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Engine.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    platform::Engine engine;
    // A sprite and a clip that templates may name.
    engine.GetSprites().Add({"S", "S.png"});
    engine.GetClips().Add({"Run", 12.0f, platform::WrapMode::Loop, {{"S", ""}, {"S", "step"}}});
    auto& resources = engine.GetResources();
    switch (data[0] % 3) {
    case 0:
        resources.AddText("Fuzz/Template", text);
        engine.Instantiate("Fuzz/Template");
        break;
    case 1:
        resources.AddText("Scenes/Fuzz", text);
        engine.GetScenes().LoadScene("Fuzz");
        break;
    default:
        resources.AddText("Scenes/BuildList", text);
        engine.GetScenes().LoadBuildList();
        // Listed names are loaded as they are: missing, odd or unsafe names fail with a line.
        for (size_t i = 0; i < engine.GetScenes().BuildList().size() && i < 3; ++i) {
            engine.GetScenes().LoadSceneAsync(engine.GetScenes().BuildList()[i]);
        }
        break;
    }
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame();
    }
    return 0;
}
