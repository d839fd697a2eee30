#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"

namespace platform {

namespace {

enum class Event { Enter, Stay, Exit };

// A registered box. Its slot stays the same while it is registered; the serial is new for every
// registration, so a contact remembered for a box that went away never matches a newcomer that
// took over its slot.
struct Proxy {
    BoxCollider* collider = nullptr; // none once unregistered
    uint32_t serial = 0;
    // Found under a rigid body on some step. A box that later finds none has lost its body (a
    // dying unit removes it while it fades out) and stops contacting: left on its own, the
    // unit's boxes would count as separate bodies and touch each other.
    bool hadBody = false;
};

// One box of this step, in sweep order: everything the sweep reads.
struct Box {
    float minX, maxX, minY, maxY, minZ, maxZ;
    uint32_t slotAndFlags; // the slot, and the top bits below (slots stay far below them)
    uint32_t bodyTag;      // low bits of the body's instance id: differ, then bodies differ
    uint32_t layerBit;
    uint32_t mask;
    uint32_t kind; // index into the step's kinds
};

// What the pair rule reads of a box besides its bounds and body. A scene has a handful of kinds
// (each side's bodies and ranges, bullets, zones), and the sweep runs per pair of kinds that may
// meet, so boxes that can never meet (allies, two bodies) are not even looked at.
struct Kind {
    uint32_t flags;
    uint32_t layerBit;
    uint32_t mask;
    bool operator==(const Kind&) const = default;
};

// Past this many kinds the sweep goes over all boxes at once and checks the rule per pair.
constexpr size_t MaxKinds = 16;

constexpr uint32_t TriggerBit = 0x80000000u;
constexpr uint32_t MeetsTriggersBit = 0x40000000u;
constexpr uint32_t FlagBits = TriggerBit | MeetsTriggersBit;

uint32_t SlotOf(const Box& b) {
    return b.slotAndFlags & ~FlagBits;
}

// Everything but the bodies and the bounds: a trigger among them, two triggers only when one
// meets triggers, each one's layer in the other's mask.
bool MayMeet(const Box& a, const Box& b) {
    uint32_t any = a.slotAndFlags | b.slotAndFlags;
    uint32_t both = a.slotAndFlags & b.slotAndFlags;
    return (any & TriggerBit) != 0 && ((both & TriggerBit) == 0 || (any & MeetsTriggersBit) != 0) &&
           (a.layerBit & b.mask) != 0 && (b.layerBit & a.mask) != 0;
}

bool SweepsBefore(const Box& a, const Box& b) {
    return a.minX < b.minX || (a.minX == b.minX && SlotOf(a) < SlotOf(b));
}

// A touching pair: its boxes' slots (lower first) and serials. Lists of pairs are kept in slot
// order, so this step's list meets last step's in one merge.
struct Pair {
    uint32_t slotLo;
    uint32_t slotHi;
    uint32_t serialLo;
    uint32_t serialHi;
};

bool ComesBefore(const Pair& a, const Pair& b) {
    return a.slotLo < b.slotLo || (a.slotLo == b.slotLo && a.slotHi < b.slotHi);
}

bool SameBoxes(const Pair& a, const Pair& b) {
    return a.slotLo == b.slotLo && a.slotHi == b.slotHi && a.serialLo == b.serialLo &&
           a.serialHi == b.serialHi;
}

// What the step needs of a box besides its bounds, by slot. Its listeners are the components
// of its object, then those of the object carrying its body, as they stood when the step began.
struct SlotInfo {
    GameObject* object;
    GameObject* body; // carries its rigid body: the object itself or an ancestor
    uint64_t instanceId;
    uint32_t listenersBegin;
    uint32_t objectListenersEnd; // and the body's from here
    uint32_t listenersEnd;
    uint8_t hooks; // what its listeners override, all together
};

} // namespace

struct Physics::Impl {
    std::vector<Proxy> proxies;
    std::vector<uint32_t> freeSlots;     // reusable now
    std::vector<uint32_t> releasedSlots; // still named in `order` until the next step
    // Every registered slot, in the sweep order of the last step; newcomers at the end.
    std::vector<uint32_t> order;
    uint32_t lastSerial = 0;
    size_t registered = 0;
    // Counts unregistrations, so the step knows whether a hook removed a box.
    uint64_t removals = 0;

