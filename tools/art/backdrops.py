"""The battle backdrops: for each of the five looks a sky, a background and a road, the falling
stones of the ashen wastes, and the fortress banner that the battle shows on "Scene3Background".

Layer placement the pictures are made for (the battle scene's defaults; BACKDROPS.md repeats
them): the sky at (0, 0, 9), the background at (0, 0, 5), the road at (0, 0, 2), all at sprite
scale 1, with the castles' parents at y 0 so that the lanes (+0.2 ... -0.15) run along the
middle of the road. The battle moves two of them itself: the "scene4" sky to (0, 0.93, 8.5) at
scale 0.49 and "Scene5Background" to (0, 0.45, 5); their pivots absorb that, so every look meets
the road on the same line.
"""

import math
import os
import random

import palette as P
import scenery as S
from library import ROOT, _write
from svg import OUTLINE, Doc, blob, circle, ellipse, line, path, poly, rect, shade, star_pts, mix

PPU = 160            # backdrop pixels per world unit at scale 1
WIDTH = 13.0         # world units across: the widest view (21:9 at the farthest zoom) and more
SKY = (-1.0, 4.5)    # world y range each layer covers at its default place
BACK = (0.15, 2.9)
ROAD = (-1.7, 0.45)
HORIZON = 0.3        # where the road's far edge meets the background
# the look notes spell the ash sky "scene4Sky", the stage generator "Scene4Sky": one picture
# answers to both until the tables settle on one
SKY4_NAMES = ("scene4Sky", "Scene4Sky")
SKY4_PLACE = (0.93, 0.49)        # world y and scale the battle gives the scene-4 sky
BACK5_Y = 0.45                   # local y the battle gives "Scene5Background"
SPOUTS = (1.122533, -0.01522023, -1.762734)   # world x of the three falling-stone spouts
STONE_START = (2.35, 8.0)        # FallingParts: y and z of its stored position


def px(v):
    return v * PPU


def layer_doc(y_range, scale=1.0, ppu=PPU):
    w = WIDTH / scale * ppu
    h = (y_range[1] - y_range[0]) / scale * ppu
    return Doc(w, h), w, h


def pivot_for(y_range, at_y=0.0):
    """Pivot that puts the layer's bottom at y_range[0] when the object stands at at_y."""
    return (0.5, (at_y - y_range[0]) / (y_range[1] - y_range[0]))


# ------------------------------------------------------------------ skies

def sky_doc(look, rng):
    doc, w, h = layer_doc(SKY)
    out = []
    if look == 1:
        out += S.sky_gradient(doc, w, h, [(0, "#3f86d8"), (0.6, "#8cc4f0"), (1, "#dff1fb")])
        out.append(circle(w * 0.78, h * 0.78, 70, fill="#fff3b0", stroke="none", op=0.5))
        out.append(circle(w * 0.78, h * 0.78, 48, fill="#fff8d8", stroke="#f5d66a", sw=4))
        for k in range(7):
            out += S.cloud(rng.uniform(80, w - 80), rng.uniform(h * 0.45, h * 0.9), rng.uniform(0.9, 1.6))
    elif look == 2:
        out += S.sky_gradient(doc, w, h, [(0, "#28546a"), (0.55, "#6fa3a8"), (1, "#d9e6c8")])
        out.append(circle(w * 0.2, h * 0.7, 40, fill="#f4f0d6", stroke="none", op=0.8))
        for k in range(5):
            out += S.cloud(rng.uniform(80, w - 80), rng.uniform(h * 0.55, h * 0.9), rng.uniform(0.8, 1.3),
                           col="#cfe0d4", shadow="#9bb8b0", op=0.8)
    elif look == 3:
        out += S.sky_gradient(doc, w, h, [(0, "#7a3c24"), (0.45, "#d9823a"), (0.8, "#f2c46a"), (1, "#f8e2a2")])
        out.append(circle(w * 0.62, h * 0.42, 90, fill="#ffe9a0", stroke="none", op=0.45))
        out.append(circle(w * 0.62, h * 0.42, 60, fill="#fff0c0", stroke="#f0b24a", sw=4))
        for k in range(6):
            out += S.cloud(rng.uniform(80, w - 80), rng.uniform(h * 0.5, h * 0.9), rng.uniform(0.9, 1.5),
                           col="#e9a860", shadow="#b86a3a", op=0.75)
    elif look == 5:
        out += S.sky_gradient(doc, w, h, [(0, "#1a0608"), (0.5, "#5a0f16"), (0.85, "#b8281e"), (1, "#f06a2a")])
        out += S.stars(rng, w, h, h * 0.5, 40, "#ffb070", 0.7)
        for k in range(6):
            out += S.cloud(rng.uniform(80, w - 80), rng.uniform(h * 0.55, h * 0.92), rng.uniform(1.2, 2.0),
                           col="#7a1a1c", shadow="#5a1014", op=0.45)
    doc.add(out)
    return doc


def sky4_doc(rng):
    """The ashen wastes' sky at the size its 0.49 scale needs, with three smoking volcano
    plumes above the spouts the stones fall from."""
    y_at, scale = SKY4_PLACE
    rng_y = (SKY[0], SKY[1])
    ppu = PPU * scale
    doc, w, h = layer_doc(rng_y, scale, ppu)
    piv = (0.5, (y_at - rng_y[0]) / (rng_y[1] - rng_y[0]))
    out = S.sky_gradient(doc, w, h, [(0, "#2b2430"), (0.5, "#5a4a52"), (0.85, "#8a6a5a"), (1, "#c08a5a")])

    def to_px(x, y):   # world (at the sky's placement) -> picture pixels
        return w / 2 + x / scale * ppu, piv[1] * h + (y - y_at) / scale * ppu

    for k in range(8):
        out += S.cloud(rng.uniform(60, w - 60), rng.uniform(h * 0.55, h * 0.95), rng.uniform(1.0, 2.0),
                       col="#5c5058", shadow="#3a3238", op=0.8)
    # distant volcano cones standing on the far horizon, one under each spout
    for sx in SPOUTS:
        x, top = to_px(sx, 2.0)     # well above the background's far band
        _, base = to_px(sx, 0.55)
        cw = 0.6 / scale * ppu
        out += volcano(x, base, top, cw, rng)
        # a column of smoke and embers rising from the crater
        for j in range(6):
            yy = top + 20 + j * 40
            r = 26 + j * 9
            out.append(circle(x + 14 * math.sin(j * 1.3), yy, r, fill="#3e3438", stroke="none", op=0.75 - j * 0.08))
        for j in range(5):
            out.append(circle(x + rng.uniform(-40, 40), top + rng.uniform(20, 200), rng.uniform(2, 4),
                              fill="#ffb040", stroke="none", op=0.8))
    doc.add(out)
    return doc, piv, ppu


