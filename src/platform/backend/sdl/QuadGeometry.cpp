/*
 * Computes how an image is cut up and laid on a quad. A piece pairs a target rectangle (st) with
 * an image rectangle (uv), both as low and high corners in fractions from 0 to 1; scrolling,
 * slicing and linear fills yield such pieces, and radial fills yield triangles. Trimmed and
 * Clipped then restrict these to the part of the image that a trim rectangle keeps, At turns a
 * fraction into a point between four corners, and WorldCorners supplies corners in world space.
 */
#include "platform/backend/sdl/QuadGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::array<glm::vec3, 4> QuadGeometry::WorldCorners(const glm::mat4& m, glm::vec2 size,
                                                    glm::vec2 pivot, glm::vec2 spriteScale) {
    // The pivot is a fraction of the size and lands on the local origin: size 100x50 with pivot
    // (0.5, 0.5) and scale 1 spans -50..50 by -25..25.
    glm::vec2 lo = -pivot * size * spriteScale;
    glm::vec2 hi = (glm::vec2(1.0f) - pivot) * size * spriteScale;
    // A negative sprite scale mirrors the image; its corners keep their image order.
    const std::array<glm::vec2, 4> local{glm::vec2(lo.x, lo.y), glm::vec2(lo.x, hi.y),
                                         glm::vec2(hi.x, hi.y), glm::vec2(hi.x, lo.y)};
    std::array<glm::vec3, 4> out{};
    for (size_t i = 0; i < 4; ++i) {
        out[i] = glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f));
    }
    return out;
}

// Blends along the bottom and top edges by st.x, then between those two points by st.y. Corners
// must come in the order of WorldCorners: low-low, low-high, high-high, high-low.
glm::vec2 QuadGeometry::At(const std::array<glm::vec2, 4>& c, glm::vec2 st) {
    glm::vec2 bottom = c[0] + (c[3] - c[0]) * st.x;
    glm::vec2 top = c[1] + (c[2] - c[1]) * st.x;
    return bottom + (top - bottom) * st.y;
}

std::vector<QuadPiece> QuadGeometry::Scrolled(glm::vec2 offset) {
    auto wrap = [](float v) {
        float f = v - std::floor(v);
        // A tiny negative offset can round up to exactly 1, and an infinite one gives NaN; both
        // count as no scroll.
        return std::isfinite(f) && f < 1.0f ? f : 0.0f;
    };
    glm::vec2 o{wrap(offset.x), wrap(offset.y)};
    // Along each axis: the target's first 1 - o shows the image from o to 1, the rest from 0
    // to o.
    struct Span {
        float s0, s1, u0, u1;
    };
    auto spans = [](float f) {
        std::vector<Span> out;
        if (f <= 0.0f) {
            out.push_back({0.0f, 1.0f, 0.0f, 1.0f});
        } else {
            // With f = 0.25 the target's 0..0.75 shows the image's 0.25..1, and its 0.75..1 shows
            // 0..0.25. Two axes that both scroll give four pieces.
            out.push_back({0.0f, 1.0f - f, f, 1.0f});
            out.push_back({1.0f - f, 1.0f, 0.0f, f});
        }
        return out;
    };
    std::vector<QuadPiece> pieces;
    for (const Span& x : spans(o.x)) {
        for (const Span& y : spans(o.y)) {
            pieces.push_back({{x.s0, y.s0, x.s1, y.s1}, {x.u0, y.u0, x.u1, y.u1}});
        }
    }
    return pieces;
}

