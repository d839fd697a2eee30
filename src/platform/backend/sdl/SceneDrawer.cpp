/*
 * Turns a frame of the scene into textured quads and triangles. World components are gathered,
 * sorted from back to front and projected through the camera; interface widgets follow in the
 * order they were collected. Both halves work with four corners ordered bottom left, top left, top
 * right, bottom right, and with pieces in unit squares that are first cut to the region's trimmed
 * part and then mapped to texture coordinates. World pieces go to the canvas when there is one and
 * the region has pixels, otherwise to the batch. Interface pieces go to the batch, and textures or
 * sprites that cover the screen are first offered to the screen art. The item, line and width
 * lists are members refilled on use, so drawing is not reentrant.
 */
#include "platform/backend/sdl/SceneDrawer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Engine.h"
#include "platform/backend/sdl/QuadGeometry.h"
#include "platform/backend/sdl/ScreenArt.h"
#include "platform/backend/sdl/SdlText.h"
#include "platform/backend/sdl/SoftwareCanvas.h"
#include "platform/backend/sdl/SpriteBatch.h"
#include "platform/backend/sdl/SpriteTextures.h"
#include "platform/fx/Light.h"
#include "platform/fx/TextMesh.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace platform {

namespace {

// Clamps each channel to 0..1 and rounds it to a byte, so 0.5 becomes 128 and 1.7 becomes 255. NaN
// and both infinities become 0, because clamping a NaN would leave it a NaN and rounding that has
// no defined result.
SDL_Color ToColor(const glm::vec4& c) {
    auto byte = [](float v) {
        float f = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
        return static_cast<Uint8>(std::lround(f * 255.0f));
    };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Texture coordinates of a point of an image (u, v from its bottom left) within a rectangle
// (left top right bottom) of its texture.
glm::vec2 RectUv(const glm::vec4& rect, float u, float v) {
    // Texture rows run downwards while v runs upwards, so v = 0 gives the rectangle's bottom edge
    // and v = 1 its top. With top 0.2 and bottom 0.6, v = 0.25 gives 0.6 - 0.4 * 0.25 = 0.5.
    return {rect.x + (rect.z - rect.x) * u, rect.w - (rect.w - rect.y) * v};
}

glm::vec2 RegionUv(const TextureRegion& r, float u, float v) {
    return RectUv(r.uv, u, v);
}

// The region's own pixels hold exactly its rectangle.
constexpr glm::vec4 WholePixels{0.0f, 0.0f, 1.0f, 1.0f};

// Positions and texture coordinates are matched by index, in the shared corner order.
struct PieceQuad {
    std::array<glm::vec2, 4> position;
    std::array<glm::vec2, 4> uv;
};

// Where a piece of an image lands and which texture coordinates it takes; none when the piece
// lies wholly in the transparent part that the atlas trimmed away.
std::optional<PieceQuad> Place(const TextureRegion& region, const std::array<glm::vec2, 4>& corners,
                               const QuadPiece& whole, const glm::vec4& rect) {
    // The corners span the whole image, including the margin that was trimmed off, so the piece
    // must shrink before it is placed. With a trim of 0.25 to 0.75 across, a full piece on a 200
    // pixel wide target covers only pixels 50 to 150, while its uv spans the trimmed image from 0
    // to 1.
    std::optional<QuadPiece> p = QuadGeometry::Trimmed(whole, region.trim);
    if (!p) {
        return std::nullopt;
    }
    const glm::vec4& st = p->st;
    const glm::vec4& uv = p->uv;
    // Both lists go round the piece in the same order: (s0, t0), (s0, t1), (s1, t1), (s1, t0).
    // Changing one without the other would twist or mirror the image.
    return PieceQuad{
        {QuadGeometry::At(corners, {st.x, st.y}), QuadGeometry::At(corners, {st.x, st.w}),
         QuadGeometry::At(corners, {st.z, st.w}), QuadGeometry::At(corners, {st.z, st.y})},
        {RectUv(rect, uv.x, uv.y), RectUv(rect, uv.x, uv.w), RectUv(rect, uv.z, uv.w),
         RectUv(rect, uv.z, uv.y)}};
}

// Draws from the region's rectangle in its texture. A piece that lies wholly in the trimmed margin
// adds nothing to the batch.
void EmitPiece(SpriteBatch& batch, const TextureRegion& region, SDL_BlendMode blend,
               const std::array<glm::vec2, 4>& corners, const QuadPiece& whole, SDL_Color color) {
    if (auto q = Place(region, corners, whole, region.uv)) {
        batch.Quad(region.texture, blend, q->position, q->uv, color);
    }
}

// Interface corners arrive with y up from the bottom; SDL draws with y down from the top.
std::array<glm::vec2, 4> ToSdl(const std::array<glm::vec2, 4>& corners, float screenHeight) {
    std::array<glm::vec2, 4> out{};
    for (size_t i = 0; i < 4; ++i) {
        out[i] = {corners[i].x, screenHeight - corners[i].y};
    }
    return out;
}

// The whole-pixel rectangle (left top right bottom, SDL pixels) of corners in SDL pixels that
// stand upright, unmirrored, and cover a screen of a size; none otherwise.
std::optional<glm::ivec4> ScreenCover(const std::array<glm::vec2, 4>& c, glm::ivec2 screen) {
    // Allows a hundredth of a pixel of float noise in edges that should be straight; a real
    // rotation exceeds it on a screen-sized quad.
    constexpr float Tolerance = 1e-2f;
    auto same = [](float a, float b) { return std::fabs(a - b) < Tolerance; };
    // In SDL's downward y an upright, unmirrored quad has its right side at the larger x and its
    // bottom at the larger y. The strict comparisons also turn away quads of no width or height,
    // and NaN corners.
    if (!same(c[0].x, c[1].x) || !same(c[3].x, c[2].x) || !same(c[0].y, c[3].y) ||
        !same(c[1].y, c[2].y) || !(c[3].x > c[0].x) || !(c[0].y > c[1].y)) {
        return std::nullopt;
    }
    // Each edge rounded on its own, as SpriteBatch places upright copies.
    glm::ivec4 r{std::lround(c[0].x), std::lround(c[1].y), std::lround(c[3].x),
                 std::lround(c[0].y)};
    // Overhang is allowed, a gap is not. On a 1920 wide screen, edges at -0.3 and 1920.4 round to
    // 0 and 1920 and pass, while a right edge at 1919.4 rounds to 1919 and fails.
    if (r.x > 0 || r.y > 0 || r.z < screen.x || r.w < screen.y) {
        return std::nullopt;
    }
    return r;
}

} // namespace

// The set of names outlives the frame, so a missing sprite is logged once per drawer and not once
// per frame.
void SceneDrawer::ReportMissing(const std::string& sprite) {
    if (mReported.insert(sprite).second) {
        Log::Error("Sprite " + sprite + " is not in the sprite library");
    }
}

// The order matters: the canvas has to be ended before the interface is drawn, or the finished
// world would land on top of it. The last flush sends out what is still batched.
void SceneDrawer::Draw(Engine& engine, SpriteBatch& batch, SoftwareCanvas* canvas) {
    DrawWorld(engine, batch, canvas);
    if (canvas) {
        canvas->End();
    }
    DrawInterface(engine, batch);
    batch.Flush();
}

void SceneDrawer::DrawWorld(Engine& engine, SpriteBatch& batch, SoftwareCanvas* canvas) {
    // Reset before the camera check, so a frame without a camera reports 0 and not the previous
    // count.
    mWorldDrawn = 0;
    Camera* camera = engine.GetMainCamera();
    if (!camera) {
        return;
    }
    const Screen& screen = engine.GetScreen();
    View view;
    view.width = static_cast<float>(screen.width);
    view.height = static_cast<float>(screen.height);
    view.ppu = camera->PixelsPerUnit(screen);
    view.eye = camera->GetTransform().GetPosition();

    // Objects under an interface root are the interface's, not the world's.
    std::vector<const GameObject*>& uiRoots = mUiRoots;
    // Refilled each frame, since roots can be switched on and off; only active ones are listed.
    uiRoots.clear();
    for (UIRoot* root : engine.InterfaceRoots()) {
        if (root->GetGameObject().IsActiveInHierarchy()) {
            uiRoots.push_back(&root->GetGameObject());
        }
    }
    auto inWorld = [&](const Component& c) {
        // Climbs from the object itself up through its parents, so a component sitting directly on
        // a root also counts as interface. Without active roots the loop ends at once and
        // everything belongs to the world.
        for (const GameObject* p = &c.GetGameObject(); p && !uiRoots.empty(); p = p->GetParent()) {
            if (std::find(uiRoots.begin(), uiRoots.end(), p) != uiRoots.end()) {
                return false;
            }
        }
        return true;
    };

    // One walk over the components; the kind keeps sprites, then texts, then glows apart
    // where depth and order tie.
    mItems.clear();
    // Numbers the items in the order they are visited. std::sort is not stable, so without this
    // last key, items that tie on all else could swap places between frames and flicker.
    size_t sequence = 0;
    auto depth = [](const Component& c) { return c.GetTransform().GetPosition().z; };
    // Empty or fully transparent sprites and texts and glows without a radius are dropped here,
    // before they cost a sort or a texture lookup.
    engine.ForEachComponent<Component>([&](Component& c) {
        if (auto* r = dynamic_cast<SpriteRenderer*>(&c)) {
            if (!r->GetSprite().empty() && r->GetColor().a > 0.0f && inWorld(*r)) {
                mItems.push_back({WorldItem::Sprite, r, depth(*r), r->GetOrder(), sequence++});
            }
        } else if (auto* t = dynamic_cast<TextMesh*>(&c)) {
            if (!t->GetText().empty() && t->GetColor().a > 0.0f && inWorld(*t)) {
                mItems.push_back({WorldItem::Text, t, depth(*t), t->GetOrder(), sequence++});
            }
        } else if (auto* l = dynamic_cast<Light*>(&c)) {
            // A glow brightens what lies at its depth, so it comes after the sprites there.
            if (l->GetGlowRadius() > 0.0f && inWorld(*l)) {
                // INT_MAX puts a glow after every lower order at its z; the rank in the sort
                // settles a tie with an item that itself uses INT_MAX.
                mItems.push_back({WorldItem::Glow, l, depth(*l), INT_MAX, sequence++});
            }
        }
    });
    // Compares z first, larger z drawn earlier, then order, kind and sequence. An item at z 5 with
    // order 10 is therefore drawn before one at z 0 with order -3: order only counts within equal
    // z, and equal means exactly equal floats.
    std::sort(mItems.begin(), mItems.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.z != b.z) {
            return a.z > b.z;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        // The enum lists Glow before Text, so its own values can't serve as the drawing order;
        // this maps them to sprite, text, glow.
        auto rank = [](WorldItem::Kind k) {
            return k == WorldItem::Sprite ? 0 : k == WorldItem::Text ? 1 : 2;
        };
        if (a.kind != b.kind) {
            return rank(a.kind) < rank(b.kind);
        }
        return a.sequence < b.sequence;
    });

