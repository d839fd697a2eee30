/*
 * Applies settings to the component, passing each field's current value as the fallback, and
 * routes the name through SetSprite, which builds a new InternedName only when the text differs.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/object/Settings.h"

namespace platform {

void SpriteRenderer::Configure(const Settings& s) {
    SetSprite(s.GetString("sprite", GetSprite()));
    mColor = s.GetVec4("color", mColor);
    mSpriteScale = s.GetVec2("spriteScale", mSpriteScale);
    mTextureOffset = s.GetVec2("textureOffset", mTextureOffset);
    mOrder = s.GetInt("order", mOrder);
    mAdditive = s.GetBool("additive", mAdditive);
}

void SpriteRenderer::SetSprite(std::string_view name) {
    if (name != mSprite.Str()) {
        mSprite = InternedName(name);
    }
}

} // namespace platform
