"""Small SVG writer for the game's art: affine matrices, shape helpers and a document type.

Everything here emits only what SDL2_image's nanosvg renders: paths, circles, ellipses, rects,
polygons, groups with transforms, and gradients whose coordinates are percentages or
userSpaceOnUse. No clipPath, <use> or <text>.

Drawing code works in "math" coordinates (y up) and lets the document's root transform flip
them into SVG's y-down space, so rotations read naturally (positive = counter-clockwise).
"""

import math
import os

OUTLINE = "#2a1c15"


def fmt(v):
    """Compact number text: at most two decimals, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# --------------------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, int(round(v)))):02x}" for v in rgb)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def shade(c, t):
    """Darken (t < 0) or lighten (t > 0) a colour."""
    return mix(c, "#000000", -t) if t < 0 else mix(c, "#ffffff", t)


# --------------------------------------------------------------------------- matrices

class Mat:
    """2D affine matrix [a c e; b d f]."""

    __slots__ = ("a", "b", "c", "d", "e", "f")

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.a, self.b, self.c, self.d, self.e, self.f = a, b, c, d, e, f

    def __mul__(self, o):
        return Mat(self.a * o.a + self.c * o.b, self.b * o.a + self.d * o.b,
                   self.a * o.c + self.c * o.d, self.b * o.c + self.d * o.d,
                   self.a * o.e + self.c * o.f + self.e, self.b * o.e + self.d * o.f + self.f)

    def inverse(self):
        det = self.a * self.d - self.b * self.c
        a, b, c, d = self.d / det, -self.b / det, -self.c / det, self.a / det
        return Mat(a, b, c, d, -(a * self.e + c * self.f), -(b * self.e + d * self.f))

    def apply(self, x, y):
        return (self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f)

    def svg(self):
        return "matrix(" + " ".join(fmt(v) for v in (self.a, self.b, self.c, self.d, self.e,
                                                      self.f)) + ")"

    @staticmethod
    def translate(x, y):
        return Mat(1, 0, 0, 1, x, y)

    @staticmethod
    def rotate(deg):
        r = math.radians(deg)
        c, s = math.cos(r), math.sin(r)
        return Mat(c, s, -s, c, 0, 0)

    @staticmethod
    def scale(sx, sy=None):
        return Mat(sx, 0, 0, sx if sy is None else sy, 0, 0)


# --------------------------------------------------------------------------- shapes

def style(fill="none", stroke=OUTLINE, sw=2.0, op=None, fop=None, join="round", extra=""):
    s = f'fill="{fill}"'
    if stroke and stroke != "none" and sw > 0:
        s += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="{join}"' \
             f' stroke-linecap="round"'
    if op is not None:
        s += f' opacity="{fmt(op)}"'
    if fop is not None:
        s += f' fill-opacity="{fmt(fop)}"'
    return s + extra


def circle(cx, cy, r, **st):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {style(**st)}/>'


def ellipse(cx, cy, rx, ry, rot=0.0, **st):
    if rot:
        return (f'<ellipse cx="0" cy="0" rx="{fmt(rx)}" ry="{fmt(ry)}" '
                f'transform="translate({fmt(cx)} {fmt(cy)}) rotate({fmt(rot)})" {style(**st)}/>')
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {style(**st)}/>'


def rect(x, y, w, h, rx=0.0, **st):
    r = f' rx="{fmt(rx)}"' if rx else ""
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} {style(**st)}/>'


def poly(pts, closed=True, **st):
    tag = "polygon" if closed else "polyline"
    return f'<{tag} points="' + " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + \
        f'" {style(**st)}/>'


def line(x1, y1, x2, y2, **st):
    st.setdefault("fill", "none")
    return f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" {style(**st)}/>'


def path(d, **st):
    return f'<path d="{d}" {style(**st)}/>'


def smooth_d(pts, closed=True, tension=1.0):
    """Catmull-Rom spline through pts as a path of cubic Beziers."""
    n = len(pts)
    if n < 3:
        return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
    d = f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += f" C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d + (" Z" if closed else "")


def blob(pts, tension=1.0, **st):
    return path(smooth_d(pts, True, tension), **st)


def curve(pts, tension=1.0, **st):
    st.setdefault("fill", "none")
    return path(smooth_d(pts, False, tension), **st)


K = 0.5523


def capsule_d(x1, y1, r1, x2, y2, r2):
    """Outline of a tapered limb from (x1,y1) radius r1 to (x2,y2) radius r2."""
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy) or 1e-6
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux

    def p(x, y):
        return f"{fmt(x)} {fmt(y)}"

    a1 = (x1 + nx * r1, y1 + ny * r1)
    b1 = (x1 - nx * r1, y1 - ny * r1)
    a2 = (x2 + nx * r2, y2 + ny * r2)
    b2 = (x2 - nx * r2, y2 - ny * r2)
    tip2 = (x2 + ux * r2, y2 + uy * r2)
    tip1 = (x1 - ux * r1, y1 - uy * r1)
    d = f"M{p(*a1)} L{p(*a2)}"
    d += f" C{p(a2[0] + ux * r2 * K, a2[1] + uy * r2 * K)} {p(tip2[0] + nx * r2 * K, tip2[1] + ny * r2 * K)} {p(*tip2)}"
    d += f" C{p(tip2[0] - nx * r2 * K, tip2[1] - ny * r2 * K)} {p(b2[0] + ux * r2 * K, b2[1] + uy * r2 * K)} {p(*b2)}"
    d += f" L{p(*b1)}"
    d += f" C{p(b1[0] - ux * r1 * K, b1[1] - uy * r1 * K)} {p(tip1[0] - nx * r1 * K, tip1[1] - ny * r1 * K)} {p(*tip1)}"
    d += f" C{p(tip1[0] + nx * r1 * K, tip1[1] + ny * r1 * K)} {p(a1[0] - ux * r1 * K, a1[1] - uy * r1 * K)} {p(*a1)} Z"
    return d


def capsule(x1, y1, r1, x2, y2, r2, **st):
    return path(capsule_d(x1, y1, r1, x2, y2, r2), **st)


def star_pts(cx, cy, r_out, r_in, n, rot=90.0):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_pts(cx, cy, r, a0, a1, steps=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def group(elems, m=None, op=None):
    t = f' transform="{m.svg()}"' if m is not None else ""
    o = f' opacity="{fmt(op)}"' if op is not None else ""
    return f"<g{t}{o}>" + "".join(elems) + "</g>"


# --------------------------------------------------------------------------- documents

class Doc:
    """One SVG file of width x height pixels. Shapes added through add() are in math
    coordinates with the origin at (ox, oy) pixels from the bottom left; mirror=True draws
    them facing -x (the game's units walk along their own negative x)."""

    def __init__(self, width, height, ox=0.0, oy=0.0, mirror=False):
        self.w, self.h = int(width), int(height)
        self.defs = []
        self.body = []
        self._gid = 0
        sx = -1.0 if mirror else 1.0
        self.root = Mat(sx, 0, 0, -1, ox if not mirror else self.w - ox, self.h - oy)

    def add(self, *elems):
        for e in elems:
            if isinstance(e, (list, tuple)):
                self.body.extend(e)
            else:
                self.body.append(e)

    def _id(self):
        self._gid += 1
        return f"g{self._gid}"

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=False):
        """A linear gradient; stops are (offset 0..1, colour[, opacity]). Returns url(#id).
        With user=True the coordinates are numbers in the shape's user space."""
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        if user:
            x1, y1, x2, y2 = (fmt(v) for v in (x1, y1, x2, y2))
        s = f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>'
        s += "".join(_stop(st) for st in stops) + "</linearGradient>"
        self.defs.append(s)
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%", user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        if user:
            cx, cy, r = (fmt(v) for v in (cx, cy, r))
        s = f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{cx}" fy="{cy}"{units}>'
        s += "".join(_stop(st) for st in stops) + "</radialGradient>"
        self.defs.append(s)
        return f"url(#{gid})"

    def text(self):
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
               f'viewBox="0 0 {self.w} {self.h}">']
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out.append(f'<g transform="{self.root.svg()}">')
        out.extend(self.body)
        out.append("</g></svg>\n")
        return "\n".join(out)

    def write(self, filename):
        os.makedirs(os.path.dirname(filename), exist_ok=True)
        data = self.text()
        try:
            with open(filename, encoding="utf-8") as f:
                if f.read() == data:
                    return
        except FileNotFoundError:
            pass
        with open(filename, "w", encoding="utf-8") as f:
            f.write(data)


def _stop(st):
    off, col = st[0], st[1]
    op = f' stop-opacity="{fmt(st[2])}"' if len(st) > 2 else ""
    return f'<stop offset="{fmt(off * 100)}%" stop-color="{col}"{op}/>'
