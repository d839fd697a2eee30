#include "platform/physics/BoxCollider.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/physics/Physics.h"

namespace platform {

BoxCollider::~BoxCollider() {
    // OnDestroy normally unregisters; this covers a box released without it.
    if (mPhysics) {
        mPhysics->Unregister(*this);
    }
}

void BoxCollider::Configure(const Settings& s) {
    mSize = s.GetVec3("size", mSize);
    mCenter = s.GetVec3("center", mCenter);
    mIsTrigger = s.GetBool("isTrigger", mIsTrigger);
    mMeetsTriggers = s.GetBool("meetsTriggers", mMeetsTriggers);
    if (s.Has("layer")) {
        SetLayer(s.GetInt("layer", mLayer));
    }
    if (auto text = s.Find("mask")) {
        if (auto mask = ParseMask(*text)) {
            mMask = *mask;
        } else {
            Log::Error(s.Source() + ": BoxCollider mask \"" + *text +
                       "\" is not \"all\", \"none\" or layer numbers 0 to 31; kept as it was");
        }
    }
    ++mRuleChanges;
}

void BoxCollider::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Error("BoxCollider: layer " + std::to_string(layer) + " is not 0 to 31; kept " +
                   std::to_string(mLayer));
        return;
    }
    mLayer = layer;
    ++mRuleChanges;
}

std::optional<uint32_t> BoxCollider::ParseMask(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string word;
    uint32_t mask = 0;
    bool any = false;
    while (in >> word) {
        if (word == "all") {
            mask = AllLayers;
        } else if (word != "none") {
            int layer = -1;
            auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), layer);
            if (err != std::errc() || end != word.data() + word.size() || layer < 0 ||
                layer >= LayerCount) {
                return std::nullopt;
            }
            mask |= LayerBit(layer);
        }
        any = true;
    }
    if (!any) {
        return std::nullopt;
    }
    return mask;
}

void BoxCollider::Awake() {
    if (!mPhysics) {
        GetEngine().GetPhysics().Register(*this);
    }
}

void BoxCollider::OnDestroy() {
    if (mPhysics) {
        mPhysics->Unregister(*this);
    }
}

void BoxCollider::GetWorldBounds(glm::vec3& min, glm::vec3& max) const {
    // The centre walks up the parents (scale, turn, move at each level) and the size takes the
    // product of the scales, as Transform::TransformPoint and GetLossyScale would, without
    // building a matrix per level: the contact pass calls this for every box on every step.
    // Every level turns the centre, turned or not (a branch on it would be mispredicted on every
    // other box of a lane where the two sides face each other), as c + w t + v x t with
    // t = 2 v x c, which leaves c exactly as it was under no turn. The fields are read in place:
    // copies of them cost more here than the arithmetic.
    float cx = mCenter.x, cy = mCenter.y, cz = mCenter.z;
    float sx = 1.0f, sy = 1.0f, sz = 1.0f;
    for (const GameObject* o = &GetGameObject(); o; o = o->GetParent()) {
        const Transform& t = o->GetTransform();
        const glm::vec3& s = t.mLocalScale;
        const glm::quat& q = t.mLocalRotation;
        const glm::vec3& p = t.mLocalPosition;
        cx *= s.x;
        cy *= s.y;
        cz *= s.z;
        float tx = 2.0f * (q.y * cz - q.z * cy);
        float ty = 2.0f * (q.z * cx - q.x * cz);
        float tz = 2.0f * (q.x * cy - q.y * cx);
        cx += q.w * tx + (q.y * tz - q.z * ty) + p.x;
        cy += q.w * ty + (q.z * tx - q.x * tz) + p.y;
        cz += q.w * tz + (q.x * ty - q.y * tx) + p.z;
        sx *= s.x;
        sy *= s.y;
        sz *= s.z;
    }
    float hx = 0.5f * mSize.x * std::fabs(sx);
    float hy = 0.5f * mSize.y * std::fabs(sy);
    float hz = 0.5f * mSize.z * std::fabs(sz);
    min = {cx - hx, cy - hy, cz - hz};
    max = {cx + hx, cy + hy, cz + hz};
}

void Rigidbody::Configure(const Settings& s) {
    mIsKinematic = s.GetBool("isKinematic", true);
}

} // namespace platform
