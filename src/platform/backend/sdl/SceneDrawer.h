#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/backend/sdl/ScreenArt.h"
#include "platform/ui/UIRoot.h"

namespace platform {

class Engine;
class GameObject;
class SdlText;
class SoftwareCanvas;
class SpriteBatch;
class SpriteTextures;
class Component;
class Light;
class SpriteRenderer;
class TextMesh;
struct SpriteInfo;
struct TextureRegion;

// Draws one frame: the world through the main camera (every active sprite renderer, text mesh
// and light outside the interface, furthest z first, then by order, then by creation; a light
// after the sprites at its depth), then the interface on top in the order UIRoot gives. Sprites
// carry their colour, alpha, sprite scale, rotation and the mirror of a turned object; additive
// renderers and lights glow; texture offsets scroll. An interface texture or sprite that covers
// the whole screen upright is drawn from art, pixel for pixel.
class SceneDrawer {
public:
    SceneDrawer(SpriteTextures& textures, SdlText* text, ScreenArt* art = nullptr)
        : mTextures(textures), mText(text), mArt(art) {}

    // With a canvas, the world is drawn onto it (and the canvas handed to the renderer) before
    // the interface goes through the batch.
    void Draw(Engine& engine, SpriteBatch& batch, SoftwareCanvas* canvas = nullptr);

    // Sprites drawn in the last frame (after culling), for benchmarks and tests.
    size_t WorldSpritesDrawn() const { return mWorldDrawn; }

private:
    struct WorldItem {
        enum Kind { Sprite, Glow, Text } kind;
        Component* component;
        float z;
        int order;
        size_t sequence;
    };
    // The camera's view: world to SDL screen pixels.
    struct View {
        float width = 0.0f;
        float height = 0.0f;
        float ppu = 1.0f;
        glm::vec3 eye{0.0f};
        glm::vec2 ToScreen(const glm::vec3& world) const;
        bool Offscreen(const std::array<glm::vec2, 4>& corners) const;
    };

    void DrawWorld(Engine& engine, SpriteBatch& batch, SoftwareCanvas* canvas);
    void DrawWorldSprite(Engine& engine, SpriteBatch& batch, SoftwareCanvas* canvas,
                         const View& view, SpriteRenderer& renderer);
    void DrawGlow(SpriteBatch& batch, SoftwareCanvas* canvas, const View& view, Light& light);
    void DrawTextMesh(SpriteBatch& batch, SoftwareCanvas* canvas, const View& view, TextMesh& mesh);
    void DrawInterface(Engine& engine, SpriteBatch& batch);
    void DrawSprite(Engine& engine, SpriteBatch& batch, const UIDrawItem& item);
    void DrawTexture(Engine& engine, SpriteBatch& batch, const UIDrawItem& item);
    // Draw a texture or a simple or sliced sprite that covers the screen from its picture at
    // the screen's pixels; false when it does not cover the screen or has no such picture.
    bool DrawScreenTexture(Engine& engine, SpriteBatch& batch, const UIDrawItem& item);
    bool DrawScreenSprite(Engine& engine, SpriteBatch& batch, const UIDrawItem& item,
                          const SpriteInfo& info, const TextureRegion& region);
    // A picture over the whole-pixel rectangle at (left top right bottom), tinted.
    void DrawPicture(SpriteBatch& batch, const ScreenArt::Picture& picture, const glm::ivec4& at,
                     const glm::vec4& color);
    void DrawLabel(Engine& engine, SpriteBatch& batch, const UIDrawItem& item);
    void ReportMissing(const std::string& sprite);

    SpriteTextures& mTextures;
    SdlText* mText;
    ScreenArt* mArt;
    // Kept from frame to frame for their memory.
    std::vector<WorldItem> mItems;
    std::vector<const GameObject*> mUiRoots;
    std::vector<UIDrawItem> mUiItems;
    std::vector<std::string_view> mLines; // of the text mesh being drawn
    std::vector<float> mWidths;
    std::set<std::string> mReported;
    size_t mWorldDrawn = 0;
};

} // namespace platform