// Cuts the image into a 3x3 grid whose border cells keep their size times borderScale while the
// middle stretches. border.x and border.z are the low and high borders along x, border.y and
// border.w those along y, in the units of imageSize.
std::vector<QuadPiece> QuadGeometry::Sliced(glm::vec2 imageSize, glm::vec4 border, glm::vec2 target,
                                            glm::vec2 borderScale) {
    std::vector<QuadPiece> pieces;
    if (imageSize.x <= 0.0f || imageSize.y <= 0.0f || target.x <= 0.0f || target.y <= 0.0f) {
        return pieces;
    }
    border = glm::max(border, glm::vec4(0.0f));
    // Borders in image fractions, and in target fractions.
    auto axis = [](float lo, float hi, float image, float target, float scale, float out[4],
                   float img[4]) {
        // The low border is limited first and the high one gets what is left, so together they
        // never exceed the image.
        lo = std::min(lo, image);
        hi = std::min(hi, image - lo);
        float tl = lo * scale;
        float th = hi * scale;
        // Borders too large for the target shrink in proportion: 20 and 20 in a target of 30 give
        // k = 0.75 and 15 each, leaving no middle.
        if (tl + th > target && tl + th > 0.0f) {
            float k = target / (tl + th);
            tl *= k;
            th *= k;
        }
        out[0] = 0.0f;
        out[1] = tl / target;
        out[2] = 1.0f - th / target;
        out[3] = 1.0f;
        img[0] = 0.0f;
        img[1] = lo / image;
        img[2] = 1.0f - hi / image;
        img[3] = 1.0f;
    };
    float sx[4], ux[4], sy[4], uy[4];
    axis(border.x, border.z, imageSize.x, target.x, borderScale.x, sx, ux);
    axis(border.y, border.w, imageSize.y, target.y, borderScale.y, sy, uy);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Cells without area on either side are dropped, such as the edge cells of a border of
            // 0 or a middle squeezed out by the borders.
            if (sx[i + 1] - sx[i] <= 0.0f || sy[j + 1] - sy[j] <= 0.0f ||
                ux[i + 1] - ux[i] <= 0.0f || uy[j + 1] - uy[j] <= 0.0f) {
                continue;
            }
            pieces.push_back(
                {{sx[i], sy[j], sx[i + 1], sy[j + 1]}, {ux[i], uy[j], ux[i + 1], uy[j + 1]}});
        }
    }
    return pieces;
}

std::vector<QuadPiece> QuadGeometry::Filled(UIFillDirection direction, float amount, bool invert) {
    float f = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    // A radial fill is no rectangle; RadialFill builds it from triangles.
    if (f <= 0.0f || direction == UIFillDirection::Radial) {
        return {};
    }
    glm::vec4 r{0.0f, 0.0f, 1.0f, 1.0f};
    if (direction == UIFillDirection::Horizontal) {
        if (invert) {
            r.x = 1.0f - f;
        } else {
            r.z = f;
        }
    } else if (invert) {
        r.y = 1.0f - f;
    } else {
        r.w = f;
    }
    // Target and image use the same rectangle, so a partial fill uncovers the image instead of
    // squeezing it.
    return {QuadPiece{r, r}};
}

std::vector<FanTriangle> QuadGeometry::RadialFill(float amount, bool invert) {
    std::vector<FanTriangle> out;
    float f = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    if (f <= 0.0f) {
        return out;
    }
    const glm::vec2 centre{0.5f, 0.5f};
    // The point of the square's edge in a direction measured clockwise from 12 o'clock, in
    // turns (0..1); counter-clockwise when inverted.
    auto edge = [&](float turns) {
        float a = turns * 6.28318530718f;
        glm::vec2 d{std::sin(a), std::cos(a)};
        if (invert) {
            d.x = -d.x;
        }
        // Stretches the direction until its larger component is 0.5, which puts it on the square's
        // edge: an eighth of a turn gives (0.707, 0.707), k of about 0.707 and the corner (1, 1).
        float k = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
        return centre + d * k;
    };
    // Eight steps of an eighth of a turn put a vertex on every corner and edge middle, so the
    // fan follows the square exactly.
    std::vector<float> stops{0.0f};
    // Stopping strictly below f avoids an empty last triangle: f = 0.3 gives the stops 0, 0.125,
    // 0.25 and 0.3, thus three triangles.
    for (int i = 1; i <= 8 && i / 8.0f < f; ++i) {
        stops.push_back(i / 8.0f);
    }
    stops.push_back(f);
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        glm::vec2 a = edge(stops[i]);
        glm::vec2 b = edge(stops[i + 1]);
        out.push_back({{centre, a, b}});
    }
    return out;
}

