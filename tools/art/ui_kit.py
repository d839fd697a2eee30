"""Drawing pieces for the interface skin: bevelled plates, frames, gems and coins, a small
stroke font for the logo and the result banners, and the pictograms the icons are made of.

Everything draws in math coordinates (y up) and returns lists of SVG elements, like fx_kit.
Interface pieces share one look: a dark warm outline, a flat base colour, a lighter top
band and a soft shadow, so panels, buttons and icons read as one set.
"""

import math

import palette as P
from svg import (OUTLINE, arc_pts, blob, capsule, circle, ellipse, fmt, group, line, Mat, path,
                 poly, rect, shade, smooth_d, star_pts)

UI = P.UI
SW = 3.0   # outline width of interface pieces at 1x


def vlinear(doc, stops):
    """A vertical gradient whose stops run from the top (offset 0) down."""
    return doc.linear(stops, x1="0%", y1="100%", x2="0%", y2="0%")


def rrect_d(x, y, w, h, r):
    """A rounded rectangle path (math coordinates, (x, y) its bottom left)."""
    r = max(0.0, min(r, w / 2, h / 2))
    k = r * 0.5523
    x1, y1 = x + w, y + h
    return (f"M{fmt(x + r)} {fmt(y)} L{fmt(x1 - r)} {fmt(y)} "
            f"C{fmt(x1 - r + k)} {fmt(y)} {fmt(x1)} {fmt(y + r - k)} {fmt(x1)} {fmt(y + r)} "
            f"L{fmt(x1)} {fmt(y1 - r)} "
            f"C{fmt(x1)} {fmt(y1 - r + k)} {fmt(x1 - r + k)} {fmt(y1)} {fmt(x1 - r)} {fmt(y1)} "
            f"L{fmt(x + r)} {fmt(y1)} "
            f"C{fmt(x + r - k)} {fmt(y1)} {fmt(x)} {fmt(y1 - r + k)} {fmt(x)} {fmt(y1 - r)} "
            f"L{fmt(x)} {fmt(y + r)} "
            f"C{fmt(x)} {fmt(y + r - k)} {fmt(x + r - k)} {fmt(y)} {fmt(x + r)} {fmt(y)} Z")


def rrect(x, y, w, h, r, **st):
    return path(rrect_d(x, y, w, h, r), **st)


def plate(doc, x, y, w, h, r, base, rim=None, sw=SW, gloss=0.35, shadow=True, inset=0.0):
    """A bevelled plate: shadow, outline, base with a darker bottom, a glossy top band."""
    rim = rim or shade(base, -0.55)
    out = []
    if shadow:
        out.append(rrect(x + 1, y - 4, w - 2, h, r, fill="#000000", stroke="none", op=0.25))
    g = vlinear(doc, [(0, shade(base, 0.18)), (0.55, base), (1, shade(base, -0.28))])
    out.append(rrect(x, y, w, h, r, fill=g, stroke=rim, sw=sw))
    if gloss > 0:
        gh = h * 0.42
        out.append(rrect(x + sw + inset, y + h - gh - sw * 0.8 - inset, w - 2 * (sw + inset),
                         gh, max(1.0, r - sw), fill="#ffffff", stroke="none", op=gloss * 0.55))
    return out


def gem(cx, cy, r, base, dark, op=1.0, sw=2.2):
    """A cut diamond seen from the front."""
    top = cy + r * 0.55
    pts = [(cx - r, top), (cx - r * 0.55, cy + r), (cx + r * 0.55, cy + r), (cx + r, top),
           (cx, cy - r)]
    out = [poly(pts, fill=base, stroke=dark, sw=sw, op=op)]
    out.append(poly([(cx - r, top), (cx + r, top), (cx, cy - r)], fill=shade(base, -0.15),
                    stroke=dark, sw=sw * 0.6, op=op))
    out.append(poly([(cx - r * 0.55, cy + r), (cx - r * 0.2, top), (cx + r * 0.2, top),
                     (cx + r * 0.55, cy + r)], fill=shade(base, 0.45), stroke=dark, sw=sw * 0.5,
                    op=op))
    out.append(poly([(cx - r * 0.2, top), (cx, cy - r), (cx + r * 0.2, top)],
                    fill=shade(base, 0.25), stroke="none", op=op))
    return out