# ------------------------------------------------------------------ far-layer pieces

def ridge_pts(rng, w, base, lo, hi, n, jag=0.35):
    """A mountain range's skyline: n peaks of random height between lo and hi above base,
    with saddles between them; returns points from x = -20 to w + 20."""
    pts = [(-20, base + lo * 0.5)]
    step = (w + 40) / n
    for k in range(n):
        x = -20 + step * (k + rng.uniform(0.35, 0.65))
        top = base + rng.uniform(lo, hi)
        sad = base + rng.uniform(lo * 0.3, lo * 0.8)
        pts.append((x - step * rng.uniform(0.18, 0.3), base + (top - base) * (0.55 + jag * rng.random() * 0.5)))
        pts.append((x, top))
        pts.append((x + step * rng.uniform(0.12, 0.25), base + (top - base) * rng.uniform(0.6, 0.85)))
        pts.append((-20 + step * (k + 1), sad))
    return pts


def range_layer(pts, fill, stroke, sw, bottom, snow=None, snow_above=None, shade_col=None):
    """The range's silhouette down to bottom, snow caps on the peaks above snow_above, and a
    shaded right flank on every peak."""
    out = [poly(pts + [(pts[-1][0], bottom), (pts[0][0], bottom)], fill=fill, stroke=stroke, sw=sw)]
    for (x0, y0), (x1, y1), (x2, y2) in zip(pts, pts[1:], pts[2:]):
        if y1 <= y0 or y1 <= y2:
            continue
        if shade_col:
            out.append(poly([(x1, y1), (x2, y2), (x1 + (x2 - x1) * 0.2, y2 - (y1 - y2) * 0.6)],
                            fill=shade_col, stroke="none", op=0.55))
        if snow and snow_above is not None and y1 > snow_above:
            k = min(0.45, (y1 - snow_above) / max(1.0, y1 - min(y0, y2)))
            a = (x1 + (x0 - x1) * k, y1 + (y0 - y1) * k)
            b = (x1 + (x2 - x1) * k, y1 + (y2 - y1) * k)
            out.append(poly([a, (x1, y1), b, (b[0] - (b[0] - x1) * 0.3, b[1] + 6),
                             ((a[0] + b[0]) / 2, min(a[1], b[1]) - 8), (a[0] + (x1 - a[0]) * 0.3, a[1] + 5)],
                            fill=snow, stroke="none"))
    return out


def house(x, y, w, h, wall, roof, sw=2.0):
    """A small distant cottage standing on (x, y)."""
    return [rect(x - w / 2, y, w, h, 1, fill=wall, sw=sw),
            poly([(x - w * 0.62, y + h), (x, y + h + w * 0.55), (x + w * 0.62, y + h)], fill=roof, sw=sw),
            rect(x - w * 0.12, y, w * 0.24, h * 0.55, 0, fill="#5a3a22", stroke="none")]


def volcano(x, base, top, cw, rng, rock="#4a3a3e", dark="#3a2c30", lava="#ff7a2a", hot="#ffd27a"):
    """A volcano cone from base up to its crater at top, half-width cw at the foot: uneven
    flanks with shoulders, a notched crater glowing inside, gullies, and lava tongues running
    part way down."""
    rim = cw * 0.2
    lf = [(x - cw, base), (x - cw * 0.78, base + (top - base) * 0.22), (x - cw * 0.6, base + (top - base) * 0.38),
          (x - cw * 0.5, base + (top - base) * 0.5), (x - cw * 0.34, base + (top - base) * 0.72),
          (x - rim * 1.2, top - 6), (x - rim, top)]
    rf = [(x + rim, top + 4), (x + rim * 1.3, top - 10), (x + cw * 0.3, base + (top - base) * 0.74),
          (x + cw * 0.42, base + (top - base) * 0.6), (x + cw * 0.62, base + (top - base) * 0.34),
          (x + cw * 0.85, base + (top - base) * 0.16), (x + cw, base)]
    crater = [(x - rim * 0.5, top - 8), (x, top - 3), (x + rim * 0.5, top - 9)]
    out = [poly(lf + crater + rf, fill=rock, sw=S.SW)]
    # the shaded right flank
    out.append(poly([(x + rim * 0.6, top - 8)] + rf[1:] + [(x + cw * 0.2, base)], fill=dark, stroke="none",
                    op=0.8))
    # gullies
    for k in range(4):
        gx = x + (k - 1.5) * cw * 0.28
        out.append(path(f"M{gx * 0.6 + x * 0.4:.1f} {top - 20 - k * 6:.1f} Q{gx + rng.uniform(-8, 8):.1f} "
                        f"{(top + base) / 2:.1f} {gx * 1.15 - x * 0.15:.1f} {base + 12:.1f}", fill="none",
                        stroke=dark, sw=2.5, op=0.9))
    # lava glowing in the crater and running down in two tongues
    out.append(ellipse(x, top - 6, rim * 0.9, 7, fill=lava, stroke="none"))
    out.append(ellipse(x, top - 5, rim * 0.5, 4, fill=hot, stroke="none"))
    for k, side in enumerate((-1, 1)):
        ln = rng.uniform(0.35, 0.6) * (top - base)
        pts = [(x + side * rim * 0.3, top - 8)]
        for j in range(1, 5):
            u = j / 4
            pts.append((x + side * (rim * 0.3 + cw * 0.3 * u) + rng.uniform(-5, 5), top - 8 - ln * u))
        d = "M" + " L".join(f"{a:.1f} {b:.1f}" for a, b in pts)
        out.append(path(d, fill="none", stroke="#8a2a14", sw=9))
        out.append(path(d, fill="none", stroke=lava, sw=6))
        out.append(path(d, fill="none", stroke=hot, sw=2))
    return out


