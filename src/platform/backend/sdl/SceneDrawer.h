#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Engine;
class SdlText;
class SoftwareCanvas;
class SpriteBatch;
class SpriteTextures;
class SpriteRenderer;
struct UIDrawItem;

// Draws one frame: the world through the main camera (every active sprite renderer outside the
// interface, furthest z first, then by order, then by creation), then the interface on top in
// the order UIRoot gives. Sprites carry their colour, alpha, sprite scale, rotation and the
// mirror of a turned object; additive renderers glow; texture offsets scroll.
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
        SpriteRenderer* renderer;
        float z;
        int order;
        size_t sequence;
    };

    void DrawWorld(Engine& engine, SpriteBatch& batch, SoftwareCanvas* canvas);
    void DrawInterface(Engine& engine, SpriteBatch& batch);
    void DrawSprite(Engine& engine, SpriteBatch& batch, const UIDrawItem& item);
    void DrawTexture(Engine& engine, SpriteBatch& batch, const UIDrawItem& item);
    void DrawLabel(Engine& engine, SpriteBatch& batch, const UIDrawItem& item);
    void ReportMissing(const std::string& sprite);

    SpriteTextures& mTextures;
    SdlText* mText;
    std::vector<WorldItem> mItems;
    std::set<std::string> mReported;
    size_t mWorldDrawn = 0;
};

} // namespace platform
