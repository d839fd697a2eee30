#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/port/BitCast.h"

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
    bool inSweep = false;     // switched on at the last step: its ends are in the sweep list
    uint32_t ruleChanges = 0; // the box's BoxCollider::RuleChanges as last read
};

// One box as the sweep sees it: its bounds and everything the pair rule reads.
struct Box {
    float minX, maxX, minY, maxY, minZ, maxZ;
    uint32_t slotAndFlags; // the slot, and the top bits below (slots stay far below them)
    uint32_t bodyTag;      // low bits of the body's instance id: differ, then bodies differ
    uint32_t layerBit;
    uint32_t mask;
    uint32_t kind; // index into the step's kinds, while the pairs are found afresh
};

// What the pair rule reads of a box besides its bounds and body. A scene has a handful of kinds
// (each side's bodies and ranges, bullets, zones), and finding the pairs afresh sweeps per pair
// of kinds that may meet, so boxes that can never meet (allies, two bodies) are not even looked
// at.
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

// Touching faces count as overlap.
bool OverlapX(const Box& a, const Box& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX;
}

bool OverlapYZ(const Box& a, const Box& b) {
    return a.minY <= b.maxY && b.minY <= a.maxY && a.minZ <= b.maxZ && b.minZ <= a.maxZ;
}

// One end of a box along x in the sweep list, as one key: the value's bits made to sort as
// the floats do, then a bit telling a max end from a min end, then the slot. At one value min
// ends come before max ends, so a box's min end lies before another's max end exactly when the
// two overlap along x (touching faces count).
using End = uint64_t;
constexpr End MaxEndBit = 0x80000000u;
constexpr End EndSlotBits = 0x7fffffffu;

End EndOf(float value, uint32_t slot, bool max) {
    value += 0.0f; // -0 becomes +0: the two are one place
    uint32_t bits = BitCast<uint32_t>(value);
    // Negative values turn over entirely, positive ones get the top bit; no branch, since the
    // signs come in no order a predictor could learn.
    bits ^= static_cast<uint32_t>(static_cast<int32_t>(bits) >> 31) | 0x80000000u;
    return (End(bits) << 32) | (End(max) << 31) | slot;
}

// Two boxes by slot (lower first) and serial. Lists of pairs are kept in slot order, so a list
// of changes meets the standing contacts in one merge. A pair with serials 0 names two boxes
// that no longer overlap along x (serials start at 1).
struct Pair {
    uint32_t slotLo;
    uint32_t slotHi;
    uint32_t serialLo;
    uint32_t serialHi;
};

template <class A, class B> bool ComesBefore(const A& a, const B& b) {
    return a.slotLo < b.slotLo || (a.slotLo == b.slotLo && a.slotHi < b.slotHi);
}

// Two boxes that overlap along x and may meet: a candidate, touching when they overlap in y and
// z too. `since` is the step the touch began on, 0 while they do not touch.
struct Contact {
    uint32_t slotLo;
    uint32_t slotHi;
    uint32_t serialLo;
    uint32_t serialHi;
    uint32_t since;
};

// What the step needs of a box besides its bounds, by slot, read from its objects when the tree
// changed. Its listeners are the components of its object, then those of the object carrying
// its body.
struct SlotInfo {
    GameObject* object = nullptr;
    GameObject* body = nullptr; // carries its rigid body: the object itself or an ancestor
    uint64_t instanceId = 0;
    uint32_t bodyTag = 0; // low bits of the body's instance id
    uint32_t listenersBegin = 0;
    uint32_t objectListenersEnd = 0; // and the body's from here
    uint32_t listenersEnd = 0;
    uint8_t hooks = 0;    // what its listeners override, all together
    bool chainOn = false; // its object alive and every level up to the root active
    bool bodied = false;  // under a live rigid body
};

} // namespace

struct Physics::Impl {
    std::vector<Proxy> proxies;
    std::vector<uint32_t> freeSlots;     // reusable now
    std::vector<uint32_t> releasedSlots; // may still be named in the sweep list until the next step
    uint32_t lastSerial = 0;
    size_t registered = 0;
    // Counts unregistrations, so the step knows whether a hook removed a box.
    uint64_t removals = 0;
    uint32_t stepNumber = 0;
    // The tree as last read (ObjectRegistry::TreeChanges), and whether boxes came since.
    uint64_t seenTreeChanges = 0;
    bool newcomers = false;

