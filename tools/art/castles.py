"""The castles: "HumanCastle" (the player's default castle, and the enemy's on the race trials),
"OrcCastal" and "DevilCastle" (the enemy's on orc- and devil-held stages, the player's on
stages 18 and 28), and the castle-defence zone marker "DefenseRange".

The battle code shows a castle whose name contains "human" at sprite scale 0.2 and the other two
at 0.15, so each picture's pixels per unit are chosen to make all three equally tall on the
field (CASTLE_HEIGHT world units). All are drawn for the player's side: the gate faces -x, the
way the player's units march; the enemy's castle object is turned 180 degrees about y.
"""

import math
import os
import random
import re

import palette as P
import scenery as S
from library import ROOT, _write
from svg import OUTLINE, Doc, blob, circle, curve, ellipse, line, path, poly, rect, shade, star_pts

H, O, D = P.HUMAN, P.ORC, P.DEVIL

SIZE = 600            # pixels of the square picture
FOOT = 40.0           # pixels between the castle's foot and the bottom edge
CASTLE_HEIGHT = 1.9   # world units the picture stands tall on the field
# where the castle's foot sits in its parent's space: the six lanes (+0.2 ... -0.15) run in front
FOOT_Y = -0.2

# name -> (sprite scale the battle gives it, local y the battle gives it)
PLACEMENT = {"HumanCastle": (0.2, -0.1), "OrcCastal": (0.15, 0.1), "DevilCastle": (0.15, 0.1)}


def ground_mound(rng, col, dark, tufts=None):
    out = [blob([(10, FOOT - 6), (60, FOOT + 12), (300, FOOT + 20), (540, FOOT + 12), (592, FOOT - 6),
                 (560, FOOT - 24), (40, FOOT - 24)], 0.8, fill=col, sw=S.SW)]
    out.append(blob([(40, FOOT - 14), (300, FOOT - 4), (560, FOOT - 14), (540, FOOT - 22), (60, FOOT - 22)], 0.8,
                    fill=dark, stroke="none", op=0.5))
    if tufts:
        for x in (70, 160, 250, 380, 470, 540):
            out += S.grass_tufts(x, FOOT + 10, 2, tufts, rng, 9)
    return out


# ------------------------------------------------------------------ human

def lion_emblem(x, y, r):
    return [poly(star_pts(x, y, r, r * 0.45, 5), fill=H["gold"], sw=2.0),
            circle(x, y, r * 0.28, fill=H["gold_dark"], stroke="none")]


def human_castle(doc, rng):
    stone, mortar, light = H["steel"], H["steel_dark"], H["steel_light"]
    out = []
    # rear tower
    out += S.bricks(470, FOOT, 80, 300, shade(stone, -0.08), mortar, 11, rng=rng)
    out += S.merlons(466, FOOT + 300, 88, 3, 18, shade(stone, -0.08))
    out += S.cone_roof(510, FOOT + 318, 92, 120, H["blue_dark"], OUTLINE, finial=H["gold"])
    # main keep
    out += S.bricks(290, FOOT, 190, 340, stone, mortar, 12, rng=rng)
    out += S.merlons(282, FOOT + 340, 206, 5, 22, stone)
    out += S.cone_roof(385, FOOT + 362, 190, 140, H["blue"], OUTLINE, finial=H["gold"])
    for wx, wy in ((335, 230), (385, 230), (435, 230), (385, 300)):
        out += S.window(wx, FOOT + wy, 22, 40)
    out += S.hanging_banner(360, FOOT + 200, 46, 110, H["blue"], H["gold"], lion_emblem)
    out += S.hanging_banner(435, FOOT + 190, 40, 90, H["blue"], H["gold"], lion_emblem)
    # front tower
    out += S.bricks(170, FOOT, 120, 300, shade(stone, 0.05), mortar, 11, rng=rng)
    out += S.merlons(164, FOOT + 300, 132, 3, 20, shade(stone, 0.05))
    out += S.cone_roof(230, FOOT + 320, 132, 120, H["blue"], OUTLINE, finial=H["gold"])
    out += S.window(230, FOOT + 210, 24, 44)
    out += S.pennant(230, FOOT + 452, 44, 70, 28, H["blue_light"], H["gold"], wave=1.0)
    # gatehouse wall with the gate, facing the field
    out += S.bricks(50, FOOT, 140, 190, shade(stone, 0.1), mortar, 7, rng=rng)
    out += S.merlons(44, FOOT + 190, 152, 4, 20, shade(stone, 0.1))
    out += S.arch_gate(115, FOOT, 76, 120, H["wood"], H["steel_dark"])
    out.append(path(f"M77 {FOOT + 82} A38 38 0 0 0 153 {FOOT + 82}", fill="none", stroke=H["gold"], sw=5))
    out += S.torch(62, FOOT + 120, 0.5)
    out += S.torch(168, FOOT + 120, 1.7)
    # highlight band down the lit (left) faces
    for x, h in ((50, 190), (170, 300), (290, 360)):
        out.append(rect(x + 4, FOOT + 4, 10, h - 8, 2, fill=light, stroke="none", op=0.35))
    return out