def coin(cx, cy, r, base=None, dark=None, mark="star"):
    base, dark = base or UI["exp"], dark or shade(UI["exp"], -0.45)
    out = [circle(cx, cy - r * 0.1, r, fill=dark, stroke=OUTLINE, sw=SW * 0.8),
           circle(cx, cy, r, fill=base, stroke=OUTLINE, sw=SW * 0.8),
           circle(cx, cy, r * 0.72, fill="none", stroke=shade(base, -0.3), sw=r * 0.1)]
    if mark == "star":
        out.append(poly(star_pts(cx, cy, r * 0.5, r * 0.22, 5), fill=shade(base, 0.5),
                        stroke=shade(base, -0.35), sw=1.4))
    out.append(ellipse(cx - r * 0.38, cy + r * 0.42, r * 0.2, r * 0.13, rot=-30,
                       fill="#ffffff", stroke="none", op=0.8))
    return out


def bolt_icon(cx, cy, r, base, dark):
    pts = [(0.15, 1), (-0.55, -0.05), (-0.05, -0.05), (-0.2, -1), (0.55, 0.15), (0.05, 0.15)]
    return [poly([(cx + x * r, cy + y * r) for x, y in pts], fill=base, stroke=dark, sw=SW * 0.9)]


def heart(cx, cy, r, base, dark):
    d = (f"M{fmt(cx)} {fmt(cy - r)} C{fmt(cx - r * 1.5)} {fmt(cy - r * 0.1)} {fmt(cx - r * 1.0)} "
         f"{fmt(cy + r * 1.1)} {fmt(cx)} {fmt(cy + r * 0.45)} C{fmt(cx + r * 1.0)} "
         f"{fmt(cy + r * 1.1)} {fmt(cx + r * 1.5)} {fmt(cy - r * 0.1)} {fmt(cx)} {fmt(cy - r)} Z")
    return [path(d, fill=base, stroke=dark, sw=SW),
            ellipse(cx - r * 0.5, cy + r * 0.35, r * 0.22, r * 0.14, rot=35, fill="#ffffff",
                    stroke="none", op=0.7)]


def star(cx, cy, r, base, dark, sw=SW):
    return [poly(star_pts(cx, cy, r, r * 0.46, 5), fill=base, stroke=dark, sw=sw),
            poly(star_pts(cx - r * 0.08, cy + r * 0.1, r * 0.45, r * 0.2, 5),
                 fill=shade(base, 0.45), stroke="none", op=0.7)]


def tick(cx, cy, r, base="#5fd35a", dark="#1f5a1c"):
    pts = [(-1, 0.05), (-0.35, -0.7), (1, 0.75)]
    d = "M" + " L".join(f"{fmt(cx + x * r)} {fmt(cy + y * r)}" for x, y in pts)
    return [path(d, fill="none", stroke=dark, sw=r * 0.55), path(d, fill="none", stroke=base,
                                                                  sw=r * 0.32)]


def cross(cx, cy, r, base="#ff6a5a", dark="#6a1410"):
    out = []
    for w, c in ((r * 0.55, dark), (r * 0.32, base)):
        out.append(path(f"M{fmt(cx - r)} {fmt(cy - r)} L{fmt(cx + r)} {fmt(cy + r)} "
                        f"M{fmt(cx - r)} {fmt(cy + r)} L{fmt(cx + r)} {fmt(cy - r)}",
                        fill="none", stroke=c, sw=w))
    return out


def padlock(cx, cy, r, body="#f0bf3a", dark="#6b4a10"):
    out = [path(f"M{fmt(cx - r * 0.55)} {fmt(cy)} L{fmt(cx - r * 0.55)} {fmt(cy + r * 0.45)} "
                f"A{fmt(r * 0.55)} {fmt(r * 0.55)} 0 0 0 {fmt(cx + r * 0.55)} {fmt(cy + r * 0.45)} "
                f"L{fmt(cx + r * 0.55)} {fmt(cy)}", fill="none", stroke=dark, sw=r * 0.36),
           path(f"M{fmt(cx - r * 0.55)} {fmt(cy)} L{fmt(cx - r * 0.55)} {fmt(cy + r * 0.45)} "
                f"A{fmt(r * 0.55)} {fmt(r * 0.55)} 0 0 0 {fmt(cx + r * 0.55)} {fmt(cy + r * 0.45)} "
                f"L{fmt(cx + r * 0.55)} {fmt(cy)}", fill="none", stroke="#c9ced6", sw=r * 0.2)]
    out.append(rrect(cx - r * 0.85, cy - r, r * 1.7, r * 1.2, r * 0.2, fill=body, stroke=dark,
                     sw=SW))
    out.append(circle(cx, cy - r * 0.35, r * 0.17, fill=dark, stroke="none"))
    out.append(rect(cx - r * 0.07, cy - r * 0.75, r * 0.14, r * 0.4, fill=dark, stroke="none"))
    out.append(rect(cx - r * 0.7, cy - r * 0.05, r * 1.4, r * 0.12, fill="#ffffff", stroke="none",
                    op=0.4))
    return out