def lava_fall(x, top, bottom, width, rng):
    """A fall of lava pouring over the notched top of a rock buttress (top) down its face into
    a glowing pool at its foot (bottom): the stream widens as it falls, bright streaks run down
    it, and it splashes and steams where it lands."""
    out = []
    cw = width * 3.2
    out.append(poly([(x - cw * 1.3, bottom - 4), (x - cw * 1.05, bottom + (top - bottom) * 0.5),
                     (x - cw * 0.8, top + 14), (x - width * 0.9, top + 22), (x - width * 0.6, top),
                     (x + width * 0.6, top), (x + width * 0.9, top + 18), (x + cw * 0.75, top + 8),
                     (x + cw * 1.1, bottom + (top - bottom) * 0.45), (x + cw * 1.3, bottom - 4)],
                    fill="#2a0c12", sw=2.5))
    out.append(poly([(x + width * 0.9, top + 18), (x + cw * 0.75, top + 8), (x + cw * 1.1, bottom + (top - bottom) * 0.45),
                     (x + cw * 1.3, bottom - 4), (x + width, bottom - 4)], fill="#1a060a", stroke="none", op=0.6))
    # the glow the lava throws on the rock beside it
    out.append(ellipse(x, (top + bottom) / 2, width * 1.5, (top - bottom) * 0.5, fill="#ff5a1e", stroke="none",
                       op=0.18))
    w0, w1 = width * 0.45, width * 0.8
    d = (f"M{x - w0:.1f} {top + 2:.1f} C{x - w0 - 2:.1f} {top - (top - bottom) * 0.4:.1f} {x - w1:.1f} "
         f"{bottom + (top - bottom) * 0.3:.1f} {x - w1:.1f} {bottom:.1f} L{x + w1:.1f} {bottom:.1f} "
         f"C{x + w1:.1f} {bottom + (top - bottom) * 0.3:.1f} {x + w0 + 2:.1f} {top - (top - bottom) * 0.4:.1f} "
         f"{x + w0:.1f} {top + 2:.1f} Z")
    out.append(path(d, fill="#ff7a1e", stroke="#b83a14", sw=2.5))
    for k in range(3):
        sx = x + (k - 1) * width * 0.25 + rng.uniform(-2, 2)
        out.append(path(f"M{sx:.1f} {top:.1f} L{sx + (k - 1) * 3:.1f} {bottom + 6:.1f}", fill="none",
                        stroke="#ffd27a", sw=2.2, op=0.9))
    # the lip it spills over, and the pool and splash at its foot
    out.append(ellipse(x, top + 1, width * 0.6, 3, fill="#ffd27a", stroke="none"))
    out.append(ellipse(x, bottom, width * 1.5, 7, fill="#ff9a2a", stroke="#b83a14", sw=2))
    out.append(ellipse(x, bottom + 1, width * 0.9, 3.5, fill="#ffe08a", stroke="none"))
    for k in (-1, 1):
        out.append(path(f"M{x + k * w1:.1f} {bottom + 2:.1f} Q{x + k * (w1 + 8):.1f} {bottom + 16:.1f} "
                        f"{x + k * (w1 + 14):.1f} {bottom + 6:.1f}", fill="none", stroke="#ffb040", sw=3))
    for k in range(3):
        out.append(circle(x + rng.uniform(-width, width), bottom + 14 + 12 * k, 7 + 3 * k, fill="#6a3a3a",
                          stroke="none", op=0.35 - 0.08 * k))
    return out


# ------------------------------------------------------------------ backgrounds

