#pragma once

#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class GameObject;
}
class PlaneAnimation;
class UIManager;
struct UIAnimationStruct;

// The base of every panel: a widget tree built from the template "UIPanel/" + its class name,
// registered with the window manager under WindowName on its first frame and driven by the
// subclass's Init. Closing destroys the panel and unregisters it at once; hiding keeps it
// registered with its state.
//
// The base drives the hooks: its creation hook sets WindowName to the class name and binds the
// layout parts, then calls OnCreate; its first-frame hook registers the panel, then calls
// OnFirstFrame. Both run twice for a panel the manager builds (once by the engine, once by the
// manager), so what a subclass does there must be harmless to repeat.
//
// A panel class names itself once, for the template, the registration and the typed requests:
//   class UIPanelShop : public UIWindow {
//   public:
//       static constexpr std::string_view ClassWindowName = "UIPanelShop";
//       UIPanelShop() : UIWindow(ClassWindowName) {}
//   };
// and is registered with the component factory under the same name. Fields that are "set in
// the layout" are found with FindLayoutChild in OnCreate. Panels hand out raw pointers valid for
// the frame; hold a Weak<> across frames.
class UIWindow : public platform::Component {
public:
    explicit UIWindow(std::string_view className) : mClassName(className) {}

    void Awake() final;
    void Start() final;

    // Binds the panel's handlers and fills its widgets; the manager calls it once per build.
    virtual void Init() {}

    // Leaving a panel. The destroying forms act at once (there is no closing animation):
    // the entry goes now, the object at the end of the frame.
    virtual void Close() { Close(true); }
    // true destroys; false only deactivates (the panel stays registered).
    virtual void Close(bool destory);
    virtual void CloseNow() { CallWhenFinished(); }
    virtual void CloseWithNoAnimation();
    void CallWhenFinished();

    // Showing: the argument means visible, not hidden.
    virtual void HideWindow(bool hide);
    // Shows or hides the four layout parts together; state is not used.
    virtual void HideWindow(bool hide, int state);

    // The balances changed (UICommon::RefreshCurrency): a panel that shows them rewrites its
    // labels.
    virtual void OnCurrencyChanged() {}

    // Attaches the open animation of a record (none, or an empty type: no animation).
    void CreateAnimation(const UIAnimationStruct* us);

    const std::string& WindowName() const { return _mWindowName; }
    void SetWindowName(std::string name) { _mWindowName = std::move(name); }
    const std::string& ClassName() const { return mClassName; }

    // Layout parts that HideWindow(hide, state) shows and hides: the descendants named
    // "Part1Animation" … "Part4Animation", when the layout has them.
    platform::Weak<platform::GameObject> Part1Animation;
    platform::Weak<platform::GameObject> Part2Animation;
    platform::Weak<platform::GameObject> Part3Animation;
    platform::Weak<platform::GameObject> Part4Animation;
    platform::Weak<PlaneAnimation> mAnimationComponent;

protected:
    virtual void OnCreate() {}
    virtual void OnFirstFrame() {}

    // The window manager in the registry, or none.
    UIManager* Manager() const;
    // A descendant of the panel by name, nearest first, inactive ones included; the layout's
    // fields are bound this way.
    platform::GameObject* FindLayoutChild(std::string_view name) const;
    template <class T> T* FindLayoutComponent(std::string_view childName) const;

private:
    std::string mClassName;
    std::string _mWindowName;
};

template <class T> T* UIWindow::FindLayoutComponent(std::string_view childName) const {
    platform::GameObject* child = FindLayoutChild(childName);
    return child ? child->GetComponent<T>() : nullptr;
}