    // Each kind was recorded after a dynamic_cast to the matching class had succeeded, so the
    // static_casts below rely on the two staying in step. A new kind needs a branch in the
    // collection, a rank and a case here.
    for (const WorldItem& item : mItems) {
        switch (item.kind) {
        case WorldItem::Sprite:
            DrawWorldSprite(engine, batch, canvas, view,
                            static_cast<SpriteRenderer&>(*item.component));
            break;
        case WorldItem::Glow:
            DrawGlow(batch, canvas, view, static_cast<Light&>(*item.component));
            break;
        case WorldItem::Text:
            DrawTextMesh(batch, canvas, view, static_cast<TextMesh&>(*item.component));
            break;
        }
    }
}

glm::vec2 SceneDrawer::View::ToScreen(const glm::vec3& world) const {
    // The eye lands in the middle of the screen, and y is flipped because SDL counts downwards. On
    // an 800 by 600 screen at 100 pixels per unit, a point one unit right of and one above the eye
    // lands at (500, 200). World z plays no part, so depth changes only the drawing order and not
    // the size.
    return {(world.x - eye.x) * ppu + 0.5f * width, 0.5f * height - (world.y - eye.y) * ppu};
}

bool SceneDrawer::View::Offscreen(const std::array<glm::vec2, 4>& corners) const {
    // Tests the box around the four corners, which suits turned and mirrored quads too. A slanted
    // quad may be kept although it misses the screen, but one that reaches into it is not dropped.
    // Touching an edge counts as on screen.
    glm::vec2 lo = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    glm::vec2 hi = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return hi.x < 0.0f || hi.y < 0.0f || lo.x > width || lo.y > height;
}

