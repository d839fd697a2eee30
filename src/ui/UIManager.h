#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"
#include "ui/UIWindow.h"

namespace platform {
class Camera;
class GameObject;
} // namespace platform

// The window manager on the global object: builds a panel from "UIPanel/" + its name on the
// first request, under the ordinary parent "UIContainer" or the anchored parent "UIRootAnchor"
// of the interface root, and hands out that instance by name until it is closed.
class UIManager : public platform::Component {
public:
    // Finds the interface root objects and keeps the root across scene loads.
    void Awake() override;

    // Requests. A registered panel is returned as it is (hidden ones stay hidden, the parent
    // is chosen at creation only); otherwise one is built. None when the template is missing
    // or the built panel did not register under the requested name.
    UIWindow* GetUIPanel(std::string_view panelName);
    UIWindow* GetUIPanel(std::string_view panelName, bool IsPanel);
    template <class T> T* GetUIPanel() { return As<T>(GetUIPanel(T::ClassWindowName)); }
    template <class T> T* GetUIPanel(bool IsPanel) {
        return As<T>(GetUIPanel(T::ClassWindowName, IsPanel));
    }
    // Builds from the template, runs the creation hook, the first-frame hook and Init in that
    // order, and answers the window registered under panelName.
    UIWindow* CreatePanel(std::string_view panelName, platform::GameObject* panelParent);

    // Whether a panel is registered (hidden ones count).
    bool HasUIPanel(std::string_view name) const;
    template <class T> bool HasUIPanel() const { return HasUIPanel(T::ClassWindowName); }
    // The registered panel of a name without building one.
    UIWindow* FindUIPanel(std::string_view name) const;
    // Registered and active in the hierarchy (the exclusive-panel test of the map).
    bool IsPanelShown(std::string_view name) const;

    // Calls the registered panel's Close(IsDestory); nothing when it is absent.
    void DeleteWindow(std::string_view windowName, bool IsDestory);
    // The first registration of a name wins; a second is ignored.
    void AddWindow(UIWindow& window);
    // Removes the entry of window's name when it is that window's.
    void RemoveWindow(UIWindow& window);

    // Registered names in order, for the state printer.
    std::vector<std::string> RegisteredNames() const;

    platform::Weak<platform::GameObject> MUIRoot;
    platform::Weak<platform::Camera> MUICamera;

    platform::GameObject* PanelParent() const { return mPanelParent.Get(); }
    platform::GameObject* AnchorParent() const { return mAnchorParent.Get(); }

private:
    template <class T> static T* As(UIWindow* w) { return dynamic_cast<T*>(w); }
    void FindRoots();

    std::map<std::string, platform::Weak<UIWindow>, std::less<>> mGUIWindows;
    platform::Weak<platform::GameObject> mPanelParent;
    platform::Weak<platform::GameObject> mAnchorParent;
};