    // Per step, kept between steps only for their memory.
    std::vector<Box> boxes;
    std::vector<Kind> kinds;
    std::vector<std::vector<Box>> kindBoxes; // the boxes of each kind, in sweep order
    bool anyStays = false;                   // a listener of this step overrides stay
    std::vector<uint32_t> enteredList;       // indices into `pairs` of new contacts
    std::vector<uint32_t> switchedOff;
    std::vector<SlotInfo> info;        // filled for the boxes of this step
    std::vector<Pair> pairs;           // this step's, in slot order once sorted
    std::vector<Pair> sortSpace;       // the counting sort's other half
    std::vector<uint32_t> buckets;     // and its counts, one per slot
    std::vector<uint8_t> entered;      // per pair: new on this step
    std::vector<uint32_t> ended;       // indices into `contacts`
    std::vector<Pair> contacts;        // the last step's, alive after it, in slot order
    std::vector<Component*> listeners; // the boxes' listeners, ranges in SlotInfo
    std::vector<Component*> targets;
    Engine* engine = nullptr; // the boxes' engine, known once one registered
    bool stepping = false;

    bool Valid(uint32_t slot, uint32_t serial) const {
        const Proxy& p = proxies[slot];
        return p.serial == serial && p.collider && p.collider->IsAlive();
    }
    bool Valid(const Pair& p) const {
        return Valid(p.slotLo, p.serialLo) && Valid(p.slotHi, p.serialHi);
    }