# ------------------------------------------------------------------ orc

def orc_emblem(x, y, r):
    return S.skull(x, y - r * 0.3, r * 0.8, O["bone"], sw=2.0) + [
        path(f"M{x - r * 0.9} {y - r * 0.9} Q{x - r * 1.2} {y} {x - r * 0.6} {y + r * 0.3}", fill="none",
             stroke=O["tusk"], sw=4),
        path(f"M{x + r * 0.9} {y - r * 0.9} Q{x + r * 1.2} {y} {x + r * 0.6} {y + r * 0.3}", fill="none",
             stroke=O["tusk"], sw=4)]


def palisade(x0, x1, y, h, rng, col, dark):
    out = []
    w = 26
    x = x0
    while x < x1:
        hh = h * rng.uniform(0.9, 1.08)
        out.append(path(f"M{x} {y} L{x} {y + hh} L{x + w / 2} {y + hh + 22} L{x + w} {y + hh} L{x + w} {y} Z",
                        fill=col if int(x / w) % 2 else shade(col, 0.07), sw=S.SW))
        out.append(line(x + 7, y + 6, x + 7, y + hh - 6, stroke=dark, sw=2, op=0.6))
        x += w - 2
    # lashings
    for yy in (y + h * 0.25, y + h * 0.7):
        out.append(rect(x0 - 4, yy, x1 - x0 + 8, 9, 3, fill=O["leather_dark"], sw=S.SW * 0.8))
    return out


