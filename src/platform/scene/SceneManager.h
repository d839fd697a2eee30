#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/Routine.h"

namespace platform {

class Engine;

// Scenes: the build's scene list (resource "Scenes/BuildList", one name a line; the first is
// index 0), the loaded scene, and loads. A load destroys every object not marked to survive,
// builds the scene file "Scenes/<name>" and runs the new objects' Awake. An asynchronous load
// completes on a later frame, at the start of that frame's loop. Of the loads asked for in one
// frame only the last is made (with a log line): an earlier asynchronous one would build a
// scene, run its Awake and destroy it before its first frame. The dropped load's operation
// fails when the last one completes.
class SceneManager {
public:
    explicit SceneManager(Engine& engine) : mEngine(engine) {}

    void LoadBuildList();
    void SetBuildList(std::vector<std::string> names) { mBuildList = std::move(names); }
    const std::vector<std::string>& BuildList() const { return mBuildList; }
    // -1 when the build does not list the scene.
    int IndexOf(std::string_view name) const;

    const std::string& ActiveSceneName() const { return mActiveName; }
    int ActiveSceneIndex() const { return IndexOf(mActiveName); }

    // Loads at once (the first scene of a run). False, with a log line, when the scene is
    // missing or unreadable; nothing is destroyed then. Asynchronous loads asked for earlier in
    // the frame are dropped.
    bool LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    bool IsLoading() const { return !mPending.empty(); }
    // Drops cached resources that no scene object holds (the XML cache).
    void UnloadUnusedAssets();

    // Engine side: completes loads requested before this frame.
    void FinishPendingLoads();

private:
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        uint64_t requestedFrame;
        // Earlier requests of the same frame, given up for this one.
        std::vector<std::shared_ptr<AsyncOperation>> dropped;
    };

    bool Load(std::string_view name);

    Engine& mEngine;
    std::vector<std::string> mBuildList;
    std::string mActiveName;
    std::vector<Pending> mPending;
};

} // namespace platform
