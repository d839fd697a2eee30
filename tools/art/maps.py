"""The battle maps of the three chapters and their stage flags.

Each chapter's map is one long landscape cut into tiles "Map{chapter}_{column}_{row}" (20 x 20
world units each, pivot at the bottom left), covering the area the map camera may show (its
centre stays within x -9.22 ... 93.08 and y -8.8 ... 11.57). Each chapter has a trail of its own
shape winding past its 42 stages, with a few landmarks beside it; the landscape along it follows
the looks of the stages it leads to (chapter 1: green fields, forest, orc fortress; chapter 2:
forest, fortress, ashen wastes; chapter 3: ashen wastes, then hell). Stage n of a chapter stands
at LAYOUT[chapter][0][n - 1], and the trail piece that leads to stage n is the sprite
path_name(chapter, n) (the scene's `Paths` element n - 2): "MapPath{n}" in chapter 1,
"Map{chapter}Path{n}" in the others.

Flags: "StageFlag" (not yet won), "Grey", "Red" and "Gold" (won in chapter 1, 2 and 3), each with
its pressed form + "_yellow", and "FlagBase" for the flag's "Down" child. The map raises a won
flag by (+0.25, +d) and lowers "Down" by the same, d = 0.5 for "Grey" and "Red" and 0.8 for
"Gold"; the pivots of the won flags sit that far above and right of their pole's foot, so every
pole still stands on its base.
"""

import bisect
import math
import os
import random

import palette as P
import scenery as S
from library import ROOT, _write
from svg import OUTLINE, Doc, Mat, blob, circle, ellipse, group, line, path, poly, rect, shade, star_pts

PPU = 50
TILE = 20.0
AREA = (-20.0, -15.0, 120.0, 25.0)   # x0, y0, x1, y1 in world units
FLAG_PPU = 100


# ------------------------------------------------------------------ the layout

def _smooth_zigzag(u):
    """A triangle wave of period 1 between -1 and 1 with rounded turns."""
    t = u % 1.0
    tri = 4 * t - 1 if t < 0.5 else 3 - 4 * t
    return math.tanh(2.2 * tri) / math.tanh(2.2)


# Each chapter's trail has its own shape, always heading east so the stages read in order:
# chapter 1 a lazy road of wide, uneven bends across the fields; chapter 2 a mountain road of
# steep switchbacks; chapter 3 a descent from the high ash plateau down into hell, tightening
# into short twists near the end.
TRAIL_X = {1: (13.0, 95.0), 2: (14.0, 94.0), 3: (13.5, 95.0)}


def trail_curve(chapter, x):
    u = x - TRAIL_X[chapter][0]
    if chapter == 1:
        return 5.2 * math.sin(u / 4.4 + 0.3) * (0.75 + 0.25 * math.sin(u / 13.0)) + 1.2 * math.sin(u / 1.9)
    if chapter == 2:
        # uneven switchbacks: the turns come at changing intervals and climb to changing heights
        return 6.2 * _smooth_zigzag(u / 10.0 + 0.25 + 0.3 * math.sin(u / 13.0)) * (0.72 + 0.28 * math.cos(u / 9.0))
    k = u / (TRAIL_X[3][1] - TRAIL_X[3][0])
    return 5.6 * math.cos(u / (3.2 + 3.4 * (1 - k))) * (0.55 + 0.45 * k) + 2.5 * (1 - 2 * k)


def trail_points(chapter, step=0.02):
    x0, x1 = TRAIL_X[chapter]
    n = int((x1 - x0) / step)
    return [(x0 + (x1 - x0) * i / n, trail_curve(chapter, x0 + (x1 - x0) * i / n)) for i in range(n + 1)]