def orc_castle(doc, rng):
    wood, dark = O["wood"], O["leather_dark"]
    out = []
    # watchtower on stilts behind the wall
    for x in (360, 480):
        out.append(rect(x - 8, FOOT, 16, 380, 3, fill=shade(wood, -0.15), sw=S.SW))
    out.append(path(f"M352 {FOOT + 150} L488 {FOOT + 300} M488 {FOOT + 150} L352 {FOOT + 300}", fill="none",
                    stroke=OUTLINE, sw=9))
    out.append(path(f"M352 {FOOT + 150} L488 {FOOT + 300} M488 {FOOT + 150} L352 {FOOT + 300}", fill="none",
                    stroke=shade(wood, -0.15), sw=5))
    out.append(rect(330, FOOT + 370, 180, 70, 6, fill=wood, sw=S.SW))
    for x in range(336, 506, 22):
        out.append(line(x, FOOT + 374, x, FOOT + 436, stroke=shade(wood, -0.3), sw=2))
    out.append(path(f"M316 {FOOT + 440} Q420 {FOOT + 560} 524 {FOOT + 440} Z", fill=O["leather"], sw=S.SW))
    out.append(path(f"M340 {FOOT + 452} Q420 {FOOT + 530} 500 {FOOT + 452}", fill="none",
                    stroke=O["leather_light"], sw=4))
    out += S.tusk(330, FOOT + 430, 50, O["tusk"], flip=True)
    out += S.tusk(510, FOOT + 430, 50, O["tusk"])
    out += S.pennant(420, FOOT + 496, 50, 80, 30, O["skin"], O["red"], wave=1.0)
    out += S.torch(345, FOOT + 455, 0.3)
    # the big hut behind the gate
    out.append(rect(150, FOOT + 120, 200, 150, 8, fill=O["leather"], sw=S.SW))
    out.append(path(f"M130 {FOOT + 262} L250 {FOOT + 370} L370 {FOOT + 262} Z", fill=shade(O["leather"], -0.2),
                    sw=S.SW))
    for k in range(4):
        out.append(line(150 + k * 55, FOOT + 262, 250, FOOT + 366, stroke=O["leather_dark"], sw=2.5))
    out += S.skull(250, FOOT + 300, 24, O["bone"])
    out += S.tusk(210, FOOT + 290, 44, O["tusk"], flip=True)
    out += S.tusk(290, FOOT + 290, 44, O["tusk"])
    # palisade wall
    out += palisade(46, 560, FOOT, 200, rng, wood, dark)
    # gate of logs in a frame of tusks
    out.append(rect(70, FOOT, 110, 170, 4, fill="#2a1c15", sw=S.SW))
    for k in range(4):
        out.append(rect(76 + k * 25, FOOT + 4, 23, 150, 3, fill=shade(wood, 0.1 - 0.05 * k), sw=S.SW * 0.7))
    for yy in (FOOT + 40, FOOT + 110):
        out.append(rect(74, yy, 102, 10, 2, fill=O["iron_dark"], sw=S.SW * 0.7))
    out += S.tusk(64, FOOT + 150, 60, O["tusk"], flip=True)
    out += S.tusk(186, FOOT + 150, 60, O["tusk"])
    out += S.skull(125, FOOT + 190, 20, O["bone"])
    # banners on the wall
    out += S.hanging_banner(260, FOOT + 200, 46, 96, O["skin_dark"], O["bone"], orc_emblem)
    out += S.hanging_banner(440, FOOT + 200, 46, 96, O["skin_dark"], O["bone"], orc_emblem)
    out += S.torch(200, FOOT + 210, 1.0)
    out += S.torch(520, FOOT + 210, 2.1)
    # bones stuck in the ground
    for x, a in ((40, -20), (560, 15)):
        out.append(path(f"M{x} {FOOT} L{x + 30 * math.sin(math.radians(a))} {FOOT + 60}", fill="none",
                        stroke=OUTLINE, sw=10))
        out.append(path(f"M{x} {FOOT} L{x + 30 * math.sin(math.radians(a))} {FOOT + 60}", fill="none",
                        stroke=O["bone"], sw=6))
    return out


# ------------------------------------------------------------------ devil

def devil_emblem(x, y, r):
    return [poly([(x - r, y + r * 0.6), (x - r * 0.4, y + r * 0.1), (x, y + r * 0.9), (x + r * 0.4, y + r * 0.1),
                  (x + r, y + r * 0.6), (x + r * 0.5, y - r * 0.9), (x - r * 0.5, y - r * 0.9)], fill=D["crimson"],
                 sw=2.0),
            circle(x, y - r * 0.2, r * 0.25, fill=D["eye"], sw=1.5)]


def spire(x, y, w, h, col, light, sw=S.SW, horn=False, tip=None):
    out = [poly([(x - w / 2, y), (x - w * 0.42, y + h * 0.7), (x, y + h), (x + w * 0.42, y + h * 0.7), (x + w / 2, y)],
                fill=col, sw=sw)]
    out.append(poly([(x - w * 0.36, y + 4), (x - w * 0.3, y + h * 0.68), (x - w * 0.04, y + h * 0.94),
                     (x - w * 0.1, y + 4)], fill=light, stroke="none", op=0.5))
    if horn:
        for s in (-1, 1):
            out.append(path(f"M{x + s * w * 0.4} {y + h * 0.62} Q{x + s * w * 0.95} {y + h * 0.7} "
                            f"{x + s * w * 0.8} {y + h * 0.95} Q{x + s * w * 0.7} {y + h * 0.75} "
                            f"{x + s * w * 0.36} {y + h * 0.72} Z", fill=D["bone_dark"], sw=sw * 0.8))
    if tip:
        out += S.crystal(x, y + h - 10, 38, tip, D["violet_light"])
    return out


HELL_RIM = "#ff7a3a"   # the devil castle's ember rim: keeps its outline on dark red backdrops