def sword(cx, cy, L, ang, blade="#dfe7f0", hilt="#f0bf3a", dark=OUTLINE, w=None):
    """A sword centred at (cx, cy), length L, pointing at angle ang (degrees)."""
    w = w or L * 0.1
    m = Mat.translate(cx, cy) * Mat.rotate(ang - 90)
    parts = [poly([(-w, -L * 0.15), (-w, L * 0.38), (0, L * 0.5), (w, L * 0.38), (w, -L * 0.15)],
                  fill=blade, stroke=dark, sw=SW * 0.8),
             line(0, -L * 0.1, 0, L * 0.36, stroke=shade(blade, -0.3), sw=1.2),
             rect(-w * 2.6, -L * 0.21, w * 5.2, w * 1.2, w * 0.5, fill=hilt, stroke=dark,
                  sw=SW * 0.8),
             rect(-w * 0.6, -L * 0.44, w * 1.2, L * 0.23, w * 0.3, fill=shade(hilt, -0.4),
                  stroke=dark, sw=SW * 0.7),
             circle(0, -L * 0.47, w * 0.9, fill=hilt, stroke=dark, sw=SW * 0.7)]
    return [group(parts, m)]


def shield(cx, cy, r, base, trim, dark=OUTLINE, emblem=None):
    d = (f"M{fmt(cx)} {fmt(cy - r)} C{fmt(cx + r * 0.9)} {fmt(cy - r * 0.55)} {fmt(cx + r * 0.9)} "
         f"{fmt(cy + r * 0.2)} {fmt(cx + r * 0.85)} {fmt(cy + r * 0.8)} L{fmt(cx)} {fmt(cy + r)} "
         f"L{fmt(cx - r * 0.85)} {fmt(cy + r * 0.8)} C{fmt(cx - r * 0.9)} {fmt(cy + r * 0.2)} "
         f"{fmt(cx - r * 0.9)} {fmt(cy - r * 0.55)} {fmt(cx)} {fmt(cy - r)} Z")
    out = [path(d, fill=trim, stroke=dark, sw=SW)]
    s = 0.78
    out.append(group([path(d, fill=base, stroke="none")],
                     Mat.translate(cx, cy) * Mat.scale(s) * Mat.translate(-cx, -cy)))
    if emblem:
        out += emblem
    return out


# ------------------------------------------------------------------ stroke font

GLYPHS = {
    "A": [[(0, 0), (2, 6), (4, 0)], [(0.75, 2.2), (3.25, 2.2)]],
    "C": [[(4, 5), (3, 6), (1, 6), (0, 4.8), (0, 1.2), (1, 0), (3, 0), (4, 1)]],
    "D": [[(0, 0), (0, 6), (2, 6), (3.4, 5.2), (4, 3.8), (4, 2.2), (3.4, 0.8), (2, 0), (0, 0)]],
    "E": [[(4, 6), (0, 6), (0, 0), (4, 0)], [(0, 3.1), (3, 3.1)]],
    "F": [[(4, 6), (0, 6), (0, 0)], [(0, 3.1), (3, 3.1)]],
    "G": [[(4, 5), (3, 6), (1, 6), (0, 4.8), (0, 1.2), (1, 0), (3, 0), (4, 1), (4, 2.8),
           (2.3, 2.8)]],
    "I": [[(2, 0), (2, 6)], [(0.9, 6), (3.1, 6)], [(0.9, 0), (3.1, 0)]],
    "L": [[(0, 6), (0, 0), (4, 0)]],
    "N": [[(0, 0), (0, 6), (4, 0), (4, 6)]],
    "O": [[(2, 6), (3.4, 5.4), (4, 3.8), (4, 2.2), (3.4, 0.6), (2, 0), (0.6, 0.6), (0, 2.2),
           (0, 3.8), (0.6, 5.4), (2, 6)]],
    "R": [[(0, 0), (0, 6), (2.7, 6), (3.8, 5.2), (3.8, 3.9), (2.7, 3.1), (0, 3.1)],
          [(2.2, 3.1), (4, 0)]],
    "S": [[(4, 5.1), (3, 6), (1, 6), (0, 5.1), (0.2, 3.8), (2, 3.1), (3.8, 2.3), (4, 0.9), (3, 0),
           (1, 0), (0, 0.9)]],
    "T": [[(0, 6), (4, 6)], [(2, 6), (2, 0)]],
    "V": [[(0, 6), (2, 0), (4, 6)]],
    "Y": [[(0, 6), (2, 3), (4, 6)], [(2, 3), (2, 0)]],
    "X": [[(0, 0), (4, 6)], [(0, 6), (4, 0)]],
    "2": [[(0, 4.9), (1, 6), (3, 6), (4, 4.9), (4, 3.9), (0, 0), (4, 0)]],
    "+": [[(2, 1), (2, 5)], [(0, 3), (4, 3)]],
    "K": [[(0, 0), (0, 6)], [(4, 6), (0, 2.4)], [(1.3, 3.6), (4, 0)]],
    " ": [],
}
ROUND = {"C", "G", "O", "S", "2"}


