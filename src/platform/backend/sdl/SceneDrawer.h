#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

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

// Draws one frame: the world through the main camera (every active sprite renderer, text mesh
// and light outside the interface, furthest z first, then by order, then by creation; a light
// after the sprites at its depth), then the interface on top in the order UIRoot gives. Sprites
// carry their colour, alpha, sprite scale, rotation and the mirror of a turned object; additive
// renderers and lights glow; texture offsets scroll.
class SceneDrawer {
public:
    SceneDrawer(SpriteTextures& textures, SdlText* text) : mTextures(textures), mText(text) {}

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
    void DrawLabel(Engine& engine, SpriteBatch& batch, const UIDrawItem& item);
    void ReportMissing(const std::string& sprite);

    SpriteTextures& mTextures;
    SdlText* mText;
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
