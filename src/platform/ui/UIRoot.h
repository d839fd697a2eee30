#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"
#include "platform/ui/UIRect.h"

namespace platform {

struct Screen;
class Camera;
class Engine;
class TextMeasurer;
class UIInteractive;
class UIWidget;

// One widget as the renderer draws it this frame. The pointers are for this frame only.
struct UIDrawItem {
    UIWidget* widget = nullptr;
    // Screen pixels, origin at the bottom left, y up (an SDL renderer flips y: height − y).
    // Corners in the order bottom-left, top-left, top-right, bottom-right of the widget's own
    // rectangle, so a rotated or mirrored widget keeps its orientation.
    std::array<glm::vec2, 4> corners{};
    UIRect screenRect; // bounds of the corners
    // The widget's colour with its alpha times every panel alpha above it.
    glm::vec4 color{1.0f};
    // The product of the panel alphas alone (label runs carry their own colours).
    float panelAlpha = 1.0f;
    // Counter-clockwise rotation on screen, degrees.
    float rotation = 0.0f;
    // Screen pixels per design pixel along the widget's x and y (object scales included).
    glm::vec2 scale{1.0f};
};

// The interface root: the component on the object "UIRoot" under which every widget lives.
// Interface units are design pixels: the screen is always 720 design pixels tall
// (Screen::DesignHeight), with the origin at its centre and y up; a wider screen shows more
// width (720 × width / height), never black bars. Widget positions are local positions in design
// pixels under their parent; the root's own transform is the origin of the design space.
//
// Touches (the mouse arrives as finger 0) are hit-tested in Update: the top-most active, enabled,
// hit-testable widget under a touch that Began is pressed (a widget faded to alpha 0 is not hit);
// the nearest UIInteractive on it or above it is told of hover and press while the touch lasts,
// and of a click when the touch ends over the same target having moved no more than
// DragThreshold design pixels from where it began (further is a drag, never a click). A touch
// that moves off its target releases it for good: no click even if it comes back. A target that
// stops accepting touches (a button disabled meanwhile) is released without a click. With no
// interface widget hit, the first root also tries world buttons (UIButton with a BoxCollider,
// outside any root) through the world camera.
//
// Renderer: draw CollectDrawItems() (or CollectAll) in order, after the world; nothing else
// under a UIRoot is drawn (a camera or sprite renderer under the root is not part of the world).
class UIRoot : public Component {
public:
    static constexpr float DragThreshold = 20.0f;

    void Update() override;
    void Animate() override;
    void OnDestroy() override;

    // Design space. The visible design size is (720 × width / height, 720).
    static float VisibleWidth(const Screen& screen);
    static float VisibleHeight(const Screen& screen);
    static glm::vec2 VisibleSize(const Screen& screen);
    // Screen pixels per design pixel (screen height / 720).
    static float PixelsPerUnit(const Screen& screen);
    static glm::vec2 ScreenToUi(const Screen& screen, const glm::vec2& screenPx);
    static glm::vec2 UiToScreen(const Screen& screen, const glm::vec2& ui);
    glm::vec2 ScreenToUi(const glm::vec2& screenPx) const;
    glm::vec2 UiToScreen(const glm::vec2& ui) const;
    glm::vec2 VisibleSize() const;

    // Between world placements and the root's design space.
    glm::vec3 WorldToUi(const glm::vec3& world) const;
    glm::vec3 UiToWorld(const glm::vec3& ui) const;
    glm::mat4 UiFromObject(const GameObject& object) const;
    // Moves an object under this root so that its design-space position is `ui` (z kept).
    void PlaceAtUi(GameObject& object, const glm::vec2& ui) const;

    // The layout pass: re-applies every anchor and floating text under the root, in tree order.
    void Layout();
    // Every visible widget under this root in draw order, after a layout pass: active and
    // enabled, final alpha above 0; sorted by the sum of panel depths, then in tree order with
    // siblings by depth, parents before children.
    std::vector<UIDrawItem> CollectDrawItems();
    // Appends them to `items`, for a renderer that keeps its list between frames.
    void CollectDrawItems(std::vector<UIDrawItem>& items);
    // The same for every active root, in the roots' creation order; the second form replaces
    // the contents of `out`.
    static std::vector<UIDrawItem> CollectAll(Engine& engine);
    static void CollectAll(Engine& engine, std::vector<UIDrawItem>& out);
    // The first active root, or none.
    static UIRoot* Find(Engine& engine);
    // The camera that shows the world: the main camera unless it belongs to an interface root,
    // else the first active camera outside every root; none when there is none.
    static Camera* FindWorldCamera(Engine& engine);

    // The widget a touch at this screen point would hit (top-most hit-testable), or none.
    UIWidget* HitTest(const glm::vec2& screenPx) const;
    // Whether an interface widget (not a world button) lies under the point, or holds the finger
    // since it began: game code ignores such touches for its own dragging. A finger counts for
    // the whole frame its touch ends in, and in the frame it begins even before the root's
    // Update has run.
    bool IsOverInterface(const glm::vec2& screenPx) const;
    bool IsFingerOnInterface(int fingerId) const;

    // The mouse pointer without a button held, for hover looks (a windowed backend sets it each
    // frame; none when the pointer is away or the platform has none).
    void SetHoverPoint(std::optional<glm::vec2> screenPx) { mHoverPoint = screenPx; }

private:
    struct Press {
        int fingerId = 0;
        Weak<UIInteractive> target;
        glm::vec2 startUi{0.0f};
        bool onInterface = false;
        bool dragged = false;
        bool over = true;
        bool ended = false; // kept until the next pass so the frame can still ask about it
    };
    struct Entry {
        UIWidget* widget;
        int panelDepth;
        float panelAlpha;
        size_t sequence; // tree order, which breaks ties in the sorts
    };
    struct Sibling {
        int depth;
        const GameObject* object;
        size_t sequence;
    };
    // Every enabled widget under active objects, in draw order, into `out`.
    void DrawOrder(std::vector<Entry>& out) const;
    void Walk(const GameObject& object, int panelDepth, float panelAlpha, std::vector<Entry>& out,
              std::vector<Sibling>& siblings) const;
    UIWidget* HitWidget(const glm::vec2& screenPx, const std::vector<Entry>& order) const;
    UIInteractive* HitWorldButton(const glm::vec2& screenPx) const;
    UIInteractive* TargetOf(UIWidget* widget) const;
    void Resolve(const glm::vec2& screenPx, const std::vector<Entry>& order, UIWidget*& widget,
                 UIInteractive*& target) const;
    bool IsFirstRoot() const;

    std::vector<Press> mPresses;
    std::vector<Weak<UIInteractive>> mShown; // targets told they are hovered or pressed
    std::optional<glm::vec2> mHoverPoint;
    // Storage for the passes, kept so that a steady frame allocates nothing. A pass takes its
    // vector out while it runs, so one started inside another never shares it.
    std::vector<Entry> mUpdateOrder;
    std::vector<Entry> mDrawOrder;
    mutable std::vector<Entry> mHitOrder;
    mutable std::vector<Sibling> mSiblings;
    std::vector<GameObject*> mLayoutStack;
    std::vector<std::pair<Weak<UIInteractive>, bool>> mWanted;
};

} // namespace platform
