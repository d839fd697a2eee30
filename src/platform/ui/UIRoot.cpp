/*
 * Turns a tree of widgets into a sorted draw list and routes touches back through that same order.
 * DrawOrder gathers widgets with Walk and sorts them; CollectDrawItems lays the tree out first and
 * converts the result to screen pixels, while hit-testing reads the order from its end. Update
 * carries a press from the frame it begins to the frame it ends, holding targets by weak handles
 * because a control may be destroyed in between. Scratch vectors are members that each pass moves
 * out and hands back when it is done.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFloatingText.h"
#include "platform/ui/UIInteractive.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

namespace platform {

namespace {

// Widgets fainter than this are treated as invisible: not drawn, not hit.
constexpr float InvisibleAlpha = 0.001f;

// Stands in the design height when the screen has none, so the divisions below never meet zero and
// the scale becomes 1.
float SafeHeight(const Screen& screen) {
    return screen.height > 0 ? static_cast<float>(screen.height)
                             : static_cast<float>(Screen::DesignHeight);
}

// The first live, enabled widget in component order speaks for the object. An object without one
// counts as 0, so it sorts after siblings of negative depth.
int SiblingDepth(const GameObject& object) {
    for (const auto& c : object.GetAllComponents()) {
        if (auto* w = dynamic_cast<const UIWidget*>(c.get()); w && w->IsAlive() && w->IsEnabled()) {
            return w->GetDepth();
        }
    }
    return 0;
}

} // namespace

// ---- design space

float UIRoot::VisibleHeight(const Screen& /*screen*/) {
    return static_cast<float>(Screen::DesignHeight);
}

float UIRoot::VisibleWidth(const Screen& screen) {
    // A 1920 × 1080 screen gives 720 × 1920 / 1080 = 1280. A negative width counts as 0.
    return static_cast<float>(Screen::DesignHeight) *
           static_cast<float>(std::max(screen.width, 0)) / SafeHeight(screen);
}

glm::vec2 UIRoot::VisibleSize(const Screen& screen) {
    return {VisibleWidth(screen), VisibleHeight(screen)};
}

float UIRoot::PixelsPerUnit(const Screen& screen) {
    return SafeHeight(screen) / static_cast<float>(Screen::DesignHeight);
}

glm::vec2 UIRoot::ScreenToUi(const Screen& screen, const glm::vec2& screenPx) {
    glm::vec2 centre = 0.5f * glm::vec2(static_cast<float>(screen.width), SafeHeight(screen));
    // On 1920 × 1080 the scale is 1.5 and the centre (960, 540), so the top right pixel corner
    // (1920, 1080) becomes (640, 360). UiToScreen undoes this in reverse order: scale first, then
    // shift.
    return (screenPx - centre) / PixelsPerUnit(screen);
}

glm::vec2 UIRoot::UiToScreen(const Screen& screen, const glm::vec2& ui) {
    glm::vec2 centre = 0.5f * glm::vec2(static_cast<float>(screen.width), SafeHeight(screen));
    return ui * PixelsPerUnit(screen) + centre;
}

glm::vec2 UIRoot::ScreenToUi(const glm::vec2& screenPx) const {
    return ScreenToUi(GetEngine().GetScreen(), screenPx);
}

glm::vec2 UIRoot::UiToScreen(const glm::vec2& ui) const {
    return UiToScreen(GetEngine().GetScreen(), ui);
}

glm::vec2 UIRoot::VisibleSize() const {
    return VisibleSize(GetEngine().GetScreen());
}

glm::vec3 UIRoot::WorldToUi(const glm::vec3& world) const {
    return GetTransform().InverseTransformPoint(world);
}

glm::vec3 UIRoot::UiToWorld(const glm::vec3& ui) const {
    return GetTransform().TransformPoint(ui);
}

glm::mat4 UIRoot::UiFromObject(const GameObject& object) const {
    return GetTransform().GetWorldToLocal() * object.GetTransform().GetLocalToWorld();
}

void UIRoot::PlaceAtUi(GameObject& object, const glm::vec2& ui) const {
    // The fourth column of the matrix is the object's origin in design space; only its z is kept.
    glm::vec3 now(UiFromObject(object)[3]);
    object.GetTransform().SetPosition(UiToWorld({ui.x, ui.y, now.z}));
}

// ---- finding roots and cameras

UIRoot* UIRoot::Find(Engine& engine) {
    for (UIRoot* r : engine.InterfaceRoots()) {
        if (r->IsActiveAndEnabled()) {
            return r;
        }
    }
    return nullptr;
}

