"""The clips every unit kind shares: "Die" (a puff of dust and a little soul that floats up while
the unit's object rises and fades; the default death, and the Humans'), the deaths of the other
kinds of body ("OrcDie", "DevilDie", "MachineDie"), "SheepRun" (what a bewitched unit turns
into) and "UnitShadow" (the soft ground shadow under every unit, hidden when it dies). A unit
template plays its own race's death when it names one, else "Die"."""

import math

import beasts
import palette as P
from svg import Doc, OUTLINE, blob, capsule, circle, ellipse, path, poly, rect, star_pts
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


def _at(els, x, y, rot=0.0, op=1.0):
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({rot:.1f})" opacity="{max(0.0, min(1.0, op)):.2f}">'
            + "".join(els) + "</g>")


def _dust(k, col, dark, n=7, spread=34.0):
    out = []
    for j in range(n):
        a = j * 2 * math.pi / n + 0.4
        r = 10 + spread * k
        x, y = r * math.cos(a), 16 + r * 0.3 * math.sin(a) + 8 * k
        out.append(circle(x, y, 14 - 8 * k + (j % 3) * 2, fill=col, stroke=dark, sw=1.4,
                          op=0.85 * (1 - k) + 0.05))
    return out


def orc_die(lib):
    """Eight frames: the orc's iron helmet drops and rocks on the road in a cloud of brown dust,
    two bones tumble out and a tusked green wisp drifts off low and sideways (no halo)."""
    w, h = 150, 140
    O = P.ORC
    names = []
    for i in range(8):
        k = i / 7.0
        doc = Doc(w, h, w / 2, GROUND)
        els = _dust(k, "#9a7a55", "#6a5236", 8, 40)
        # the helmet: falls for three frames, then rocks to rest
        fall = max(0.0, 1 - i / 3.0)
        hy = 6 + 60 * fall * fall
        rock = [0, 0, 0, 24, -14, 8, -4, 0][i]
        helm = [blob([(-14, 0), (-12, 12), (0, 18), (12, 12), (14, 0)], 0.8, fill=O["iron"], sw=2.2),
                path("M-14 2 Q0 7 14 2", fill="none", stroke=O["iron_dark"], sw=4),
                poly([(-3, 17), (0, 27), (3, 17)], fill=O["bone"], sw=1.4),
                poly([(-11, 12), (-16, 20), (-7, 15)], fill=O["bone"], sw=1.4)]
        els.append(_at(helm, -4, hy, rock + 180 * fall))
        # two bones flung out on arcs
        for j, (vx, spin) in enumerate(((-30, 150), (34, -200))):
            t = min(1.0, k * 1.6)
            bx, by = vx * t, 10 + 70 * t * (1 - t) * 1.6
            bone = [capsule(-8, 0, 2.2, 8, 0, 2.2, fill=O["bone"], sw=1.4),
                    circle(-8, 1.8, 2.6, fill=O["bone"], sw=1.2), circle(-8, -1.8, 2.6, fill=O["bone"], sw=1.2),
                    circle(8, 1.8, 2.6, fill=O["bone"], sw=1.2), circle(8, -1.8, 2.6, fill=O["bone"], sw=1.2)]
            els.append(_at(bone, bx, by, spin * t + j * 40, 1.0 - max(0.0, k - 0.75) * 4))
        # the wisp: low, leaning away, fading as it goes
        sx, sy = 10 + 40 * k, 34 + 36 * k
        op = min(1.0, 0.2 + 1.6 * k) * (1.0 - max(0.0, k - 0.6) * 2.5)
        wisp = [blob([(-10, 0), (-12, 12), (-4, 20), (8, 18), (12, 6), (18, -8), (6, -4), (0, -12)], 0.8,
                     fill="#cfe8b0", stroke="#7fa858", sw=2.0),
                ellipse(-3, 10, 2, 1.4, fill="#2a3a1a", stroke="none"),
                ellipse(5, 10, 2, 1.4, fill="#2a3a1a", stroke="none"),
                poly([(-4, 4), (-3, 8), (-1.5, 4)], fill="#ffffff", stroke="none"),
                poly([(3, 4), (4.5, 8), (6, 4)], fill="#ffffff", stroke="none")]
        els.append(_at(wisp, sx, sy, -18 * k, max(0.0, op)))
        doc.add(els)
        name = f"OrcDie_{i}"
        lib.sprite(name, doc, f"Units/Shared/orc_die_{i}.svg", 200, (0.5, GROUND / h))
        names.append(name)
    lib.clip("OrcDie", names, 8, "once")


