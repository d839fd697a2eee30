#include "platform/physics/Physics.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace platform {

// A plain all-pairs pass; correct but quadratic.
struct Physics::Impl {
    std::vector<Weak<BoxCollider>> colliders;
    std::map<std::pair<uint64_t, uint64_t>, std::pair<Weak<BoxCollider>, Weak<BoxCollider>>>
        contacts;
};

Physics::~Physics() {
    delete mImpl;
}

Physics::Impl& Physics::State() {
    if (!mImpl) {
        mImpl = new Impl();
    }
    return *mImpl;
}

void Physics::Register(BoxCollider& c) {
    State().colliders.push_back(c.GetWeak<BoxCollider>());
}

void Physics::Unregister(BoxCollider& c) {
    auto& v = State().colliders;
    std::erase_if(v, [&](const Weak<BoxCollider>& w) { return !w || w.Get() == &c; });
}

size_t Physics::ColliderCount() const {
    return mImpl ? mImpl->colliders.size() : 0;
}
size_t Physics::ContactCount() const {
    return mImpl ? mImpl->contacts.size() : 0;
}

namespace {

enum class Event { Enter, Stay, Exit };

void DeliverTo(GameObject& target, BoxCollider& other, Event ev) {
    auto comps = target.GetAllComponents();
    for (auto& c : comps) {
        if (!c->IsActiveAndEnabled()) {
            continue;
        }
        Engine& e = target.GetEngine();
        switch (ev) {
        case Event::Enter:
            e.Guard(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
            break;
        case Event::Stay:
            e.Guard(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
            break;
        case Event::Exit:
            e.Guard(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
            break;
        }
    }
}

void Deliver(BoxCollider& self, BoxCollider& other, Event ev) {
    GameObject& obj = self.GetGameObject();
    DeliverTo(obj, other, ev);
    for (GameObject* p = obj.GetParent(); p; p = p->GetParent()) {
        if (p->GetComponent<Rigidbody>()) {
            DeliverTo(*p, other, ev);
            return;
        }
    }
}

// The object whose rigid body carries the collider: itself or its nearest such ancestor.
const GameObject* BodyOf(const BoxCollider& c) {
    for (const GameObject* o = &c.GetGameObject(); o; o = o->GetParent()) {
        if (o->GetComponent<Rigidbody>()) {
            return o;
        }
    }
    return &c.GetGameObject();
}

bool Overlap(const BoxCollider& a, const BoxCollider& b) {
    glm::vec3 amin, amax, bmin, bmax;
    a.GetWorldBounds(amin, amax);
    b.GetWorldBounds(bmin, bmax);
    return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y &&
           amin.z <= bmax.z && bmin.z <= amax.z;
}

} // namespace

void Physics::Step() {
    Impl& s = State();
    std::vector<Weak<BoxCollider>> live;
    for (auto& w : s.colliders) {
        if (BoxCollider* c = w.Get(); c && c->IsActiveAndEnabled()) {
            live.push_back(w);
        }
    }
    std::map<std::pair<uint64_t, uint64_t>, std::pair<Weak<BoxCollider>, Weak<BoxCollider>>> now;
    for (size_t i = 0; i < live.size(); ++i) {
        for (size_t j = i + 1; j < live.size(); ++j) {
            BoxCollider* a = live[i].Get();
            BoxCollider* b = live[j].Get();
            if (!a || !b || (!a->IsTrigger() && !b->IsTrigger())) {
                continue;
            }
            // Boxes of one body never touch each other.
            if (BodyOf(*a) == BodyOf(*b)) {
                continue;
            }
            if (Overlap(*a, *b)) {
                uint64_t ia = a->GetInstanceId();
                uint64_t ib = b->GetInstanceId();
                std::pair<uint64_t, uint64_t> key =
                    ia < ib ? std::make_pair(ia, ib) : std::make_pair(ib, ia);
                now[key] = a->GetInstanceId() < b->GetInstanceId()
                               ? std::make_pair(live[i], live[j])
                               : std::make_pair(live[j], live[i]);
            }
        }
    }
    auto old = std::move(s.contacts);
    s.contacts.clear();
    for (auto& [key, pair] : old) {
        if (!now.count(key)) {
            BoxCollider* a = pair.first.Get();
            BoxCollider* b = pair.second.Get();
            if (a && b) {
                Deliver(*a, *b, Event::Exit);
                Deliver(*b, *a, Event::Exit);
            }
        }
    }
    for (auto& [key, pair] : now) {
        BoxCollider* a = pair.first.Get();
        BoxCollider* b = pair.second.Get();
        if (!a || !b) {
            continue;
        }
        Event ev = old.count(key) ? Event::Stay : Event::Enter;
        Deliver(*a, *b, ev);
        if ((a = pair.first.Get()) && (b = pair.second.Get())) {
            Deliver(*b, *a, ev);
        }
        s.contacts[key] = pair;
    }
}

} // namespace platform
