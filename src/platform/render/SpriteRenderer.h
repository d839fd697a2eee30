#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/object/InternedName.h"

namespace platform {

// Shows a named sprite of the sprite library at its object's place, tinted by a colour whose
// alpha fades it, and scaled by its own sprite scale on top of the transform. Larger z is further
// from the camera and drawn first; the order breaks ties.
class SpriteRenderer : public Component {
public:
    void Configure(const Settings& settings) override;

    // The sprite's name, held interned: setting the name it already has, or an interned one,
    // never copies text.
    const std::string& GetSprite() const { return mSprite.Str(); }
    void SetSprite(std::string_view name);
    void SetSprite(const InternedName& name) { mSprite = name; }
    glm::vec4 GetColor() const { return mColor; }
    void SetColor(const glm::vec4& c) { mColor = c; }
    void SetAlpha(float a) { mColor.a = a; }
    glm::vec2 GetSpriteScale() const { return mSpriteScale; }
    void SetSpriteScale(const glm::vec2& s) { mSpriteScale = s; }
    int GetOrder() const { return mOrder; }
    void SetOrder(int order) { mOrder = order; }
    // Scrolls the sprite's texture (wraps around), in fractions of its size.
    glm::vec2 GetTextureOffset() const { return mTextureOffset; }
    void SetTextureOffset(const glm::vec2& o) { mTextureOffset = o; }
    // Drawn with additive blending (glows, lights).
    bool IsAdditive() const { return mAdditive; }
    void SetAdditive(bool a) { mAdditive = a; }

private:
    InternedName mSprite;
    glm::vec4 mColor{1.0f};
    glm::vec2 mSpriteScale{1.0f};
    glm::vec2 mTextureOffset{0.0f};
    int mOrder = 0;
    bool mAdditive = false;
};

} // namespace platform