// Cuts the piece's image rectangle to the trim, shrinks its target by the same share, and restates
// uv as fractions of the trimmed part. A full piece with a trim of 0.25..0.75 in x covers
// 0.25..0.75 of the target with uv 0..1. Nothing is returned when the two do not overlap.
std::optional<QuadPiece> QuadGeometry::Trimmed(const QuadPiece& p, const glm::vec4& trim) {
    if (trim == glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)) {
        return p;
    }
    float u0 = std::max(p.uv.x, trim.x);
    float v0 = std::max(p.uv.y, trim.y);
    float u1 = std::min(p.uv.z, trim.z);
    float v1 = std::min(p.uv.w, trim.w);
    if (u1 <= u0 || v1 <= v0) {
        return std::nullopt;
    }
    // Where in the target a point of the image lands: st follows uv linearly.
    // Edges that the trim does not move stay exactly where they were, so neighbouring pieces
    // still share them to the last bit.
    auto s = [&](float u) {
        return u == p.uv.x   ? p.st.x
               : u == p.uv.z ? p.st.z
                             : p.st.x + (u - p.uv.x) / (p.uv.z - p.uv.x) * (p.st.z - p.st.x);
    };
    auto t = [&](float v) {
        return v == p.uv.y   ? p.st.y
               : v == p.uv.w ? p.st.w
                             : p.st.y + (v - p.uv.y) / (p.uv.w - p.uv.y) * (p.st.w - p.st.y);
    };
    glm::vec2 a = IntoTrim({u0, v0}, trim);
    glm::vec2 b = IntoTrim({u1, v1}, trim);
    return QuadPiece{{s(u0), t(v0), s(u1), t(v1)}, {a.x, a.y, b.x, b.y}};
}

// Maps a position in the whole image to a fraction of the trimmed part, so the trim must have a
// width and a height other than 0.
glm::vec2 QuadGeometry::IntoTrim(glm::vec2 st, const glm::vec4& trim) {
    return {(st.x - trim.x) / (trim.z - trim.x), (st.y - trim.y) / (trim.w - trim.y)};
}

// The triangles that come back still hold fractions of the whole image; IntoTrim is a separate
// step.
std::vector<FanTriangle> QuadGeometry::Clipped(const FanTriangle& triangle, const glm::vec4& trim) {
    std::vector<glm::vec2> poly(triangle.st.begin(), triangle.st.end());
    // Sutherland-Hodgman against each edge of the rectangle in turn.
    auto clip = [&](auto inside, auto cross) {
        std::vector<glm::vec2> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            glm::vec2 a = poly[i];
            glm::vec2 b = poly[(i + 1) % poly.size()];
            bool ina = inside(a);
            bool inb = inside(b);
            if (ina) {
                out.push_back(a);
            }
            // cross runs only when one end is inside and the other outside, so the two differ
            // along the tested axis and the division in atX and atY is never by zero.
            if (ina != inb) {
                out.push_back(cross(a, b));
            }
        }
        // Each pass cuts the result of the one before it, so the four calls below add up to the
        // whole rectangle.
        poly = std::move(out);
    };
    auto atX = [](float x) {
        return [x](glm::vec2 a, glm::vec2 b) {
            float k = (x - a.x) / (b.x - a.x);
            return glm::vec2(x, a.y + (b.y - a.y) * k);
        };
    };
    auto atY = [](float y) {
        return [y](glm::vec2 a, glm::vec2 b) {
            float k = (y - a.y) / (b.y - a.y);
            return glm::vec2(a.x + (b.x - a.x) * k, y);
        };
    };
    clip([&](glm::vec2 p) { return p.x >= trim.x; }, atX(trim.x));
    clip([&](glm::vec2 p) { return p.x <= trim.z; }, atX(trim.z));
    clip([&](glm::vec2 p) { return p.y >= trim.y; }, atY(trim.y));
    clip([&](glm::vec2 p) { return p.y <= trim.w; }, atY(trim.w));
    std::vector<FanTriangle> out;
    // Cutting a triangle by straight edges leaves a convex shape, so a fan from its first point
    // covers it. Fewer than three points, as when nothing is inside, give no triangles.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        out.push_back({{poly[0], poly[i], poly[i + 1]}});
    }
    return out;
}

} // namespace platform