def background_doc(look, rng):
    y_range = BACK
    doc, w, h = layer_doc(y_range)
    out = []

    def yrow(world_y):
        return (world_y - y_range[0]) * PPU

    if look == 1:
        far = S.waves(rng, [(40, 900), (20, 380)])
        # two ranges of snowy peaks behind the far blue hills, the farther one paler
        back = ridge_pts(rng, w, yrow(1.45), 60, 150, 9)
        out += range_layer(back, "#bcd4ea", "#9ab6d2", 2.0, yrow(1.2), "#f4f9ff", yrow(1.45) + 95, "#a9c3dc")
        front = ridge_pts(rng, w, yrow(1.35), 40, 125, 7)
        out += range_layer(front, "#a3c1de", "#7fa2c2", 2.5, yrow(1.2), "#f4f9ff", yrow(1.35) + 80, "#8fb0d0")
        out += S.band(w, 0, lambda x: yrow(1.55) + far(x), "#8fb7d8", stroke="#6f95b8", sw=2.5)
        # on the far hills: woods, two hamlets, a watchtower and a field or two
        for k in range(10):
            x = (k + rng.uniform(0.1, 0.9)) * w / 10
            kind = k % 5
            yb = yrow(1.55) + far(x) - 4
            if kind in (0, 3):
                for j in range(rng.randint(3, 6)):
                    xx = x + j * 16 + rng.uniform(-4, 4)
                    out += S.pine(xx, yrow(1.55) + far(xx) - 6, rng.uniform(26, 40), "#6f9cc0", "#5a86ac",
                                  sw=1.4, trunk="#5a7a96")
            elif kind == 1:
                for j in range(rng.randint(2, 4)):
                    xx = x + j * 22
                    out += house(xx, yrow(1.55) + far(xx) - 6, 16, 11, "#dde6ee", "#c9735a", sw=1.4)
            elif kind == 2:
                out.append(rect(x - 7, yb, 14, 46, 1, fill="#c4d2e0", stroke="#5a7ea4", sw=1.6))
                out.append(poly([(x - 10, yb + 46), (x, yb + 62), (x + 10, yb + 46)], fill="#5d80b0",
                                stroke="#5a7ea4", sw=1.6))
                out += S.pennant(x, yb + 62, 12, 12, 6, "#c9735a", "#f4f9ff", sw=1.2)
            else:
                for j in range(3):
                    out.append(path(f"M{x - 40:.1f} {yb - 10 - j * 6:.1f} L{x + 40:.1f} {yb - 12 - j * 6:.1f}",
                                    fill="none", stroke=("#a6c488", "#c9c47a", "#a6c488")[j], sw=4, op=0.8))
        mid = S.waves(rng, [(36, 700), (18, 260)])
        out += S.band(w, 0, lambda x: yrow(1.05) + mid(x), "#7cb342", stroke=OUTLINE, sw=2.5)
        for k in range(14):
            x = rng.uniform(20, w - 20)
            out += S.round_tree(x, yrow(1.0) + mid(x) - 14, rng.uniform(22, 34), "#4f9a2e", "#2f6a1a")
        # a windmill on the hill
        mx = w * 0.3
        my = yrow(1.05) + mid(mx) - 8
        out.append(poly([(mx - 26, my), (mx - 16, my + 110), (mx + 16, my + 110), (mx + 26, my)], fill="#e8dcc0",
                        sw=S.SW))
        out.append(poly([(mx - 22, my + 108), (mx, my + 138), (mx + 22, my + 108)], fill="#b8402b", sw=S.SW))
        for a in (20, 110, 200, 290):
            r = math.radians(a)
            out.append(line(mx, my + 110, mx + 70 * math.cos(r), my + 110 + 70 * math.sin(r), stroke=OUTLINE, sw=6))
            out.append(line(mx, my + 110, mx + 70 * math.cos(r), my + 110 + 70 * math.sin(r), stroke="#d8c89a",
                            sw=3))
        near = S.waves(rng, [(22, 520), (12, 180)])
        out += S.band(w, 0, lambda x: yrow(0.55) + near(x), "#8bc34a", stroke=OUTLINE, sw=2.5)
        for k in range(10):
            x = rng.uniform(20, w - 20)
            out += S.bush(x, yrow(0.5) + near(x) - 6, rng.uniform(12, 20), "#5aa832", "#357a1e")
    elif look == 2:
        # misty mountains over the forest, a waterfall down a cliff between them
        back = ridge_pts(rng, w, yrow(1.6), 70, 170, 7)
        out += range_layer(back, "#8fb3ac", "#75998f", 2.0, yrow(1.3), "#e6f0e8", yrow(1.6) + 130, "#7fa49b")
        fx = w * 0.62
        top = yrow(2.2)
        out.append(poly([(fx - 70, yrow(1.45)), (fx - 52, top - 20), (fx - 16, top + 8), (fx + 20, top + 4),
                         (fx + 58, top - 26), (fx + 76, yrow(1.45))], fill="#6f8f86", stroke="#5a7a70", sw=2.0))
        out.append(path(f"M{fx - 12} {top + 4} C{fx - 14} {top - 60} {fx - 18} {yrow(1.7)} {fx - 20} {yrow(1.45)} "
                        f"L{fx + 16} {yrow(1.45)} C{fx + 12} {yrow(1.7)} {fx + 10} {top - 60} {fx + 12} {top + 4} Z",
                        fill="#e8f4f6", stroke="#9fc4c8", sw=1.8))
        for k in range(3):
            x = fx - 8 + k * 8
            out.append(line(x, top - 4, x - 2, yrow(1.5), stroke="#b9dbe0", sw=1.6))
        out.append(ellipse(fx - 2, yrow(1.47), 34, 10, fill="#f4fafa", stroke="none", op=0.8))
        rows = ((1.5, "#5f8a78", "#46705e", 80, 130, 40), (1.05, "#3f6e4a", "#2a5034", 100, 160, 34),
                (0.55, "#24502e", "#143820", 120, 190, 28))
        hut_k = rng.randrange(8, 26)
        for layer, (yy, col, dark, hmin, hmax, n) in enumerate(rows):
            line_ = S.waves(rng, [(14, 500)])
            out += S.band(w, 0, lambda x, yy=yy: yrow(yy) + line_(x), col, stroke=OUTLINE if layer else "none",
                          sw=2.5)
            # the far rows are hazier and thinner-lined, so the units stand out against them; the
            # nearer rows mix in broadleaf trees turning gold and a woodcutter's hut
            for k in range(n):
                x = (k + rng.uniform(0, 0.8)) * w / n
                yb = yrow(yy) + line_(x) - 20
                if layer == 1 and k == hut_k:
                    out += house(x, yb + 6, 56, 36, "#8d6a44", "#6b4526", sw=2.4)
                    out.append(rect(x + 14, yb + 60, 10, 22, 1, fill="#6b5a4a", sw=2))
                    out.append(circle(x + 22, yb + 96, 8, fill="#c9d6d0", stroke="none", op=0.6))
                elif layer >= 1 and k % 6 == 3:
                    leaf = rng.choice(("#c9962e", "#b8722a", "#6f9a3a"))
                    out += S.round_tree(x, yb + 10, rng.uniform(26, 34) + 8 * layer, leaf, shade(leaf, -0.3),
                                        sw=(1.4, 2.2, 3.0)[layer], trunk="#4a2f1a")
                else:
                    out += S.pine(x, yb, rng.uniform(hmin, hmax), col, dark,
                                  sw=(1.4, 2.2, 3.0)[layer], trunk="#4a2f1a" if layer else "#3a4e40")
        for k in range(8):
            out.append(circle(rng.uniform(0, w), rng.uniform(yrow(0.5), yrow(1.6)), rng.uniform(3, 5),
                              fill="#e8f6a0", stroke="none", op=0.7))
    elif look == 3:
        # a hazy far range, then a plain of mesas, buttes, pinnacles and a stone arch
        out += range_layer(ridge_pts(rng, w, yrow(1.5), 30, 90, 8), "#d99a6a", "#c08058", 2.0, yrow(1.2),
                           shade_col="#c8885a")
        far = S.waves(rng, [(30, 800), (20, 300)])
        out += S.band(w, 0, lambda x: yrow(1.4) + far(x), "#b8704a", stroke="#8a4e30", sw=2.5)
        kinds = ["mesa", "butte", "mesa", "pinnacles", "arch", "mesa", "butte", "pinnacles", "mesa", "butte"]
        for k, kind in enumerate(kinds):
            x = (k + rng.uniform(0.25, 0.75)) * w / len(kinds)
            foot = yrow(1.2)
            if kind in ("mesa", "butte"):
                ww = rng.uniform(60, 95) if kind == "mesa" else rng.uniform(22, 34)
                top = yrow(rng.uniform(1.75, 2.3) if kind == "mesa" else rng.uniform(1.95, 2.45))
                out.append(poly([(x - ww * 1.3, foot), (x - ww * 1.05, foot + (top - foot) * 0.3), (x - ww * 0.75, top),
                                 (x + ww * 0.75, top + rng.uniform(-8, 8)), (x + ww * 1.1, foot + (top - foot) * 0.35),
                                 (x + ww * 1.3, foot)], fill="#b86a42", stroke="#8a4e30", sw=2.5))
                out.append(poly([(x + ww * 0.2, top), (x + ww * 0.75, top), (x + ww * 1.1, foot + (top - foot) * 0.35),
                                 (x + ww * 1.3, foot), (x + ww * 0.6, foot)], fill="#9a5434", stroke="none", op=0.5))
                out.append(rect(x - ww * 0.75, top - 10, ww * 1.5, 8, 2, fill="#d9905e", stroke="none"))
                for j in range(1, 4):
                    yy = top - (top - foot) * j / 4
                    out.append(line(x - ww * (0.75 + 0.4 * j / 4) + 6, yy, x + ww * (0.75 + 0.35 * j / 4) - 6, yy,
                                    stroke="#9a5434", sw=2.2))
            elif kind == "pinnacles":
                for j in range(3):
                    xx = x + (j - 1) * 26 + rng.uniform(-5, 5)
                    hh = rng.uniform(80, 150)
                    out.append(poly([(xx - 12, foot), (xx - 7, foot + hh * 0.6), (xx - 3, foot + hh),
                                     (xx + 4, foot + hh * 0.97), (xx + 8, foot + hh * 0.55), (xx + 13, foot)],
                                    fill="#b0643e", stroke="#8a4e30", sw=2.2))
            else:
                top = yrow(2.05)
                d = (f"M{x - 90:.1f} {foot:.1f} L{x - 80:.1f} {top:.1f} Q{x:.1f} {top + 24:.1f} {x + 82:.1f} {top - 6:.1f} "
                     f"L{x + 92:.1f} {foot:.1f} L{x + 48:.1f} {foot:.1f} L{x + 44:.1f} {foot + 60:.1f} "
                     f"Q{x:.1f} {top - 40:.1f} {x - 46:.1f} {foot + 60:.1f} L{x - 50:.1f} {foot:.1f} Z")
                out.append(path(d, fill="#b86a42", stroke="#8a4e30", sw=2.5))
        mid = S.waves(rng, [(18, 500)])
        out += S.band(w, 0, lambda x: yrow(0.95) + mid(x), "#8a5a3a", stroke=OUTLINE, sw=2.5)
        # orc huts, palisades and spiked towers on the ridge
        for k in range(9):
            x = (k + 0.5) * w / 9 + rng.uniform(-40, 40)
            yb = yrow(0.92) + mid(x) - 6
            if k % 3 == 0:
                out.append(rect(x - 14, yb, 28, 120, 3, fill="#6b4526", sw=S.SW))
                out.append(poly([(x - 26, yb + 118), (x, yb + 160), (x + 26, yb + 118)], fill="#8a5a33", sw=S.SW))
                out += S.tusk(x - 22, yb + 112, 26, flip=True)
                out += S.tusk(x + 22, yb + 112, 26)
            elif k % 3 == 1:
                out.append(path(f"M{x - 40} {yb} L{x - 34} {yb + 50} L{x} {yb + 78} L{x + 34} {yb + 50} L{x + 40} {yb} Z",
                                fill="#8a5a33", sw=S.SW))
                out.append(path(f"M{x - 10} {yb} L{x - 10} {yb + 24} L{x + 10} {yb + 24} L{x + 10} {yb} Z",
                                fill="#2a1c15", stroke="none"))
                out += S.skull(x, yb + 40, 9, sw=2)
            else:
                xx = x - 60
                while xx < x + 60:
                    out.append(poly([(xx, yb), (xx, yb + 50), (xx + 8, yb + 64), (xx + 16, yb + 50), (xx + 16, yb)],
                                    fill="#7a5030", sw=2.4))
                    xx += 15
        near = S.waves(rng, [(12, 420)])
        out += S.band(w, 0, lambda x: yrow(0.5) + near(x), "#9a6a44", stroke=OUTLINE, sw=2.5)
        for k in range(8):
            out += S.rock(rng.uniform(0, w), yrow(0.46), rng.uniform(12, 22), "#7a5a44", rng)
    elif look == 4:
        # the sky's volcanoes stand behind this band: low far ridges only, and no tall ruin in front
        # of a volcano
        out += range_layer(ridge_pts(rng, w, yrow(1.2), 8, 30, 14, jag=0.6), "#7a6a6c", "#5a4a4c", 2.0,
                           yrow(1.0), shade_col="#6e6062")
        cones = [w / 2 + sx * PPU for sx in SPOUTS]
        far = S.waves(rng, [(26, 700), (14, 260)])
        out += S.band(w, 0, lambda x: yrow(1.25) + far(x), "#6a5a5c", stroke="#4a3e40", sw=2.5)
        # ruins on the far band: a broken keep, an arch, a wall stub, gravestones
        for k in range(8):
            x = (k + rng.uniform(0.2, 0.8)) * w / 8
            yb = yrow(1.25) + far(x) - 6
            kind = k % 4
            if kind in (0, 1) and min(abs(x - c) for c in cones) < 110:
                kind = 3
            if kind == 0:
                hh = rng.uniform(90, 130)
                out.append(poly([(x - 26, yb), (x - 26, yb + hh), (x - 14, yb + hh + 12), (x - 4, yb + hh - 6),
                                 (x + 8, yb + hh + 4), (x + 26, yb + hh * 0.7), (x + 26, yb)], fill="#5a4c50",
                                sw=2.2))
                out.append(S.window(x - 8, yb + hh * 0.55, 8, 14, glow="#2a2024", sw=1.6)[0])
            elif kind == 1:
                out.append(path(f"M{x - 40} {yb} L{x - 40} {yb + 60} Q{x} {yb + 96} {x + 22} {yb + 70} "
                                f"L{x + 24} {yb + 58} L{x + 20} {yb} L{x + 8} {yb} L{x + 8} {yb + 44} "
                                f"Q{x - 8} {yb + 64} {x - 24} {yb + 44} L{x - 24} {yb} Z", fill="#5a4c50", sw=2.2))
            elif kind == 2:
                xx = x - 50
                for j in range(5):
                    hh = rng.uniform(16, 40)
                    out.append(rect(xx, yb, 20, hh, 1, fill="#5a4c50", sw=2))
                    xx += 20
            else:
                for j in range(4):
                    xx = x + j * 18 + rng.uniform(-3, 3)
                    out.append(path(f"M{xx - 6} {yb} L{xx - 6} {yb + 16} Q{xx} {yb + 24} {xx + 6} {yb + 16} "
                                    f"L{xx + 6} {yb} Z", fill="#5a4c50", sw=1.8))
        mid = S.waves(rng, [(20, 520)])
        out += S.band(w, 0, lambda x: yrow(0.85) + mid(x), "#7d6e6a", stroke=OUTLINE, sw=2.5)
        for k in range(6):
            x = rng.uniform(40, w - 40)
            out += S.dead_tree(x, yrow(0.8) + mid(x) - 6, rng.uniform(60, 100), "#3e3236")
        # broken columns
        for k in range(4):
            x = rng.uniform(80, w - 80)
            yb = yrow(0.82) + mid(x) - 6
            hh = rng.uniform(50, 110)
            out.append(rect(x - 12, yb, 24, hh, 2, fill="#9a8c84", sw=S.SW))
            out.append(poly([(x - 14, yb + hh), (x - 6, yb + hh + 14), (x + 4, yb + hh + 4), (x + 14, yb + hh + 10),
                             (x + 14, yb + hh)], fill="#9a8c84", sw=S.SW))
        near = S.waves(rng, [(12, 400)])
        out += S.band(w, 0, lambda x: yrow(0.5) + near(x), "#8e7f78", stroke=OUTLINE, sw=2.5)
        for k in range(10):
            out += S.rock(rng.uniform(0, w), yrow(0.46), rng.uniform(10, 20), "#6a5c58", rng)
    elif look == 5:
        back = ridge_pts(rng, w, yrow(1.7), 40, 130, 8, jag=0.7)
        out += range_layer(back, "#4a1218", "#2a080c", 2.0, yrow(1.3), shade_col="#3a0c12")
        for (x0, y0), (x1, y1) in zip(back, back[1:]):
            if y1 > y0 + 40:
                out.append(path(f"M{x1:.1f} {y1 - 6:.1f} L{(x0 + x1) / 2 + 6:.1f} {(y0 + y1) / 2:.1f} "
                                f"L{(x0 + x1) / 2 - 4:.1f} {y0 + 10:.1f}", fill="none", stroke="#ff6a2a", sw=2.2,
                                op=0.7))
        far = S.waves(rng, [(30, 700), (16, 240)])
        out += S.band(w, 0, lambda x: yrow(1.5) + far(x), "#3a0e14", stroke="#240609", sw=2.5)
        # demon towers of three kinds on the far cliffs, a bridge between two of them
        xs = []
        for k in range(6):
            x = (k + 0.5) * w / 6 + rng.uniform(-50, 50)
            yb = yrow(1.45) + far(x)
            hh = rng.uniform(120, 220)
            xs.append((x, yb, hh))
            kind = k % 3
            if kind == 0:
                out.append(poly([(x - 26, yb - 10), (x - 18, yb + hh * 0.8), (x, yb + hh), (x + 18, yb + hh * 0.8),
                                 (x + 26, yb - 10)], fill="#221827", sw=S.SW))
            elif kind == 1:
                out.append(rect(x - 20, yb - 10, 40, hh * 0.75, 2, fill="#221827", sw=S.SW))
                out.append(blob([(x - 30, yb + hh * 0.72), (x - 24, yb + hh * 0.9), (x, yb + hh), (x + 24, yb + hh * 0.9),
                                 (x + 30, yb + hh * 0.72)], 0.8, fill="#2e2034", sw=S.SW))
                for sx in (-1, 1):
                    out.append(path(f"M{x + sx * 24} {yb + hh * 0.86} Q{x + sx * 46} {yb + hh * 0.9} "
                                    f"{x + sx * 40} {yb + hh * 1.06} Q{x + sx * 34} {yb + hh * 0.94} "
                                    f"{x + sx * 18} {yb + hh * 0.92} Z", fill="#a99d88", sw=2))
            else:
                for j, (dx, f) in enumerate(((-14, 0.7), (12, 1.0))):
                    out.append(poly([(x + dx - 14, yb - 10), (x + dx - 10, yb + hh * f * 0.8), (x + dx, yb + hh * f),
                                     (x + dx + 10, yb + hh * f * 0.8), (x + dx + 14, yb - 10)], fill="#221827",
                                    sw=S.SW))
            out.append(S.window(x, yb + hh * 0.45, 10, 18, glow="#ff8a2a")[0])
        (x0, y0, _), (x1, y1, _) = xs[1], xs[2]
        by = min(y0, y1) + 60
        out.append(path(f"M{x0 + 18:.1f} {by:.1f} Q{(x0 + x1) / 2:.1f} {by - 30:.1f} {x1 - 18:.1f} {by:.1f} "
                        f"L{x1 - 18:.1f} {by + 10:.1f} Q{(x0 + x1) / 2:.1f} {by - 20:.1f} {x0 + 18:.1f} {by + 10:.1f} Z",
                        fill="#221827", sw=2.4))
        # lava pouring out of the cliff face into pools at the foot of the far band
        for k in range(4):
            x = (k + 0.5) * w / 4 + rng.uniform(-80, 80)
            top = yrow(1.45) + far(x) + rng.uniform(10, 40)    # the buttress rises over the cliffs
            out += lava_fall(x, top, yrow(0.92), rng.uniform(12, 18), rng)
        mid = S.waves(rng, [(18, 480)])
        out += S.band(w, 0, lambda x: yrow(0.9) + mid(x), "#2a0c12", stroke=OUTLINE, sw=2.5)
        for k in range(16):
            x = rng.uniform(0, w)
            out += S.spike(x, yrow(0.86) + mid(x) - 4, rng.uniform(14, 26), rng.uniform(40, 90), "#1a0a10",
                           lean=rng.uniform(-10, 10))
        near = S.waves(rng, [(12, 400)])
        out += S.band(w, 0, lambda x: yrow(0.5) + near(x), "#3a1218", stroke=OUTLINE, sw=2.5, bottom=-2)
        for k in range(6):
            x = rng.uniform(0, w)
            out += S.flame(x, yrow(0.45) + near(x) - 8, rng.uniform(20, 34))
    doc.add(out)
    pivot = pivot_for(y_range, BACK5_Y if look == 5 else 0.0)
    return doc, pivot