def word(text, x, y, size, fill, rim=OUTLINE, width=None, spacing=1.35, italic=0.0,
         highlight=None):
    """Draws text in the stroke font; (x, y) is the left end of the base line, size the cap
    height. Returns (elements, advance width)."""
    k = size / 6.0
    w = width or size * 0.2
    strokes = []
    cx = x
    for ch in text:
        for pl in GLYPHS.get(ch, []):
            pts = [(cx + px * k + py * k * italic, y + py * k) for px, py in pl]
            if ch in ROUND and len(pl) > 3:
                d = smooth_d(pts, closed=False, tension=0.8)
            else:
                d = "M" + " L".join(f"{fmt(a)} {fmt(b)}" for a, b in pts)
            strokes.append(d)
        cx += (4 + spacing) * k if ch != " " else 3 * k
    out = [path(d, fill="none", stroke=rim, sw=w + w * 0.9, join="round") for d in strokes]
    out += [path(d, fill="none", stroke=fill, sw=w, join="round") for d in strokes]
    if highlight:
        out += [path(d, fill="none", stroke=highlight, sw=w * 0.3, join="round", op=0.8)
                for d in strokes]
    return out, cx - x - spacing * k


def word_width(text, size, spacing=1.35):
    k = size / 6.0
    n = 0.0
    for ch in text:
        n += (4 + spacing) * k if ch != " " else 3 * k
    return n - spacing * k


# ------------------------------------------------------------------ pictograms

def speaker(cx, cy, r, on=True, col="#ffffff", dark=OUTLINE):
    pts = [(-0.9, -0.35), (-0.45, -0.35), (0.1, -0.85), (0.1, 0.85), (-0.45, 0.35),
           (-0.9, 0.35)]
    out = [poly([(cx + x * r, cy + y * r) for x, y in pts], fill=col, stroke=dark, sw=SW)]
    if on:
        for k in (1, 2):
            rr = r * (0.35 + 0.32 * k)
            pts = arc_pts(cx + r * 0.1, cy, rr, -45, 45, 8)
            d = "M" + " L".join(f"{fmt(a)} {fmt(b)}" for a, b in pts)
            out.append(path(d, fill="none", stroke=dark, sw=r * 0.22))
            out.append(path(d, fill="none", stroke=col, sw=r * 0.12))
    return out


def note(cx, cy, r, col="#ffffff", dark=OUTLINE):
    out = []
    for w, c in ((r * 0.3, dark), (r * 0.16, col)):
        out.append(path(f"M{fmt(cx - r * 0.35)} {fmt(cy - r * 0.55)} L{fmt(cx - r * 0.35)} "
                        f"{fmt(cy + r * 0.75)} L{fmt(cx + r * 0.65)} {fmt(cy + r * 0.95)} "
                        f"L{fmt(cx + r * 0.65)} {fmt(cy - r * 0.35)}", fill="none", stroke=c,
                        sw=w))
    out.append(ellipse(cx - r * 0.6, cy - r * 0.6, r * 0.32, r * 0.24, rot=20, fill=col,
                       stroke=dark, sw=SW * 0.8))
    out.append(ellipse(cx + r * 0.4, cy - r * 0.4, r * 0.32, r * 0.24, rot=20, fill=col,
                       stroke=dark, sw=SW * 0.8))
    return out


def slash_off(cx, cy, r):
    return [line(cx - r, cy + r, cx + r, cy - r, stroke=OUTLINE, sw=r * 0.36),
            line(cx - r, cy + r, cx + r, cy - r, stroke="#ff4a3a", sw=r * 0.2)]


def back_arrow(cx, cy, r, col="#ffffff", dark=OUTLINE):
    pts = [(-1, 0.05), (-0.2, 0.8), (-0.2, 0.35), (0.35, 0.35), (0.9, 0.0), (0.9, -0.75),
           (0.55, -0.3), (0.25, -0.25), (-0.2, -0.25), (-0.2, -0.7)]
    return [blob([(cx + x * r, cy + y * r) for x, y in pts], 0.25, fill=col, stroke=dark, sw=SW)]


