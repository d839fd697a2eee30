/*
 * Turns a step's boxes into begun, continuing and ended contacts. Step first brings the proxies in
 * line with the boxes given, then has the broad phase call AddPair for newly overlapping fat
 * boxes, and last runs the filter and exact test over the whole candidate list. The records tie
 * these stages together: a box's id indexes its record and also travels through the tree as user
 * data.
 */
#include "Box2DBroadphaseReference.h"

#include <utility>

namespace {

b2AABB Aabb(const Box2DBroadphaseReference::Box& b) {
    b2AABB a;
    a.lowerBound.Set(b.minX, b.minY);
    a.upperBound.Set(b.maxX, b.maxY);
    return a;
}

b2Vec2 Centre(const Box2DBroadphaseReference::Box& b) {
    return b2Vec2(0.5f * (b.minX + b.maxX), 0.5f * (b.minY + b.maxY));
}

// The id itself is stored in the pointer's bits, so id 0 becomes null and the result must never be
// dereferenced.
void* AsUserData(uint32_t id) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(id));
}

uint32_t FromUserData(void* p) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
}

} // namespace

bool Box2DBroadphaseReference::MayTouch(const Box& a, const Box& b) {
    bool ta = (a.flags & Trigger) != 0;
    bool tb = (b.flags & Trigger) != 0;
    if (!ta && !tb) {
        return false;
    }
    if (ta && tb && ((a.flags | b.flags) & MeetsTriggers) == 0) {
        return false;
    }
    return a.body != b.body && (a.layer & b.mask) != 0 && (b.layer & a.mask) != 0;
}

bool Box2DBroadphaseReference::Overlap(const Box& a, const Box& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY &&
           a.minZ <= b.maxZ && b.minZ <= a.maxZ;
}

// The lower id must come first, or one pair would get two keys: ids 1 and 2 give 0x100000002.
uint64_t Box2DBroadphaseReference::Key(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(a) << 32) | b;
}

void Box2DBroadphaseReference::AddPair(void* userDataA, void* userDataB) {
    uint32_t a = FromUserData(userDataA);
    uint32_t b = FromUserData(userDataB);
    if (b < a) {
        std::swap(a, b);
    }
    if (!MayTouch(mRecords[a].box, mRecords[b].box)) {
        return;
    }
    // A proxy that leaves its fat box can have a listed pair reported again; the key set keeps the
    // existing entry and its touching state.
    if (mCandidateKeys.insert(Key(a, b)).second) {
        mCandidates.push_back({a, b, false});
    }
}

void Box2DBroadphaseReference::Step(std::span<const Box> boxes) {
    ++mStep;
    mEntered.clear();
    mStayed.clear();
    mLeft.clear();

    for (const Box& box : boxes) {
        if (box.id >= mRecords.size()) {
            mRecords.resize(box.id + 1);
        }
        // Taken after the resize, which may move the records.
        Record& r = mRecords[box.id];
        if (r.proxy == b2BroadPhase::e_nullProxy) {
            r.box = box;
            r.proxy = mBroadPhase.CreateProxy(Aabb(box), AsUserData(box.id));
            mLive.push_back(box.id);
        } else {
            // The displacement lets the tree stretch the fat box the way the box moves.
            b2Vec2 moved = Centre(box) - Centre(r.box);
            // Replaced only once the displacement from the old box is known.
            r.box = box;
            mBroadPhase.MoveProxy(r.proxy, Aabb(box), moved);
        }
        r.seenOnStep = mStep;
    }
    size_t kept = 0;
    for (uint32_t id : mLive) {
        Record& r = mRecords[id];
        // An old stamp means this step's input lacked the box.
        if (r.seenOnStep != mStep) {
            mBroadPhase.DestroyProxy(r.proxy);
            r.proxy = b2BroadPhase::e_nullProxy;
        } else {
            mLive[kept++] = id;
        }
    }
    mLive.resize(kept);

    // Runs after the records are updated, because AddPair filters on the stored boxes.
    mBroadPhase.UpdatePairs(this);

    // Every candidate gets the exact test; those whose fat boxes parted, or whose box is gone,
    // leave the list.
    for (size_t i = 0; i < mCandidates.size();) {
        Candidate& c = mCandidates[i];
        const Record& a = mRecords[c.lo];
        const Record& b = mRecords[c.hi];
        bool alive = a.proxy != b2BroadPhase::e_nullProxy && b.proxy != b2BroadPhase::e_nullProxy &&
                     mBroadPhase.TestOverlap(a.proxy, b.proxy);
        bool now = alive && MayTouch(a.box, b.box) && Overlap(a.box, b.box);
        if (now) {
            (c.touching ? mStayed : mEntered).push_back({c.lo, c.hi});
        } else if (c.touching) {
            mLeft.push_back({c.lo, c.hi});
        }
        c.touching = now;
        if (alive) {
            ++i;
        } else {
            // The key goes before the last candidate overwrites c; i stays put so that the moved
            // one is tested too.
            mCandidateKeys.erase(Key(c.lo, c.hi));
            c = mCandidates.back();
            mCandidates.pop_back();
        }
    }
}