# ------------------------------------------------------------------ roads

ROAD_LOOK = {
    1: ("#7cb342", "#5d9130", "#c9a66b", "#a9864e", "#4f7d27"),
    2: ("#4e7a3a", "#36592a", "#a9865a", "#876842", "#2c4a22"),
    3: ("#9a5e3a", "#7a4428", "#dcb27e", "#b88a5a", "#6a4026"),
    4: ("#6e605c", "#544846", "#b4a69c", "#928478", "#3e3436"),
    5: ("#3a1a20", "#24100f", "#8a4a3a", "#6a362c", "#1a0a0c"),
}


def road_doc(look, rng):
    doc, w, h = layer_doc(ROAD)
    turf, turf_dark, dirt, dirt_dark, edge = ROAD_LOOK[look]

    def yrow(world_y):
        return (world_y - ROAD[0]) * PPU

    out = [rect(-2, -2, w + 4, yrow(HORIZON) + 2, 0, fill=turf, stroke="none")]
    far = S.waves(rng, [(5, 300), (3, 120)])
    out += S.band(w, 0, lambda x: yrow(HORIZON) + far(x), turf, stroke=OUTLINE, sw=2.5)
    # the lane band: where the units walk (+0.2 ... -0.15 around y 0)
    top = S.waves(rng, [(4, 420)])
    bot = S.waves(rng, [(4, 380)])
    n = 60
    up = [(w * i / n, yrow(0.27) + top(w * i / n)) for i in range(n + 1)]
    lo = [(w * i / n, yrow(-0.24) + bot(w * i / n)) for i in reversed(range(n + 1))]
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in up + lo) + " Z"
    out.append(path(d, fill=dirt, stroke=edge, sw=3))
    for i in range(40):
        x, y = rng.uniform(0, w), rng.uniform(yrow(-0.2), yrow(0.22))
        out.append(ellipse(x, y, rng.uniform(6, 16), rng.uniform(2, 4), fill=dirt_dark, stroke="none", op=0.6))
    # wheel ruts
    for yy in (0.12, -0.08):
        out.append(path("M" + " L".join(f"{w * i / n:.1f} {yrow(yy) + top(w * i / n) * 0.5:.1f}" for i in range(n + 1)),
                        fill="none", stroke=dirt_dark, sw=4, op=0.5))
    # a darker near verge and its details
    out += S.band(w, 0, lambda x: yrow(-0.75) + bot(x) * 2, turf_dark, stroke="none", bottom=-2)
    if look in (1, 2):
        for k in range(30):
            out += S.grass_tufts(rng.uniform(0, w), rng.uniform(yrow(-1.5), yrow(-0.32)), 1, turf_dark, rng, 12, 2.6)
        for k in range(14):
            out += S.grass_tufts(rng.uniform(0, w), rng.uniform(yrow(0.32), yrow(0.42)), 1, edge, rng, 9, 2.2)
        if look == 1:
            for k in range(24):
                out += S.flower(rng.uniform(0, w), rng.uniform(yrow(-1.5), yrow(-0.35)), 4,
                                rng.choice(["#ffffff", "#ffd84a", "#ff8ab0"]))
        else:
            for k in range(10):
                x, y = rng.uniform(0, w), rng.uniform(yrow(-1.4), yrow(-0.4))
                out.append(rect(x - 2, y, 4, 10, 1, fill="#efe6d0", sw=1.6))
                out.append(ellipse(x, y + 11, 9, 5, fill="#c0392b", sw=1.8))
    for k in range(12 if look != 1 else 8):
        out += S.rock(rng.uniform(0, w), rng.uniform(yrow(-1.5), yrow(-0.4)), rng.uniform(6, 14),
                      shade(dirt_dark, -0.1), rng)
    if look == 3:
        for k in range(8):
            x, y = rng.uniform(0, w), rng.uniform(yrow(-1.4), yrow(-0.4))
            out.append(path(f"M{x - 14} {y} L{x + 14} {y + 6}", fill="none", stroke=OUTLINE, sw=7))
            out.append(path(f"M{x - 14} {y} L{x + 14} {y + 6}", fill="none", stroke=P.ORC["bone"], sw=4))
    if look in (4, 5):
        glow = "#ff7a1e" if look == 5 else "#d65a2a"
        for k in range(10 if look == 5 else 6):
            x, y = rng.uniform(0, w), rng.uniform(yrow(-1.5), yrow(-0.4))
            pts = [(x, y)]
            for j in range(4):
                pts.append((pts[-1][0] + rng.uniform(15, 35), pts[-1][1] + rng.uniform(-10, 10)))
            out.append(path("M" + " L".join(f"{a:.1f} {b:.1f}" for a, b in pts), fill="none", stroke=glow, sw=5))
            out.append(path("M" + " L".join(f"{a:.1f} {b:.1f}" for a, b in pts), fill="none", stroke="#ffd27a",
                            sw=2))
    doc.add(out)
    return doc, pivot_for(ROAD)


