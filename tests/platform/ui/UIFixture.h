/*
 * Sets up an engine with a UIRoot and gives tests short ways to build widgets and play touches.
 * Objects hang under the root unless a parent is given. The touch helpers take design coordinates,
 * turn them into screen pixels and run a frame, so their effects can be checked as soon as they
 * return.
 */
#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"

// A headless engine with an interface root on a 1280x720 screen: design pixels equal screen
// pixels, with the design origin at the screen's centre.
struct UIFixture {
    platform::Engine engine;
    platform::GameObject* rootObject = nullptr;
    platform::UIRoot* root = nullptr;

    UIFixture() {
        rootObject = engine.CreateObject("UIRoot");
        root = rootObject->AddComponent<platform::UIRoot>();
    }

    glm::vec2 ToScreen(glm::vec2 ui) const { return root->UiToScreen(ui); }

    platform::GameObject* Object(const std::string& name, glm::vec2 at,
                                 platform::GameObject* parent = nullptr) {
        // The position set below is local to whichever parent is chosen here, so it is a design
        // position only directly under an unmoved root.
        platform::GameObject* o = engine.CreateObject(name, parent ? parent : rootObject);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        return o;
    }

    platform::UIButton* Button(const std::string& name, glm::vec2 at, int depth = 0,
                               platform::GameObject* parent = nullptr) {
        platform::GameObject* o = Object(name, at, parent);
        auto* sprite = o->AddComponent<platform::UISprite>();
        // Named by rule: button "A" shows "AUp" and, while pressed, "ADown".
        sprite->SetSpriteName(name + "Up");
        sprite->SetSize({100.0f, 100.0f});
        sprite->SetDepth(depth);
        auto* button = o->AddComponent<platform::UIButton>();
        button->SetPressedSprite(name + "Down");
        return button;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.RunFrame();
        }
    }
    // Runs a frame of its own, so two calls never share one. To act with two fingers in the same
    // frame, inject both touches into the engine's input and then run it once.
    void Down(glm::vec2 ui, int finger = 0) {
        engine.GetInput().InjectTouchDown(finger, ToScreen(ui));
        engine.RunFrame();
    }
    void Move(glm::vec2 ui, int finger = 0) {
        engine.GetInput().InjectTouchMove(finger, ToScreen(ui));
        engine.RunFrame();
    }
    void Up(glm::vec2 ui, int finger = 0) {
        engine.GetInput().InjectTouchUp(finger, ToScreen(ui));
        engine.RunFrame();
    }
};
