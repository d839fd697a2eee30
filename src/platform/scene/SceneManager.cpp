#include "platform/scene/SceneManager.h"

#include <sstream>

#include <pugixml.hpp>

#include "platform/Engine.h"
#include "platform/log/Log.h"

namespace platform {

void SceneManager::LoadBuildList() {
    auto text = mEngine.GetResources().LoadText("Scenes/BuildList");
    if (!text) {
        Log::Warning("Scenes/BuildList missing: scenes have no build index");
        return;
    }
    mBuildList.clear();
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (IndexOf(line) >= 0) {
            Log::Warning("Scenes/BuildList names " + line + " twice; the first index is kept");
            continue;
        }
        mBuildList.push_back(line);
    }
}

int SceneManager::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < mBuildList.size(); ++i) {
        if (mBuildList[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SceneManager::LoadScene(std::string_view name) {
    std::string path = "Scenes/" + std::string(name);
    auto doc = mEngine.GetResources().LoadXml(path);
    if (!doc) {
        Log::Error("Scene " + std::string(name) + " could not be loaded (" + path + ")");
        return false;
    }
    pugi::xml_node scene = doc->child("scene");
    if (!scene) {
        Log::Error("Scene " + std::string(name) + ": no <scene> element");
        return false;
    }
    // A scene change drops frames anyway: the moment to fold the store's log into its file,
    // which no write of a battle frame does.
    mEngine.GetPrefs().Checkpoint();
    mEngine.DestroySceneObjects();
    mActiveName = std::string(name);
    for (pugi::xml_node o : scene.children()) {
        if (o.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(o.name()) != "object") {
            Log::Error(path + ": <" + o.name() + "> is not an <object>; left out");
            continue;
        }
        mEngine.InstantiateXml(o, nullptr, path);
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    mPending.push_back({std::string(name), op, mEngine.GetTime().FrameCount()});
    return op;
}

void SceneManager::FinishPendingLoads() {
    uint64_t frame = mEngine.GetTime().FrameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : mPending) {
        (p.requestedFrame < frame ? due : later).push_back(std::move(p));
    }
    mPending = std::move(later);
    for (auto& p : due) {
        if (!LoadScene(p.name)) {
            p.operation->Fail();
        }
        p.operation->Complete();
    }
}

void SceneManager::UnloadUnusedAssets() {
    mEngine.GetResources().ClearCache();
}

} // namespace platform