bool UIRoot::IsFirstRoot() const {
    return Find(GetEngine()) == this;
}

Camera* UIRoot::FindWorldCamera(Engine& engine) {
    Camera* main = engine.GetMainCamera();
    if (main && !main->GetGameObject().GetComponentInParent<UIRoot>()) {
        return main;
    }
    for (Camera* c : engine.Cameras()) {
        if (c->IsActiveAndEnabled() && !c->GetGameObject().GetComponentInParent<UIRoot>()) {
            return c;
        }
    }
    return nullptr;
}

// ---- tree walks

void UIRoot::Walk(const GameObject& object, int panelDepth, float panelAlpha,
                  std::vector<Entry>& out, std::vector<Sibling>& siblings) const {
    // Panels are read before the widgets, so a panel also affects widgets on its own object. Depth
    // and alpha are parameters by value, so these changes reach the children but not the siblings.
    object.ForEachComponent<UIPanel>([&](const UIPanel& p) {
        if (p.IsEnabled()) {
            panelDepth += p.GetDepth();
            panelAlpha *= p.GetAlpha();
        }
    });
    // Only the entries this object adds are sorted; those before them belong to objects already
    // walked.
    size_t firstWidget = out.size();
    object.ForEachComponent<UIWidget>([&](UIWidget& w) {
        if (w.IsEnabled()) {
            out.push_back({&w, panelDepth, panelAlpha, out.size()});
        }
    });
    // Sorts made stable by the position in the list: std::stable_sort takes a buffer from
    // the heap, and this runs every frame.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(firstWidget), out.end(),
              [](const Entry& a, const Entry& b) {
                  int da = a.widget->GetDepth();
                  int db = b.widget->GetDepth();
                  return da < db || (da == db && a.sequence < b.sequence);
              });
    // The sequence must match the sorted position, because DrawOrder sorts again by it. Widgets of
    // depth 5 and 2 added at 3 and 4 come out of the sort with sequences 4 and 3; left so, the
    // final sort would swap them back.
    for (size_t i = firstWidget; i < out.size(); ++i) {
        out[i].sequence = i;
    }

    // This object's children take the end of the shared list while they are walked.
    size_t firstChild = siblings.size();
    for (const auto& child : object.GetChildren()) {
        // A nested root lays out and draws its own tree.
        if (child->IsAlive() && child->IsActiveSelf() && !child->GetComponent<UIRoot>()) {
            siblings.push_back({SiblingDepth(*child), child.get(), siblings.size()});
        }
    }
    size_t endChild = siblings.size();
    std::sort(siblings.begin() + static_cast<std::ptrdiff_t>(firstChild), siblings.end(),
              [](const Sibling& a, const Sibling& b) {
                  return a.depth < b.depth || (a.depth == b.depth && a.sequence < b.sequence);
              });
    // Indices, not iterators: the recursive call appends to the same vector and may reallocate it.
    // It trims its own tail before returning, so this object's range stays intact.
    for (size_t i = firstChild; i < endChild; ++i) {
        Walk(*siblings[i].object, panelDepth, panelAlpha, out, siblings);
    }
    siblings.resize(firstChild);
}

void UIRoot::DrawOrder(std::vector<Entry>& out) const {
    out.clear();
    const GameObject& self = GetGameObject();
    if (!IsAlive() || !self.IsActiveInHierarchy()) {
        return;
    }
    // A moved-from vector is only promised to be valid, so the storage is cleared before use.
    std::vector<Sibling> siblings = std::move(mSiblings);
    siblings.clear();
    const GameObject* parent = self.GetParent();
    // Starts with the panels above the root only, since Walk adds the root's own; starting from
    // the root itself would count those twice.
    Walk(self, parent ? UIPanel::DepthAbove(*parent) : 0,
         parent ? UIPanel::AlphaAbove(*parent) : 1.0f, out, siblings);
    mSiblings = std::move(siblings);
    // Panel depth outranks tree order across the whole list: a widget under depth 10 draws after
    // one under depth 0 even if it was walked first. Sequences are unique, so the result does not
    // depend on the sort being stable.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return a.panelDepth < b.panelDepth ||
               (a.panelDepth == b.panelDepth && a.sequence < b.sequence);
    });
}