    void Gather();
    void Sort();
    void Sweep();
    uint32_t KindOf(const Kind& k);
    void SweepWithin(const std::vector<Box>& list, bool checkRule);
    void SweepBetween(const std::vector<Box>& p, const std::vector<Box>& q);
    void Touch(const Box& a, const Box& b);
    void SortPairs();
    void Match();
    void DeliverExits();
    void DeliverCurrent();
    void Keep();
    bool CollectListeners(const GameObject& object, uint8_t& hooks);
    void Deliver(BoxCollider& self, BoxCollider& other, Event ev);
    void DeliverTo(GameObject& target, BoxCollider& other, Event ev);
    void DeliverToListeners(uint32_t begin, uint32_t end, GameObject& owner, BoxCollider& other,
                            Event ev, uint8_t hook);
};

namespace {

// Both types have their key function in BoxCollider.cpp, so each has exactly one type_info and
// comparing addresses is exact (and spares a string compare per component).
bool IsRigidbody(const Component& c) {
    return &typeid(c) == &typeid(Rigidbody);
}

uint8_t HookOf(Event ev) {
    switch (ev) {
    case Event::Enter:
        return Component::EnterHook;
    case Event::Stay:
        return Component::StayHook;
    case Event::Exit:
        break;
    }
    return Component::ExitHook;
}

bool CarriesRigidbody(const GameObject& o) {
    for (const auto& c : o.GetAllComponents()) {
        if (c->IsAlive() && IsRigidbody(*c)) {
            return true;
        }
    }
    return false;
}

// The object whose rigid body carries the collider: itself or its nearest ancestor with one;
// the collider's own object when there is none.
GameObject* BodyOf(const BoxCollider& c) {
    for (GameObject* o = &c.GetGameObject(); o; o = o->GetParent()) {
        if (CarriesRigidbody(*o)) {
            return o;
        }
    }
    return &c.GetGameObject();
}

bool ActiveUpToTheRoot(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        if (!o->IsActiveSelf()) {
            return false;
        }
    }
    return true;
}

// Component::IsActiveAndEnabled for a component of `owner`, without leaving this file.
bool Listens(const Component& c, const GameObject& owner) {
    return c.IsAlive() && c.IsEnabled() && owner.IsAlive() && ActiveUpToTheRoot(owner);
}

void Call(Engine& e, Component& c, BoxCollider& other, Event ev) {
    switch (ev) {
    case Event::Enter:
        e.Guard(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
        break;
    case Event::Stay:
        e.Guard(c, "OnTriggerStay", [&] { c.OnTriggerStay(other); });
        break;
    case Event::Exit:
        e.Guard(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
        break;
    }
}

} // namespace

Physics::Physics() : mImpl(std::make_unique<Impl>()) {}

Physics::~Physics() {
    // Boxes that outlive the pass must not call back into it.
    for (Proxy& p : mImpl->proxies) {
        if (p.collider) {
            p.collider->mPhysics = nullptr;
        }
    }
}

void Physics::Register(BoxCollider& c) {
    Impl& s = *mImpl;
    if (c.mPhysics) {
        return;
    }
    s.engine = &c.GetEngine();
    uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(s.proxies.size());
        s.proxies.emplace_back();
    }
    if (++s.lastSerial == 0) {
        s.lastSerial = 1; // after four billion registrations; old contacts are long gone
    }
    s.proxies[slot] = {&c, s.lastSerial};
    s.order.push_back(slot);
    ++s.registered;
    c.mPhysics = this;
    c.mProxy = slot;
}

void Physics::Unregister(BoxCollider& c) {
    Impl& s = *mImpl;
    if (c.mPhysics != this || c.mProxy >= s.proxies.size() || s.proxies[c.mProxy].collider != &c) {
        return;
    }
    s.proxies[c.mProxy].collider = nullptr;
    s.releasedSlots.push_back(c.mProxy);
    --s.registered;
    ++s.removals;
    c.mPhysics = nullptr;
}

size_t Physics::ColliderCount() const {
    return mImpl->registered;
}

size_t Physics::ContactCount() const {
    return mImpl->contacts.size();
}

// Adds the object's listeners (the components that override a contact hook) and their hooks;
// answers whether it carries a rigid body.
bool Physics::Impl::CollectListeners(const GameObject& object, uint8_t& hooks) {
    bool rigid = false;
    for (const auto& c : object.GetAllComponents()) {
        const Component& comp = *c;
        // A rigid body overrides no hook, or all when made without its type known: only those
        // need the type check.
        uint8_t h = comp.GetContactHooks();
        if ((h == 0 || h == Component::AllContactHooks) && IsRigidbody(comp)) {
            rigid = rigid || comp.IsAlive();
        } else if (h != 0) {
            listeners.push_back(c.get());
            hooks |= h;
        }
    }
    return rigid;
}

uint32_t Physics::Impl::KindOf(const Kind& k) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == k) {
            return static_cast<uint32_t>(i);
        }
    }
    kinds.push_back(k);
    return static_cast<uint32_t>(kinds.size() - 1);
}