def up_arrow(cx, cy, r, col, dark=OUTLINE):
    pts = [(0, 1), (0.85, 0.1), (0.35, 0.1), (0.35, -0.9), (-0.35, -0.9), (-0.35, 0.1),
           (-0.85, 0.1)]
    return [poly([(cx + x * r, cy + y * r) for x, y in pts], fill=col, stroke=dark, sw=SW)]


def bag(cx, cy, r, col="#c98a4a", dark="#5a3414", mark=None):
    body = [(-0.8, -0.9), (0.8, -0.9), (0.95, -0.35), (0.75, 0.3), (0.3, 0.55), (-0.3, 0.55),
            (-0.75, 0.3), (-0.95, -0.35)]
    out = [blob([(cx + x * r, cy + y * r) for x, y in body], 0.7, fill=col, stroke=dark, sw=SW)]
    out.append(poly([(cx - r * 0.35, cy + r * 0.5), (cx - r * 0.5, cy + r * 0.95),
                     (cx, cy + r * 0.75), (cx + r * 0.5, cy + r * 0.95),
                     (cx + r * 0.35, cy + r * 0.5)], fill=shade(col, -0.1), stroke=dark, sw=SW))
    out.append(rect(cx - r * 0.45, cy + r * 0.42, r * 0.9, r * 0.16, r * 0.06, fill=UI["red"],
                    stroke=dark, sw=SW * 0.7))
    if mark == "coin":
        out += coin(cx, cy - r * 0.2, r * 0.38)
    return out


def hourglass(cx, cy, r, frame="#a7713f", glass="#dff4ff", sand="#f0bf3a", dark=OUTLINE):
    out = [rect(cx - r * 0.7, cy + r * 0.75, r * 1.4, r * 0.22, r * 0.08, fill=frame, stroke=dark,
                sw=SW * 0.8),
           rect(cx - r * 0.7, cy - r * 0.97, r * 1.4, r * 0.22, r * 0.08, fill=frame, stroke=dark,
                sw=SW * 0.8)]
    g = [(-0.5, 0.75), (0.5, 0.75), (0.08, 0.0), (0.5, -0.75), (-0.5, -0.75), (-0.08, 0.0)]
    out.append(poly([(cx + x * r, cy + y * r) for x, y in g], fill=glass, stroke=dark,
                    sw=SW * 0.8))
    out.append(poly([(cx - r * 0.35, cy - r * 0.72), (cx + r * 0.35, cy - r * 0.72),
                     (cx, cy - r * 0.35)], fill=sand, stroke="none"))
    out.append(poly([(cx - r * 0.25, cy + r * 0.45), (cx + r * 0.25, cy + r * 0.45),
                     (cx, cy + r * 0.1)], fill=sand, stroke="none"))
    return out


def refresh(cx, cy, r, col="#7ee0ff", dark=OUTLINE):
    out = []
    for a0 in (20, 200):
        pts = arc_pts(cx, cy, r * 0.7, a0, a0 + 130, 10)
        d = "M" + " L".join(f"{fmt(a)} {fmt(b)}" for a, b in pts)
        out.append(path(d, fill="none", stroke=dark, sw=r * 0.34))
        out.append(path(d, fill="none", stroke=col, sw=r * 0.2))
        ex, ey = pts[-1]
        a = math.radians(a0 + 130)
        tx, ty = -math.sin(a), math.cos(a)
        nx, ny = math.cos(a), math.sin(a)
        tri = [(ex + tx * r * 0.35, ey + ty * r * 0.35), (ex + nx * r * 0.3, ey + ny * r * 0.3),
               (ex - nx * r * 0.3, ey - ny * r * 0.3)]
        out.append(poly(tri, fill=col, stroke=dark, sw=SW * 0.8))
    return out