void UIRoot::Layout() {
    if (!GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    // Taken out while in use, so a layout started from inside this one has its own.
    std::vector<GameObject*> stack = std::move(mLayoutStack);
    stack.clear();
    stack.push_back(&GetGameObject());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Tested when popped, not when pushed, so an object switched off earlier in this pass is
        // skipped along with its subtree.
        if (!o->IsAlive() || !o->IsActiveSelf()) {
            continue;
        }
        o->ForEachComponent<UIAnchor>([](UIAnchor& a) {
            if (a.IsEnabled()) {
                a.Apply();
            }
        });
        o->ForEachComponent<UIFloatingText>([](UIFloatingText& f) {
            if (f.IsEnabled()) {
                f.Place();
            }
        });
        const auto& children = o->GetChildren();
        // Pushed in reverse because the stack returns the last one first: C, B, A go in, and A
        // with its whole subtree is handled before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    mLayoutStack = std::move(stack);
}

std::vector<UIDrawItem> UIRoot::CollectDrawItems() {
    std::vector<UIDrawItem> items;
    CollectDrawItems(items);
    return items;
}

void UIRoot::CollectDrawItems(std::vector<UIDrawItem>& items) {
    // Layout comes first because the matrices below are read from the transforms it sets.
    Layout();
    std::vector<Entry> order = std::move(mDrawOrder);
    DrawOrder(order);
    const Screen& screen = GetEngine().GetScreen();
    float ppu = PixelsPerUnit(screen);
    for (const Entry& e : order) {
        UIWidget* w = e.widget;
        glm::vec4 color = w->GetColor();
        // A widget alpha of 0.8 under a panel alpha of 0.5 gives 0.4. The test below uses the
        // product, so a faded panel hides its widgets too.
        color.a *= e.panelAlpha;
        if (color.a <= InvisibleAlpha) {
            continue;
        }
        glm::mat4 m = UiFromObject(w->GetGameObject());
        // The first two columns are the object's x and y axes in design space, the fourth its
        // origin. A local point is then origin + x × ax + y × ay, which carries rotation, scale
        // and mirroring into the corners.
        glm::vec2 ax(m[0]), ay(m[1]), origin(m[3]);
        UIRect r = w->GetLocalRect();
        auto place = [&](glm::vec2 p) { return UiToScreen(screen, origin + p.x * ax + p.y * ay); };
        UIDrawItem item;
        item.widget = w;
        item.corners = {place(r.min), place({r.min.x, r.max.y}), place(r.max),
                        place({r.max.x, r.min.y})};
        // The bounds grow from a real corner; starting from zero would stretch them to the
        // screen's origin.
        item.screenRect = {item.corners[0], item.corners[0]};
        for (const auto& c : item.corners) {
            item.screenRect.min = glm::min(item.screenRect.min, c);
            item.screenRect.max = glm::max(item.screenRect.max, c);
        }
        item.color = color;
        item.panelAlpha = e.panelAlpha;
        // The angle is that of the x axis: ax (0, 2) gives 90 degrees. Its length 2, at 1.5 pixels
        // per unit, gives a scale of 3. Lengths carry no sign, so mirroring shows in the corners
        // and not in the scale.
        item.rotation = glm::degrees(std::atan2(ax.y, ax.x));
        item.scale = glm::vec2(glm::length(ax), glm::length(ay)) * ppu;
        items.push_back(item);
    }
    mDrawOrder = std::move(order);
}

std::vector<UIDrawItem> UIRoot::CollectAll(Engine& engine) {
    std::vector<UIDrawItem> all;
    CollectAll(engine, all);
    return all;
}

void UIRoot::CollectAll(Engine& engine, std::vector<UIDrawItem>& out) {
    out.clear();
    // By index: a root made while collecting waits for the next frame.
    const auto& roots = engine.InterfaceRoots();
    // The second bound covers a list that shrinks while a root is collecting.
    for (size_t i = 0, n = roots.size(); i < n && i < roots.size(); ++i) {
        if (roots[i]->IsActiveAndEnabled()) {
            roots[i]->CollectDrawItems(out);
        }
    }
}

// ---- hit-testing

UIInteractive* UIRoot::TargetOf(UIWidget* widget) const {
    const GameObject* top = &GetGameObject();
    for (const GameObject* o = &widget->GetGameObject(); o; o = o->GetParent()) {
        if (UIInteractive* i = o->GetComponent<UIInteractive>()) {
            return i;
        }
        // Checked after the lookup, so a control on the root's own object still counts but nothing
        // above it does.
        if (o == top) {
            break;
        }
    }
    return nullptr;
}

UIWidget* UIRoot::HitWidget(const glm::vec2& screenPx, const std::vector<Entry>& order) const {
    // Backwards through the draw order, so the widget drawn last is asked first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        UIWidget* w = it->widget;
        // A control's own widgets take its touches even if it was added before them.
        bool hitTestable =
            w->IsHitTestable() || w->GetGameObject().GetComponent<UIInteractive>() != nullptr;
        // The alpha limit is the one CollectDrawItems uses, so a widget too faint to be drawn
        // cannot take a touch.
        if (!hitTestable || w->GetColor().a * it->panelAlpha <= InvisibleAlpha ||
            !w->ContainsScreenPoint(screenPx)) {
            continue;
        }
        if (UIInteractive* target = TargetOf(w); target && !target->AcceptsTouches()) {
            continue; // a disabled control lets the touch through
        }
        // A widget without a control is returned as well, so it covers whatever lies behind it.
        return w;
    }
    return nullptr;
}