void Physics::Impl::Gather() {
    boxes.clear();
    kinds.clear();
    anyStays = false;
    switchedOff.clear();
    listeners.clear();
    if (info.size() < proxies.size()) {
        info.resize(proxies.size());
    }
    size_t kept = 0;
    for (uint32_t slot : order) {
        Proxy& p = proxies[slot];
        if (!p.collider) {
            continue; // unregistered: leaves the order
        }
        order[kept++] = slot;
        BoxCollider& c = *p.collider;
        GameObject& object = c.GetGameObject();
        // One walk to the root: every level active, the body (the nearest level carrying a
        // rigid body) and the listeners of the object and of the body.
        SlotInfo& in = info[slot];
        in.object = &object;
        in.body = &object;
        in.instanceId = c.GetInstanceId();
        in.hooks = 0;
        in.listenersBegin = static_cast<uint32_t>(listeners.size());
        bool on = c.IsAlive() && c.IsEnabled() && object.IsAlive() && object.IsActiveSelf();
        bool bodied = on && CollectListeners(object, in.hooks);
        in.objectListenersEnd = static_cast<uint32_t>(listeners.size());
        for (GameObject* o = object.GetParent(); on && o; o = o->GetParent()) {
            on = o->IsActiveSelf();
            if (on && !bodied) {
                uint8_t hooks = in.hooks;
                if (CollectListeners(*o, hooks)) {
                    in.body = o;
                    in.hooks = hooks;
                    bodied = true;
                } else {
                    listeners.resize(in.objectListenersEnd);
                }
            }
        }
        in.listenersEnd = static_cast<uint32_t>(listeners.size());
        glm::vec3 min, max;
        if (on) {
            c.GetWorldBounds(min, max);
            // A box at a non-finite place (bad data) touches nothing rather than breaking the
            // sort.
            on = std::isfinite(min.x) && std::isfinite(max.x) && std::isfinite(min.y) &&
                 std::isfinite(max.y) && std::isfinite(min.z) && std::isfinite(max.z);
        }
        if (!on || (!bodied && p.hadBody)) {
            listeners.resize(in.listenersBegin);
            switchedOff.push_back(slot);
            continue;
        }
        p.hadBody = p.hadBody || bodied;
        anyStays = anyStays || (in.hooks & Component::StayHook) != 0;
        uint32_t flags =
            (c.IsTrigger() ? TriggerBit : 0u) | (c.MeetsTriggers() ? MeetsTriggersBit : 0u);
        Kind kind{flags, BoxCollider::LayerBit(c.GetLayer()), c.GetMask()};
        boxes.push_back({min.x, max.x, min.y, max.y, min.z, max.z, slot | flags,
                         static_cast<uint32_t>(in.body->GetInstanceId()), kind.layerBit, kind.mask,
                         KindOf(kind)});
    }
    order.resize(kept);
    freeSlots.insert(freeSlots.end(), releasedSlots.begin(), releasedSlots.end());
    releasedSlots.clear();
}

void Physics::Impl::Sort() {
    // The boxes come in last step's order and move little between steps, so an insertion sort
    // is nearly linear; a big shuffle (a new wave, a teleport) falls back to a full sort. Both
    // give the same order, the slot breaking ties.
    size_t budget = 8 * boxes.size() + 64;
    bool exhausted = false;
    for (size_t i = 1; i < boxes.size() && !exhausted; ++i) {
        Box v = boxes[i];
        size_t j = i;
        while (j > 0 && SweepsBefore(v, boxes[j - 1])) {
            boxes[j] = boxes[j - 1];
            --j;
            if (--budget == 0) {
                exhausted = true;
                break;
            }
        }
        boxes[j] = v;
    }
    if (exhausted) {
        std::sort(boxes.begin(), boxes.end(), SweepsBefore);
    }
    size_t n = 0;
    for (const Box& b : boxes) {
        order[n++] = SlotOf(b);
    }
    for (uint32_t slot : switchedOff) {
        order[n++] = slot;
    }
}

inline void Physics::Impl::Touch(const Box& a, const Box& b) {
    if (a.minX > b.maxX || b.minX > a.maxX || a.minY > b.maxY || b.minY > a.maxY ||
        a.minZ > b.maxZ || b.minZ > a.maxZ) {
        return;
    }
    // Boxes of one body never touch each other.
    uint32_t sa = SlotOf(a);
    uint32_t sb = SlotOf(b);
    if (a.bodyTag == b.bodyTag && info[sa].body == info[sb].body) {
        return;
    }
    if (sa < sb) {
        pairs.push_back({sa, sb, proxies[sa].serial, proxies[sb].serial});
    } else {
        pairs.push_back({sb, sa, proxies[sb].serial, proxies[sa].serial});
    }
}

void Physics::Impl::SweepWithin(const std::vector<Box>& list, bool checkRule) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        const Box& a = list[i];
        for (size_t j = i + 1; j < n && list[j].minX <= a.maxX; ++j) {
            if (!checkRule || MayMeet(a, list[j])) {
                Touch(a, list[j]);
            }
        }
    }
}

void Physics::Impl::SweepBetween(const std::vector<Box>& p, const std::vector<Box>& q) {
    // Both lists in sweep order: whichever box starts first meets the boxes of the other list
    // that start before it ends, so each pair is looked at once.
    size_t i = 0;
    size_t j = 0;
    while (i < p.size() && j < q.size()) {
        if (p[i].minX <= q[j].minX) {
            const Box& a = p[i++];
            for (size_t k = j; k < q.size() && q[k].minX <= a.maxX; ++k) {
                Touch(a, q[k]);
            }
        } else {
            const Box& b = q[j++];
            for (size_t k = i; k < p.size() && p[k].minX <= b.maxX; ++k) {
                Touch(p[k], b);
            }
        }
    }
}

