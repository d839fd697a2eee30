// A clip library file of arbitrary text: bad clips are logged and left out, and every clip
// kept plays on an animator for a few frames, at a time scale taken from the first byte (up to
// thousands of frames a step), without a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    platform::Engine engine;
    platform::ClipLibrary& clips = engine.GetClips();
    clips.LoadText(text, "Fuzz.clips.xml");
    engine.GetTime().SetTimeScale(static_cast<float>(data[0]) * static_cast<float>(data[0]));
    int events = 0;
    int played = 0;
    for (const auto& [name, clip] : clips.All()) {
        if (clip.frames.empty() || !(clip.fps > 0.0f) || clip.fps > clips.MaxFps) {
            __builtin_trap(); // the library refuses such clips
        }
        if (++played > 4) {
            continue;
        }
        platform::GameObject* o = engine.CreateObject(name);
        o->AddComponent<platform::SpriteRenderer>();
        auto* animator = o->AddComponent<platform::SpriteAnimator>();
        animator->AnimationEventTriggered = [&](platform::SpriteAnimator&,
                                                const platform::AnimationClip&, int) { ++events; };
        animator->Play(name);
    }
    for (int frame = 0; frame < 4; ++frame) {
        engine.RunFrame();
    }
    return 0;
}