def halo(elems, col, width):
    """The silhouette of elems in one colour, grown by width: drawn under a dark picture it
    rims it with light so it reads on a backdrop as dark as itself."""
    out = []
    for e in elems:
        e = re.sub(r' (fill|stroke|stroke-width|opacity|fill-opacity|stroke-linejoin)="[^"]*"', "", e)
        tag_end = e.index(" ")
        out.append(e[:tag_end] + f' fill="{col}" stroke="{col}" stroke-width="{width}"'
                   f' stroke-linejoin="round"' + e[tag_end:])
    return out


def devil_castle(doc, rng):
    black, light = D["black"], D["black_light"]
    out = []
    body = []
    glow = doc.radial([(0, D["flame_hot"]), (0.5, D["flame"]), (1, D["crimson"])])
    # back spires
    spires = [spire(500, FOOT, 80, 330, shade(black, 0.05), light, tip=D["violet"]),
              spire(420, FOOT, 150, 490, black, light, horn=True, tip=D["violet_light"]),
              spire(250, FOOT, 130, 400, shade(black, 0.08), light, horn=True, tip=D["violet"])]
    for sp in spires:   # the tower and its horns, not the crystal at its tip
        body += [sp[0]] + [e for e in sp if e.startswith("<path")]
    out += spires[0] + spires[1]
    for wy in (140, 230, 320):
        out += S.window(420, FOOT + wy, 20, 36, glow=glow, frame=OUTLINE)
    out += S.hanging_banner(488, FOOT + 250, 38, 100, D["violet"], D["crimson"], devil_emblem)
    out += spires[2]
    out += S.window(250, FOOT + 240, 22, 40, glow=glow)
    out += S.hanging_banner(300, FOOT + 200, 40, 100, D["violet"], D["crimson"], devil_emblem)
    # front wall of jagged black rock
    pts = [(40, FOOT), (40, FOOT + 150), (70, FOOT + 190), (100, FOOT + 160), (140, FOOT + 210), (180, FOOT + 170),
           (230, FOOT + 200), (300, FOOT + 160), (360, FOOT + 190), (420, FOOT + 150), (480, FOOT + 180),
           (540, FOOT + 140), (560, FOOT + 160), (560, FOOT)]
    body.append(poly(pts, fill=light, sw=S.SW))
    out = halo(body, HELL_RIM, S.SW + 9) + out
    out.append(poly(pts, fill=light, sw=S.SW))
    out.append(poly([(x, y - 14 if FOOT < y else y) for x, y in pts[1:-1]] + [(560, FOOT + 40), (40, FOOT + 40)],
                    fill=shade(light, 0.12), stroke="none", op=0.4))
    for x in range(80, 560, 70):
        out += S.spike(x, FOOT + 130 + 20 * math.sin(x), 18, 40, D["bone_dark"])
    # the gate: a fanged maw with fire behind
    out.append(path(f"M64 {FOOT} L64 {FOOT + 100} Q120 {FOOT + 170} 176 {FOOT + 100} L176 {FOOT} Z", fill=glow,
                    sw=S.SW))
    for k in range(5):
        x = 70 + k * 22
        out.append(poly([(x, FOOT + 108 + 18 * math.sin(k * 0.8)), (x + 11, FOOT + 70), (x + 22,
                         FOOT + 108 + 18 * math.sin((k + 1) * 0.8))], fill=D["bone"], sw=2.2))
    for k in range(4):
        x = 74 + k * 26
        out.append(poly([(x, FOOT), (x + 13, FOOT + 34), (x + 26, FOOT)], fill=D["bone"], sw=2.2))
    out.append(path(f"M56 {FOOT + 100} Q120 {FOOT + 186} 184 {FOOT + 100}", fill="none", stroke=D["crimson"], sw=8))
    # glowing eyes above the maw
    for ex in (96, 144):
        out.append(poly([(ex - 14, FOOT + 182), (ex + 14, FOOT + 176), (ex + 8, FOOT + 166), (ex - 12, FOOT + 170)],
                        fill=D["eye"], sw=2))
    # lava seams in the rock
    for x0 in (230, 330, 460):
        out.append(path(f"M{x0} {FOOT + 10} L{x0 + 14} {FOOT + 50} L{x0 + 2} {FOOT + 80} L{x0 + 20} {FOOT + 120}",
                        fill="none", stroke=D["flame"], sw=5))
        out.append(path(f"M{x0} {FOOT + 10} L{x0 + 14} {FOOT + 50} L{x0 + 2} {FOOT + 80} L{x0 + 20} {FOOT + 120}",
                        fill="none", stroke=D["flame_hot"], sw=2))
    out += S.flame(40, FOOT + 140, 40)
    out += S.flame(560, FOOT + 150, 44)
    return out