void Physics::Impl::Sweep() {
    pairs.clear();
    if (kinds.size() > MaxKinds) {
        SweepWithin(boxes, true);
        return;
    }
    if (kindBoxes.size() < kinds.size()) {
        kindBoxes.resize(kinds.size());
    }
    for (size_t k = 0; k < kinds.size(); ++k) {
        kindBoxes[k].clear();
    }
    for (const Box& b : boxes) {
        kindBoxes[b.kind].push_back(b);
    }
    auto asBox = [](const Kind& k) {
        Box b{};
        b.slotAndFlags = k.flags;
        b.layerBit = k.layerBit;
        b.mask = k.mask;
        return b;
    };
    for (size_t p = 0; p < kinds.size(); ++p) {
        for (size_t q = p; q < kinds.size(); ++q) {
            if (!MayMeet(asBox(kinds[p]), asBox(kinds[q]))) {
                continue;
            }
            if (p == q) {
                SweepWithin(kindBoxes[p], false);
            } else {
                SweepBetween(kindBoxes[p], kindBoxes[q]);
            }
        }
    }
}

void Physics::Impl::SortPairs() {
    // Two stable counting sorts over the slots (by the higher slot, then the lower): linear in
    // the pairs, and the memory is reused from step to step.
    auto byDigit = [&](const std::vector<Pair>& from, std::vector<Pair>& to, auto digit) {
        std::fill(buckets.begin(), buckets.end(), 0u);
        for (const Pair& p : from) {
            ++buckets[digit(p)];
        }
        uint32_t sum = 0;
        for (uint32_t& b : buckets) {
            uint32_t n = b;
            b = sum;
            sum += n;
        }
        to.resize(from.size());
        for (const Pair& p : from) {
            to[buckets[digit(p)]++] = p;
        }
    };
    buckets.resize(proxies.size());
    byDigit(pairs, sortSpace, [](const Pair& p) { return p.slotHi; });
    byDigit(sortSpace, pairs, [](const Pair& p) { return p.slotLo; });
}

void Physics::Impl::Match() {
    // Both lists are in slot order: one merge tells new, going-on and ended contacts apart.
    // assign() grows to the exact size, which is one allocation per step while the contacts
    // keep rising; the pairs' own (doubling) capacity grows seldom.
    entered.reserve(pairs.capacity());
    entered.assign(pairs.size(), 0);
    enteredList.clear();
    ended.clear();
    size_t i = 0;
    size_t k = 0;
    while (i < pairs.size() || k < contacts.size()) {
        if (k == contacts.size() || (i < pairs.size() && ComesBefore(pairs[i], contacts[k]))) {
            enteredList.push_back(static_cast<uint32_t>(i));
            entered[i++] = 1;
        } else if (i == pairs.size() || ComesBefore(contacts[k], pairs[i])) {
            ended.push_back(static_cast<uint32_t>(k++));
        } else {
            // Same slots; a slot taken over by a new box since makes it another pair.
            if (!SameBoxes(pairs[i], contacts[k])) {
                ended.push_back(static_cast<uint32_t>(k));
                enteredList.push_back(static_cast<uint32_t>(i));
                entered[i] = 1;
            }
            ++i;
            ++k;
        }
    }
}

void Physics::Impl::DeliverExits() {
    // In the order they were reported on the last step. A destroyed box ends its contacts
    // without a word; a switched-off one reports them.
    for (uint32_t index : ended) {
        const Pair p = contacts[index];
        if (!Valid(p)) {
            continue;
        }
        BoxCollider* a = proxies[p.slotLo].collider;
        BoxCollider* b = proxies[p.slotHi].collider;
        if (b->GetInstanceId() < a->GetInstanceId()) {
            std::swap(a, b);
        }
        Deliver(*a, *b, Event::Exit);
        if (a->IsAlive() && b->IsAlive()) {
            Deliver(*b, *a, Event::Exit);
        }
    }
}