# ------------------------------------------------------------------ falling stones and the banner

def falling_stone(lib):
    w, h = 70, 200
    names = []
    for i in range(4):
        doc = Doc(w, h)
        cx, cy = w / 2, 34
        trail = doc.linear([(0, "#ffd27a", 0.9), (0.4, "#ff7a1e", 0.6), (1, "#5a4a52", 0.0)], x1="0%", y1="100%",
                           x2="0%", y2="0%")
        wob = 3 * math.sin(i * 1.6)
        doc.add(path(f"M{cx - 16} {cy} Q{cx - 12 + wob} {cy + 90} {cx + wob} {h - 6} Q{cx + 12 + wob} {cy + 90} "
                     f"{cx + 16} {cy} Z", fill=trail, stroke="none"))
        rng = random.Random(i)
        pts = []
        for k in range(8):
            a = 2 * math.pi * k / 8 + i * 0.4
            r = rng.uniform(14, 20)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        doc.add(poly(pts, fill="#5a3a30", sw=3))
        doc.add(path(f"M{cx - 8} {cy + 4} L{cx} {cy - 4} L{cx + 6} {cy + 8}", fill="none", stroke="#ff9a3a", sw=3))
        doc.add(circle(cx - 5, cy + 7, 4, fill="#ffd27a", stroke="none", op=0.8))
        name = f"FallingStone_{i}"
        lib.sprite(name, doc, f"Backdrops/falling_stone_{i}.svg", 200, (0.5, cy / h))
        names.append(name)
    lib.clip("FallingStone", names, 12, "loop")
    # the template's sprite shows the first frame; the clip keeps the trail flickering
    return names[0]