void UIRoot::Resolve(const glm::vec2& screenPx, const std::vector<Entry>& order, UIWidget*& widget,
                     UIInteractive*& target) const {
    widget = HitWidget(screenPx, order);
    target = widget ? TargetOf(widget) : nullptr;
}

UIInteractive* UIRoot::HitWorldButton(const glm::vec2& screenPx) const {
    Engine& engine = GetEngine();
    Camera* camera = FindWorldCamera(engine);
    if (!camera) {
        return nullptr;
    }
    glm::vec3 world = camera->ScreenToWorld(screenPx, engine.GetScreen());
    UIInteractive* best = nullptr;
    float bestZ = 0.0f;
    engine.ForEachComponent<UIButton>([&](UIButton& b) {
        if (!b.AcceptsTouches() || b.GetGameObject().GetComponentInParent<UIRoot>()) {
            return;
        }
        auto* box = b.GetComponent<BoxCollider>();
        if (!box || !box->IsEnabled()) {
            return;
        }
        glm::vec3 min, max;
        box->GetWorldBounds(min, max);
        // Only x and y are compared, so a button's distance from the camera plays no part until
        // the choice below.
        if (world.x < min.x || world.x > max.x || world.y < min.y || world.y > max.y) {
            return;
        }
        float z = 0.5f * (min.z + max.z); // nearer the camera wins
        // Strictly less, so of two buttons at the same z the one visited first stays.
        if (!best || z < bestZ) {
            best = &b;
            bestZ = z;
        }
    });
    return best;
}

UIWidget* UIRoot::HitTest(const glm::vec2& screenPx) const {
    std::vector<Entry> order = std::move(mHitOrder);
    // The order is built afresh, so this can be called outside Update; it runs no layout and takes
    // transforms as they stand.
    DrawOrder(order);
    UIWidget* hit = HitWidget(screenPx, order);
    mHitOrder = std::move(order);
    return hit;
}

bool UIRoot::IsOverInterface(const glm::vec2& screenPx) const {
    return HitTest(screenPx) != nullptr;
}

bool UIRoot::IsFingerOnInterface(int fingerId) const {
    // A recorded press answers with where it began, wherever the finger is now. The touch list is
    // needed only for a finger that Update has not yet seen.
    for (const Press& p : mPresses) {
        if (p.fingerId == fingerId) {
            return p.onInterface;
        }
    }
    for (const Touch& t : GetEngine().GetInput().Touches()) {
        if (t.fingerId == fingerId && t.phase == TouchPhase::Began) {
            return IsOverInterface(t.position);
        }
    }
    return false;
}