def stage_layout(chapter):
    """Stage positions at equal steps along the chapter's trail, and the trail cut between them."""
    pts = trail_points(chapter)
    acc = [0.0]
    for a, b in zip(pts, pts[1:]):
        acc.append(acc[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = acc[-1]
    idx = [min(bisect.bisect_left(acc, total * k / 41), len(pts) - 1) for k in range(42)]
    stages = [pts[i] for i in idx]
    pieces = [pts[idx[k - 1]:idx[k] + 1] for k in range(1, 42)]   # piece k-1 leads to stage k+1
    return stages, pieces, pts


LAYOUT = {c: stage_layout(c) for c in (1, 2, 3)}


def path_name(chapter, n):
    # chapter 1 keeps the plain names; the other chapters' pieces are named like their tiles
    return f"MapPath{n}" if chapter == 1 else f"Map{chapter}Path{n}"


# the looks along the trail per chapter: (first stage number, look)
LOOKS = {1: ((1, "fields"), (15, "forest"), (29, "fortress")),
         2: ((1, "forest"), (15, "fortress"), (29, "ashen")),
         3: ((1, "ashen"), (15, "hell"))}

GROUND = {"fields": ("#8bc34a", "#6fa83a"), "forest": ("#5a9a44", "#437a32"),
          "fortress": ("#c49a64", "#a67c4c"), "ashen": ("#948884", "#7a6e6a"), "hell": ("#6a2226", "#4a1418")}
SEA = {"fields": ("#4a90c8", "#7ab4e0"), "forest": ("#3f7fae", "#6aa2c8"), "fortress": ("#c9a26a", "#e0c08a"),
       "ashen": ("#5a5052", "#7a6e70"), "hell": ("#e0561e", "#ffb04a")}


def region_bounds(chapter):
    """x of the borders between the looks: halfway between the stages either side."""
    stages = LAYOUT[chapter][0]
    out = []
    for first, look in LOOKS[chapter]:
        if first == 1:
            out.append((AREA[0] - 10, look))
        else:
            a, b = stages[first - 2], stages[first - 1]
            out.append(((a[0] + b[0]) / 2, look))
    return out


def look_at(chapter, x, wobble=0.0):
    bounds = region_bounds(chapter)
    look = bounds[0][1]
    for bx, lk in bounds:
        if x + wobble >= bx:
            look = lk
    return look


def dist_to_trail(chapter, x, y):
    trail = LAYOUT[chapter][2]
    best = 1e9
    i = bisect.bisect_left([p[0] for p in trail[::25]], x) * 25
    for p in trail[max(0, i - 300):i + 300:5]:
        best = min(best, math.hypot(p[0] - x, p[1] - y))
    return best


# ------------------------------------------------------------------ decorations (world units)

def deco(look, x, y, rng, k):
    """One decoration at world (x, y) in pixels of the map, with its half width and height."""
    X, Y = x * PPU, y * PPU
    s = PPU / 50.0
    if look == "fields":
        r = rng.random()
        if r < 0.5:
            return S.round_tree(X, Y, 22 * s, "#4f9a2e", "#2f6a1a"), 1.0, 1.8
        if r < 0.75:
            return S.bush(X, Y, 14 * s, "#5aa832", "#357a1e"), 0.8, 0.6
        if r < 0.92:
            return [e for j in range(4) for e in S.flower(X + rng.uniform(-30, 30), Y + rng.uniform(-12, 12), 5,
                                                          rng.choice(["#ffffff", "#ffd84a", "#ff8ab0"]))], 0.8, 0.4
        # a cottage
        return ([rect(X - 24, Y, 48, 32, 2, fill="#efe2c4", sw=2.5),
                 poly([(X - 30, Y + 30), (X, Y + 56), (X + 30, Y + 30)], fill="#c0392b", sw=2.5),
                 rect(X - 6, Y, 12, 18, 1, fill="#8d5f37", sw=2)], 0.8, 1.2)
    if look == "forest":
        if rng.random() < 0.8:
            h = rng.uniform(60, 95) * s
            return S.pine(X, Y, h, rng.choice(["#2f6a3a", "#3a7a44", "#2a5e34"]), "#1d3f26", sw=2.5), 0.7, h / PPU
        return S.bush(X, Y, 14 * s, "#3f7a30", "#2a5a20"), 0.8, 0.6
    if look == "fortress":
        r = rng.random()
        if r < 0.45:
            return S.rock(X, Y, rng.uniform(12, 22) * s, "#8a6446", rng, sw=2.5), 0.7, 0.6
        if r < 0.7:
            w, h = rng.uniform(30, 50), rng.uniform(40, 70)
            return ([poly([(X - w, Y), (X - w * 0.7, Y + h), (X + w * 0.7, Y + h), (X + w, Y)], fill="#b86a42",
                          stroke="#7a4428", sw=2.5),
                     rect(X - w * 0.7, Y + h - 8, w * 1.4, 7, 1, fill="#d9905e", stroke="none")], w / PPU, h / PPU)
        if r < 0.88:
            return ([path(f"M{X - 26} {Y} L{X - 22} {Y + 34} L{X} {Y + 52} L{X + 22} {Y + 34} L{X + 26} {Y} Z",
                          fill="#8a5a33", sw=2.5),
                     rect(X - 7, Y, 14, 16, 1, fill="#2a1c15", stroke="none"),
                     *S.tusk(X - 20, Y + 30, 18, flip=True), *S.tusk(X + 20, Y + 30, 18)], 0.6, 1.1)
        return S.dead_tree(X, Y, 50 * s, "#5e3d22"), 0.5, 1.0
    if look == "ashen":
        r = rng.random()
        if r < 0.4:
            return S.dead_tree(X, Y, rng.uniform(40, 60) * s, "#3e3236"), 0.6, 1.2
        if r < 0.8:
            return S.rock(X, Y, rng.uniform(10, 20) * s, "#6a5c58", rng, sw=2.5), 0.6, 0.5
        hh = rng.uniform(50, 80)
        return ([rect(X - 10, Y, 20, hh, 2, fill="#9a8c84", sw=2.5),
                 poly([(X - 12, Y + hh), (X - 4, Y + hh + 10), (X + 6, Y + hh + 3), (X + 12, Y + hh)],
                      fill="#9a8c84", sw=2.5)], 0.3, (hh + 10) / PPU)
    # hell
    r = rng.random()
    if r < 0.45:
        return S.spike(X, Y, rng.uniform(14, 22), rng.uniform(40, 70), "#221827", sw=2.5,
                       lean=rng.uniform(-8, 8)), 0.4, 1.4
    if r < 0.7:
        return ([ellipse(X, Y, 36, 12, fill="#ff7a1e", stroke="#2a0c12", sw=3),
                 ellipse(X - 6, Y + 2, 18, 5, fill="#ffd27a", stroke="none")], 0.8, 0.3)
    if r < 0.88:
        return S.flame(X, Y, rng.uniform(24, 36)), 0.4, 0.8
    return S.skull(X, Y + 8, 11, "#d8ccb8", sw=2.2), 0.3, 0.5


def castle_picture(name, X, Y, tall, doc):
    """One of the battle's castle pictures, ground and all, standing on (X, Y) px, tall px high."""
    import castles
    draw, (ground, dark, tufts) = {n: (d, g) for n, d, g in castles.CASTLES}[name]
    rng = random.Random(name)
    k = tall / (castles.SIZE - castles.FOOT)
    els = castles.ground_mound(rng, ground, dark, tufts) + draw(doc, rng)
    return [group(els, Mat.translate(X - 300 * k, Y - castles.FOOT * k) * Mat.scale(k))]


def landmark(kind, x, y, doc, rng):
    """A big feature beside the trail: (elements, half width, height) in world units, standing
    on (x, y)."""
    X, Y = x * PPU, y * PPU
    if kind in ("HumanCastle", "OrcCastal", "DevilCastle"):
        return castle_picture(kind, X, Y, 4.6 * PPU, doc), 2.6, 4.8
    if kind == "windmill":
        out = []
        for j in range(3):   # fields in stripes below it
            out.append(ellipse(X + 20, Y - 6 - j * 14, 130 - j * 14, 9, fill=("#c9c47a", "#a6c488", "#d8cf86")[j],
                               sw=2))
        out.append(poly([(X - 30, Y), (X - 18, Y + 130), (X + 18, Y + 130), (X + 30, Y)], fill="#e8dcc0", sw=S.SW))
        out.append(poly([(X - 26, Y + 128), (X, Y + 162), (X + 26, Y + 128)], fill="#b8402b", sw=S.SW))
        out.append(rect(X - 8, Y, 16, 26, 2, fill="#8d5f37", sw=2))
        for ang in (25, 115, 205, 295):
            r = math.radians(ang)
            ex, ey = X + 84 * math.cos(r), Y + 132 + 84 * math.sin(r)
            out.append(line(X, Y + 132, ex, ey, stroke=OUTLINE, sw=7))
            out.append(line(X, Y + 132, ex, ey, stroke="#d8c89a", sw=3.5))
            out.append(poly([(X + 30 * math.cos(r) - 10 * math.sin(r), Y + 132 + 30 * math.sin(r) + 10 * math.cos(r)),
                             (ex - 10 * math.sin(r), ey + 10 * math.cos(r)), (ex, ey),
                             (X + 30 * math.cos(r), Y + 132 + 30 * math.sin(r))], fill="#f2ead4", sw=2))
        out.append(circle(X, Y + 132, 7, fill="#6b4526", sw=2))
        return out, 2.6, 4.2
    if kind == "lake":
        pts = [(X - 150, Y + 20), (X - 110, Y + 62), (X - 20, Y + 78), (X + 90, Y + 70), (X + 150, Y + 34),
               (X + 120, Y - 6), (X + 10, Y - 14), (X - 100, Y - 8)]
        out = [blob([(px_ + (px_ - X) * 0.08, py_ + (py_ - Y - 30) * 0.2) for px_, py_ in pts], 0.8,
                    fill="#c9b483", sw=S.SW),
               blob(pts, 0.8, fill="#4a90c8", sw=2.5), blob([(X - 110, Y + 40), (X - 10, Y + 62), (X + 100, Y + 50),
                                                            (X + 20, Y + 30)], 0.8, fill="#7ab4e0", stroke="none")]
        for k in range(6):
            rx = X - 140 + k * 10 + rng.uniform(-3, 3)
            out.append(line(rx, Y + 12, rx + rng.uniform(-4, 4), Y + 40 + rng.uniform(0, 12), stroke="#3f6b1f", sw=3))
        out.append(path(f"M{X - 30} {Y + 40} q12 -6 24 0 q12 6 24 0", fill="none", stroke="#ffffff", sw=3))
        return out, 3.2, 1.8
    if kind == "bigtree":
        return (S.round_tree(X, Y, 62, "#3f8a2a", "#24601a", sw=3.5, trunk="#6b4526") +
                [circle(X + rng.uniform(-40, 40), Y + rng.uniform(90, 150), 6, fill="#d9453a", sw=1.6)
                 for _ in range(5)]), 1.6, 3.0
    if kind == "camp":
        out = []
        for k, (dx, sz, col) in enumerate(((-80, 1.0, "#a67c4c"), (10, 1.25, "#8a5a33"), (95, 0.9, "#b88a5a"))):
            tx, w, h = X + dx, 46 * sz, 64 * sz
            out.append(poly([(tx - w, Y), (tx, Y + h), (tx + w, Y)], fill=col, sw=S.SW))
            out.append(poly([(tx - w * 0.25, Y), (tx, Y + h * 0.5), (tx + w * 0.25, Y)], fill="#2a1c15",
                            stroke="none"))
            out.append(line(tx - 8, Y + h + 12, tx + 8, Y + h - 4, stroke=OUTLINE, sw=3))
            out.append(line(tx + 8, Y + h + 12, tx - 8, Y + h - 4, stroke=OUTLINE, sw=3))
        out.append(rect(X + 150, Y, 16, 100, 2, fill="#6b4526", sw=2.5))
        out += S.skull(X + 158, Y + 108, 12, sw=2.2)
        out += S.tusk(X + 144, Y + 96, 20, flip=True) + S.tusk(X + 172, Y + 96, 20)
        out += S.flame(X - 20, Y - 30, 30)
        return out, 3.6, 2.4
    if kind == "volcano":
        import backdrops
        out = backdrops.volcano(X, Y, Y + 190, 170, rng)
        for j in range(5):
            out.append(circle(X + 12 * math.sin(j * 1.4), Y + 210 + j * 30, 20 + j * 7, fill="#4a4044",
                              stroke="none", op=0.7 - j * 0.1))
        return out, 3.6, 4.8
    if kind == "ruin":
        out = [poly([(X - 40, Y), (X - 40, Y + 140), (X - 24, Y + 160), (X - 8, Y + 130), (X + 10, Y + 150),
                     (X + 40, Y + 100), (X + 40, Y)], fill="#9a8c84", sw=S.SW)]
        out.append(S.window(X - 14, Y + 80, 14, 24, glow="#3a3034")[0])
        out += S.arch_gate(X + 4, Y, 30, 44, "#3a3034", "#3a3034", sw=2.5)
        for k in range(4):
            out += S.rock(X + 60 + k * 18, Y + rng.uniform(-6, 6), rng.uniform(8, 14), "#8a7c74", rng, sw=2.5)
        return out, 2.2, 3.4
    if kind == "lavalake":
        pts = [(X - 160, Y + 20), (X - 100, Y + 66), (X + 10, Y + 74), (X + 130, Y + 56), (X + 160, Y + 20),
               (X + 90, Y - 10), (X - 90, Y - 12)]
        out = [blob(pts, 0.8, fill="#ff7a1e", stroke="#2a0c12", sw=S.SW),
               blob([(X - 100, Y + 36), (X, Y + 56), (X + 100, Y + 40), (X, Y + 24)], 0.8, fill="#ffd27a",
                    stroke="none")]
        for k in range(5):
            out.append(circle(X + rng.uniform(-110, 110), Y + rng.uniform(10, 50), rng.uniform(4, 8), fill="none",
                              stroke="#fff0b0", sw=2))
        out += S.spike(X - 170, Y, 24, 90, "#221827", sw=2.5, lean=-10) + S.spike(X + 176, Y + 4, 20, 70, "#221827",
                                                                                    sw=2.5, lean=8)
        return out, 3.6, 1.8
    # a skull rock: a hill of black stone carved into a skull
    out = [blob([(X - 90, Y), (X - 84, Y + 90), (X - 40, Y + 140), (X + 40, Y + 140), (X + 84, Y + 90), (X + 90, Y)],
                0.8, fill="#3a2a30", sw=S.SW)]
    for ex in (-34, 34):
        out.append(ellipse(X + ex, Y + 82, 22, 20, fill="#1a0a10", stroke="none"))
        out.append(circle(X + ex, Y + 80, 6, fill="#ff8a2a", stroke="none"))
    out.append(poly([(X - 10, Y + 50), (X, Y + 64), (X + 10, Y + 50)], fill="#1a0a10", stroke="none"))
    for k in range(5):
        out.append(rect(X - 40 + k * 16, Y + 10, 12, 24, 2, fill="#d8ccb8", sw=2))
    return out, 2.0, 3.0


# which landmarks each chapter has: (kind, near stage n, the offset from that stage it would
# rather have, or None); where that spot is not clear the layout finds room beside the stage
LANDMARKS = {
    1: (("HumanCastle", 1, (-5.5, -1.6)), ("windmill", 7, None), ("lake", 12, None), ("bigtree", 19, None),
        ("lake", 25, None), ("camp", 33, None), ("OrcCastal", 42, (5.2, -1.0))),
    2: (("bigtree", 3, None), ("lake", 9, None), ("camp", 17, None), ("OrcCastal", 24, None), ("ruin", 31, None),
        ("volcano", 37, None), ("volcano", 42, (5.4, -1.0))),
    3: (("volcano", 2, (-5.0, -1.6)), ("ruin", 8, None), ("volcano", 12, None), ("skull", 18, None),
        ("lavalake", 25, None), ("skull", 32, None), ("lavalake", 37, None), ("DevilCastle", 42, (5.2, -1.0))),
}
RIVER = {1: 10}    # chapter -> the stage after which a river crosses the trail, under a bridge


def free_box(chapter, x, y, hw, h, taken):
    """Whether a landmark's box stands clear of the trail, the boxes taken (other landmarks, the
    flags) and the map's sea and mountains."""
    if y < -9.6 or y + h > 12.5:
        return False
    for ox, oy, ohw, oh in taken:
        if abs(x - ox) < hw + ohw + 0.3 and y < oy + oh + 0.3 and oy < y + h + 0.3:
            return False
    for i in range(5):
        for j in range(4):
            if dist_to_trail(chapter, x - hw + 2 * hw * i / 4, y + h * j / 3) < 1.3:
                return False
    return True


def place_landmarks(chapter):
    """(kind, x, y) of each of the chapter's landmarks, beside its stage where there is room."""
    stages = LAYOUT[chapter][0]
    placed, taken = [], []
    # every stage's flag stands 2.2 units tall from the trail, its cloth to the east of the pole
    flags = [(fx + 0.5, fy, 0.7, 2.3) for fx, fy in stages]
    for kind, n, off in LANDMARKS[chapter]:
        sx, sy = stages[n - 1]
        _, hw, h = landmark(kind, 0, 0, Doc(8, 8), random.Random(0))
        spots = ([off] if off else []) + [(dx, dy) for dy in (2.2, -1.3 - h, 3.2, -2.3 - h, 4.4, -3.3 - h, 5.6,
                                                              -4.5 - h) for dx in (0.0, 1.8, -1.8, 3.4, -3.4, 5.0, -5.0)]
        # failing those, the strips between the trail's reach and the mountains or the shore
        spots += [(dx, y - sy) for y in (12.4 - h, -9.5) for dx in (0.0, 2.5, -2.5, 5.0, -5.0)]
        for dx, dy in spots:
            if free_box(chapter, sx + dx, sy + dy, hw, h, taken + flags):
                placed.append((kind, sx + dx, sy + dy))
                taken.append((sx + dx, sy + dy, hw, h))
                break
    return placed, taken


def river_x(chapter, y):
    """The river's x at height y: it meanders, and crosses the trail halfway between the two
    stages it runs between, well clear of their flags."""
    piece = LAYOUT[chapter][1][RIVER[chapter] - 1]
    px_, py_ = piece[len(piece) // 2]

    def wander(v):
        return 0.9 * math.sin(v / 2.3) + 0.4 * math.sin(v / 0.9)
    return px_ + wander(y) - wander(py_)


def river_items(chapter):
    """A river from the mountains to the sea, and a plank bridge where the trail crosses it."""
    ys = [12.5 - 0.25 * i for i in range(int(24 / 0.25) + 1)]
    d = "M" + " L".join(f"{river_x(chapter, y) * PPU:.1f} {y * PPU:.1f}" for y in ys)
    xs = [river_x(chapter, y) for y in ys]
    water = (min(xs) - 1, -11.5, max(xs) + 1, 12.5, -2e6,
             [path(d, fill="none", stroke="#c9b483", sw=1.5 * PPU), path(d, fill="none", stroke="#4a90c8",
                                                                       sw=1.1 * PPU),
              path(d, fill="none", stroke="#7ab4e0", sw=0.35 * PPU, op=0.8)])
    trail = LAYOUT[chapter][2]
    cx, cy = min(trail, key=lambda p: abs(p[0] - river_x(chapter, p[1])))
    i = trail.index((cx, cy))
    a, b = trail[max(0, i - 20)], trail[min(len(trail) - 1, i + 20)]
    ang = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    X, Y = cx * PPU, cy * PPU
    planks = [rect(-46, -20, 92, 40, 4, fill="#a7713f", sw=3)]
    planks += [line(-46 + 11.5 * k, -20, -46 + 11.5 * k, 20, stroke="#6b4526", sw=2) for k in range(1, 8)]
    planks += [line(-48, sy_, 48, sy_, stroke=OUTLINE, sw=6) for sy_ in (-22, 22)]
    planks += [line(-48, sy_, 48, sy_, stroke="#8d5f37", sw=3) for sy_ in (-22, 22)]
    bridge = (cx - 1.2, cy - 1.2, cx + 1.2, cy + 1.2, -5e5,
              [group(planks, Mat.translate(X, Y) * Mat.rotate(ang))])
    return [water, bridge]


# ------------------------------------------------------------------ one chapter

def chapter_items(chapter, doc):
    """Everything on the chapter's map as (x0, y0, x1, y1 world bbox, sort key, elements)."""
    rng = random.Random(f"map{chapter}")
    items = []
    x0, y0, x1, y1 = AREA
    bounds = region_bounds(chapter)
    # ground of each look, with a wavy border
    edges = [b[0] for b in bounds[1:]] + [x1 + 10]
    prev = x0 - 10
    for (bx, look), ex in zip(bounds, edges):
        left, right = max(prev, x0 - 1), min(ex, x1 + 1)
        col, dark = GROUND[look]
        n = 40
        # a ragged border, so one look frays into the next
        pts = [(right + 1.6 * math.sin(i * 0.55 + bx) + 0.6 * math.sin(i * 1.7), y0 - 1 + (y1 - y0 + 2) * i / n)
               for i in range(n + 1)]
        # each look's ground runs from the far left to its own border; the later looks lie
        # underneath, so every border keeps its ragged edge
        d = f"M{(x0 - 2) * PPU:.1f} {(y0 - 1) * PPU:.1f} " + " ".join(
            f"L{x * PPU:.1f} {y * PPU:.1f}" for x, y in pts) + f" L{(x0 - 2) * PPU:.1f} {(y1 + 1) * PPU:.1f} Z"
        items.append((x0 - 2, y0 - 1, right + 2, y1 + 1, -1e9 - len(items), [path(d, fill=col, stroke="none")]))
        # soft darker patches
        for k in range(int((right - left) * 1.2)):
            px_, py_ = rng.uniform(left, right), rng.uniform(y0, y1)
            rx, ry = rng.uniform(1.0, 3.0), rng.uniform(0.4, 1.0)
            items.append((px_ - rx, py_ - ry, px_ + rx, py_ + ry, -1e8,
                          [ellipse(px_ * PPU, py_ * PPU, rx * PPU, ry * PPU, fill=dark, stroke="none", op=0.45)]))
        prev = ex
    # the sea (or lava, or sand) along the bottom and a mountain wall along the top
    for k in range(int(x1 - x0) // 4 + 2):
        x = x0 + k * 4
        look = look_at(chapter, x)
        col, light = SEA[look]
        yb = -11.0 + 0.6 * math.sin(k * 0.9)
        items.append((x - 3, y0 - 1, x + 3, yb + 0.5, -5e7,
                      [ellipse(x * PPU, (yb - 3) * PPU, 3.2 * PPU, 3.4 * PPU, fill=col, stroke="none"),
                       path(f"M{(x - 1.2) * PPU:.1f} {(yb - 1.2) * PPU:.1f} q{0.6 * PPU:.1f} {0.3 * PPU:.1f} "
                            f"{1.2 * PPU:.1f} 0 q{0.6 * PPU:.1f} -{0.3 * PPU:.1f} {1.2 * PPU:.1f} 0", fill="none",
                            stroke=light, sw=4)]))
        peak = 15.0 + 2.0 * math.sin(k * 1.3) + rng.uniform(0, 1.5)
        mcol = {"fields": "#8fa8c0", "forest": "#6f8a7a", "fortress": "#a0603c", "ashen": "#5a4c50",
                "hell": "#2a0c12"}[look]
        items.append((x - 4, 12, x + 4, peak + 0.5, -4e7 + k,
                      [poly([((x - 4.2) * PPU, 11.5 * PPU), (x * PPU, peak * PPU), ((x + 4.2) * PPU, 11.5 * PPU)],
                            fill=mcol, stroke=OUTLINE, sw=3),
                       poly([((x - 1.0) * PPU, (peak - 1.1) * PPU), (x * PPU, peak * PPU),
                             ((x + 1.0) * PPU, (peak - 1.1) * PPU)], fill="#f4f4f4" if look in ("fields", "forest")
                            else shade(mcol, 0.2), stroke="none")]))
        items.append((x - 4, 8, x + 4, 13, -3e7 + k,
                      [ellipse(x * PPU, 11.0 * PPU, 4.4 * PPU, 1.6 * PPU, fill=GROUND[look][1], stroke="none")]))
    # the trail: a dark rim and a light bed
    trail = LAYOUT[chapter][2]
    d = "M" + " L".join(f"{x * PPU:.1f} {y * PPU:.1f}" for x, y in trail[::10])
    tx0, tx1 = TRAIL_X[chapter]
    items.append((tx0 - 1, -8, tx1 + 1, 8, -1e6, [path(d, fill="none", stroke="#5e4630", sw=0.85 * PPU, op=0.55),
                                                  path(d, fill="none", stroke="#e6cf9a", sw=0.6 * PPU, op=0.8)]))
    if chapter in RIVER:
        items += river_items(chapter)
    placed, taken = place_landmarks(chapter)
    for kind, x, y in placed:
        els, hw, h = landmark(kind, x, y, doc, random.Random(f"{kind}{chapter}{x:.1f}"))
        # lakes lie on the ground: under the trees that stand beside them
        key = -2.5e6 if kind in ("lake", "lavalake") else -y
        items.append((x - hw - 0.5, y - 0.6, x + hw + 0.5, y + h + 0.5, key, els))

    def near_landmark(x, y):
        if chapter in RIVER and abs(x - river_x(chapter, y)) < 1.3:
            return True
        return any(abs(x - mx) < hw + 0.6 and my - 0.9 < y < my + h + 0.2 for mx, my, hw, h in taken)

    # scattered decorations on a jittered grid, kept off the trail and the landmarks
    step = 2.2
    gy = y0
    while gy < 12:
        gx = x0
        while gx < x1:
            x, y = gx + rng.uniform(0, step), gy + rng.uniform(0, step)
            if dist_to_trail(chapter, x, y) > 1.5 and -10 < y < 11.5 and not near_landmark(x, y):
                look = look_at(chapter, x, rng.uniform(-1.8, 1.8))
                els, hw, hh = deco(look, x, y, rng, 0)
                items.append((x - hw - 0.2, y - 0.3, x + hw + 0.2, y + hh + 0.3, -y, els))
            gx += step
        gy += step
    items.sort(key=lambda t: t[4])
    return items


def tile_doc(items, defs, col, row):
    """One tile of the chapter; defs: the chapter's gradients, of which the tile carries those
    its shapes use."""
    tx, ty = AREA[0] + col * TILE, AREA[1] + row * TILE
    size = int(TILE * PPU)
    doc = Doc(size, size)
    m = Mat.translate(-tx * PPU, -ty * PPU)
    els = [e for (a, b, c, d, _k, es) in items if c >= tx and a <= tx + TILE and d >= ty and b <= ty + TILE
           for e in es]
    doc.add(group(els, m))
    text = "".join(els)
    doc.defs = [g for g in defs if f'url(#{g.split(chr(34))[1]})' in text]
    return doc, (tx, ty)


def path_piece(lib, chapter, n, pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    m = 0.3
    bx0, by0, bx1, by1 = min(xs) - m, min(ys) - m, max(xs) + m, max(ys) + m
    w, h = (bx1 - bx0) * PPU, (by1 - by0) * PPU
    doc = Doc(max(8, w), max(8, h))
    # footprints of the march: short dashes along the piece, skipping the flags' ends
    acc = [0.0]
    for a, b in zip(pts, pts[1:]):
        acc.append(acc[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = acc[-1]
    els = []
    t = 0.75
    while t < total - 0.75:
        i = bisect.bisect_left(acc, t)
        j = bisect.bisect_left(acc, min(total, t + 0.28))
        a, b = pts[min(i, len(pts) - 1)], pts[min(j, len(pts) - 1)]
        seg = ((a[0] - bx0) * PPU, (a[1] - by0) * PPU, (b[0] - bx0) * PPU, (b[1] - by0) * PPU)
        els.append(line(*seg, stroke=OUTLINE, sw=10))
        els.append(line(*seg, stroke="#fff1c2", sw=5.5))
        t += 0.55
    doc.add(els)
    cx, cy = (bx0 + bx1) / 2, (by0 + by1) / 2
    sub = "" if chapter == 1 else f"chapter{chapter}/"
    lib.sprite(path_name(chapter, n), doc, f"Maps/{sub}path_{n}.svg", PPU, (0.5, 0.5))
    return cx, cy


# ------------------------------------------------------------------ flags

FLAG_LOOK = {"StageFlag": ("#3d8fe0", "#215a9c", 0.0), "Grey": ("#a8a8a8", "#5c5c5c", 0.5),
             "Red": ("#d9453a", "#8c241d", 0.5), "Gold": ("#ffcf3a", "#c08a12", 0.8)}


def flag_doc(name, pressed):
    col, dark, lift = FLAG_LOOK[name]
    w, h = 140, 220
    foot_x, foot_y = 40, 14
    doc = Doc(w, h)
    out = []
    if pressed:
        out.append(ellipse(foot_x + 30, foot_y + 90, 66, 96, fill="#ffe46b", stroke="none", op=0.45))
    pole_top = foot_y + 190
    out.append(line(foot_x, foot_y, foot_x, pole_top, stroke=OUTLINE, sw=9))
    out.append(line(foot_x, foot_y, foot_x, pole_top, stroke="#8d5f37", sw=5))
    out.append(circle(foot_x, pole_top + 4, 7, fill="#ffcf3a" if name != "Grey" else "#d0d0d0", sw=2.5))
    fl = path(f"M{foot_x} {pole_top - 6} Q{foot_x + 45} {pole_top + 6} {foot_x + 90} {pole_top - 4} "
              f"L{foot_x + 74} {pole_top - 34} L{foot_x + 92} {pole_top - 66} Q{foot_x + 45} {pole_top - 56} "
              f"{foot_x} {pole_top - 66} Z", fill=col if not pressed else shade(col, 0.25), sw=3.5)
    out.append(fl)
    out.append(path(f"M{foot_x + 4} {pole_top - 14} Q{foot_x + 45} {pole_top - 4} {foot_x + 80} {pole_top - 12}",
                    fill="none", stroke=shade(col, 0.35), sw=3))
    cx, cy = foot_x + 40, pole_top - 34
    if name == "StageFlag":
        # crossed swords: a battle waits here
        for s in (-1, 1):
            out.append(line(cx - 14 * s, cy - 14, cx + 14 * s, cy + 14, stroke=OUTLINE, sw=7))
            out.append(line(cx - 14 * s, cy - 14, cx + 14 * s, cy + 14, stroke="#eef3f8", sw=3.5))
            out.append(line(cx - 14 * s - 4, cy - 8, cx - 14 * s + 6 * s, cy - 18, stroke=OUTLINE, sw=4))
    elif name == "Gold":
        out.append(poly([(cx - 18, cy - 12), (cx - 20, cy + 10), (cx - 9, cy), (cx, cy + 14), (cx + 9, cy),
                         (cx + 20, cy + 10), (cx + 18, cy - 12)], fill="#fff3b0", stroke=dark, sw=2.5))
    else:
        out.append(poly(star_pts(cx, cy, 17, 7.5, 5), fill="#ffffff" if name == "Red" else "#eeeeee",
                        stroke=dark, sw=2.5))
    if pressed:
        out.append(path(f"M{foot_x + 10} {pole_top - 20} L{foot_x + 26} {pole_top - 8}", fill="none",
                        stroke="#ffffff", sw=4, op=0.8))
    doc.add(out)
    # pivot: the pole's foot, moved up and right by the lift the map gives a won flag
    lift_px = lift * FLAG_PPU
    return doc, ((foot_x + 0.25 * FLAG_PPU * (lift > 0)) / w, (foot_y + lift_px) / h)


def flags(lib):
    for name in FLAG_LOOK:
        for pressed in (False, True):
            doc, piv = flag_doc(name, pressed)
            sname = name + ("_yellow" if pressed else "")
            lib.sprite(sname, doc, f"Maps/flag_{sname}.svg", FLAG_PPU, piv)
    doc = Doc(120, 50)
    doc.add(ellipse(60, 22, 54, 18, fill="#000000", stroke="none", op=0.25))
    doc.add(ellipse(60, 26, 46, 15, fill="#9a8c84", sw=3))
    doc.add(ellipse(54, 30, 28, 7, fill="#c4b8b0", stroke="none"))
    lib.sprite("FlagBase", doc, "Maps/flag_base.svg", FLAG_PPU, (40 / 120, 26 / 50))


def build(lib):
    notes = ["# Chapter maps (generated by tools/art/make-art.py)", "",
             f"Tiles \"Map{{chapter}}_{{column}}_{{row}}\", {TILE:g} x {TILE:g} world units, {int(TILE * PPU)} px "
             f"(ppu {PPU}), pivot at the bottom left: tile (column, row) stands at "
             f"({AREA[0]:g} + {TILE:g} x column, {AREA[1]:g} + {TILE:g} x row). Made for a map camera of "
             "orthographic size about 5.", "",
             "Each chapter has its own trail, so its own stage positions and trail pieces. Stage n (1 ... 42) "
             "and its flag: the stage object at the position below; its child \"Flag\" (sprite "
             "\"StageFlag\", box 2.5 x 3) at 0 0, and under it \"Down\" (sprite \"FlagBase\"). The trail "
             "piece leading to stage n is the sprite named in the table (\"MapPath{n}\" in chapter 1, "
             "\"Map{chapter}Path{n}\" in chapters 2 and 3) at the position given (pivot at its centre); "
             "`Paths` element n - 2."]
    cols = int((AREA[2] - AREA[0]) / TILE)
    rows = int((AREA[3] - AREA[1]) / TILE)
    for chapter in (1, 2, 3):
        stages, pieces_pts, _ = LAYOUT[chapter]
        pieces = {n: path_piece(lib, chapter, n, pieces_pts[n - 2]) for n in range(2, 43)}
        placed, _ = place_landmarks(chapter)
        notes += ["", f"## Chapter {chapter}", "",
                  "Landmarks: " + ", ".join(f"{k} ({x:.1f}, {y:.1f})" for k, x, y in placed) +
                  (f"; a river crossing the trail under a bridge after stage {RIVER[chapter]}"
                   if chapter in RIVER else "") + ".", "",
                  "| stage | x | y | trail piece | at x | at y |", "|---|---|---|---|---|---|"]
        compose = [f"# Chapter {chapter}'s map with its flags and trail pieces, generated by "
                   "tools/art/make-art.py (contact-sheet --compose).",
                   f"view 2300 1000 20 {(TRAIL_X[chapter][0] + TRAIL_X[chapter][1]) / 2:.1f} 0.5"]
        for c in range(cols):
            for r in range(rows):
                compose.append(f"sprite Map{chapter}_{c}_{r} {AREA[0] + c * TILE:g} {AREA[1] + r * TILE:g}")
        for n in range(1, 43):
            sx, sy = stages[n - 1]
            if n in pieces:
                name = path_name(chapter, n)
                notes.append(f"| {n} | {sx:.2f} | {sy:.2f} | {name} | {pieces[n][0]:.2f} | {pieces[n][1]:.2f} |")
                compose.append(f"sprite {name} {pieces[n][0]:.2f} {pieces[n][1]:.2f}")
            else:
                notes.append(f"| {n} | {sx:.2f} | {sy:.2f} | - | - | - |")
        for n in range(1, 43):
            sx, sy = stages[n - 1]
            compose.append(f"sprite FlagBase {sx:.2f} {sy:.2f}")
            compose.append(f"sprite {'StageFlag' if n > 20 else ('Grey', 'Red', 'Gold')[chapter - 1]} "
                           f"{sx + (0.25 if n <= 20 else 0):.2f} {sy + (FLAG_LOOK[('Grey', 'Red', 'Gold')[chapter - 1]][2] if n <= 20 else 0):.2f}")
        defs = Doc(8, 8)
        items = chapter_items(chapter, defs)
        for c in range(cols):
            for r in range(rows):
                doc, _ = tile_doc(items, defs.defs, c, r)
                lib.sprite(f"Map{chapter}_{c}_{r}", doc, f"Maps/chapter{chapter}/tile_{c}_{r}.svg", PPU, (0, 0))
        _write(os.path.join(ROOT, "tools", "art", f"map{chapter}.compose"), "\n".join(compose) + "\n")
    flags(lib)
    notes += ["", "Flags (ppu 100): \"StageFlag\", \"Grey\", \"Red\", \"Gold\" and each + \"_yellow\" (pressed); "
              "\"FlagBase\" for \"Down\"."]
    _write(os.path.join(ROOT, "resources", "Sprites", "Maps", "MAPS.md"), "\n".join(notes) + "\n")
    lib.files.add("Maps/MAPS.md")
