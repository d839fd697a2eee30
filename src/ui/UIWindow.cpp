/*
 * Carries a panel from creation to removal. Awake names it and binds its parts, Start hands it to
 * the window manager, and the closing calls end in CallWhenFinished, which destroys the object and
 * drops the manager's entry. CreateAnimation turns a table record into a PlaneAnimation component
 * on the panel's root object. The manager is looked up at each use, and registration is skipped
 * when there is none.
 */
#include "ui/UIWindow.h"

#include <deque>

#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/ui/UIAnchor.h"
#include "tables/UIAnimationConfig.h"
#include "ui/PlaneAnimation.h"
#include "ui/UIManager.h"

using platform::GameObject;

void UIWindow::Awake() {
    _mWindowName = mClassName;
    auto bind = [this](platform::Weak<GameObject>& field, std::string_view name) {
        // A part that is already bound is kept, so a second Awake does not search for it again.
        if (!field) {
            GameObject* part = FindLayoutChild(name);
            field = part ? part->GetWeak() : platform::Weak<GameObject>();
        }
    };
    bind(Part1Animation, "Part1Animation");
    bind(Part2Animation, "Part2Animation");
    bind(Part3Animation, "Part3Animation");
    bind(Part4Animation, "Part4Animation");
    OnCreate();
}

void UIWindow::Start() {
    if (UIManager* manager = Manager()) {
        manager->AddWindow(*this);
    }
    OnFirstFrame();
}

void UIWindow::Close(bool destory) {
    if (destory) {
        CallWhenFinished();
    } else {
        GetGameObject().SetActive(false);
    }
}

void UIWindow::CloseWithNoAnimation() {
    CallWhenFinished();
}

void UIWindow::CallWhenFinished() {
    // Destruction waits until the end of the frame, so this panel still exists when it is passed
    // to RemoveWindow below.
    GetEngine().Destroy(&GetGameObject());
    if (UIManager* manager = Manager()) {
        manager->RemoveWindow(*this);
    }
}

void UIWindow::HideWindow(bool hide) {
    GetGameObject().SetActive(hide);
}

void UIWindow::HideWindow(bool hide, int /*state*/) {
    for (auto* part : {&Part1Animation, &Part2Animation, &Part3Animation, &Part4Animation}) {
        if (GameObject* o = part->Get()) {
            o->SetActive(hide);
        }
    }
}

void UIWindow::CreateAnimation(const UIAnimationStruct* us) {
    if (!us || us->animationType.empty()) {
        return;
    }
    GameObject& root = GetGameObject();
    if (us->animationType == "1" && !root.GetComponent<platform::UIAnchor>()) {
        // The anchor places the panel by a fraction of the screen width; that offset is what a
        // fly-in moves. Anchors work in the interface root's design space, which is what the
        // interface camera shows.
        root.AddComponent<platform::UIAnchor>();
    }
    // The component is added for any non-empty type. One other than "1", "2" or "3" gets only its
    // duration here.
    PlaneAnimation* animation = root.AddComponent<PlaneAnimation>();
    mAnimationComponent = animation->GetWeak<PlaneAnimation>();
    animation->duration = us->duration;
    if (us->animationType == "1") {
        animation->type = PlaneAnimation::Type::FlyIn;
        animation->startPos = us->flyInStartPos;
        animation->endPos = us->flyInEndPos;
        animation->RestUIAnchor();
    } else if (us->animationType == "2") {
        animation->type = PlaneAnimation::Type::ScaleIn;
        animation->startScale = {us->startScaleX, us->startScaleY, us->startScaleZ};
        animation->endScale = {us->endScaleX, us->endScaleY, us->endScaleZ};
    } else if (us->animationType == "3") {
        animation->type = PlaneAnimation::Type::FadeIn;
        animation->startAlpha = us->startAlpha;
        animation->endAlpha = us->endAlpha;
    }
}

UIManager* UIWindow::Manager() const {
    return Globals::Instance().MUIManager.Get();
}

GameObject* UIWindow::FindLayoutChild(std::string_view name) const {
    // The queue makes the search go level by level, so a direct child wins over a deeper object of
    // the same name. The panel's own object is not a candidate.
    std::deque<GameObject*> open;
    for (const auto& child : GetGameObject().GetChildren()) {
        open.push_back(child.get());
    }
    while (!open.empty()) {
        GameObject* o = open.front();
        open.pop_front();
        // A dead object is dropped together with its subtree, because its children are not queued.
        if (!o->IsAlive()) {
            continue;
        }
        if (o->GetName() == name) {
            return o;
        }
        for (const auto& child : o->GetChildren()) {
            open.push_back(child.get());
        }
    }
    return nullptr;
}