def falling_parts_template(first_sprite):
    """Bullet/FallingParts: the battle sets the stone's scale and world x; y and z are these."""
    y, z = STONE_START
    return (f'<object name="FallingParts" position="0 {y} {z}">\n'
            f'  <object name="FallingStone">\n'
            f'    <SpriteRenderer sprite="{first_sprite}"/>\n'
            f'    <SpriteAnimator clip="FallingStone"/>\n'
            f'  </object>\n'
            f'</object>\n')


def fortress_flag(lib):
    # as tall as the huts and towers of the ridge it stands on (0.5 world units)
    w, h = 84, 130
    pole = 74
    names = []
    for i in range(6):
        doc = Doc(w, h)
        wave = math.sin(2 * math.pi * i / 6)
        doc.add(S.shadow_ellipse(pole, 5, 9, 3, 0.3))
        doc.add(S.pennant(pole, 4, 100, 62, 38, P.ORC["skin_dark"], P.ORC["bone"], sw=2.6, wave=wave * 1.2))
        doc.add(S.skull(pole - 29, 4 + 100 - 21 + wave * 0.8, 8, P.ORC["bone"], sw=1.8))
        names.append(f"Scene3Flag_{i}")
        lib.sprite(names[-1], doc, f"Backdrops/scene3_flag_{i}.svg", 200, (pole / w, 4 / h))
    lib.clip("Scene3FlagWave", names, 8, "loop")


