/*
 * Switches scenes, either at once or through a queue of requests stamped with the frame they were
 * made in. LoadScene and FinishPendingLoads both end in Load, which checks the scene document,
 * destroys the old scene's objects and builds the new ones. Building can run component code that
 * calls back into this class, so mPending may change during Load, and both callers are arranged
 * around that. A request that loses to a later one is not forgotten: its operation travels with
 * the winner, or is failed and completed on the spot by LoadScene.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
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
    // Cleared only once the text is there, so a missing resource leaves the previous list in
    // place.
    mBuildList.clear();
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        // Skipped lines take no index: "# menus", "Menu", "", "Battle" gives Menu 0 and Battle 1.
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
    // This load wins over the asynchronous ones asked for earlier in the frame, but not over
    // those that its own scene's Awake asks for.
    uint64_t frame = mEngine.GetTime().FrameCount();
    // The operations are noted before Load because a request made by an Awake during it carries
    // the same frame number; only identity tells the two apart. Such a request may already have
    // taken the earlier ones into its own dropped list, and they then fail along with it.
    std::vector<const AsyncOperation*> earlier;
    for (const auto& p : mPending) {
        if (p.requestedFrame == frame) {
            earlier.push_back(p.operation.get());
        }
    }
    if (!Load(name)) {
        return false;
    }
    std::vector<Pending> keep;
    for (auto& p : mPending) {
        if (std::find(earlier.begin(), earlier.end(), p.operation.get()) == earlier.end()) {
            keep.push_back(std::move(p));
            continue;
        }
        Log::Warning("Scene load of " + p.name + " dropped: " + std::string(name) +
                     " was loaded in the same frame");
        // Joins the requests it had itself displaced, so one loop settles them all.
        p.dropped.push_back(std::move(p.operation));
        for (auto& d : p.dropped) {
            d->Fail();
            d->Complete();
        }
    }
    mPending = std::move(keep);
    return true;
}

bool SceneManager::Load(std::string_view name) {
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
    // Nothing may be destroyed above this point: the failure returns rely on the current scene
    // still being whole.
    mEngine.GetObjects().DestroySceneObjects();
    // Set before the objects are built, so their code already sees the new scene's name.
    mActiveName = std::string(name);
    for (pugi::xml_node o : scene.children()) {
        if (o.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(o.name()) != "object") {
            Log::Error(path + ": <" + o.name() + "> is not an <object>; left out");
            continue;
        }
        // The local doc keeps the nodes valid even if code run from here clears the XML cache.
        mEngine.GetTemplates().InstantiateXml(o, nullptr, path);
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    Pending next{std::string(name), op, mEngine.GetTime().FrameCount(), {}};
    std::vector<Pending> keep;
    for (auto& p : mPending) {
        if (p.requestedFrame != next.requestedFrame) {
            keep.push_back(std::move(p));
            continue;
        }
        Log::Warning("Scene load of " + p.name + " dropped: " + next.name +
                     " was asked for in the same frame");
        // Keeps at most one request per frame while carrying every loser along: for A, B, C asked
        // for in one frame, B holds A, then C holds B and A.
        next.dropped.push_back(std::move(p.operation));
        for (auto& d : p.dropped) {
            next.dropped.push_back(std::move(d));
        }
    }
    keep.push_back(std::move(next));
    mPending = std::move(keep);
    return op;
}

void SceneManager::FinishPendingLoads() {
    uint64_t frame = mEngine.GetTime().FrameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : mPending) {
        (p.requestedFrame < frame ? due : later).push_back(std::move(p));
    }
    // Replaced before any Load runs, so a request made by a new scene's Awake lands in the new
    // queue and not in the list being walked. A request from frame 10 is due from frame 11 on.
    mPending = std::move(later);
    for (auto& p : due) {
        if (!Load(p.name)) {
            p.operation->Fail();
        }
        p.operation->Complete();
        // Displaced operations fail even when the winning load succeeds, since their own scenes
        // were never built.
        for (auto& d : p.dropped) {
            d->Fail();
            d->Complete();
        }
    }
}

void SceneManager::UnloadUnusedAssets() {
    mEngine.GetResources().ClearCache();
}

} // namespace platform