void Physics::Impl::DeliverCurrent() {
    // Without a stay listener only the new contacts have anything to deliver.
    const size_t count = anyStays ? pairs.size() : enteredList.size();
    for (size_t n = 0; n < count; ++n) {
        const size_t i = anyStays ? n : enteredList[n];
        const Pair& p = pairs[i];
        // Boxes were checked when they were gathered; only a hook that removed one since makes
        // a second look worth its cost.
        uint64_t seen = removals;
        if (removals != 0 && !Valid(p)) {
            continue;
        }
        uint32_t slotA = p.slotLo;
        uint32_t slotB = p.slotHi;
        if (info[slotB].instanceId < info[slotA].instanceId) {
            std::swap(slotA, slotB);
        }
        BoxCollider& a = *proxies[slotA].collider;
        BoxCollider& b = *proxies[slotB].collider;
        const SlotInfo& ia = info[slotA];
        const SlotInfo& ib = info[slotB];
        Event ev = entered[i] ? Event::Enter : Event::Stay;
        uint8_t hook = HookOf(ev);
        if (((ia.hooks | ib.hooks) & hook) == 0) {
            continue;
        }
        DeliverToListeners(ia.listenersBegin, ia.objectListenersEnd, *ia.object, b, ev, hook);
        DeliverToListeners(ia.objectListenersEnd, ia.listenersEnd, *ia.body, b, ev, hook);
        if (removals == seen || Valid(p)) {
            DeliverToListeners(ib.listenersBegin, ib.objectListenersEnd, *ib.object, a, ev, hook);
            DeliverToListeners(ib.objectListenersEnd, ib.listenersEnd, *ib.body, a, ev, hook);
        }
    }
}

void Physics::Impl::Keep() {
    // What is still in contact is remembered for the next step; a box removed by a hook takes
    // its contacts along. Order is kept, so the list stays sorted.
    contacts.swap(pairs);
    pairs.clear();
    if (removals != 0) {
        std::erase_if(contacts, [&](const Pair& p) { return !Valid(p); });
    }
}

void Physics::Impl::DeliverToListeners(uint32_t begin, uint32_t end, GameObject& owner,
                                       BoxCollider& other, Event ev, uint8_t hook) {
    // Listeners removed by an earlier hook keep their memory until the frame ends and no longer
    // listen; one switched off no longer listens either. Components added by a hook hear from
    // the next step on.
    for (uint32_t k = begin; k < end; ++k) {
        Component* c = listeners[k];
        if ((c->GetContactHooks() & hook) != 0 && Listens(*c, owner)) {
            Call(*engine, *c, other, ev);
        }
    }
}

void Physics::Impl::DeliverTo(GameObject& target, BoxCollider& other, Event ev) {
    // A hook may add or remove components: walk the list as it was.
    targets.clear();
    uint8_t hook = HookOf(ev);
    for (const auto& c : target.GetAllComponents()) {
        if ((c->GetContactHooks() & hook) != 0) {
            targets.push_back(c.get());
        }
    }
    for (Component* c : targets) {
        if (Listens(*c, target)) {
            Call(*engine, *c, other, ev);
        }
    }
}

void Physics::Impl::Deliver(BoxCollider& self, BoxCollider& other, Event ev) {
    GameObject& obj = self.GetGameObject();
    DeliverTo(obj, other, ev);
    GameObject* body = BodyOf(self);
    if (body != &obj && body->IsAlive()) {
        DeliverTo(*body, other, ev);
    }
}

void Physics::Step() {
    Impl& s = *mImpl;
    if (s.stepping) {
        Log::Warning("Physics::Step called from a contact callback; ignored");
        return;
    }
    s.stepping = true;
    // Where the boxes stand now decides every contact of this step; hooks that move or remove
    // boxes take effect on the next one.
    s.Gather();
    s.Sort();
    s.Sweep();
    s.SortPairs();
    s.Match();
    s.removals = 0;
    s.DeliverExits(); // ended contacts first
    s.DeliverCurrent();
    s.Keep();
    s.stepping = false;
}

} // namespace platform
