#pragma once

#include <box2d/b2_broad_phase.h>

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

// A trigger contact pass built on Box2D's bare broad phase, for benchmarks to measure and check
// the engine's pass against. Each step it takes the boxes as they stand, moves their proxies in
// the b2BroadPhase tree (fattened AABBs, so a box that stays inside its fat box costs nothing),
// takes up the pairs UpdatePairs reports, and keeps them as candidates while their fat boxes
// overlap, as b2World's contact manager does; every candidate gets the exact box test each step.
//
// Which boxes may touch is the engine's rule: at least one is a trigger, two triggers only when
// one of them asks for triggers, never two boxes of one body, and each box's layer is in the
// other's mask. The filter runs before the exact test. Touching faces count as overlap; the
// broad phase works in x and y, the exact test in x, y and z.
class Box2DBroadphaseReference {
public:
    static constexpr uint8_t Trigger = 1;       // the box reports contacts
    static constexpr uint8_t MeetsTriggers = 2; // a trigger that also meets other triggers

    // One box of a step. The id names the box across steps: a small number (it indexes a table),
    // unique within the step. A box missing from a step is gone: its contacts are reported left.
    struct Box {
        uint32_t id;
        float minX, minY, minZ, maxX, maxY, maxZ;
        uint32_t layer; // the box's layer bits (usually one)
        uint32_t mask;  // the layers it meets
        uint32_t body;  // boxes with the same body never touch
        uint8_t flags;  // Trigger, MeetsTriggers
    };

    // Two box ids, the lower first.
    struct Pair {
        uint32_t lo;
        uint32_t hi;
        bool operator==(const Pair&) const = default;
        auto operator<=>(const Pair&) const = default;
    };

    Box2DBroadphaseReference() = default;
    Box2DBroadphaseReference(const Box2DBroadphaseReference&) = delete;
    Box2DBroadphaseReference& operator=(const Box2DBroadphaseReference&) = delete;

    // One pass over the boxes as they stand now.
    void Step(std::span<const Box> boxes);

    // The contacts that began, went on and ended on the last step, in no particular order
    // (sort them to compare).
    const std::vector<Pair>& Entered() const { return mEntered; }
    const std::vector<Pair>& Stayed() const { return mStayed; }
    const std::vector<Pair>& Left() const { return mLeft; }

    // Touching pairs after the last step.
    size_t ContactCount() const { return mEntered.size() + mStayed.size(); }

    // The rule for two boxes, without the exact test.
    static bool MayTouch(const Box& a, const Box& b);
    static bool Overlap(const Box& a, const Box& b);

    // Called by b2BroadPhase::UpdatePairs.
    void AddPair(void* userDataA, void* userDataB);

private:
    // What the reference knows of a box id.
    struct Record {
        Box box;
        int32_t proxy = b2BroadPhase::e_nullProxy;
        uint32_t seenOnStep = 0;
    };
    // Two boxes whose fat boxes overlap, and whether they touched on the last step.
    struct Candidate {
        uint32_t lo;
        uint32_t hi;
        bool touching;
    };

    static uint64_t Key(uint32_t a, uint32_t b);

    b2BroadPhase mBroadPhase;
    std::vector<Record> mRecords; // by box id
    std::vector<Candidate> mCandidates;
    std::unordered_set<uint64_t> mCandidateKeys;
    std::vector<uint32_t> mLive; // ids with a proxy
    uint32_t mStep = 0;
    std::vector<Pair> mEntered;
    std::vector<Pair> mStayed;
    std::vector<Pair> mLeft;
};