# ------------------------------------------------------------------ the zone marker

def defense_range(lib):
    w, h = 320, 110
    doc = Doc(w, h)
    g = doc.linear([(0, "#ff6a3a", 0.05), (0.5, "#ff6a3a", 0.4), (1, "#ff6a3a", 0.05)], x1="0%", y1="0%",
                   x2="100%", y2="0%")
    doc.add(ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 6, fill=g, stroke="#ffd27a", sw=3, op=0.9))
    for k in range(4):
        x = 70 + k * 60
        doc.add(path(f"M{x + 14} {h / 2 + 20} L{x - 6} {h / 2} L{x + 14} {h / 2 - 20}", fill="none",
                     stroke="#fff0c0", sw=7, op=0.8))
    lib.sprite("DefenseRange", doc, "Castles/defense_range.svg", 200, (0.5, 0.5))


CASTLES = (("HumanCastle", human_castle, ("#7cb342", "#4f7d27", "#3f6b1f")),
           ("OrcCastal", orc_castle, ("#8a7a52", "#5e5236", "#6f8a3a")),
           ("DevilCastle", devil_castle, ("#4a2a30", "#2a161c", None)))


def build(lib):
    notes = ["# Castles (generated by tools/art/make-art.py)", "",
             "Drawn for the player's side: the gate faces -x. The enemy's castle object is turned "
             "180 degrees about y. Sprite scale and local y as the battle sets them; with these the "
             f"castle's foot stands at local y {FOOT_Y} of the castle's parent and each castle is "
             f"{CASTLE_HEIGHT} world units tall.", "",
             "| sprite | sprite scale | local y | pixels | ppu | pivot |", "|---|---|---|---|---|---|"]
    for name, draw, (ground, ground_dark, tufts) in CASTLES:
        rng = random.Random(name)
        scale, local_y = PLACEMENT[name]
        ppu = SIZE * scale / CASTLE_HEIGHT
        # the foot must land on FOOT_Y: pivot sits (local_y - FOOT_Y) world units above the foot
        above = (local_y - FOOT_Y) / scale * ppu
        pivot = (0.5, (FOOT + above) / SIZE)
        doc = Doc(SIZE, SIZE)
        doc.add(S.shadow_ellipse(300, FOOT - 6, 290, 22, 0.3))
        doc.add(ground_mound(rng, ground, ground_dark, tufts))
        doc.add(draw(doc, rng))
        lib.sprite(name, doc, f"Castles/{name}.svg", round(ppu, 2), pivot)
        notes.append(f"| {name} | {scale} | {local_y} | {SIZE}x{SIZE} | {ppu:.2f} | 0.5 {pivot[1]:.3f} |")
    defense_range(lib)
    notes += ["", "Children of each castle's parent (world units, for the player's castle; mirror x for "
              "the enemy's):", "",
              "| child | position | what |", "|---|---|---|",
              "| BeAttackParticlePosition | -0.55 0.45 0 | where hits on the castle show: its gate |",
              "| ActorBlood / EnemyBlood | 0 1.95 0 | the blood label, above the roofs |",
              "| castle trigger (tag ActorCastle / EnemyCastle) | box 0.8 x 1.2 at -0.35 0.4 | the wall "
              "that units stop at |",
              "", "\"DefenseRange\" (1.6 x 0.55, ppu 200) is the castle-defence zone marker, laid on the road "
              "in front of the player's castle."]
    path_md = os.path.join(ROOT, "resources", "Sprites", "Castles", "CASTLES.md")
    _write(path_md, "\n".join(notes) + "\n")
    lib.files.add("Castles/CASTLES.md")
