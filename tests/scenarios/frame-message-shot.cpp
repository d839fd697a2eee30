// The message strip in a real window: boots the shipped game to the login scene, shows a
// coloured message of three lines and takes a screenshot once the strip has risen into place,
// printing the sizes of the strip and of its text.
//
//   frame-message-shot [--resources DIR]
// The screenshot lands in the working directory: message.png.

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UISprite.h"
#include "support/RunUntil.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLabelTip.h"

namespace {

int Fail(const std::string& why) {
    platform::Log::Error("frame-message-shot: " + why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string resources = CD_SOURCE_RESOURCES;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--resources") {
            resources = argv[i + 1];
        }
    }

    platform::SdlBackendOptions window;
    window.windowSize = glm::ivec2(1280, 720);
    window.atlasFolders = {CD_BUILD_ATLAS};
    std::string error;
    auto backend = platform::SdlBackend::Create(window, error);
    if (!backend) {
        return Fail(error);
    }
    platform::EngineOptions options;
    options.resourceRoot = resources;
    options.prefs = std::make_unique<platform::MemoryPreferenceStore>();
    options.backend = std::move(backend);
    platform::Engine engine(std::move(options));
    RegisterGameComponents(engine.GetFactory());

    if (!engine.GetScenes().LoadScene(engine.GetScenes().BuildList().at(0))) {
        return Fail("no start scene");
    }
    ScenesManager* scenes = Globals::Instance().MScenesManager.Get();
    if (!scenes || !RunUntil(engine, [&] { return scenes->GetCurrentSceneName() == "Login"; })) {
        return Fail("the boot did not reach the login scene");
    }
    UIManager* ui = Globals::Instance().MUIManager.Get();
    UIPanelLabelTip* tip = ui ? ui->GetUIPanel<UIPanelLabelTip>() : nullptr;
    if (!tip || !tip->Background) {
        return Fail("no message strip");
    }
    tip->SetDescription("[FFEA00]Not enough gold[#]\nThe wall needs repairs before the next "
                        "wave arrives\nTowers can wait [ff0000]until[-] the wave after it");
    // The strip rises for 1.6 s after a 0.4 s delay; it closes at 2 s.
    double shown = engine.GetTime().GameTime();
    RunUntil(engine, [&] { return engine.GetTime().GameTime() - shown >= 1.9; });
    glm::vec2 size = tip->Background->GetSize();
    std::cout << "strip " << size.x << "x" << size.y << ", text "
              << tip->Description->GetPrintedSize().y << " tall in "
              << tip->Description->GetLayout().Lines().size() << " lines" << std::endl;
    engine.SaveScreenshot("message.png");
    engine.NotifyQuit();
    return 0;
}