void UIRoot::Update() {
    // Presses that ended in the last pass go now; those ending in this one stay marked until the
    // next.
    std::erase_if(mPresses, [](const Press& p) { return p.ended; });
    const auto& touches = GetEngine().GetInput().Touches();
    // Built at most once per pass, into storage kept between frames.
    std::vector<Entry> order = std::move(mUpdateOrder);
    bool orderBuilt = false;
    auto drawOrder = [&]() -> const std::vector<Entry>& {
        if (!orderBuilt) {
            DrawOrder(order);
            orderBuilt = true;
        }
        return order;
    };
    auto findPress = [&](int finger) -> Press* {
        for (Press& p : mPresses) {
            if (p.fingerId == finger) {
                return &p;
            }
        }
        return nullptr;
    };

    std::vector<Weak<UIInteractive>> clicks;
    for (const Touch& t : touches) {
        Press* press = findPress(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            if (press) {
                press->target.Reset(); // the finger came down again: the old press is over
                // Without a new id, findPress would keep returning this old press instead of the
                // one added below.
                press->fingerId = -1;
                press->ended = true;
            }
            UIWidget* widget = nullptr;
            UIInteractive* target = nullptr;
            Resolve(t.position, drawOrder(), widget, target);
            Press p;
            p.fingerId = t.fingerId;
            p.startUi = ScreenToUi(t.position);
            // Taken from the widget, not the target: a finger on a plain background holds the
            // interface though there is nothing to click.
            p.onInterface = widget != nullptr;
            // Limited to the first root so that several roots do not press the same world button.
            if (!widget && IsFirstRoot()) {
                target = HitWorldButton(t.position);
            }
            if (target) {
                p.target = target->GetWeak<UIInteractive>();
            }
            mPresses.push_back(p);
            continue;
        }
        if (!press) {
            continue;
        }
        // Measured in design pixels, so the threshold feels the same at each resolution: 20 units
        // are 30 pixels on a screen 1080 high. The flag is never cleared, so moving back does not
        // restore the click.
        if (glm::length(ScreenToUi(t.position) - press->startUi) > DragThreshold) {
            press->dragged = true;
        }
        UIInteractive* target = press->target.Get();
        if (target && (!target->AcceptsTouches() || t.phase == TouchPhase::Canceled)) {
            target = nullptr;
        } else if (target && press->dragged) {
            // Within the drag threshold the finger has not moved off, even if a press scale
            // shrank the button from under it.
            UIInteractive* under = nullptr;
            // The press is followed on the layer where it began, so a world button is looked up
            // again through the world camera.
            if (press->onInterface) {
                UIWidget* widget = nullptr;
                Resolve(t.position, drawOrder(), widget, under);
            } else {
                under = HitWorldButton(t.position);
            }
            if (under != target) {
                target = nullptr;
            }
        }
        if (!target) {
            // Dropping the handle makes the release final, since later passes find no target to
            // compare with.
            press->target.Reset();
            press->over = false;
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            if (target && !press->dragged && t.phase == TouchPhase::Ended) {
                // Only queued here: running the click now could change the presses and the widget
                // order this loop still uses.
                clicks.push_back(press->target);
            }
            press->ended = true;
        }
    }
    // A finger that vanished without an end (input released) ends its press too.
    for (Press& p : mPresses) {
        bool present = std::any_of(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == p.fingerId; });
        if (!present) {
            p.target.Reset();
            p.ended = true;
        }
    }

    // What each target should show now.
    auto wanted = std::move(mWanted); // target, pressed
    wanted.clear();
    // Merges repeats so each target is told its state once; with two fingers and the pointer on
    // one button, a single pressed entry remains.
    auto want = [&](UIInteractive* target, bool pressed) {
        for (auto& [w, p] : wanted) {
            if (w.Get() == target) {
                p = p || pressed;
                return;
            }
        }
        wanted.emplace_back(target->GetWeak<UIInteractive>(), pressed);
    };
    // Ended presses are left out, so a released button loses its pressed look in this same pass.
    for (const Press& p : mPresses) {
        if (UIInteractive* target = p.target.Get(); target && !p.ended) {
            want(target, true);
        }
    }
    if (mHoverPoint) {
        UIWidget* widget = nullptr;
        UIInteractive* target = nullptr;
        Resolve(*mHoverPoint, drawOrder(), widget, target);
        if (target) {
            want(target, false);
        }
    }
    // Controls shown last pass but no longer wanted are reset before the new states go out.
    for (const auto& shown : mShown) {
        UIInteractive* s = shown.Get();
        bool still = std::any_of(wanted.begin(), wanted.end(),
                                 [&](const auto& w) { return w.first.Get() == s; });
        if (s && !still) {
            s->SetInteractionState(false, false);
        }
    }
    mShown.clear();
    for (auto& [w, pressed] : wanted) {
        if (UIInteractive* target = w.Get()) {
            target->SetInteractionState(true, pressed);
            mShown.push_back(w);
        }
    }

    // Emptied before it is stored, so no handles are carried over to the next pass.
    wanted.clear();
    mWanted = std::move(wanted);
    mUpdateOrder = std::move(order);

    // Clicks last: their events may close panels or start new presses of their own.
    for (const auto& c : clicks) {
        // An earlier click may have destroyed this target, in which case the handle is empty and
        // the click is dropped.
        if (UIInteractive* target = c.Get()) {
            target->NotifyClick();
        }
    }
}

void UIRoot::Animate() {
    // Separate from the layout in CollectDrawItems, so positions are refreshed even when nothing
    // is collected.
    Layout();
}

void UIRoot::OnDestroy() {
    // World buttons live outside the root and can outlive it, so they must not be left looking
    // pressed.
    for (const auto& shown : mShown) {
        if (UIInteractive* s = shown.Get()) {
            s->SetInteractionState(false, false);
        }
    }
    mShown.clear();
    mPresses.clear();
}

} // namespace platform