void SceneDrawer::DrawWorldSprite(Engine& engine, SpriteBatch& batch, SoftwareCanvas* canvas,
                                  const View& view, SpriteRenderer& r) {
    const SpriteInfo* info = engine.GetSprites().Find(r.GetSprite());
    if (!info) {
        ReportMissing(r.GetSprite());
        return;
    }
    const TextureRegion* region = mTextures.Sprite(*info);
    if (!region) {
        return;
    }
    // The image size in pixels divided by the sprite's pixels per unit gives world units: 200
    // pixels at 100 per unit make 2 units before the sprite scale and the object's matrix apply.
    auto world =
        QuadGeometry::WorldCorners(r.GetTransform().GetLocalToWorld(), region->size / info->ppu,
                                   info->pivot, r.GetSpriteScale());
    std::array<glm::vec2, 4> corners{};
    for (size_t i = 0; i < 4; ++i) {
        corners[i] = view.ToScreen(world[i]);
    }
    if (view.Offscreen(corners)) {
        return;
    }
    SDL_BlendMode blend = r.IsAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Color color = ToColor(r.GetColor());
    // Shared by the plain and the scrolled case. On the canvas the region's own pixels are the
    // source, so the full unit rectangle is used; on the batch it is the region's rectangle in the
    // texture.
    auto emit = [&](const QuadPiece& piece) {
        if (canvas && region->pixels) {
            if (auto q = Place(*region, corners, piece, WholePixels)) {
                canvas->Draw(*region->pixels, q->position, q->uv, color, r.IsAdditive());
            }
        } else {
            EmitPiece(batch, *region, blend, corners, piece, color);
        }
    };
    glm::vec2 offset = r.GetTextureOffset();
    // Without an offset a single full piece does, which spares building the list of scrolled
    // pieces.
    if (offset == glm::vec2(0.0f)) {
        emit(QuadPiece{});
    } else {
        for (const QuadPiece& p : QuadGeometry::Scrolled(offset)) {
            emit(p);
        }
    }
    ++mWorldDrawn;
}