    // By slot, kept from step to step.
    std::vector<Box> slotBoxes;        // where each box stood at the last step
    std::vector<SlotInfo> info;        // read when the tree changed
    std::vector<Component*> listeners; // the boxes' listeners, ranges in SlotInfo
    bool anyStays = false;             // a listener of a box switched on overrides stay

    // The boxes switched on, both ends each, in x order: kept from step to step, so an insertion
    // sort puts it back in order and each swap of a min and a max end names a pair whose overlap
    // along x may have changed.
    std::vector<End> ends;
    std::vector<End> slotEnds; // this step's keys of each slot's min and max ends
    std::vector<Pair> named;
    std::vector<Contact> contacts; // the candidates, in slot order
    std::vector<Contact> nextContacts;
    size_t touching = 0;

    // Finding the pairs afresh (newcomers, changed kinds or bodies, a big shuffle).
    std::vector<Box> boxes;
    std::vector<Kind> kinds;
    std::vector<std::vector<Box>> kindBoxes; // the boxes of each kind, in sweep order
    std::vector<Pair> pairs;                 // overlapping along x, in slot order once sorted
    std::vector<Pair> sortSpace;             // the counting sort's other half
    std::vector<uint32_t> buckets;           // and its counts, one per slot

    // Per step.
    std::vector<Contact> ended;        // touches that ended, in slot order
    std::vector<uint32_t> enteredList; // indices into `contacts` of touches begun on this step
    std::vector<Component*> targets;
    Engine* engine = nullptr; // the boxes' engine, known once one registered
    bool stepping = false;

    bool Valid(uint32_t slot, uint32_t serial) const {
        const Proxy& p = proxies[slot];
        return p.serial == serial && p.collider && p.collider->IsAlive();
    }
    template <class P> bool Valid(const P& p) const {
        return Valid(p.slotLo, p.serialLo) && Valid(p.slotHi, p.serialHi);
    }
    bool SameBody(uint32_t a, uint32_t b) const {
        return slotBoxes[a].bodyTag == slotBoxes[b].bodyTag && info[a].body == info[b].body;
    }