def build(lib):
    notes = ["# Battle backdrops (generated by tools/art/make-art.py)", "",
             "Default placement (sprite scale 1): sky (0, 0, 9), background (0, 0, 5), road (0, 0, 2); the "
             "castles' parents at y 0 so the lanes run along the road's middle band. The battle itself "
             f"moves the \"scene4\" sky to (0, {SKY4_PLACE[0]}, 8.5) at scale {SKY4_PLACE[1]} and "
             f"\"Scene5Background\" to (0, {BACK5_Y}, 5); their pivots are set for those places.", "",
             "| sprite | world size at its scale | covers y |", "|---|---|---|"]
    for look in (1, 2, 3, 4, 5):
        rng = random.Random(f"look{look}")
        if look == 4:
            doc, piv, ppu = sky4_doc(rng)
            name = SKY4_NAMES[0]
            for n in SKY4_NAMES:
                lib.sprite(n, doc, f"Backdrops/{name}.svg", round(ppu, 2), piv)
        else:
            doc = sky_doc(look, rng)
            name = f"Scene{look}Sky"
            lib.sprite(name, doc, f"Backdrops/{name}.svg", PPU, pivot_for(SKY))
        notes.append(f"| {name} | {WIDTH} x {SKY[1] - SKY[0]:.2f} | {SKY[0]} to {SKY[1]} |")
        doc, piv = background_doc(look, rng)
        name = f"Scene{look}Background"
        lib.sprite(name, doc, f"Backdrops/{name}.svg", PPU, piv)
        notes.append(f"| {name} | {WIDTH} x {BACK[1] - BACK[0]:.2f} | {BACK[0]} to {BACK[1]} |")
        doc, piv = road_doc(look, rng)
        name = f"Scene{look}Road"
        lib.sprite(name, doc, f"Backdrops/{name}.svg", PPU, piv)
        notes.append(f"| {name} | {WIDTH} x {ROAD[1] - ROAD[0]:.2f} | {ROAD[0]} to {ROAD[1]} (lane band -0.24 to "
                     f"0.27, far edge {HORIZON}) |")
    first = falling_stone(lib)
    _write(os.path.join(ROOT, "resources", "Bullet", "FallingParts.xml"), falling_parts_template(first))
    fortress_flag(lib)
    notes += ["", f"Falling stones: the template Bullet/FallingParts stands at y {STONE_START[0]}, z {STONE_START[1]} "
              "(in front of the sky, behind the background) and falls 2 units in its second of life; the "
              "spouts at x " + ", ".join(f"{x:g}" for x in SPOUTS) + " are the three smoking cones of the "
              "\"scene4\" sky. Its child \"FallingStone\" plays the clip \"FallingStone\".",
              "", "`FlagObj` (shown on \"Scene3Background\" only): sprite \"Scene3Flag_0\" with the clip "
              "\"Scene3FlagWave\", pivot at the foot of its pole; stand it on the far ridge, e.g. at "
              "(1.6, 0.95, 4.5)."]
    _write(os.path.join(ROOT, "resources", "Sprites", "Backdrops", "BACKDROPS.md"), "\n".join(notes) + "\n")
    lib.files.add("Backdrops/BACKDROPS.md")