void SceneDrawer::DrawGlow(SpriteBatch& batch, SoftwareCanvas* canvas, const View& view,
                           Light& light) {
    const TextureRegion& glow = mTextures.Glow();
    if (!glow.texture) {
        return;
    }
    float r = light.GetGlowRadius();
    glm::vec3 c = light.GetTransform().GetPosition();
    // A square of twice the radius around the light, built along the world's axes. Only the
    // light's position is used, so turning or scaling its object leaves the glow as it is.
    std::array<glm::vec2, 4> corners{
        view.ToScreen(c + glm::vec3(-r, -r, 0.0f)), view.ToScreen(c + glm::vec3(-r, r, 0.0f)),
        view.ToScreen(c + glm::vec3(r, r, 0.0f)), view.ToScreen(c + glm::vec3(r, -r, 0.0f))};
    if (view.Offscreen(corners)) {
        return;
    }
    SDL_Color color = ToColor(light.GetGlowColor());
    if (canvas && glow.pixels) {
        if (auto q = Place(glow, corners, QuadPiece{}, WholePixels)) {
            // The last argument asks for additive drawing, matching the additive blend mode of the
            // batch branch.
            canvas->Draw(*glow.pixels, q->position, q->uv, color, true);
        }
    } else {
        EmitPiece(batch, glow, SDL_BLENDMODE_ADD, corners, QuadPiece{}, color);
    }
    ++mWorldDrawn;
}

