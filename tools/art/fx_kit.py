"""Drawing pieces for the battle effects: glows, sparks, slashes, flames, smoke, bolts, coins.

Every helper draws in math coordinates (y up) around a centre and returns a list of SVG
elements for an svg.Doc. Effects are cartoon pieces like the units: flat fills with a darker
rim of their own colour, plus soft radial glows (nanosvg has no blur). Randomness is always
a random.Random seeded from the effect's name, so a run without changes rewrites nothing.
"""

import math
import random
import zlib

from svg import (Doc, arc_pts, blob, circle, curve, fmt, group, Mat, path, poly, shade,
                 smooth_d, star_pts)


def rng(name):
    """A generator seeded by a name, the same on every run."""
    return random.Random(zlib.crc32(name.encode("utf-8")))


def ease_out(t):
    return 1.0 - (1.0 - t) ** 2


def ease_in(t):
    return t * t


def fade(t, start=0.6):
    """1 until start, then falling linearly to 0 at t = 1."""
    return 1.0 if t <= start else max(0.0, 1.0 - (t - start) / (1.0 - start))


def pulse(t):
    """0 at both ends, 1 in the middle."""
    return math.sin(math.pi * max(0.0, min(1.0, t)))


def frames(n, loop=False):
    """Normalised times of n frames: 0..1 with the last frame at t = 1 for a clip played once;
    for a loop the last frame stops one step short of 1, which is frame 0 again."""
    if loop:
        return [i / n for i in range(n)]
    return [i / (n - 1) if n > 1 else 1.0 for i in range(n)]


def glow(doc, cx, cy, r, color, op=1.0, core=None):
    """A soft round glow fading to nothing at radius r."""
    if r <= 0.5 or op <= 0.01:
        return []
    stops = [(0, core or color, op), (0.45, color, op * 0.55), (1, color, 0)]
    g = doc.radial(stops, cx=cx, cy=cy, r=r, user=True)
    return [circle(cx, cy, r, fill=g, stroke="none")]


def spark(cx, cy, r, color, rot=0.0, op=1.0, points=4, thin=0.28):
    """A pointed star of light."""
    if r <= 0.3 or op <= 0.01:
        return []
    return [poly(star_pts(cx, cy, r, r * thin, points, 90 + rot), fill=color, stroke="none",
                 op=op)]


def ring(cx, cy, r, width, color, op=1.0):
    if r <= 0.5 or width <= 0.1 or op <= 0.01:
        return []
    return [circle(cx, cy, r, fill="none", stroke=color, sw=width, op=op)]


def crescent(cx, cy, r, width, a0, a1, fill, rim=None, op=1.0, steps=18, sw=1.6):
    """A slash arc: the outer edge on radius r from angle a0 to a1 (degrees), thickest in the
    middle, tapering to points at both ends."""
    if width <= 0.2 or op <= 0.01:
        return []
    outer = arc_pts(cx, cy, r, a0, a1, steps)
    inner = []
    for i in range(steps, -1, -1):
        u = i / steps
        w = width * math.sin(math.pi * u) ** 0.8
        a = math.radians(a0 + (a1 - a0) * u)
        inner.append((cx + (r - w) * math.cos(a), cy + (r - w) * math.sin(a)))
    return [poly(outer + inner, fill=fill, stroke=rim or "none", sw=sw if rim else 0, op=op)]


def streak(x1, y1, x2, y2, width, color, op=1.0):
    """A speed line: a thin lens from (x1,y1) to (x2,y2)."""
    if op <= 0.01:
        return []
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy) or 1e-6
    nx, ny = -dy / L * width / 2, dx / L * width / 2
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    pts = [(x1, y1), (mx + nx, my + ny), (x2, y2), (mx - nx, my - ny)]
    return [poly(pts, fill=color, stroke="none", op=op)]