def castle(cx, cy, r, wall="#b9c3d0", roof="#2f63c0", dark=OUTLINE):
    out = []
    # towers
    for tx in (-0.62, 0.62):
        out.append(rect(cx + (tx - 0.25) * r, cy - 0.9 * r, 0.5 * r, 1.3 * r, fill=wall,
                        stroke=dark, sw=SW * 0.8))
        out.append(poly([(cx + (tx - 0.33) * r, cy + 0.4 * r), (cx + tx * r, cy + 0.95 * r),
                         (cx + (tx + 0.33) * r, cy + 0.4 * r)], fill=roof, stroke=dark,
                        sw=SW * 0.8))
    out.append(rect(cx - 0.4 * r, cy - 0.9 * r, 0.8 * r, 0.95 * r, fill=shade(wall, -0.08),
                    stroke=dark, sw=SW * 0.8))
    for k in range(3):
        out.append(rect(cx + (-0.4 + k * 0.3) * r, cy + 0.05 * r, 0.2 * r, 0.16 * r,
                        fill=shade(wall, -0.08), stroke=dark, sw=SW * 0.6))
    out.append(path(f"M{fmt(cx - 0.2 * r)} {fmt(cy - 0.9 * r)} L{fmt(cx - 0.2 * r)} "
                    f"{fmt(cy - 0.5 * r)} A{fmt(0.2 * r)} {fmt(0.2 * r)} 0 0 1 {fmt(cx + 0.2 * r)} "
                    f"{fmt(cy - 0.5 * r)} L{fmt(cx + 0.2 * r)} {fmt(cy - 0.9 * r)} Z",
                    fill="#4a3020", stroke=dark, sw=SW * 0.7))
    return out