void SceneDrawer::DrawTextMesh(SpriteBatch& batch, SoftwareCanvas* canvas, const View& view,
                               TextMesh& mesh) {
    if (!mText || !mText->HasFonts()) {
        return;
    }
    const float size = mesh.GetCharacterSize();
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(size > 0.0f)) {
        return;
    }
    std::vector<std::string_view>& lines = mLines; // into the mesh's text
    lines.clear();
    std::string_view text = mesh.GetText();
    // The bound is inclusive so that a trailing newline yields a last empty line, which counts
    // towards the block's height. For "a\n" the first pass stores "a" and moves to 2, the second
    // stores an empty line and moves to 3, which ends the loop. For "a" one pass moves to 2,
    // already past the size of 1.
    for (size_t at = 0; at <= text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        // Text with Windows line ends would otherwise carry a carriage return into the measured
        // width and the glyphs.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        at = end + 1;
    }
    float blockWidth = 0.0f;
    std::vector<float>& widths = mWidths;
    widths.clear();
    for (std::string_view line : lines) {
        widths.push_back(mText->MeasureWidth(line, size));
        blockWidth = std::max(blockWidth, widths.back());
    }
    const float blockHeight = size * static_cast<float>(lines.size());
    const glm::vec2 pivot = mesh.GetPivot();
    // The object's axes on screen, per world unit, so turned and scaled objects carry their text.
    const glm::mat4 m = mesh.GetTransform().GetLocalToWorld();
    // The matrix columns are the object's origin (3) and its x and y axes (0 and 1). Projecting
    // origin plus axis and subtracting the projected origin leaves a pure direction in pixels,
    // with rotation, scale and the y flip already in it.
    const glm::vec2 origin = view.ToScreen(glm::vec3(m[3]));
    const glm::vec2 xAxis = view.ToScreen(glm::vec3(m[3] + m[0])) - origin;
    const glm::vec2 yAxis = view.ToScreen(glm::vec3(m[3] + m[1])) - origin;
    // Puts the pivot of the text block on the object's origin: a pivot of (0.5, 0.5) starts the
    // block half its width to the left and half its height below.
    const glm::vec2 lowerLeft = -pivot * glm::vec2(blockWidth, blockHeight);
    // The glyph height in screen pixels: a size of 0.5 on an axis 100 pixels long gives 50. The
    // text is still laid out in world units; the axes do the scaling.
    const float pixelSize = size * glm::length(yAxis);
    const float ascent = mText->Ascent(size);
    const SDL_Color color = ToColor(mesh.GetColor());
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = lowerLeft.x + (blockWidth - widths[i]) * pivot.x;
        float top = lowerLeft.y + blockHeight - size * static_cast<float>(i);
        // The glyphs' extra height over a line sits below it, so the lines stay evenly spaced.
        float baseline = top - ascent * size / mText->LineHeight(size);
        mText->DrawRun(batch, lines[i], size, pixelSize, origin + x * xAxis + baseline * yAxis,
                       xAxis, yAxis, color, canvas);
    }
    // Text meshes are counted without an offscreen test, unlike sprites and glows.
    ++mWorldDrawn;
}

