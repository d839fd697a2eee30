"""Drawing pieces for the places of the game: castles, battle backdrops and the chapter maps.

Math coordinates (y up), like the unit puppets; every function returns a list of SVG elements.
Random choices come from a random.Random passed in, so the output never changes between runs.
The look matches the units: a dark warm outline, flat colours with one lighter and one darker
shade, and rounded, chunky shapes.
"""

import math

from svg import OUTLINE, blob, circle, curve, ellipse, line, path, poly, rect, shade, smooth_d, mix

SW = 3.0


def band(w, y0, y_of_x, fill, stroke=OUTLINE, sw=SW, x0=0.0, step=8.0, bottom=None, op=None):
    """A silhouette filled from the line y_of_x(x) down to bottom (default y0) across x0..x0+w."""
    bottom = y0 if bottom is None else bottom
    n = max(2, int(w / step))
    pts = [(x0 + w * i / n, y_of_x(x0 + w * i / n)) for i in range(n + 1)]
    d = f"M{x0 - 2:.1f} {bottom - 2:.1f} L{x0 - 2:.1f} {pts[0][1]:.1f} "
    d += " ".join(f"L{x:.1f} {y:.1f}" for x, y in pts)
    d += f" L{x0 + w + 2:.1f} {pts[-1][1]:.1f} L{x0 + w + 2:.1f} {bottom - 2:.1f} Z"
    out = [path(d, fill=fill, stroke="none", op=op)]
    if stroke and stroke != "none":
        out.append(path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts), fill="none", stroke=stroke,
                        sw=sw, op=op))
    return out


def waves(seed_rng, amps_periods):
    """A sum of sines with random phases: a smooth hill line."""
    phases = [seed_rng.uniform(0, 2 * math.pi) for _ in amps_periods]

    def f(x):
        return sum(a * math.sin(2 * math.pi * x / p + ph) for (a, p), ph in zip(amps_periods, phases))
    return f


# ------------------------------------------------------------------ vegetation and rocks

def pine(x, y, h, col, dark, sw=SW, trunk="#6b4526"):
    w = h * 0.42
    out = [rect(x - w * 0.08, y - h * 0.02, w * 0.16, h * 0.22, 1, fill=trunk, sw=sw * 0.8)]
    for k in range(3):
        by = y + h * (0.15 + k * 0.26)
        bw = w * (1.0 - k * 0.24)
        out.append(poly([(x - bw, by), (x, by + h * 0.42), (x + bw, by)], fill=col if k % 2 == 0 else
                        shade(col, 0.06), sw=sw, join="round"))
        out.append(poly([(x + bw * 0.1, by + 2), (x, by + h * 0.42 - 2), (x + bw * 0.85, by + 2)], fill=dark,
                        stroke="none", op=0.45))
    return out


def round_tree(x, y, r, col, dark, sw=SW, trunk="#7a4f2a", light=None):
    light = light or shade(col, 0.25)
    out = [rect(x - r * 0.14, y, r * 0.28, r * 0.9, 2, fill=trunk, sw=sw * 0.8)]
    out.append(blob([(x - r, y + r * 1.1), (x - r * 0.8, y + r * 1.8), (x - r * 0.1, y + r * 2.2),
                     (x + r * 0.7, y + r * 2.0), (x + r * 1.05, y + r * 1.35), (x + r * 0.6, y + r * 0.75),
                     (x - r * 0.5, y + r * 0.75)], 0.9, fill=col, sw=sw))
    out.append(blob([(x + r * 0.1, y + r * 0.85), (x + r * 0.95, y + r * 1.3), (x + r * 0.65, y + r * 1.9),
                     (x + r * 0.35, y + r * 1.2)], 0.8, fill=dark, stroke="none", op=0.5))
    out.append(ellipse(x - r * 0.35, y + r * 1.75, r * 0.3, r * 0.18, rot=20, fill=light, stroke="none",
                       op=0.7))
    return out


def bush(x, y, r, col, dark, sw=SW):
    return [blob([(x - r * 1.3, y), (x - r, y + r * 0.9), (x - r * 0.2, y + r * 1.2), (x + r * 0.6, y + r),
                  (x + r * 1.3, y + r * 0.2), (x + r * 1.2, y)], 0.8, fill=col, sw=sw),
            blob([(x + r * 0.2, y + r * 0.1), (x + r * 1.1, y + r * 0.2), (x + r * 0.6, y + r * 0.8)], 0.8,
                 fill=dark, stroke="none", op=0.45)]