def gear(cx, cy, r, col="#c9ced6", dark=OUTLINE):
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        k = 1.0 if (i // 2) % 2 == 0 else 0.78
        pts.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    return [poly(pts, fill=col, stroke=dark, sw=SW), circle(cx, cy, r * 0.34, fill="#3a3f4a",
                                                            stroke=dark, sw=SW)]


def calendar(cx, cy, r, dark=OUTLINE):
    out = [rrect(cx - r, cy - r * 0.9, 2 * r, 1.75 * r, r * 0.2, fill="#fffaf0", stroke=dark,
                 sw=SW),
           rrect(cx - r, cy + r * 0.35, 2 * r, 0.5 * r, r * 0.2, fill=UI["red"], stroke=dark,
                 sw=SW)]
    for k in (-0.5, 0.5):
        out.append(rect(cx + k * r - r * 0.08, cy + r * 0.6, r * 0.16, r * 0.45, r * 0.06,
                        fill="#c9ced6", stroke=dark, sw=SW * 0.7))
    for j in range(2):
        for k in range(3):
            out.append(rect(cx + (-0.7 + 0.5 * k) * r, cy + (-0.05 - 0.42 * j) * r, 0.38 * r,
                            0.28 * r, fill="#e6d8b8", stroke="none"))
    return out


def tv(cx, cy, r, dark=OUTLINE):
    out = [rrect(cx - r, cy - r * 0.7, 2 * r, 1.45 * r, r * 0.22, fill="#4a4f5c", stroke=dark,
                 sw=SW),
           rrect(cx - r * 0.8, cy - r * 0.52, 1.6 * r, 1.1 * r, r * 0.12, fill="#7ee0ff",
                 stroke=dark, sw=SW * 0.7),
           poly([(cx - r * 0.25, cy + r * 0.3), (cx + r * 0.4, cy), (cx - r * 0.25, cy - r * 0.3)],
                fill="#ffffff", stroke=dark, sw=SW * 0.7),
           line(cx - r * 0.3, cy + r * 0.75, cx, cy + r * 1.0, stroke=dark, sw=SW),
           line(cx + r * 0.3, cy + r * 0.75, cx, cy + r * 1.0, stroke=dark, sw=SW)]
    return out


def trophy(cx, cy, r, col="#f0bf3a", dark="#6b4a10"):
    out = []
    for s in (-1, 1):
        out.append(path(f"M{fmt(cx + s * r * 0.55)} {fmt(cy + r * 0.7)} C{fmt(cx + s * r * 1.05)} "
                        f"{fmt(cy + r * 0.75)} {fmt(cx + s * r * 1.0)} {fmt(cy + r * 0.05)} "
                        f"{fmt(cx + s * r * 0.4)} {fmt(cy - r * 0.05)}", fill="none", stroke=dark,
                        sw=r * 0.24))
        out.append(path(f"M{fmt(cx + s * r * 0.55)} {fmt(cy + r * 0.7)} C{fmt(cx + s * r * 1.05)} "
                        f"{fmt(cy + r * 0.75)} {fmt(cx + s * r * 1.0)} {fmt(cy + r * 0.05)} "
                        f"{fmt(cx + s * r * 0.4)} {fmt(cy - r * 0.05)}", fill="none", stroke=col,
                        sw=r * 0.12))
    out.append(path(f"M{fmt(cx - r * 0.62)} {fmt(cy + r * 0.85)} L{fmt(cx + r * 0.62)} "
                    f"{fmt(cy + r * 0.85)} C{fmt(cx + r * 0.62)} {fmt(cy - r * 0.1)} "
                    f"{fmt(cx + r * 0.2)} {fmt(cy - r * 0.3)} {fmt(cx)} {fmt(cy - r * 0.3)} "
                    f"C{fmt(cx - r * 0.2)} {fmt(cy - r * 0.3)} {fmt(cx - r * 0.62)} "
                    f"{fmt(cy - r * 0.1)} {fmt(cx - r * 0.62)} {fmt(cy + r * 0.85)} Z",
                    fill=col, stroke=dark, sw=SW))
    out.append(rect(cx - r * 0.12, cy - r * 0.62, r * 0.24, r * 0.35, fill=shade(col, -0.2),
                    stroke=dark, sw=SW * 0.8))
    out.append(rrect(cx - r * 0.5, cy - r * 0.95, r * 1.0, r * 0.34, r * 0.08,
                     fill=shade(col, -0.35), stroke=dark, sw=SW * 0.8))
    out.append(poly(star_pts(cx, cy + r * 0.35, r * 0.26, r * 0.11, 5), fill="#fff6c2",
                    stroke="none"))
    out.append(ellipse(cx - r * 0.35, cy + r * 0.45, r * 0.08, r * 0.25, fill="#ffffff",
                       stroke="none", op=0.6))
    return out


def medal(cx, cy, r, col, dark, ribbon=UI["red"]):
    out = [poly([(cx - r * 0.55, cy + r * 1.05), (cx - r * 0.1, cy + r * 1.05), (cx + r * 0.15,
                                                                                 cy + r * 0.3),
                 (cx - r * 0.25, cy + r * 0.15)], fill=ribbon, stroke=OUTLINE, sw=SW * 0.8),
           poly([(cx + r * 0.55, cy + r * 1.05), (cx + r * 0.1, cy + r * 1.05), (cx - r * 0.15,
                                                                                 cy + r * 0.3),
                 (cx + r * 0.25, cy + r * 0.15)], fill=shade(ribbon, -0.2), stroke=OUTLINE,
                sw=SW * 0.8)]
    out += [circle(cx, cy - r * 0.2, r * 0.68, fill=col, stroke=OUTLINE, sw=SW),
            circle(cx, cy - r * 0.2, r * 0.5, fill="none", stroke=dark, sw=r * 0.08)]
    out += star(cx, cy - r * 0.2, r * 0.34, shade(col, 0.35), dark, sw=SW * 0.6)
    return out


def cart(cx, cy, r, dark=OUTLINE):
    out = [path(f"M{fmt(cx - r)} {fmt(cy + r * 0.65)} L{fmt(cx - r * 0.7)} {fmt(cy + r * 0.65)} "
                f"L{fmt(cx - r * 0.4)} {fmt(cy - r * 0.35)} L{fmt(cx + r * 0.75)} "
                f"{fmt(cy - r * 0.35)}", fill="none", stroke=dark, sw=r * 0.22),
           poly([(cx - r * 0.6, cy + r * 0.4), (cx + r, cy + r * 0.4), (cx + r * 0.8,
                                                                       cy - r * 0.2),
                 (cx - r * 0.42, cy - r * 0.2)], fill="#f3e4bf", stroke=dark, sw=SW),
           circle(cx - r * 0.3, cy - r * 0.68, r * 0.17, fill="#4a4f5c", stroke=dark, sw=SW * 0.7),
           circle(cx + r * 0.6, cy - r * 0.68, r * 0.17, fill="#4a4f5c", stroke=dark, sw=SW * 0.7)]
    out += coin(cx + r * 0.05, cy + r * 0.55, r * 0.3)
    return out


def book(cx, cy, r, col="#6e2e9c", dark=OUTLINE):
    out = [rrect(cx - r * 0.8, cy - r * 0.95, r * 1.6, r * 1.9, r * 0.12, fill=col, stroke=dark,
                 sw=SW),
           rect(cx - r * 0.8, cy - r * 0.95, r * 0.25, r * 1.9, fill=shade(col, -0.3),
                stroke=dark, sw=SW * 0.7),
           rect(cx + r * 0.55, cy - r * 0.85, r * 0.18, r * 1.7, fill="#fffaf0", stroke=dark,
                sw=SW * 0.5)]
    out += star(cx + r * 0.05, cy + r * 0.05, r * 0.42, "#ffd23a", "#6b4a10", sw=SW * 0.7)
    return out


def finger(cx, cy, r, glove="#ffffff", cuff="#2f63c0", dark=OUTLINE):
    """A cartoon gloved hand pointing straight down with its index finger; the fingertip is at
    (cx, cy) and the hand rises above it."""
    m = Mat.translate(cx + 0.12 * r, cy)
    parts = [
        rect(-0.55 * r, 1.95 * r, 1.2 * r, 0.5 * r, 0.12 * r, fill=cuff, stroke=dark, sw=SW),
        blob([(-0.5 * r, 1.0 * r), (0.7 * r, 0.95 * r), (0.82 * r, 1.6 * r),
              (0.55 * r, 2.05 * r), (-0.5 * r, 2.05 * r), (-0.62 * r, 1.5 * r)], 0.8,
             fill=glove, stroke=dark, sw=SW),
        circle(0.22 * r, 0.98 * r, 0.21 * r, fill=glove, stroke=dark, sw=SW * 0.8),
        circle(0.55 * r, 1.04 * r, 0.2 * r, fill=glove, stroke=dark, sw=SW * 0.8),
        capsule(-0.5 * r, 1.55 * r, 0.2 * r, -0.78 * r, 1.1 * r, 0.17 * r, fill=glove,
                stroke=dark, sw=SW * 0.9),
        capsule(-0.12 * r, 1.25 * r, 0.21 * r, -0.12 * r, 0.17 * r, 0.18 * r, fill=glove,
                stroke=dark, sw=SW),
        path(f"M{fmt(0.05 * r)} {fmt(1.55 * r)} L{fmt(0.5 * r)} {fmt(1.6 * r)}", fill="none",
             stroke=dark, sw=SW * 0.6),
    ]
    return [group(parts, m)]


def race_emblem(doc, race, cx, cy, r):
    """The race badges: a blue shield with a sword (Human), a green tusked skull on leather
    (Orc), a violet horned flame (Devil)."""
    if race == "Human":
        H = P.HUMAN
        em = sword(cx, cy - r * 0.05, r * 1.2, 90, blade=H["steel_light"], hilt=H["gold"])
        return shield(cx, cy, r, H["blue"], H["gold"], emblem=em)
    if race == "Orc":
        O = P.ORC
        out = [circle(cx, cy, r, fill=O["leather"], stroke=OUTLINE, sw=SW),
               circle(cx, cy, r * 0.82, fill="none", stroke=O["leather_light"], sw=r * 0.08)]
        out.append(blob([(cx - r * 0.55, cy + r * 0.1), (cx - r * 0.4, cy + r * 0.6),
                         (cx, cy + r * 0.72), (cx + r * 0.4, cy + r * 0.6),
                         (cx + r * 0.55, cy + r * 0.1), (cx + r * 0.35, cy - r * 0.45),
                         (cx - r * 0.35, cy - r * 0.45)], 0.8, fill=O["skin"], stroke=OUTLINE,
                        sw=SW))
        out.append(ellipse(cx - r * 0.22, cy + r * 0.18, r * 0.13, r * 0.09, fill="#ffe14a",
                           stroke=OUTLINE, sw=1.5))
        out.append(ellipse(cx + r * 0.22, cy + r * 0.18, r * 0.13, r * 0.09, fill="#ffe14a",
                           stroke=OUTLINE, sw=1.5))
        for s in (-1, 1):
            out.append(poly([(cx + s * r * 0.28, cy - r * 0.3), (cx + s * r * 0.36,
                                                                 cy + r * 0.02),
                             (cx + s * r * 0.16, cy - r * 0.25)], fill=O["tusk"],
                            stroke=OUTLINE, sw=1.5))
        return out
    D = P.DEVIL
    out = [circle(cx, cy, r, fill=D["black"], stroke=OUTLINE, sw=SW),
           circle(cx, cy, r * 0.82, fill="none", stroke=D["violet"], sw=r * 0.08)]
    out.append(blob([(cx, cy + r * 0.75), (cx + r * 0.25, cy + r * 0.25), (cx + r * 0.45,
                                                                           cy - r * 0.25),
                     (cx, cy - r * 0.6), (cx - r * 0.45, cy - r * 0.25),
                     (cx - r * 0.25, cy + r * 0.25)], 0.8, fill=D["crimson"], stroke=OUTLINE,
                    sw=SW))
    out.append(blob([(cx, cy + r * 0.25), (cx + r * 0.18, cy - r * 0.15), (cx, cy - r * 0.45),
                     (cx - r * 0.18, cy - r * 0.15)], 0.8, fill=D["flame"], stroke="none"))
    for s in (-1, 1):
        out.append(poly([(cx + s * r * 0.3, cy + r * 0.3), (cx + s * r * 0.7, cy + r * 0.75),
                         (cx + s * r * 0.5, cy + r * 0.2)], fill=D["bone"], stroke=OUTLINE,
                        sw=SW * 0.7))
    return out