void SceneDrawer::DrawInterface(Engine& engine, SpriteBatch& batch) {
    UIRoot::CollectAll(engine, mUiItems);
    for (const UIDrawItem& item : mUiItems) {
        // The collected order is kept, so a later widget covers an earlier one. A widget that is
        // none of these three types draws nothing.
        if (dynamic_cast<UISprite*>(item.widget)) {
            DrawSprite(engine, batch, item);
        } else if (dynamic_cast<UITexture*>(item.widget)) {
            DrawTexture(engine, batch, item);
        } else if (dynamic_cast<UILabel*>(item.widget)) {
            DrawLabel(engine, batch, item);
        }
    }
}

void SceneDrawer::DrawSprite(Engine& engine, SpriteBatch& batch, const UIDrawItem& item) {
    auto& sprite = static_cast<UISprite&>(*item.widget);
    if (sprite.GetSpriteName().empty()) {
        return;
    }
    const SpriteInfo* info = sprite.GetSpriteInfo();
    if (!info) {
        ReportMissing(sprite.GetSpriteName());
        return;
    }
    const TextureRegion* region = mTextures.Sprite(*info);
    if (!region) {
        return;
    }
    // The screen-sized path comes first; when it declines, for whatever reason, the sprite is
    // drawn from its region below.
    if (DrawScreenSprite(engine, batch, item, *info, *region)) {
        return;
    }
    auto corners = ToSdl(item.corners, static_cast<float>(engine.GetScreen().height));
    SDL_Color color = ToColor(item.color);
    switch (sprite.GetType()) {
    case UISpriteType::Simple:
        EmitPiece(batch, *region, SDL_BLENDMODE_BLEND, corners, QuadPiece{}, color);
        break;
    case UISpriteType::Sliced: {
        // The target is measured along the quad's own edges, so a turned widget gets its true
        // width and height and not those of its bounding box.
        glm::vec2 target{glm::length(corners[3] - corners[0]),
                         glm::length(corners[1] - corners[0])};
        // A mirrored widget can have a negative scale; the borders need its magnitude, while the
        // mirroring itself is already in the corners.
        for (const QuadPiece& p :
             QuadGeometry::Sliced(region->size, info->border, target, glm::abs(item.scale))) {
            EmitPiece(batch, *region, SDL_BLENDMODE_BLEND, corners, p, color);
        }
        break;
    }
    case UISpriteType::Filled:
        if (sprite.GetFillDirection() == UIFillDirection::Radial) {
            for (const FanTriangle& whole :
                 QuadGeometry::RadialFill(sprite.GetFillAmount(), sprite.GetInvert())) {
                // The fan is made for the whole image and then cut to the trimmed part, which can
                // turn one triangle into several or none.
                for (const FanTriangle& t : QuadGeometry::Clipped(whole, region->trim)) {
                    std::array<glm::vec2, 3> uv{};
                    for (size_t i = 0; i < 3; ++i) {
                        // Two coordinate systems meet here: the texture coordinate needs the point
                        // in the trimmed image's fractions, while the position below uses the same
                        // point in the whole image's fractions.
                        glm::vec2 k = QuadGeometry::IntoTrim(t.st[i], region->trim);
                        uv[i] = RegionUv(*region, k.x, k.y);
                    }
                    batch.Triangle(region->texture, SDL_BLENDMODE_BLEND,
                                   {QuadGeometry::At(corners, t.st[0]),
                                    QuadGeometry::At(corners, t.st[1]),
                                    QuadGeometry::At(corners, t.st[2])},
                                   uv, color);
                }
            }
        } else {
            for (const QuadPiece& p : QuadGeometry::Filled(
                     sprite.GetFillDirection(), sprite.GetFillAmount(), sprite.GetInvert())) {
                EmitPiece(batch, *region, SDL_BLENDMODE_BLEND, corners, p, color);
            }
        }
        break;
    }
}