    void Gather();
    void Read(uint32_t slot);
    bool SortEnds(size_t offs);
    void Swapped(uint32_t a, uint32_t b);
    void NameChanges();
    void FindAfresh();
    uint32_t KindOf(const Kind& k);
    void SweepWithin(const std::vector<Box>& list, bool checkRule);
    void SweepBetween(const std::vector<Box>& p, const std::vector<Box>& q);
    void Candidate(const Box& a, const Box& b);
    void SortPairs();
    void Merge(const std::vector<Pair>& changes, bool afresh, bool offs, bool retest);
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
    s.newcomers = true;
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
    return mImpl->touching;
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

// Reads what the step needs of a box's objects: whether every level is active, its body (the
// nearest level carrying a rigid body) and the listeners of its object and of the body.
void Physics::Impl::Read(uint32_t slot) {
    BoxCollider& c = *proxies[slot].collider;
    GameObject& object = c.GetGameObject();
    SlotInfo& in = info[slot];
    in.object = &object;
    in.body = &object;
    in.instanceId = c.GetInstanceId();
    in.hooks = 0;
    in.listenersBegin = static_cast<uint32_t>(listeners.size());
    bool on = object.IsAlive() && object.IsActiveSelf();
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
    if (!on) {
        listeners.resize(in.listenersBegin);
        in.objectListenersEnd = in.listenersBegin;
    }
    in.listenersEnd = static_cast<uint32_t>(listeners.size());
    in.chainOn = on;
    in.bodied = bodied;
    in.bodyTag = static_cast<uint32_t>(in.body->GetInstanceId());
}

// Where every box stands now, and the candidates and touches that changed since the last step.
// The pairs are found afresh when a box came on or changed its kind or body, or the boxes moved
// too far for the insertion sort to pay.
void Physics::Impl::Gather() {
    ObjectRegistry& objects = engine->GetObjects();
    const bool reread = newcomers || objects.TreeChanges() != seenTreeChanges;
    seenTreeChanges = objects.TreeChanges();
    newcomers = false;
    if (reread) {
        listeners.clear();
    }
    if (info.size() < proxies.size()) {
        info.resize(proxies.size());
        slotBoxes.resize(proxies.size());
    }
    bool afresh = false;
    if (reread) {
        for (uint32_t slot = 0; slot < proxies.size(); ++slot) {
            if (proxies[slot].collider) {
                GameObject* bodyBefore = info[slot].body;
                Read(slot);
                afresh = afresh || info[slot].body != bodyBefore;
            }
        }
    }
    size_t offs = 0;
    bool movedAcross = false; // a box moved in y or z: standing candidates need a new look
    uint8_t hooks = 0;
    const uint32_t count = static_cast<uint32_t>(proxies.size());
    if (slotEnds.size() < 2 * size_t(count)) {
        slotEnds.resize(2 * size_t(count));
    }
    Proxy* proxy = proxies.data();
    const SlotInfo* infos = info.data();
    Box* lastBoxes = slotBoxes.data();
    End* keys = slotEnds.data();
    for (uint32_t slot = 0; slot < count; ++slot) {
        Proxy& p = proxy[slot];
        const SlotInfo& in = infos[slot];
        BoxCollider* c = p.collider; // none once unregistered
        bool on = c && in.chainOn && c->IsAlive() && c->IsEnabled() && (in.bodied || !p.hadBody);
        glm::vec3 min, max;
        if (on) {
            c->GetWorldBounds(min, max);
            // A box at a non-finite place (bad data) touches nothing rather than breaking the
            // sort. (x - x is 0 for every finite x, NaN otherwise.)
            glm::vec3 zero = (min - min) + (max - max);
            on = zero.x + zero.y + zero.z == 0.0f;
        }
        if (!on) {
            offs += p.inSweep ? 1 : 0;
            p.inSweep = false;
            continue;
        }
        p.hadBody = p.hadBody || in.bodied;
        hooks |= in.hooks;
        Box& last = lastBoxes[slot];
        if (!p.inSweep || p.ruleChanges != c->RuleChanges() || last.bodyTag != in.bodyTag) {
            // Came on, or changed what the pair rule reads of it.
            afresh = true;
            p.ruleChanges = c->RuleChanges();
            last.slotAndFlags = slot | (c->IsTrigger() ? TriggerBit : 0u) |
                                (c->MeetsTriggers() ? MeetsTriggersBit : 0u);
            last.bodyTag = in.bodyTag;
            last.layerBit = BoxCollider::LayerBit(c->GetLayer());
            last.mask = c->GetMask();
        } else {
            movedAcross = movedAcross || last.minY != min.y || last.maxY != max.y ||
                          last.minZ != min.z || last.maxZ != max.z;
        }
        p.inSweep = true;
        last.minX = min.x;
        last.maxX = max.x;
        last.minY = min.y;
        last.maxY = max.y;
        last.minZ = min.z;
        last.maxZ = max.z;
        keys[2 * slot] = EndOf(min.x, slot, false);
        keys[2 * slot + 1] = EndOf(max.x, slot, true);
    }
    anyStays = (hooks & Component::StayHook) != 0;
    freeSlots.insert(freeSlots.end(), releasedSlots.begin(), releasedSlots.end());
    releasedSlots.clear();

    named.clear();
    if (!afresh) {
        afresh = !SortEnds(offs);
    }
    if (afresh) {
        FindAfresh();
        Merge(pairs, true, false, true);
    } else if (!named.empty() || offs != 0 || movedAcross) {
        NameChanges();
        Merge(named, false, offs != 0, movedAcross);
    } else {
        ended.clear();
        enteredList.clear();
    }
}

// Puts the sweep list back in x order, naming the pairs whose min and max ends swapped. Answers
// false when the boxes moved too far for that to pay (a new wave, a teleport): the pairs are
// then found afresh.
bool Physics::Impl::SortEnds(size_t offs) {
    if (offs != 0) {
        std::erase_if(ends, [&](End e) { return !proxies[e & EndSlotBits].inSweep; });
    }
    End* list = ends.data();
    const End* keys = slotEnds.data();
    const size_t count = ends.size();
    size_t budget = 4 * count + 64;
    for (size_t i = 0; i < count; ++i) {
        // The ends before i already hold this step's keys.
        End v = keys[2 * (list[i] & EndSlotBits) + (list[i] >> 31 & 1u)];
        size_t j = i;
        while (j > 0 && v < list[j - 1]) {
            End w = list[j - 1];
            if (((v ^ w) & MaxEndBit) != 0) {
                Swapped(static_cast<uint32_t>(v & EndSlotBits),
                        static_cast<uint32_t>(w & EndSlotBits));
            }
            list[j] = w;
            --j;
            if (--budget == 0) {
                return false;
            }
        }
        list[j] = v;
    }
    return true;
}

// A min and a max end of two boxes swapped. Only pairs that may meet at all are worth naming:
// allies passing each other never are. Kept out of line: swaps are rare next to the ends that
// stay in place, and the sort loop stays small without it.
[[gnu::noinline]] void Physics::Impl::Swapped(uint32_t a, uint32_t b) {
    if (MayMeet(slotBoxes[a], slotBoxes[b]) && !SameBody(a, b)) {
        named.push_back({std::min(a, b), std::max(a, b), 0, 0});
    }
}

// Sorts the named pairs (boxes that may meet) and tells, for each, whether the two overlap along
// x now (their serials) or not (serials 0).
void Physics::Impl::NameChanges() {
    std::sort(named.begin(), named.end(),
              [](const Pair& a, const Pair& b) { return ComesBefore(a, b); });
    named.erase(std::unique(named.begin(), named.end(),
                            [](const Pair& a, const Pair& b) {
                                return a.slotLo == b.slotLo && a.slotHi == b.slotHi;
                            }),
                named.end());
    for (Pair& p : named) {
        if (OverlapX(slotBoxes[p.slotLo], slotBoxes[p.slotHi])) {
            p.serialLo = proxies[p.slotLo].serial;
            p.serialHi = proxies[p.slotHi].serial;
        }
    }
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

// Every pair of boxes switched on that overlaps along x and may meet, and the sweep list, from
// scratch: the boxes sorted along x and swept per pair of kinds that may meet.
void Physics::Impl::FindAfresh() {
    boxes.clear();
    kinds.clear();
    ends.clear();
    for (uint32_t slot = 0; slot < proxies.size(); ++slot) {
        if (proxies[slot].inSweep) {
            Box b = slotBoxes[slot];
            b.kind = KindOf({b.slotAndFlags & FlagBits, b.layerBit, b.mask});
            boxes.push_back(b);
            ends.push_back(slotEnds[2 * slot]);
            ends.push_back(slotEnds[2 * slot + 1]);
        }
    }
    std::sort(boxes.begin(), boxes.end(), SweepsBefore);
    std::sort(ends.begin(), ends.end());
    pairs.clear();
    if (kinds.size() > MaxKinds) {
        SweepWithin(boxes, true);
    } else {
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
    SortPairs();
}

// The sweeps hand over pairs that overlap along x.
inline void Physics::Impl::Candidate(const Box& a, const Box& b) {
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
                Candidate(a, list[j]);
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
                Candidate(a, q[k]);
            }
        } else {
            const Box& b = q[j++];
            for (size_t k = i; k < p.size() && p[k].minX <= b.maxX; ++k) {
                Candidate(p[k], b);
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

// Meets the standing candidates with `changes` (both in slot order) in one merge: a change with
// serials adds or keeps a candidate, one without drops it. Afresh, the changes are every
// candidate there is and any other is dropped. Candidates of boxes switched off (`offs`) are
// dropped; the standing ones get a new look in y and z when `retest` (a box moved across).
// Touches that end go to `ended`, those that begin to `enteredList`.
void Physics::Impl::Merge(const std::vector<Pair>& changes, bool afresh, bool offs, bool retest) {
    ended.clear();
    enteredList.clear();
    nextContacts.clear();
    auto look = [&](Contact c) {
        bool now = OverlapYZ(slotBoxes[c.slotLo], slotBoxes[c.slotHi]);
        if (!now && c.since != 0) {
            ended.push_back(c);
            c.since = 0;
            --touching;
        } else if (now && c.since == 0) {
            c.since = stepNumber;
            enteredList.push_back(static_cast<uint32_t>(nextContacts.size()));
            ++touching;
        }
        nextContacts.push_back(c);
    };
    auto drop = [&](const Contact& c) {
        if (c.since != 0) {
            ended.push_back(c);
            --touching;
        }
    };
    auto change = [&](const Contact* c, const Pair& p) {
        // Same slots; a slot taken over by a new box since makes it another pair.
        if (c && (p.serialLo == 0 || c->serialLo != p.serialLo || c->serialHi != p.serialHi)) {
            drop(*c);
            c = nullptr;
        }
        if (c) {
            look(*c);
        } else if (p.serialLo != 0) {
            look({p.slotLo, p.slotHi, p.serialLo, p.serialHi, 0});
        }
    };
    if (!afresh && !offs && !retest) {
        // Only the named pairs change: the standing candidates between them are copied as they
        // are.
        auto at = contacts.begin();
        for (const Pair& p : changes) {
            auto next = std::lower_bound(at, contacts.end(), p, ComesBefore<Contact, Pair>);
            nextContacts.insert(nextContacts.end(), at, next);
            at = next;
            bool same = at != contacts.end() && !ComesBefore(p, *at);
            change(same ? &*at : nullptr, p);
            at += same ? 1 : 0;
        }
        nextContacts.insert(nextContacts.end(), at, contacts.end());
        contacts.swap(nextContacts);
        return;
    }
    auto on = [&](const Contact& c) {
        return proxies[c.slotLo].inSweep && proxies[c.slotHi].inSweep &&
               proxies[c.slotLo].serial == c.serialLo && proxies[c.slotHi].serial == c.serialHi;
    };
    size_t i = 0;
    size_t k = 0;
    while (i < contacts.size() || k < changes.size()) {
        if (k == changes.size() || (i < contacts.size() && ComesBefore(contacts[i], changes[k]))) {
            const Contact& c = contacts[i++];
            if (afresh || (offs && !on(c))) {
                drop(c);
            } else if (retest) {
                look(c);
            } else {
                nextContacts.push_back(c);
            }
        } else if (i == contacts.size() || ComesBefore(changes[k], contacts[i])) {
            change(nullptr, changes[k++]);
        } else {
            change(&contacts[i++], changes[k++]);
        }
    }
    contacts.swap(nextContacts);
}

void Physics::Impl::DeliverExits() {
    // In slot order. A destroyed box ends its contacts without a word; a switched-off one
    // reports them.
    for (const Contact& p : ended) {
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
    const size_t count = anyStays ? contacts.size() : enteredList.size();
    for (size_t n = 0; n < count; ++n) {
        const Contact& p = contacts[anyStays ? n : enteredList[n]];
        if (p.since == 0) {
            continue; // overlapping along x only
        }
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
        Event ev = p.since == stepNumber ? Event::Enter : Event::Stay;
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
    // A box removed by a hook takes its contacts along; the next step drops it from the sweep.
    // Order is kept, so the list stays sorted.
    if (removals != 0) {
        std::erase_if(contacts, [&](const Contact& p) { return !Valid(p); });
        touching = static_cast<size_t>(std::count_if(
            contacts.begin(), contacts.end(), [](const Contact& p) { return p.since != 0; }));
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
    if (!s.engine) {
        return; // no box ever registered
    }
    s.stepping = true;
    if (++s.stepNumber == 0) {
        // After four billion steps: only "began on this step" must stay apart from the rest.
        for (Contact& c : s.contacts) {
            c.since = c.since != 0 ? 1 : 0;
        }
        s.stepNumber = 2;
    }
    // Where the boxes stand now decides every contact of this step; hooks that move or remove
    // boxes take effect on the next one.
    s.Gather();
    s.removals = 0;
    s.DeliverExits(); // ended contacts first
    s.DeliverCurrent();
    s.Keep();
    s.stepping = false;
}

} // namespace platform