def dead_tree(x, y, h, col, sw=SW):
    out = [path(f"M{x - h * 0.05} {y} L{x - h * 0.03} {y + h * 0.7} L{x - h * 0.25} {y + h} "
                f"M{x - h * 0.03} {y + h * 0.55} L{x + h * 0.2} {y + h * 0.85} L{x + h * 0.32} {y + h * 0.8} "
                f"M{x - h * 0.03} {y + h * 0.35} L{x - h * 0.2} {y + h * 0.5}", fill="none", stroke=OUTLINE,
                sw=h * 0.09 + sw),
           path(f"M{x - h * 0.05} {y} L{x - h * 0.03} {y + h * 0.7} L{x - h * 0.25} {y + h} "
                f"M{x - h * 0.03} {y + h * 0.55} L{x + h * 0.2} {y + h * 0.85} L{x + h * 0.32} {y + h * 0.8} "
                f"M{x - h * 0.03} {y + h * 0.35} L{x - h * 0.2} {y + h * 0.5}", fill="none", stroke=col,
                sw=h * 0.09)]
    return out


def rock(x, y, r, col, rng, sw=SW):
    pts = []
    for k in range(7):
        a = math.pi * k / 6
        rr = r * rng.uniform(0.75, 1.1)
        pts.append((x + rr * math.cos(a) * 1.3, y + rr * math.sin(a) * 0.9))
    out = [poly(pts, fill=col, sw=sw)]
    out.append(poly([(x - r * 0.4, y + r * 0.2), (x + r * 0.2, y + r * 0.75), (x + r * 0.6, y + r * 0.3)],
                    fill=shade(col, 0.22), stroke="none", op=0.8))
    return out


def grass_tufts(x, y, n, col, rng, size=10.0, sw=2.0):
    out = []
    for k in range(n):
        gx = x + rng.uniform(-size * 3, size * 3)
        h = size * rng.uniform(0.6, 1.2)
        out.append(path(f"M{gx - h * 0.4} {y} Q{gx - h * 0.3} {y + h * 0.5} {gx - h * 0.55} {y + h} "
                        f"M{gx} {y} L{gx + h * 0.05} {y + h * 1.1} M{gx + h * 0.4} {y} "
                        f"Q{gx + h * 0.35} {y + h * 0.5} {gx + h * 0.6} {y + h * 0.9}", fill="none", stroke=col,
                        sw=sw))
    return out


def flower(x, y, r, col):
    out = [circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.7, fill=col, stroke="none")
           for a in (0, 2.1, 4.2)]
    out.append(circle(x, y, r * 0.55, fill="#ffe36a", stroke="none"))
    return out


def cloud(x, y, s, col="#ffffff", shadow="#c9dcf0", op=1.0, sw=0.0):
    st = dict(stroke="none") if sw == 0 else dict(sw=sw)
    return [blob([(x - 60 * s, y), (x - 48 * s, y + 18 * s), (x - 22 * s, y + 30 * s), (x + 6 * s, y + 40 * s),
                  (x + 34 * s, y + 30 * s), (x + 58 * s, y + 16 * s), (x + 64 * s, y)], 0.9, fill=col, op=op, **st),
            blob([(x - 52 * s, y + 2 * s), (x + 58 * s, y + 2 * s), (x + 40 * s, y + 10 * s), (x - 40 * s, y + 8 * s)],
                 0.8, fill=shadow, stroke="none", op=op * 0.8)]


def crystal(x, y, h, col, light, sw=SW):
    w = h * 0.32
    return [poly([(x - w, y), (x - w * 0.9, y + h * 0.7), (x, y + h), (x + w * 0.9, y + h * 0.7), (x + w, y)],
                 fill=col, sw=sw),
            poly([(x - w * 0.2, y + 2), (x - w * 0.2, y + h * 0.7), (x, y + h * 0.95), (x + w * 0.5, y + h * 0.7),
                  (x + w * 0.5, y + 2)], fill=light, stroke="none", op=0.55)]


def spike(x, y, w, h, col, sw=SW, lean=0.0):
    return [poly([(x - w / 2, y), (x + lean, y + h), (x + w / 2, y)], fill=col, sw=sw)]


