#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/ui/UIWidget.h"

namespace platform {

// A whole image drawn by resource path (a PNG or SVG under resources/, extension optional:
// "Sprites/UI/Logo"), for backgrounds and pictures that are not in the sprite library.
//
// Renderer: draw the image's uvRect part (x y w h as fractions of the image, from the bottom
// left; default the whole image) stretched to the UIDrawItem corners, tinted by
// UIDrawItem::color. The shader "unlit" (default) is a plain tinted draw; "lit" asks for a
// softly lit look (the renderer's choice, e.g. brightened); headless both are data only. An
// empty or missing path draws nothing.
//
// Settings: texture, uvRect, shader, plus the UIWidget settings.
class UITexture : public UIWidget {
public:
    void Configure(const Settings& settings) override;

    const std::string& GetTexturePath() const { return mTexture; }
    void SetTexturePath(std::string path) { mTexture = std::move(path); }
    glm::vec4 GetUvRect() const { return mUvRect; }
    void SetUvRect(const glm::vec4& uv) { mUvRect = uv; }
    const std::string& GetShader() const { return mShader; }
    void SetShader(std::string shader) { mShader = std::move(shader); }

private:
    std::string mTexture;
    glm::vec4 mUvRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::string mShader = "unlit";
};

} // namespace platform
