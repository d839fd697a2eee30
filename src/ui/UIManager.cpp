/*
 * Creates panels on request and keeps a registry of them by window name. A request looks in the
 * registry first; only on a miss does it check the interface roots again and build from the
 * template. The new panel has to enter the registry through AddWindow by the time its hooks have
 * run, because CreatePanel answers from the registry. The registry and the root references are
 * weak, so an object destroyed elsewhere reads as null.
 */
#include "ui/UIManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "tables/GameDefines.h"

using platform::GameObject;

void UIManager::Awake() {
    FindRoots();
}

// Looks up only the references that are empty, so it can run before each build and finds
// replacements for objects that have since been destroyed.
void UIManager::FindRoots() {
    platform::Engine& engine = GetEngine();
    if (!MUIRoot) {
        if (GameObject* root = engine.FindObject("UIRoot")) {
            MUIRoot = root->GetWeak();
            root->DontDestroyOnLoad();
        }
    }
    if (!MUICamera) {
        GameObject* camera = engine.FindObject("UIRootCamera");
        platform::Camera* c = camera ? camera->GetComponent<platform::Camera>() : nullptr;
        MUICamera = c ? c->GetWeak<platform::Camera>() : platform::Weak<platform::Camera>();
    }
    if (!mPanelParent) {
        GameObject* o = engine.FindObject("UIContainer");
        mPanelParent = o ? o->GetWeak() : platform::Weak<GameObject>();
    }
    if (!mAnchorParent) {
        GameObject* o = engine.FindObject("UIRootAnchor");
        mAnchorParent = o ? o->GetWeak() : platform::Weak<GameObject>();
    }
}

UIWindow* UIManager::GetUIPanel(std::string_view panelName) {
    if (UIWindow* w = FindUIPanel(panelName)) {
        return w;
    }
    FindRoots();
    return CreatePanel(panelName, mPanelParent.Get());
}

UIWindow* UIManager::GetUIPanel(std::string_view panelName, bool IsPanel) {
    if (UIWindow* w = FindUIPanel(panelName)) {
        return w;
    }
    FindRoots();
    // IsPanel true puts a new panel under "UIRootAnchor", false under "UIContainer".
    return CreatePanel(panelName, IsPanel ? mAnchorParent.Get() : mPanelParent.Get());
}

UIWindow* UIManager::CreatePanel(std::string_view panelName, GameObject* panelParent) {
    if (!panelParent) {
        platform::Log::Error("UIManager: no interface parent for panel " + std::string(panelName));
    }
    // Built straight under the parent, the template's stored position and scale become the
    // panel's local position and scale there.
    GameObject* panel = GetEngine().Instantiate(
        std::string(GameDefines::UIPath) + std::string(panelName), panelParent);
    if (!panel) {
        return nullptr;
    }
    UIWindow* window = panel->GetComponent<UIWindow>();
    if (!window) {
        platform::Log::Error("UIManager: template UIPanel/" + std::string(panelName) +
                             " carries no panel component");
        // Without this the object just built would stay behind with no window to close it.
        GetEngine().Destroy(panel);
        return nullptr;
    }
    // Called directly so that the panel is set up before the caller gets it, within the request
    // itself.
    window->Awake();
    window->Start();
    window->Init();
    return FindUIPanel(panelName);
}

UIWindow* UIManager::FindUIPanel(std::string_view name) const {
    // The map's std::less<> compares with a string_view directly, so no temporary string is built.
    auto it = mGUIWindows.find(name);
    return it == mGUIWindows.end() ? nullptr : it->second.Get();
}

bool UIManager::HasUIPanel(std::string_view name) const {
    return FindUIPanel(name) != nullptr;
}

bool UIManager::IsPanelShown(std::string_view name) const {
    UIWindow* w = FindUIPanel(name);
    return w && w->GetGameObject().IsActiveInHierarchy();
}

void UIManager::DeleteWindow(std::string_view windowName, bool IsDestory) {
    if (UIWindow* w = FindUIPanel(windowName)) {
        w->Close(IsDestory);
    }
}

void UIManager::AddWindow(UIWindow& window) {
    auto it = mGUIWindows.find(window.WindowName());
    if (it != mGUIWindows.end()) {
        if (it->second) {
            return;
        }
        // The entry of a panel destroyed without being closed (its parent went) counts as
        // absent.
        mGUIWindows.erase(it);
    }
    mGUIWindows.emplace(window.WindowName(), window.GetWeak<UIWindow>());
}

void UIManager::RemoveWindow(UIWindow& window) {
    auto it = mGUIWindows.find(window.WindowName());
    if (it == mGUIWindows.end()) {
        return;
    }
    UIWindow* registered = it->second.Get();
    // A second window of a registered name was never registered; closing it must not orphan
    // the first.
    if (!registered || registered == &window) {
        // An entry whose window is already gone is dropped as well.
        mGUIWindows.erase(it);
    }
}

std::vector<std::string> UIManager::RegisteredNames() const {
    std::vector<std::string> names;
    // The map's order makes the names come out sorted, and entries of destroyed panels are
    // skipped. The strings are copies, so a caller may open or close panels while walking the
    // list.
    for (const auto& [name, window] : mGUIWindows) {
        if (window) {
            names.push_back(name);
        }
    }
    return names;
}