def flame(doc, x, y, h, w, lean=0.0, op=1.0, hot="#fff0a0", mid="#ffb02e", rim="#d6401a",
          sw=1.6):
    """A tongue of fire standing on (x, y), height h, base width w; lean tilts the tip."""
    if h <= 1 or op <= 0.01:
        return []
    tip = (x + lean * h, y + h)
    pts = [(x - w * 0.5, y + h * 0.18), (x - w * 0.42, y + h * 0.45),
           (x - w * 0.18 + lean * h * 0.6, y + h * 0.75), tip,
           (x + w * 0.2 + lean * h * 0.55, y + h * 0.62), (x + w * 0.48, y + h * 0.38),
           (x + w * 0.46, y + h * 0.12), (x, y - h * 0.04)]
    g = doc.linear([(0, hot), (0.55, mid), (1, rim)])   # hot at the base
    out = [blob(pts, 0.9, fill=g, stroke=rim, sw=sw, op=op)]
    ih = h * 0.5
    inner = [(x - w * 0.2, y + ih * 0.2), (x - w * 0.1 + lean * ih * 0.5, y + ih * 0.75),
             (x + lean * ih, y + ih), (x + w * 0.18, y + ih * 0.45), (x, y + ih * 0.02)]
    out.append(blob(inner, 0.9, fill=hot, stroke="none", op=op * 0.9))
    return out


def _balls(cx, cy, r, bumps, seed):
    R = random.Random(seed)
    balls = [(cx, cy, r * 0.78)]
    for k in range(bumps):
        a = math.radians(200 - 220 * k / max(1, bumps - 1) + R.uniform(-12, 12))
        d = r * R.uniform(0.42, 0.52)
        balls.append((cx + d * math.cos(a), cy + d * math.sin(a) * 0.9,
                      r * R.uniform(0.42, 0.56)))
    return balls


def puff(cx, cy, r, fill, rim, op=1.0, bumps=5, seed=0, sw=1.8, light=None):
    """A cartoon smoke or dust ball: a round body with bumps along its top, one outline
    round the whole cluster (drawn as a rim pass under the fills) and a lighter top."""
    if r <= 0.6 or op <= 0.01:
        return []
    return cloud([(cx, cy, r, seed)], fill, rim, op, bumps, sw, light)


def cloud(puffs, fill, rim, op=1.0, bumps=5, sw=1.8, light=None):
    """Several puffs (cx, cy, r, seed) merged under one outline: every rim first, then every
    fill, then the highlights, so no outline shows inside the cloud."""
    balls = []
    for cx, cy, r, seed in puffs:
        if r > 0.6:
            balls.append((cy, _balls(cx, cy, r, bumps, seed)))
    out = []
    if op > 0.6:
        for _, bs in balls:
            out += [circle(x, y, rr + sw, fill=rim, stroke="none", op=op) for x, y, rr in bs]
    for _, bs in balls:
        out += [circle(x, y, rr, fill=fill, stroke="none", op=op) for x, y, rr in bs]
    if light:
        for cy, bs in balls:
            for x, y, rr in bs[1:]:
                if y > cy:
                    out.append(circle(x - rr * 0.22, y + rr * 0.25, rr * 0.45, fill=light,
                                      stroke="none", op=op * 0.7))
    return out


def burst(cx, cy, r, fill, rim, op=1.0, spikes=9, seed=0, sw=2.2, rot=0.0):
    """A cartoon explosion outline: an uneven star with blunt points."""
    if r <= 0.8 or op <= 0.01:
        return []
    R = random.Random(seed)
    pts = []
    for i in range(spikes * 2):
        a = math.radians(rot + 180.0 * i / spikes + R.uniform(-6, 6))
        k = R.uniform(0.9, 1.1) if i % 2 == 0 else R.uniform(0.55, 0.68)
        pts.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    return [blob(pts, 0.45, fill=fill, stroke=rim, sw=sw, op=op)]


def bolt_pts(x1, y1, x2, y2, n, jag, R):
    pts = [(x1, y1)]
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy) or 1e-6
    nx, ny = -dy / L, dx / L
    for i in range(1, n):
        u = i / n
        off = (R.random() * 2 - 1) * jag
        pts.append((x1 + dx * u + nx * off, y1 + dy * u + ny * off))
    pts.append((x2, y2))
    return pts


def bolt(pts, width, core="#ffffff", halo="#bfe8ff", op=1.0):
    """A lightning stroke: a wide pale halo under a white core."""
    if op <= 0.01:
        return []
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
    return [path(d, fill="none", stroke=halo, sw=width * 2.6, op=op * 0.45),
            path(d, fill="none", stroke=halo, sw=width * 1.4, op=op * 0.9),
            path(d, fill="none", stroke=core, sw=width * 0.6, op=op)]