void SceneDrawer::DrawTexture(Engine& engine, SpriteBatch& batch, const UIDrawItem& item) {
    auto& texture = static_cast<UITexture&>(*item.widget);
    // DrawScreenTexture draws as a side effect of this condition; true means the widget is done.
    // The empty path is tested first so that it never gets there.
    if (texture.GetTexturePath().empty() || DrawScreenTexture(engine, batch, item)) {
        return;
    }
    const TextureRegion* region = mTextures.Image(texture.GetTexturePath());
    if (!region) {
        return;
    }
    auto corners = ToSdl(item.corners, static_cast<float>(engine.GetScreen().height));
    glm::vec4 r = texture.GetUvRect();
    // The widget's rectangle holds a corner and a size, the piece two corners: {0.5, 0, 0.5, 1}
    // becomes u from 0.5 to 1 and v from 0 to 1.
    QuadPiece piece{{0.0f, 0.0f, 1.0f, 1.0f}, {r.x, r.y, r.x + r.z, r.y + r.w}};
    EmitPiece(batch, *region, SDL_BLENDMODE_BLEND, corners, piece, ToColor(item.color));
    if (texture.GetShader() == "lit") {
        // A soft light over the picture: the same image added faintly on top.
        glm::vec4 light{glm::vec3(item.color) * 0.25f, item.color.a};
        EmitPiece(batch, *region, SDL_BLENDMODE_ADD, corners, piece, ToColor(light));
    }
}

bool SceneDrawer::DrawScreenTexture(Engine& engine, SpriteBatch& batch, const UIDrawItem& item) {
    auto& texture = static_cast<UITexture&>(*item.widget);
    // The art holds whole images, so a widget that shows only part of one, or repeats it, takes
    // the usual way.
    if (!mArt || texture.GetUvRect() != glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)) {
        return false;
    }
    const Screen& s = engine.GetScreen();
    const glm::ivec2 screen{s.width, s.height};
    auto cover = ScreenCover(ToSdl(item.corners, static_cast<float>(s.height)), screen);
    if (!cover) {
        return false;
    }
    const glm::ivec2 pixels{cover->z - cover->x, cover->w - cover->y};
    // The lit effect is worked into the picture's pixels, so one quad replaces the two passes of
    // DrawTexture.
    const ScreenArt::Picture* picture =
        mArt->Image(texture.GetTexturePath(), pixels, screen, texture.GetShader() == "lit");
    if (!picture) {
        return false;
    }
    DrawPicture(batch, *picture, *cover, item.color);
    return true;
}

bool SceneDrawer::DrawScreenSprite(Engine& engine, SpriteBatch& batch, const UIDrawItem& item,
                                   const SpriteInfo& info, const TextureRegion& region) {
    auto& sprite = static_cast<UISprite&>(*item.widget);
    const bool sliced = sprite.GetType() == UISpriteType::Sliced;
    // Filled sprites are left out: their shape depends on the fill amount, which the key does not
    // hold.
    if (!mArt || (!sliced && sprite.GetType() != UISpriteType::Simple)) {
        return false;
    }
    const Screen& s = engine.GetScreen();
    const glm::ivec2 screen{s.width, s.height};
    auto cover = ScreenCover(ToSdl(item.corners, static_cast<float>(s.height)), screen);
    if (!cover) {
        return false;
    }
    const glm::ivec2 pixels{cover->z - cover->x, cover->w - cover->y};
    const glm::vec2 size(pixels);
    // Drawn as it is, white and whole: the widget's colour and alpha tint the picture.
    const std::array<glm::vec2, 4> whole{glm::vec2{0.0f, size.y}, glm::vec2{0.0f, 0.0f},
                                         glm::vec2{size.x, 0.0f}, size};
    const SDL_Color white{255, 255, 255, 255};
    const glm::vec2 borderScale = glm::abs(item.scale);
    // The suffix keeps the simple and the sliced drawing of the same sprite as separate pictures.
    const std::string key = sprite.GetSpriteName() + (sliced ? " sliced" : " simple");
    // The callback runs only while the picture is being made, within this call, which is why it
    // can capture locals by reference. On later frames the kept picture is returned and nothing is
    // cut or drawn here.
    const ScreenArt::Picture* picture = mArt->Drawn(key, pixels, screen, batch, [&] {
        if (!sliced) {
            // Without blending, colour and alpha are written as they are. Blending onto the clear
            // target would multiply the colours by alpha now and again when the picture is drawn,
            // darkening soft edges.
            EmitPiece(batch, region, SDL_BLENDMODE_NONE, whole, QuadPiece{}, white);
            return;
        }
        for (const QuadPiece& p :
             QuadGeometry::Sliced(region.size, info.border, size, borderScale)) {
            EmitPiece(batch, region, SDL_BLENDMODE_NONE, whole, p, white);
        }
    });
    if (!picture) {
        return false;
    }
    DrawPicture(batch, *picture, *cover, item.color);
    return true;
}