def devil_die(lib):
    """Eight frames: a glowing crack opens in the road, flames lick up out of it and sink back,
    black smoke curls up and the crack closes over a last few embers (devils go down)."""
    w, h = 150, 150
    D = P.DEVIL
    names = []
    for i in range(8):
        k = i / 7.0
        doc = Doc(w, h, w / 2, GROUND)
        els = []
        open_k = math.sin(math.pi * min(1.0, k * 1.15))
        cw = 12 + 34 * open_k
        els.append(ellipse(0, 4, cw + 6, 5 + 4 * open_k, fill="#000000", stroke="none", op=0.45))
        els.append(poly([(-cw, 4), (-cw * 0.5, 6 + 3 * open_k), (-cw * 0.2, 2), (cw * 0.2, 7 + 3 * open_k),
                         (cw * 0.6, 3), (cw, 4), (cw * 0.55, 1 - 3 * open_k), (0, 2 - 4 * open_k),
                         (-cw * 0.6, 1 - 3 * open_k)], fill=D["flame"], stroke=D["crimson_dark"], sw=2.0))
        # flame tongues: tall early, sinking later
        fh = 70 * math.sin(math.pi * min(1.0, k * 1.3)) + 4
        for j, (x, sc) in enumerate(((-22, 0.6), (-8, 1.0), (8, 0.85), (22, 0.55))):
            hh = fh * sc * (0.85 + 0.15 * math.sin(i * 1.7 + j))
            if hh < 3:
                continue
            wob = 4 * math.sin(i * 1.3 + j * 2)
            els.append(blob([(x - 9 * sc - 2, 4), (x - 6, hh * 0.45), (x + wob, hh), (x + 6, hh * 0.5),
                             (x + 9 * sc + 2, 4)], 0.8, fill=D["crimson"], stroke=D["crimson_dark"], sw=1.8,
                            op=0.95))
            els.append(blob([(x - 5 * sc, 4), (x + wob * 0.5, hh * 0.65), (x + 5 * sc, 4)], 0.8,
                            fill=D["flame"], stroke="none"))
            els.append(blob([(x - 2.5 * sc, 4), (x, hh * 0.35), (x + 2.5 * sc, 4)], 0.8,
                            fill=D["flame_hot"], stroke="none"))
        # smoke curls rising
        for j in range(4):
            t = k - j * 0.12
            if t <= 0:
                continue
            sx = -18 + j * 12 + 8 * math.sin(t * 5 + j)
            sy = 20 + 90 * t
            els.append(circle(sx, sy, 6 + 12 * t, fill="#2a2030", stroke="#120c16", sw=1.4,
                              op=max(0.0, 0.8 * (1 - t))))
        # embers
        for j in range(5):
            ex = -28 + j * 14 + 5 * math.sin(i * 0.9 + j * 3)
            ey = 10 + (40 + j * 9) * k
            els.append(circle(ex, ey, 2.2, fill=D["flame_hot"], stroke=D["flame"], sw=1.0, op=1.0 - k * 0.8))
        doc.add(els)
        name = f"DevilDie_{i}"
        lib.sprite(name, doc, f"Units/Shared/devil_die_{i}.svg", 200, (0.5, GROUND / h))
        names.append(name)
    lib.clip("DevilDie", names, 8, "once")


def _gear(r, teeth, col):
    pts = []
    for j in range(teeth * 2):
        a = math.pi * j / teeth
        rr = r if j % 2 == 0 else r * 0.72
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    return [poly(pts, fill=col, stroke=OUTLINE, sw=1.6), circle(0, 0, r * 0.3, fill="#3a3f48", sw=1.2)]


def machine_die(lib):
    """Eight frames: a fiery blast, then black smoke, while gears, a bolt and a plate fly out on
    arcs and bounce on the road (no soul: machines have none)."""
    w, h = 170, 160
    H = P.HUMAN
    names = []
    for i in range(8):
        k = i / 7.0
        doc = Doc(w, h, w / 2, GROUND)
        els = []
        # blast: big on the first frames
        if i <= 3:
            r = [22, 38, 44, 30][i]
            by = r * 1.25 + 2   # the blast's lowest point just touches the road
            els.append(poly(star_pts(0, by, r * 1.25, r * 0.6, 11, i * 13), fill=P.FX["fire"],
                            stroke=P.FX["fire_dark"], sw=2.0, op=1.0 - i * 0.15))
            els.append(poly(star_pts(0, by, r * 0.8, r * 0.4, 9, i * 29), fill=P.FX["fire_hot"],
                            stroke="none", op=1.0 - i * 0.2))
            els.append(circle(0, by, r * 0.3, fill="#ffffff", stroke="none", op=1.0 - i * 0.3))
        # smoke
        for j in range(6):
            t = k - 0.1
            if t <= 0:
                continue
            a = j * math.pi / 5
            sx = 30 * math.cos(a) * (0.6 + t)
            sy = 26 + 20 * math.sin(a) + 60 * t
            els.append(circle(sx, sy, 10 + 10 * t, fill=P.FX["smoke_dark"], stroke="#3a3836", sw=1.4,
                              op=max(0.0, 0.85 * (1 - t))))
        # flying parts: (speed x, launch height, spin, piece)
        parts = ((-46, 70, 260, _gear(9, 8, H["steel"])), (40, 90, -300, _gear(6, 6, H["gold"])),
                 (18, 55, 400, [rect(-7, -2.5, 14, 5, 1.5, fill=H["steel_dark"], sw=1.4),
                                rect(-9, -4, 4, 8, 1, fill=H["steel"], sw=1.2)]),
                 (-22, 100, -160, [rect(-10, -7, 20, 14, 2, fill=H["blue"], sw=1.6),
                                   circle(-6, 3, 1.6, fill=H["steel_light"], sw=0.8),
                                   circle(6, 3, 1.6, fill=H["steel_light"], sw=0.8)]))
        for vx, up, spin, piece in parts:
            t = k
            x = vx * t * 1.3
            y = 30 + up * 4 * t * (1 - t)
            if t > 0.75:   # a small bounce at the end
                y = 6 + 10 * math.sin((t - 0.75) * 4 * math.pi) ** 2
            els.append(_at(piece, x, max(6.0, y), spin * t, 1.0 if i < 7 else 0.6))
        doc.add(els)
        name = f"MachineDie_{i}"
        lib.sprite(name, doc, f"Units/Shared/machine_die_{i}.svg", 200, (0.5, GROUND / h))
        names.append(name)
    lib.clip("MachineDie", names, 10, "once")


def build(lib):
    sheep_run(lib)
    die(lib)
    shadow(lib)
    orc_die(lib)
    devil_die(lib)
    machine_die(lib)