def coin(cx, cy, r, turn=1.0, op=1.0, gold="#ffd23a", dark="#c08a12"):
    """A gold coin seen edge-on by turn (1 = face on, 0 = edge)."""
    if op <= 0.01:
        return []
    rx = max(r * 0.18, r * abs(turn))
    from svg import ellipse
    out = [ellipse(cx, cy, rx, r, fill=gold, stroke=dark, sw=1.6, op=op)]
    if abs(turn) > 0.35:
        out.append(ellipse(cx, cy, rx * 0.6, r * 0.6, fill="none", stroke=dark, sw=1.2, op=op))
        out.append(ellipse(cx - rx * 0.3, cy + r * 0.35, rx * 0.22, r * 0.18, fill="#fff6c2",
                           stroke="none", op=op))
    return out


def plus(cx, cy, r, fill, rim, op=1.0, sw=1.4):
    """A rounded plus sign (healing)."""
    if r <= 0.5 or op <= 0.01:
        return []
    a, b = r, r * 0.36
    pts = [(-b, a), (b, a), (b, b), (a, b), (a, -b), (b, -b), (b, -a), (-b, -a), (-b, -b),
           (-a, -b), (-a, b), (-b, b)]
    return [poly([(cx + x, cy + y) for x, y in pts], fill=fill, stroke=rim, sw=sw, op=op,
                 join="round")]


def shard(cx, cy, r, rot, fill, rim, op=1.0):
    """A small rock or debris chip."""
    if r <= 0.4 or op <= 0.01:
        return []
    pts = []
    for i, k in enumerate((1.0, 0.7, 0.95, 0.6, 0.85)):
        a = math.radians(rot + i * 72)
        pts.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    return [poly(pts, fill=fill, stroke=rim, sw=1.2, op=op)]


def swirl(cx, cy, r0, r1, turns, a0, width, color, op=1.0, steps=28):
    """An open spiral stroke from radius r0 to r1 over turns, starting at angle a0 (degrees);
    the stroke tapers by being drawn in three overlapping widths."""
    if op <= 0.01:
        return []
    pts = []
    for i in range(steps + 1):
        u = i / steps
        a = math.radians(a0 + 360 * turns * u)
        r = r0 + (r1 - r0) * u
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a) * 0.55))
    out = []
    n = len(pts)
    for k, (lo, w) in enumerate(((0.0, 0.45), (0.25, 0.75), (0.5, 1.0))):
        seg = pts[int(lo * (n - 1)):]
        if len(seg) >= 2:
            out.append(path(smooth_d(seg, False), fill="none", stroke=color, sw=width * w,
                            op=op))
    return out


def rays(cx, cy, r0, r1, n, rot, width, color, op=1.0):
    """Triangular rays of a burst between radii r0 and r1."""
    if op <= 0.01 or r1 <= r0:
        return []
    out = []
    for i in range(n):
        a = math.radians(rot + 360.0 * i / n)
        ca, sa = math.cos(a), math.sin(a)
        w = width / 2
        pts = [(cx + r0 * ca - sa * w, cy + r0 * sa + ca * w), (cx + r1 * ca, cy + r1 * sa),
               (cx + r0 * ca + sa * w, cy + r0 * sa - ca * w)]
        out.append(poly(pts, fill=color, stroke="none", op=op))
    return out


def new_doc(w, h, ox=None, oy=None):
    """A frame document with its origin at (ox, oy) pixels from the bottom left (default the
    centre)."""
    return Doc(w, h, w / 2 if ox is None else ox, h / 2 if oy is None else oy)


def rotated(elems, deg, cx=0.0, cy=0.0):
    return [group(elems, Mat.translate(cx, cy) * Mat.rotate(deg) * Mat.translate(-cx, -cy))]


def scaled(elems, sx, sy=None, cx=0.0, cy=0.0):
    return [group(elems, Mat.translate(cx, cy) * Mat.scale(sx, sy) * Mat.translate(-cx, -cy))]


__all__ = ["rng", "ease_out", "ease_in", "fade", "pulse", "frames", "glow", "spark", "ring",
           "crescent", "streak", "flame", "puff", "cloud", "burst", "bolt_pts", "bolt", "coin",
           "plus", "shard",
           "swirl", "rays", "new_doc", "rotated", "scaled", "blob", "circle", "curve", "poly",
           "path", "shade"]