def flame(x, y, h, col_out="#ff8a1e", col_in="#ffe46b", sw=2.0, lick=0.0):
    w = h * 0.38
    out = [blob([(x - w, y), (x - w * 0.9, y + h * 0.4), (x - w * 0.3 + lick, y + h * 0.75),
                 (x + lick * 1.5, y + h), (x + w * 0.4 + lick, y + h * 0.6), (x + w, y + h * 0.3), (x + w * 0.8, y)],
                0.8, fill=col_out, stroke="#b83a14", sw=sw)]
    out.append(blob([(x - w * 0.5, y), (x - w * 0.3, y + h * 0.35), (x + lick, y + h * 0.6), (x + w * 0.4, y + h * 0.3),
                     (x + w * 0.4, y)], 0.8, fill=col_in, stroke="none"))
    return out


# ------------------------------------------------------------------ building pieces

def bricks(x, y, w, h, col, mortar, rows=6, sw=SW, rng=None, jitter=0.0):
    """A masonry block: base colour, staggered joints and a few lighter stones."""
    out = [rect(x, y, w, h, 3, fill=col, sw=sw)]
    rh = h / rows
    for r in range(1, rows):
        out.append(line(x + 2, y + r * rh, x + w - 2, y + r * rh, stroke=mortar, sw=sw * 0.55))
    bw = rh * 1.9
    for r in range(rows):
        off = (bw / 2) * (r % 2)
        xx = x + off + bw
        while xx < x + w - 3:
            out.append(line(xx, y + r * rh + 1.5, xx, y + (r + 1) * rh - 1.5, stroke=mortar, sw=sw * 0.55))
            xx += bw
    if rng is not None:
        for _ in range(int(w * h / 2600)):
            r = rng.randrange(rows)
            bx = x + rng.uniform(0, max(1.0, w - bw))
            out.append(rect(bx + 2, y + r * rh + 2, bw * 0.6, rh - 4, 1.5, fill=shade(col, 0.12 + jitter),
                            stroke="none", op=0.7))
    return out


def merlons(x, y, w, n, mh, col, sw=SW):
    """Battlements along the top of a wall from x to x + w."""
    out = []
    mw = w / (2 * n - 1)
    for k in range(n):
        out.append(rect(x + k * 2 * mw, y - 2, mw, mh + 2, 2, fill=col, sw=sw))
    return out


def cone_roof(x, y, w, h, col, dark, sw=SW, finial=None):
    out = [poly([(x - w / 2 - 6, y), (x, y + h), (x + w / 2 + 6, y)], fill=col, sw=sw)]
    out.append(poly([(x + 2, y + 3), (x, y + h - 6), (x + w / 2 + 2, y + 3)], fill=dark, stroke="none", op=0.4))
    for k in range(1, 4):
        yy = y + h * k / 4.5
        ww = (w / 2 + 6) * (1 - k / 4.5)
        out.append(line(x - ww + 3, yy, x + ww - 3, yy, stroke=shade(col, -0.3), sw=sw * 0.5))
    if finial:
        out.append(line(x, y + h, x, y + h + 16, stroke=OUTLINE, sw=sw * 1.3))
        out.append(circle(x, y + h + 18, 5, fill=finial, sw=sw * 0.8))
    return out


def pennant(x, y, pole_h, w, h, col, trim, sw=SW, wave=0.0, pole="#6b4526"):
    """A pole with a swallow-tailed flag streaming toward -x."""
    top = y + pole_h
    out = [line(x, y, x, top + 6, stroke=OUTLINE, sw=sw * 2.2), line(x, y, x, top + 6, stroke=pole, sw=sw * 1.1)]
    d = (f"M{x} {top} Q{x - w * 0.5} {top + 6 * wave} {x - w} {top + 2 * wave} L{x - w * 0.78} {top - h * 0.5} "
         f"L{x - w} {top - h + 2 * wave} Q{x - w * 0.5} {top - h + 6 * wave} {x} {top - h} Z")
    out.append(path(d, fill=col, sw=sw))
    out.append(path(f"M{x} {top - h * 0.16} Q{x - w * 0.5} {top - h * 0.16 + 6 * wave} {x - w * 0.86} "
                    f"{top - h * 0.2 + 2 * wave}", fill="none", stroke=trim, sw=sw * 0.9))
    out.append(circle(x, top + 7, 3.5, fill=trim, sw=sw * 0.6))
    return out


def hanging_banner(x, y, w, h, col, trim, emblem=None, sw=SW):
    """A banner hanging from a bar at (x, y) (its top centre), with a notched bottom."""
    out = [rect(x - w / 2 - 5, y - 4, w + 10, 7, 2, fill=shade(trim, -0.3), sw=sw * 0.8)]
    out.append(path(f"M{x - w / 2} {y} L{x + w / 2} {y} L{x + w / 2} {y - h} L{x} {y - h * 0.82} "
                    f"L{x - w / 2} {y - h} Z", fill=col, sw=sw))
    out.append(path(f"M{x - w / 2 + 5} {y - 6} L{x - w / 2 + 5} {y - h + 8}", fill="none",
                    stroke=shade(col, 0.2), sw=sw * 0.8))
    if emblem:
        out += emblem(x, y - h * 0.42, w * 0.32)
    return out


