"""The pictures every unit kind shares: "Die" (a puff of dust and a little soul that floats up while
the unit's object rises and fades), "SheepRun" (what a bewitched unit turns into) and
"UnitShadow" (the soft ground shadow under every unit, hidden when it dies)."""

import math

import beasts
import palette as P
from svg import Doc, OUTLINE, blob, circle, ellipse, path, poly
from unitkit import GROUND

S = P.SHEEP


def _sheep_rig():
    c = beasts.quad_cfg(s=0.8, body_rx=26.0, body_ry=15.0, thigh=8.0, shin=8.0, leg_r=3.6, hoof_h=3.0,
                        neck_len=6.0, coat=S["face"], hoof=OUTLINE)

    def body(pose):
        rx, ry = c.body_rx, c.body_ry
        out = [blob([(-rx, -ry * 0.2), (-rx * 0.8, ry * 0.8), (0, ry * 1.05), (rx * 0.8, ry * 0.85),
                     (rx * 1.02, 0), (rx * 0.6, -ry * 0.9), (-rx * 0.6, -ry * 0.9)], 0.9, fill=S["wool"], sw=2.2)]
        # curls of wool
        for x, y in ((-14, 6), (-2, 10), (10, 6), (-8, -3), (5, -2), (16, -4)):
            out.append(path(f"M{x - 4} {y} Q{x} {y + 5} {x + 4} {y}", fill="none", stroke=S["wool_dark"], sw=1.6))
        return out

    def head(pose):
        return [ellipse(-2, 8, 7, 4, rot=-20, fill=S["wool"], sw=1.8),
                blob([(-6, 6), (4, 8), (12, 0), (10, -6), (0, -5), (-6, -2)], 0.8, fill=S["face"], sw=2.0),
                ellipse(-5, 2, 5, 2.4, rot=-30, fill=S["face"], sw=1.6),
                circle(5, 2, 1.9, fill="#ffffff", stroke="none"),
                circle(5.6, 2, 1.0, fill=OUTLINE, stroke="none"),
                blob([(-7, 11), (2, 14), (4, 9), (-4, 8)], 0.8, fill=S["wool"], sw=1.6)]

    c.draw_body = body
    c.draw_neck = lambda p: [ellipse(0, 2, 6, 7, fill=S["wool"], sw=2.0)]
    c.draw_head = head
    c.draw_tail = lambda p: [circle(-2, 0, 5, fill=S["wool"], sw=1.8)]
    return c, beasts.quadruped(c)


def sheep_run(lib):
    c, rig = _sheep_rig()
    w, h = 120, 80
    names = []
    for i in range(8):
        p = beasts.gallop(c, i, n=8, amp=30, pitch=4, head=20)
        p.ang["head"] = -10
        # a bouncy hop: sheep run stiff-legged
        p.off["root"] = (p.off["root"][0], p.off["root"][1] + 3 * abs(math.sin(i * math.pi / 4)))
        doc = Doc(w, h, w / 2, GROUND, mirror=True)
        doc.add(rig.render(p))
        name = f"Sheep_Run_{i}"
        lib.sprite(name, doc, f"Units/Shared/sheep_run_{i}.svg", 200, (0.5, GROUND / h))
        names.append(name)
    lib.clip("SheepRun", names, 14, "loop")


def die(lib):
    """Eight frames: a dust puff swells and thins while a small soul with a halo rises out of it."""
    w, h = 140, 150
    names = []
    for i in range(8):
        k = i / 7.0
        doc = Doc(w, h, w / 2, GROUND)
        els = []
        # dust ring on the road
        for j in range(7):
            a = j * 2 * math.pi / 7 + 0.4
            r = 10 + 34 * k
            x, y = r * math.cos(a), 18 + r * 0.3 * math.sin(a) + 10 * k
            els.append(circle(x, y, 14 - 8 * k + (j % 3) * 2, fill=P.FX["smoke"], stroke=P.FX["smoke_dark"], sw=1.4,
                              op=0.85 * (1 - k) + 0.05))
        # the soul
        sy = 40 + 55 * k
        op = min(1.0, 0.3 + 1.4 * k) * (1.0 - max(0.0, k - 0.7) * 2.5)
        wob = 4 * math.sin(i * 1.3)
        soul = [blob([(-11, 0), (-12, 14), (0, 24), (12, 14), (11, 0), (6, -10 + wob * 0.3), (0, -4),
                      (-6, -12 - wob * 0.3)], 0.8, fill="#f4f8ff", stroke="#9fb4d6", sw=2.0),
                ellipse(-4, 12, 2.2, 3, fill="#2a3550", stroke="none"),
                ellipse(4, 12, 2.2, 3, fill="#2a3550", stroke="none"),
                ellipse(0, 30, 10, 3, fill="none", stroke=P.FX["holy"], sw=2.6)]
        els.append(f'<g transform="translate({wob:.1f} {sy:.1f})" opacity="{max(0.0, op):.2f}">' + "".join(soul) +
                   "</g>")
        # a few sparkles
        for j in range(3):
            sx = -30 + j * 30 + 6 * math.sin(i + j)
            yy = 30 + 60 * k + j * 8
            els.append(poly([(sx, yy + 5), (sx + 1.5, yy + 1.5), (sx + 5, yy), (sx + 1.5, yy - 1.5), (sx, yy - 5),
                             (sx - 1.5, yy - 1.5), (sx - 5, yy), (sx - 1.5, yy + 1.5)], fill=P.FX["spark"],
                            stroke="none", op=0.9 * (1 - k)))
        doc.add(els)
        name = f"Die_{i}"
        lib.sprite(name, doc, f"Units/Shared/die_{i}.svg", 200, (0.5, GROUND / h))
        names.append(name)
    lib.clip("Die", names, 8, "once")


def shadow(lib):
    """A soft dark ellipse, centred on its pivot; templates scale it to the unit's size."""
    w, h = 100, 28
    doc = Doc(w, h, w / 2, h / 2)
    doc.add([ellipse(0, 0, 48, 13, fill="#000000", stroke="none", op=0.16),
             ellipse(0, 0, 36, 9, fill="#000000", stroke="none", op=0.16)])
    lib.sprite("UnitShadow", doc, "Units/Shared/shadow.svg", 200, (0.5, 0.5))


def build(lib):
    sheep_run(lib)
    die(lib)
    shadow(lib)