void SceneDrawer::DrawPicture(SpriteBatch& batch, const ScreenArt::Picture& picture,
                              const glm::ivec4& at, const glm::vec4& color) {
    const glm::vec4 r = at;
    const std::array<glm::vec2, 4> corners{glm::vec2{r.x, r.w}, glm::vec2{r.x, r.y},
                                           glm::vec2{r.z, r.y}, glm::vec2{r.z, r.w}};
    // These are texture coordinates with v downwards, not the upward ones of a QuadPiece: the
    // bottom corners take v = 1.
    const std::array<glm::vec2, 4> uv{glm::vec2{0.0f, 1.0f}, glm::vec2{0.0f, 0.0f},
                                      glm::vec2{1.0f, 0.0f}, glm::vec2{1.0f, 1.0f}};
    const SDL_Color c = ToColor(color);
    // An opaque picture at full alpha hides what lies under it: a plain copy, no blend.
    const bool copy = picture.opaque && c.a == 255;
    batch.Quad(picture.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, corners, uv, c);
}

// Lays runs out in the label's own units from its bottom left corner, then maps them to pixels
// through two axes taken from the corners, so a turned or scaled label carries its text along.
void SceneDrawer::DrawLabel(Engine& engine, SpriteBatch& batch, const UIDrawItem& item) {
    if (!mText || !mText->HasFonts()) {
        return;
    }
    auto& label = static_cast<UILabel&>(*item.widget);
    glm::vec2 size = label.GetSize();
    float fontSize = label.GetFontSize();
    // The size divides the axes below, so an empty label has to leave here.
    if (size.x <= 0.0f || size.y <= 0.0f || fontSize <= 0.0f) {
        return;
    }
    const UITextLayout& layout = label.GetLayout();
    auto c = ToSdl(item.corners, static_cast<float>(engine.GetScreen().height));
    glm::vec2 xAxis = (c[3] - c[0]) / size.x;
    glm::vec2 yAxis = (c[1] - c[0]) / size.y;
    float pixelSize = fontSize * std::fabs(item.scale.y);
    // Centres the text block vertically. In a label 100 high, a layout 40 high starts at 70; with
    // an ascent of 12, a line at y 0 has its baseline at 58.
    float blockTop = 0.5f * size.y + 0.5f * layout.Size().y;
    float ascent = mText->Ascent(fontSize);
    for (const UITextLine& line : layout.Lines()) {
        float baseline = blockTop - line.y - ascent;
        float x = line.x;
        for (const UITextRun& run : line.runs) {
            glm::vec4 color = run.color;
            // The runs bring their own colours, so the panel's alpha has to be applied to each of
            // them here.
            color.a *= item.panelAlpha;
            if (color.a > 0.0f && !run.text.empty()) {
                mText->DrawRun(batch, run.text, fontSize, pixelSize,
                               c[0] + x * xAxis + baseline * yAxis, xAxis, yAxis, ToColor(color));
            }
            // Advances past invisible runs as well, so that what follows on the line keeps its
            // place.
            x += run.width;
        }
    }
}

} // namespace platform