def arch_gate(x, y, w, h, wood, iron, sw=SW, open_k=0.0):
    """A rounded gate of planks with iron bands, bottom centre (x, y)."""
    r = w / 2
    d = f"M{x - r} {y} L{x - r} {y + h - r} A{r} {r} 0 0 0 {x + r} {y + h - r} L{x + r} {y} Z"
    out = [path(d, fill="#2a1c15", sw=sw)]
    out.append(path(f"M{x - r + 5} {y} L{x - r + 5} {y + h - r} A{r - 5} {r - 5} 0 0 0 {x + r - 5} {y + h - r} "
                    f"L{x + r - 5} {y} Z", fill=wood, sw=sw * 0.7))
    for k in range(1, 4):
        xx = x - r + 5 + k * (w - 10) / 4
        out.append(line(xx, y + 2, xx, y + h - r * (0.35 if k in (1, 3) else 0.05), stroke=shade(wood, -0.35),
                        sw=sw * 0.6))
    for yy in (y + h * 0.22, y + h * 0.55):
        out.append(rect(x - r + 4, yy, w - 8, 7, 1.5, fill=iron, sw=sw * 0.6))
    out.append(circle(x + r * 0.45, y + h * 0.4, 4, fill=iron, sw=sw * 0.6))
    return out


def window(x, y, w, h, glow="#ffd76a", frame=OUTLINE, sw=SW):
    r = w / 2
    d = f"M{x - r} {y} L{x - r} {y + h - r} A{r} {r} 0 0 0 {x + r} {y + h - r} L{x + r} {y} Z"
    return [path(d, fill=glow, stroke=frame, sw=sw)]


def torch(x, y, k=0.0):
    return [rect(x - 3, y - 14, 6, 16, 1.5, fill="#5e3d22", sw=2), *flame(x, y, 20 + 4 * math.sin(k), lick=2 * math.sin(k * 1.7))]


def skull(x, y, r, bone="#ece0c2", sw=SW):
    return [blob([(x - r, y), (x - r * 0.9, y + r * 0.9), (x, y + r * 1.25), (x + r * 0.9, y + r * 0.9),
                  (x + r, y), (x + r * 0.5, y - r * 0.45), (x - r * 0.5, y - r * 0.45)], 0.8, fill=bone, sw=sw),
            ellipse(x - r * 0.4, y + r * 0.25, r * 0.26, r * 0.3, fill=OUTLINE, stroke="none"),
            ellipse(x + r * 0.4, y + r * 0.25, r * 0.26, r * 0.3, fill=OUTLINE, stroke="none"),
            line(x - r * 0.25, y - r * 0.3, x - r * 0.25, y - r * 0.05, stroke=OUTLINE, sw=sw * 0.6),
            line(x + r * 0.25, y - r * 0.3, x + r * 0.25, y - r * 0.05, stroke=OUTLINE, sw=sw * 0.6)]


def tusk(x, y, h, col="#fbf5e3", sw=SW, flip=False):
    s = -1 if flip else 1
    return [path(f"M{x - 8 * s} {y} Q{x - 14 * s} {y + h * 0.6} {x + 10 * s} {y + h} "
                 f"Q{x - 2 * s} {y + h * 0.5} {x + 8 * s} {y} Z", fill=col, sw=sw)]


def shadow_ellipse(x, y, rx, ry, op=0.25):
    return [ellipse(x, y, rx, ry, fill="#000000", stroke="none", op=op)]


def sky_gradient(doc, w, h, stops):
    g = doc.linear(stops, x1="0%", y1="100%", x2="0%", y2="0%")
    return [rect(-2, -2, w + 4, h + 4, 0, fill=g, stroke="none")]


def stars(rng, w, h, y0, n, col="#ffffff", op=0.8):
    out = []
    for _ in range(n):
        x, y = rng.uniform(0, w), rng.uniform(y0, h)
        r = rng.uniform(0.8, 2.2)
        out.append(circle(x, y, r, fill=col, stroke="none", op=op * rng.uniform(0.5, 1.0)))
    return out


def mix_col(a, b, t):
    return mix(a, b, t)


def smooth_path(pts, **st):
    return path(smooth_d(pts, False), **st)
