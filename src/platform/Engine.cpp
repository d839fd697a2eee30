/*
 * Builds the engine's facilities, drives them through each frame and takes them down again. Run
 * repeats RunFrame until mQuitRequested is set, by Quit or from the backend, and then sends the
 * quit notice once. The backend frames each pass: its BeginFrame value sets the clock going, and
 * the phases in between share mObjects, mRoutines and mTime. Sprite and clip libraries are loaded
 * at their first request.
 */
#include "platform/Engine.h"

#include "platform/anim/ClipLibrary.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/Backend.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/fx/RegisterFxComponents.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RegisterUiComponents.h"

namespace platform {

void RegisterEngineComponents(ComponentFactory& factory);

// Members are built in the order the header declares them, so mObjects and mTemplates do not exist
// yet when SceneManager receives the engine; its constructor must not reach them.
Engine::Engine(EngineOptions options)
    : mResources(std::move(options.resourceRoot)), mRandom(options.seed),
      mPrefs(std::move(options.prefs)), mBackend(std::move(options.backend)),
      mAdverts(std::make_unique<LocalAdvertService>()),
      mScenes(std::make_unique<SceneManager>(*this)), mPhysics(std::make_unique<Physics>()) {
    if (!mPrefs) {
        mPrefs = std::make_unique<MemoryPreferenceStore>();
    }
    if (!mBackend) {
        mBackend = std::make_unique<HeadlessBackend>();
    }
    RegisterEngineComponents(mFactory);
    if (!mResources.Root().empty()) {
        mScenes->LoadBuildList();
    }
    mBackend->Initialize(*this);
}

Engine::~Engine() {
    // Objects go first, with their hooks, while every facility they may call still exists.
    mRoutines.StopAll();
    mObjects.DestroyAll();
    // Hooks run by DestroyAll can start routines again, so a second stop clears those.
    mRoutines.StopAll();
}

void Engine::SetAdverts(std::unique_ptr<AdvertService> service) {
    // A null service is ignored, which keeps mAdverts safe to dereference in RunFrame and
    // GetAdverts.
    if (service) {
        mAdverts = std::move(service);
    }
}

SpriteLibrary& Engine::GetSprites() {
    if (!mSprites) {
        mSprites = std::make_unique<SpriteLibrary>();
        mSprites->Load(mResources);
    }
    return *mSprites;
}

ClipLibrary& Engine::GetClips() {
    if (!mClips) {
        mClips = std::make_unique<ClipLibrary>();
        mClips->Load(mResources);
    }
    return *mClips;
}

AudioDevice& Engine::GetAudio() {
    return mBackend->Audio();
}

bool Engine::IsHeadless() const {
    return mBackend->IsHeadless();
}

// The first active camera is only a fallback: with A untagged and B tagged, both active, the
// answer is B; with B disabled it is A. Null when no camera is active.
Camera* Engine::GetMainCamera() const {
    Camera* first = nullptr;
    for (Camera* cam : mObjects.Cameras()) {
        if (cam->IsActiveAndEnabled()) {
            if (cam->GetGameObject().CompareTag("MainCamera")) {
                return cam;
            }
            if (!first) {
                first = cam;
            }
        }
    }
    return first;
}

bool Engine::SaveScreenshot(const std::string& path) {
    return mBackend->SaveScreenshot(*this, path);
}

// ---- frames

void Engine::RunFrame() {
    float real = mBackend->BeginFrame(*this); // 1: input arrives through the backend
    int steps = mTime.BeginFrame(real);
    mInput.BeginFrame();
    mScenes->FinishPendingLoads();    // 2
    mObjects.RunStarts();             // 3
    for (int s = 0; s < steps; ++s) { // 4
        // The flag covers the physics step as well as the fixed updates. With steps at 0 neither
        // runs this frame.
        mTime.SetInFixedStep(true);
        mObjects.RunFixedUpdates();
        mPhysics->Step();
        mTime.SetInFixedStep(false);
    }
    mObjects.RunUpdates();   // 5
    mRoutines.ResumeFrame(); // 6
    mObjects.RunAnimates();  // 7
    mAdverts->Advance(real);
    GetAudio().Advance(real);
    mBackend->Render(*this); // 8
    EndOfFrame();            // 9
    mBackend->EndFrame(*this);
    // Checked last, so the frame in which the backend asks to quit is still completed; the exit
    // code is left as it was.
    if (mBackend->QuitRequested()) {
        mQuitRequested = true;
    }
}

int Engine::Run(uint64_t maxFrames) {
    uint64_t frames = 0;
    while (!mQuitRequested && (maxFrames == 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    NotifyQuit();
    return mExitCode;
}

void Engine::Quit(int exitCode) {
    mQuitRequested = true;
    mExitCode = exitCode;
}

void Engine::NotifyQuit() {
    if (mQuitNotified) {
        return;
    }
    // Set before the hooks run, so a hook that calls NotifyQuit returns at once instead of sending
    // the notice again.
    mQuitNotified = true;
    mObjects.RunQuits();
}

void Engine::EndOfFrame() {
    mObjects.RunPendingDestroys();
    mRoutines.ResumeEndOfFrame();
    // Release comes after the routines, which may still run code that refers to objects destroyed
    // just above.
    mObjects.ReleaseDestroyed();
}

// ---- the engine's own component types

void RegisterEngineComponents(ComponentFactory& f) {
    f.Register<SpriteRenderer>("SpriteRenderer");
    f.Register<SpriteAnimator>("SpriteAnimator");
    f.Register<Camera>("Camera");
    f.Register<BoxCollider>("BoxCollider");
    f.Register<Rigidbody>("Rigidbody");
    f.Register<AudioSource>("AudioSource");
    RegisterUiComponents(f);
    RegisterFxComponents(f);
}

} // namespace platform
