"""The battle effects and projectiles: one Effect per template under Skill/, Particle/ and
Bullet/, each a short frame animation (or a single sprite for the arrows).

Frames are drawn at 200 pixels per world unit around the template's origin. Effects that sit
on a unit face -x like the player's units (the enemy side turns them with the unit). Sizes:
a unit is about 100 px tall, a big unit 170-210 px.
"""

import math

import palette as P
from fx_kit import (bolt, bolt_pts, burst, cloud, coin, crescent, ease_in, ease_out, fade,
                    flame, glow, plus, puff, pulse, rays, ring, rng, shard, spark, streak, swirl)
from svg import Mat, blob, circle, curve, ellipse, group, path, poly, shade, star_pts

FX = P.FX
DEV = P.DEVIL
ORC = P.ORC
HUM = P.HUMAN


class Effect:
    """folder: "Skill", "Particle" or "Bullet"; w, h: frame size in pixels; origin: the
    template's origin in pixels from the frame's bottom left (default the centre); n frames
    played at fps, wrap "once" or "loop"; draw(doc, t, i) -> elements, with t from 0 (first
    frame) to 1 (last). offset: the template's stored position (its offset under whatever it
    is attached to). needs: the game component the template will carry once it exists."""

    def __init__(self, name, folder, w, h, n, fps, draw, wrap="once", origin=None,
                 offset=(0.0, 0.0, 0.0), collider=None, needs="", note="", flame_child=False,
                 alpha=1.0):
        self.name, self.folder, self.w, self.h = name, folder, w, h
        self.n, self.fps, self.draw, self.wrap = n, fps, draw, wrap
        self.origin = origin or (w / 2, h / 2)
        self.offset = offset
        self.collider = collider
        self.needs = needs
        self.note = note
        self.flame_child = flame_child
        self.alpha = alpha


# ------------------------------------------------------------------ melee slashes (Skill/)

def _slash(doc, t, r, width, a_from, sweep, fill, rim, glow_col, cx=0.0, cy=0.0, trail=110,
           sparks=3, seed="s", spark_col=FX["spark"]):
    """A sword stroke sweeping sweep degrees from a_from: the leading edge travels over the
    first 55% of the clip, the trail thins and fades after it."""
    R = rng(seed)
    head = a_from + sweep * ease_out(min(1.0, t / 0.55))
    tail_len = trail * (0.35 + 0.65 * min(1.0, t / 0.3)) * (1.0 - 0.7 * max(0.0, t - 0.55) / 0.45)
    tail = head - math.copysign(tail_len, sweep)
    a0, a1 = (tail, head) if sweep > 0 else (head, tail)
    op = fade(t, 0.5)
    w = width * (1.0 - 0.55 * max(0.0, t - 0.4) / 0.6)
    out = []
    out += glow(doc, cx + r * 0.55 * math.cos(math.radians(head)),
                cy + r * 0.55 * math.sin(math.radians(head)), r * 0.9, glow_col, 0.35 * op)
    out += crescent(cx, cy, r, w, a0, a1, fill, rim, op)
    out += crescent(cx, cy, r - w * 0.12, w * 0.4, a0 + (a1 - a0) * 0.15, a1, "#ffffff", None,
                    op * 0.9)
    hx = cx + r * math.cos(math.radians(head))
    hy = cy + r * math.sin(math.radians(head))
    for k in range(sparks):
        a = R.uniform(0, 360)
        d = r * 0.25 * (0.3 + t) * R.uniform(0.6, 1.2)
        out += spark(hx + d * math.cos(math.radians(a)), hy + d * math.sin(math.radians(a)),
                     (7 + R.random() * 6) * pulse(min(1.0, t * 1.5 + k * 0.1)), spark_col,
                     R.uniform(0, 45), op)
    return out


def blade_particle(doc, t, i):
    # the footman's sword: a steel-white crescent sweeping down in front of him (-x)
    return _slash(doc, t, 50, 22, 125, 115, "#eef6ff", "#7fa7d8", FX["blue"], cx=10, cy=-2,
                  trail=125, seed="BladeParticle")


def imperial_knight_particle(doc, t, i):
    # the knight's great sword: a wide gold stroke with a blue inner edge
    out = _slash(doc, t, 82, 30, 120, 125, HUM["gold"], HUM["gold_dark"], FX["holy"], cx=18,
                 cy=-10, trail=125, sparks=5, seed="ImperialKnightParticle")
    out += crescent(18, -10, 60, 10 * fade(t, 0.4),
                    120 + 125 * ease_out(min(1.0, t / 0.55)) - 80,
                    120 + 125 * ease_out(min(1.0, t / 0.55)), HUM["blue_light"], None,
                    fade(t, 0.45) * 0.9)
    return out


def fire_damage1(doc, t, i):
    # the orc footman's axe: a fiery stroke with licks of flame along it and embers
    out = _slash(doc, t, 52, 22, 130, 110, FX["fire"], FX["fire_dark"], FX["fire_hot"], cx=10,
                 cy=-2, trail=120, seed="FireDamage1", spark_col=FX["fire_hot"])
    R = rng("FireDamage1e")
    op = fade(t, 0.45)
    head = 130 + 110 * ease_out(min(1.0, t / 0.55))
    for k in range(5):
        a = math.radians(head - 22 * k - 8)
        x, y = 10 + 50 * math.cos(a), -2 + 50 * math.sin(a)
        h = (26 - k * 3.5) * pulse(min(1.0, t * 1.4 + 0.15))
        out += flame(doc, x, y, h, h * 0.7, lean=R.uniform(-0.3, 0.1), op=op)
    for k in range(5):
        a = R.uniform(0, 2 * math.pi)
        d = 20 + 40 * t * R.uniform(0.6, 1.1)
        out.append(circle(8 + d * math.cos(a) - 20, -2 + d * math.sin(a) + 20 * t, 2.4,
                          fill=FX["fire_hot"], stroke=FX["fire_dark"], sw=0.8, op=op))
    return out


def attack_light_particle3(doc, t, i):
    # the giant's cleaver: a heavy orange-white stroke ending in a ground shock
    out = _slash(doc, t, 78, 28, 140, 95, "#fff3d6", FX["fire"], FX["fire_hot"], cx=20, cy=6,
                 trail=120, sparks=5, seed="AttackLightParticle3", spark_col=FX["fire_hot"])
    if t > 0.35:
        u = (t - 0.35) / 0.65
        rx = 20 + 70 * ease_out(u)
        op = 1 - u
        out.append(ellipse(-40, -72, rx, rx * 0.22, fill="none", stroke=FX["fire_hot"],
                           sw=7 * (1 - u) + 1, op=op))
        out.append(ellipse(-40, -72, rx * 0.7, rx * 0.15, fill="none", stroke="#ffffff",
                           sw=3 * (1 - u) + 0.5, op=op))
        R = rng("AttackLightParticle3d")
        for k in range(5):
            x = -40 + R.uniform(-1, 1) * rx
            out += shard(x, -72 + 30 * pulse(u) * R.uniform(0.5, 1.0), 4 + R.random() * 3,
                         R.uniform(0, 360), ORC["leather_light"], ORC["leather_dark"], op)
    return out


def imp_particle(doc, t, i):
    # three claw rakes, crimson with a hot core, drawn one after another
    out = []
    for k in range(3):
        u = max(0.0, min(1.0, (t - k * 0.08) / 0.45))
        if ease_out(u) < 0.3:   # too short to read as a rake yet
            continue
        op = fade(t, 0.5)
        y0 = 18 - k * 17
        x1, y1 = 6 + k * 4, y0 + 26
        x2, y2 = x1 - 52 * ease_out(u), y1 - 56 * ease_out(u)
        out += streak(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 15, DEV["black"], op)
        out += streak(x1, y1, x2, y2, 12, DEV["crimson"], op)
        out += streak(x1 - 4, y1 - 4, x2 + 6, y2 + 7, 5, DEV["flame_hot"], op)
    out = glow(doc, -18, -2, 44, DEV["crimson_light"], 0.45 * pulse(t)) + out
    return out


def undying_particle(doc, t, i):
    # a splash of green venom with drops flying off
    R = rng("UnDyingParticle")
    op = fade(t, 0.55)
    out = glow(doc, -8, 0, 40, FX["poison"], 0.45 * pulse(t))
    s = ease_out(min(1.0, t / 0.35))
    pts = []
    for k in range(10):
        a = 2 * math.pi * k / 10
        rr = (18 if k % 2 else 27) * s * (1 - 0.3 * t)
        pts.append((-8 + rr * math.cos(a), rr * math.sin(a) * 0.8))
    if s > 0.05:
        out.append(blob(pts, 0.8, fill=FX["poison"], stroke=FX["poison_dark"], sw=1.8, op=op))
        out.append(circle(-12, 5, 7 * s, fill="#d8ff9a", stroke="none", op=op * 0.8))
    for k in range(7):
        a = R.uniform(0, 2 * math.pi)
        d = 14 + 36 * ease_out(t) * R.uniform(0.7, 1.2)
        x = -8 + d * math.cos(a)
        y = d * math.sin(a) * 0.8 - 30 * ease_in(t)
        out.append(circle(x, y, 3.8 * (1 - 0.5 * t), fill=FX["poison"], stroke=FX["poison_dark"],
                          sw=1.0, op=op))
    return out


def attack_light_particle2(doc, t, i):
    # the boar's charge lands: a white-yellow impact star, speed lines and a kick of dust
    op = fade(t, 0.5)
    s = ease_out(min(1.0, t / 0.3))
    out = glow(doc, -10, 0, 55, FX["spark"], 0.6 * pulse(min(1.0, t * 1.3)))
    out.append(poly(star_pts(-10, 0, 34 * s * (1 - 0.4 * t), 13 * s, 8, 80 + 20 * t),
                    fill=FX["spark"], stroke=FX["gold_dark"], sw=1.6, op=op))
    out.append(poly(star_pts(-10, 0, 18 * s, 8 * s, 8, 100 + 20 * t), fill="#ffffff",
                    stroke="none", op=op))
    R = rng("AttackLightParticle2")
    for k in range(5):
        y = R.uniform(-30, 30)
        x0 = 20 + 40 * t + R.uniform(0, 15)
        out += streak(x0, y, x0 + 30 + R.uniform(0, 15), y, 3.2, "#ffffff", op * 0.9)
    for k in range(4):
        u = max(0.0, t - 0.15) / 0.85
        out += puff(12 + 30 * u + k * 10, -48 + 8 * k * u, (7 + 4 * k) * (0.4 + 0.6 * u),
                    "#d9c3a0", "#9b7d55", op * (1 - u * 0.8), seed=k, light="#f1e6d0")
    return out


# ------------------------------------------------------------------ impacts on a target (Skill/)

def paladin_particle(doc, t, i):
    # a holy hammer blow: golden rays, a ring and a white heart of light
    op = fade(t, 0.55)
    s = ease_out(min(1.0, t / 0.35))
    out = glow(doc, 0, 0, 62, FX["holy"], 0.55 * pulse(min(1.0, t * 1.2)), core="#ffffff")
    out += rays(0, 0, 12, 20 + 44 * s, 10, 12 * t, 9 * (1 - 0.5 * t), FX["gold"], op)
    out += ring(0, 0, 12 + 46 * ease_out(t), 6 * (1 - t) + 0.8, FX["holy"], op)
    out.append(poly(star_pts(0, 0, 24 * s * (1 - 0.5 * t), 9 * s, 4, 90 + 30 * t),
                    fill="#ffffff", stroke=FX["gold_dark"], sw=1.4, op=op))
    R = rng("PaladinParticle")
    for k in range(4):
        a = R.uniform(0, 2 * math.pi)
        d = 30 + 24 * t
        out += spark(d * math.cos(a), d * math.sin(a) + 10 * t, 7 * pulse(t), "#ffffff",
                     op=op)
    return out


def magic_boom1(doc, t, i):
    # the witch's bolt bursts: a violet ring, spinning stars and pink motes
    op = fade(t, 0.55)
    s = ease_out(min(1.0, t / 0.3))
    out = glow(doc, 0, 0, 62, FX["magic"], 0.6 * pulse(min(1.0, t * 1.2)), core="#ffd8ff")
    out += ring(0, 0, 10 + 48 * ease_out(t), 7 * (1 - t) + 1, FX["magic"], op)
    out += ring(0, 0, 6 + 30 * ease_out(t), 3 * (1 - t) + 0.5, "#ffd8ff", op)
    out.append(circle(0, 0, 16 * s * (1 - 0.6 * t), fill="#f3c9ff", stroke=FX["magic_dark"],
                      sw=1.6, op=op))
    R = rng("MagicBoom1")
    for k in range(6):
        a = math.radians(k * 60 + 40 * t + R.uniform(-10, 10))
        d = 14 + 40 * ease_out(t)
        out.append(poly(star_pts(d * math.cos(a), d * math.sin(a), 8 * (1 - 0.4 * t),
                                 3.4 * (1 - 0.4 * t), 5, 90 + 90 * t),
                        fill="#ffe6ff" if k % 2 else "#ff9cf0", stroke=FX["magic_dark"], sw=1.1,
                        op=op))
    return out


def lighting1(doc, t, i):
    # the shaman's lightning: a bolt from the sky onto the target, branching, then a flash
    R = rng(f"Lighting1-{i}")
    out = []
    strike = t <= 0.7
    op = fade(t, 0.55)
    if strike:
        main = bolt_pts(8, 250, 0, 0, 9, 12, R)
        out += bolt(main, 6 * (1 - 0.4 * t), op=op)
        for k in (3, 5):
            x, y = main[k]
            br = bolt_pts(x, y, x + R.uniform(-40, 40), y - R.uniform(40, 70), 4, 6, R)
            out += bolt(br, 3, op=op * 0.8)
    out += glow(doc, 0, 0, 56, FX["lightning"], 0.8 * pulse(min(1.0, t * 1.2)), core="#ffffff")
    out += ring(0, -4, 12 + 38 * ease_out(t), 5 * (1 - t) + 0.5, "#e8f7ff", op)
    for k in range(5):
        a = math.radians(R.uniform(0, 360))
        d = 16 + 30 * t
        out += spark(d * math.cos(a), d * math.sin(a), 7 * pulse(t), "#ffffff", op=op)
    return out


def devil_load_flame(doc, t, i):
    # hellfire bursting up under the target: a ring of crimson flames around a hot core
    R = rng("DevilLoadFlame")
    op = fade(t, 0.6)
    grow = ease_out(min(1.0, t / 0.4))
    out = glow(doc, 0, 10, 80, DEV["crimson_light"], 0.55 * pulse(min(1.0, t * 1.1)),
               core=DEV["flame_hot"])
    out.append(ellipse(0, -40, 55 * grow, 12 * grow, fill=DEV["violet_dark"], stroke="none",
                       op=0.5 * op))
    flick = [R.uniform(0.85, 1.15) for _ in range(7)]
    for k, (x, h) in enumerate(((-38, 60), (38, 62), (-22, 96), (22, 100), (0, 130),
                                (-50, 38), (50, 40))):
        hh = h * grow * flick[k] * (1.0 - 0.35 * max(0.0, t - 0.6) / 0.4) * \
            (0.9 + 0.15 * math.sin(i * 2.1 + k))
        out += flame(doc, x, -40, hh, 26 + h * 0.12, lean=0.08 * math.sin(i + k), op=op,
                     hot=DEV["flame_hot"], mid=DEV["flame"], rim=DEV["crimson_dark"])
    for k in range(6):
        x = R.uniform(-50, 50)
        y = -30 + 150 * ((t + R.random()) % 1.0)
        out.append(circle(x, y, 2.6, fill=DEV["flame_hot"], stroke=DEV["crimson"], sw=0.8,
                          op=op))
    return out


def hydra_black_storm(doc, t, i):
    # a small black-violet vortex whirling over the target, sucking in motes
    op = fade(t, 0.6)
    s = ease_out(min(1.0, t / 0.35))
    out = glow(doc, 0, 0, 70, DEV["violet"], 0.6 * pulse(min(1.0, t * 1.1)),
               core=DEV["black_light"])
    for k in range(4):
        out += swirl(0, 0, 6, (30 + 14 * k) * s, 0.9, k * 90 - 420 * t, 7 - k, 
                     [DEV["black"], DEV["violet_dark"], DEV["violet"], DEV["violet_light"]][k],
                     op)
    out.append(ellipse(0, 0, 12 * s, 7 * s, fill=DEV["black"], stroke=DEV["violet_light"],
                       sw=1.6, op=op))
    R = rng("HydraBlackStorm")
    for k in range(8):
        a = math.radians(R.uniform(0, 360) + 200 * t)
        d = 62 * (1 - ((t + R.random()) % 1.0))
        out.append(circle(d * math.cos(a), d * math.sin(a) * 0.6, 2.6, fill=DEV["violet_light"],
                          stroke="none", op=op))
    return out


def _explosion(doc, x, y, v, seed, size=1.0, debris=6):
    """One cartoon blast at (x, y) as it ages (v 0..1): a spiky fireball that swells and
    shrinks, smoke that rolls up behind it, and clods thrown out."""
    R = rng(seed)
    out = []
    fire = max(0.0, 1.0 - v / 0.55)
    s = ease_out(min(1.0, v / 0.22)) * size
    out += glow(doc, x, y + 20 * size, 95 * size, FX["fire_hot"], 0.7 * fire)
    if v > 0.12:
        u = (v - 0.12) / 0.88
        for k in range(5):
            a = math.radians(25 + k * 32)
            d = (26 + 22 * u) * size
            out += puff(x + d * math.cos(a) * 1.2, y + 4 * size + d * math.sin(a) * 0.55 +
                        48 * u * size, (20 + 5 * (k % 3)) * (0.6 + 0.5 * u) * size,
                        FX["smoke"], FX["smoke_dark"], min(1.0, 1.6 * (1 - u)), seed=k + 3,
                        light=shade(FX["smoke"], 0.35))
    if fire > 0:
        k = 1.0 - 0.35 * max(0.0, v - 0.2) / 0.35
        out += burst(x, y + 18 * s, 58 * s * k, FX["fire"], FX["fire_dark"], seed=hash_seed(seed),
                     rot=R.uniform(0, 30))
        out += burst(x, y + 18 * s, 38 * s * k, FX["fire_hot"], None, sw=0,
                     seed=hash_seed(seed) + 1, rot=R.uniform(0, 30), spikes=7)
        out.append(circle(x, y + 18 * s, 16 * s * k, fill="#ffffff", stroke="none", op=fire))
    for k in range(debris):
        a = math.radians(R.uniform(25, 155))
        sp = R.uniform(60, 95) * size
        dx = sp * math.cos(a) * v
        dy = sp * math.sin(a) * v * 1.3 - 110 * v * v * size
        out += shard(x + dx, y + 6 + dy, (4 + R.random() * 2.5) * size, R.uniform(0, 360) +
                     300 * v, ORC["leather"], ORC["leather_dark"], fade(v, 0.7))
    return out


def hash_seed(text):
    return sum(ord(c) * (k + 1) for k, c in enumerate(text))


def mortar_particle(doc, t, i):
    # the mortar shell lands on the target
    return _explosion(doc, 0, -20, t, "MortarParticle")


def _smoke_poof(doc, t, seed, base, rim, light, sparkle=None, r0=18, spread=46, count=7,
                rise=30):
    R = rng(seed)
    out = []
    s = ease_out(min(1.0, t / 0.35))
    op = fade(t, 0.45)
    for k in range(count):
        a = 2 * math.pi * k / count + R.uniform(-0.3, 0.3)
        d = spread * s * R.uniform(0.5, 1.0)
        r = r0 * (0.5 + 0.7 * s) * R.uniform(0.8, 1.2) * (1 - 0.25 * t)
        out += puff(d * math.cos(a), d * math.sin(a) * 0.7 + rise * t, r, base, rim, op,
                    seed=k + 7, light=light)
    out += puff(0, rise * t, r0 * 1.2 * s, base, rim, op, seed=99, light=light)
    if sparkle:
        for k in range(5):
            a = R.uniform(0, 2 * math.pi)
            d = spread * (0.6 + 0.6 * t)
            out += spark(d * math.cos(a), d * math.sin(a) * 0.8 + rise * t, 8 * pulse(t),
                         sparkle, R.uniform(0, 40), op)
    return out


def witch_sheep_smoke(doc, t, i):
    # the sheep spell's poof: a pink-white cloud with twinkles
    return _smoke_poof(doc, t, "WitchSheepSmoke", "#fbe8f6", "#c98fbf", "#ffffff",
                       sparkle="#ff9cf0", r0=19, spread=44, rise=22)


def orc_siege_smoke(doc, t, i):
    # the siege engine's bite: brown dust and grey smoke from its jaws
    out = _smoke_poof(doc, t, "OrcSiegeSmoke", "#c9b08a", "#7d6446", "#e9dcc4", r0=22,
                      spread=60, count=8, rise=36)
    R = rng("OrcSiegeSmoke-b")
    for k in range(6):
        a = math.radians(R.uniform(40, 140))
        v = R.uniform(40, 70)
        out += shard(v * math.cos(a) * t, v * math.sin(a) * t - 60 * t * t, 3.5,
                     R.uniform(0, 360), ORC["bone"], ORC["bone_dark"], fade(t, 0.6))
    return out


def castle_defense(doc, t, i):
    """The castle's strike on the zone in front of it: a volley of flaming shots falls from the
    upper right (the castle's side) and bursts along the ground line."""
    out = []
    hits = [(-230, 0.14), (-110, 0.22), (10, 0.3), (130, 0.38), (230, 0.46), (-170, 0.52),
            (70, 0.58), (-50, 0.64)]
    ground = -70
    # later shots land nearer the camera: draw them last
    for k, (x, th) in enumerate(hits):
        y0 = ground + 6 * (k % 3)
        fall = 0.16
        if t < th:
            u = (t - (th - fall)) / fall
            if u > 0:
                # steep enough that every shot's trail starts inside the frame
                sx = x + 80 * (1 - u)
                sy = y0 + 300 * (1 - u)
                out += streak(sx + 24, sy + 90, sx, sy, 12, FX["fire"], 0.85)
                out += streak(sx + 12, sy + 45, sx, sy, 6, FX["fire_hot"], 0.9)
                out.append(circle(sx, sy, 9, fill=FX["fire_hot"], stroke=FX["fire_dark"],
                                  sw=2))
        else:
            v = (t - th) / max(0.01, 1.0 - th)
            out += _explosion(doc, x, y0, v, f"CastleDefense{k}", size=0.8, debris=3)
    return out


# ------------------------------------------------------------------ auras (Particle/)

def hydra_skill(doc, t, i):
    # the hydra's slowing curse: a violet ring of runes turning at the feet and slow motes
    # sinking around the body
    out = []
    a0 = 360 * t
    out.append(ellipse(0, -52, 52, 13, fill=DEV["violet_dark"], stroke="none", op=0.35))
    for k in range(8):
        a = math.radians(a0 / 2 + k * 45)
        x, y = 50 * math.cos(a), -52 + 12 * math.sin(a)
        front = math.sin(a) < 0
        out.append(poly(star_pts(x, y, 6, 2.6, 4, 90), fill=DEV["violet_light"] if front else
                        DEV["violet"], stroke=DEV["black"], sw=1, op=0.95 if front else 0.6))
    out.append(ellipse(0, -52, 50, 12, fill="none", stroke=DEV["violet_light"], sw=2.4, op=0.8))
    R = rng("HydraSkill")
    for k in range(7):
        x = R.uniform(-40, 40)
        ph = (R.random() + t) % 1.0
        y = 60 - 110 * ph
        op = pulse(ph) * 0.9
        out.append(ellipse(x, y, 3.2, 5.5, fill=DEV["violet_light"], stroke=DEV["violet_dark"],
                           sw=1, op=op))
    # a downward chevron over the head: attacks come slower
    ph = t
    y = 66 - 10 * ph
    out.append(poly([(-12, y + 6), (0, y - 6), (12, y + 6), (12, y + 1), (0, y - 11),
                     (-12, y + 1)], fill=DEV["violet_light"], stroke=DEV["black"], sw=1.2,
                    op=0.4 + 0.6 * pulse(ph)))
    return out


def blood_thirsty(doc, t, i):
    # the shaman's war cry on an ally: a red glow, flickering flames at the feet and rising
    # chevrons (faster attacks)
    out = glow(doc, 0, -10, 70, "#ff3b2a", 0.22 + 0.08 * math.sin(2 * math.pi * t))
    for k, x in enumerate((-40, -22, -4, 14, 32, 46)):
        h = 24 + 10 * math.sin(2 * math.pi * t * 2 + k * 1.7)
        out += flame(doc, x, -66, h, 15, lean=0.1 * math.sin(2 * math.pi * t + k), op=0.85,
                     hot="#ffd0a0", mid="#ff4a2a", rim="#9c1a12", sw=1.2)
    for k in range(2):
        ph = (t + k * 0.5) % 1.0
        y = -20 + 90 * ph
        op = pulse(ph)
        for dx in (-14, 14):
            out.append(poly([(dx - 8, y - 4), (dx, y + 5), (dx + 8, y - 4), (dx + 8, y + 1),
                             (dx, y + 10), (dx - 8, y + 1)], fill="#ff5a3a", stroke="#7a120c",
                            sw=1.2, op=op))
    return out


def blade_storm(doc, t, i):
    # the giant's whirl: grey wind bands and steel glints spinning round him
    out = []
    a0 = -360 * t
    out.append(ellipse(0, -92, 120, 24, fill="#6e6a62", stroke="none", op=0.25))
    for k, (ry, r, w, col, op) in enumerate(((-70, 118, 9, "#d8d4cc", 0.7),
                                             (-20, 130, 11, "#f2efe8", 0.8),
                                             (30, 118, 9, "#d8d4cc", 0.7),
                                             (72, 96, 7, "#bdb8ae", 0.6))):
        for j in range(2):
            a = a0 * (1 + 0.15 * k) + j * 180 + k * 40
            pts = []
            for s in range(13):
                aa = math.radians(a + s * 9)
                pts.append((r * math.cos(aa), ry + r * 0.2 * math.sin(aa)))
            out.append(curve(pts, stroke=col, sw=w, op=op))
            out.append(curve(pts[4:], stroke="#ffffff", sw=w * 0.4, op=op))
            hx, hy = pts[-1]
            out += spark(hx, hy, 11, "#ffffff", rot=a, op=op)
    R = rng("BladeStorm")
    for k in range(8):
        a = math.radians(R.uniform(0, 360) - 720 * t)
        r = R.uniform(70, 130)
        y = R.uniform(-80, 60)
        out += shard(r * math.cos(a), y + r * 0.2 * math.sin(a), 3.2, R.uniform(0, 360),
                     "#b9a98a", "#6b5c43", 0.8)
    return out


def invincible(doc, t, i):
    # the knight's last stand: a golden bubble with a bright rim, pulsing, and orbiting glints
    p = 0.5 + 0.5 * math.sin(2 * math.pi * t)
    r = 128 + 4 * p
    g = doc.radial([(0, FX["holy"], 0.0), (0.72, FX["holy"], 0.08), (0.93, FX["gold"], 0.45),
                    (1, "#ffffff", 0.85)], cx=0, cy=0, r=r, user=True)
    out = [circle(0, 0, r, fill=g, stroke=HUM["gold_dark"], sw=2.2, op=0.9)]
    out.append(path(f"M{-r * 0.62} {r * 0.48} Q{-r * 0.3} {r * 0.82} {r * 0.1} {r * 0.86}",
                    fill="none", stroke="#ffffff", sw=7, op=0.75))
    for k in range(3):
        a = math.radians(120 * k + 360 * t)
        x, y = r * 0.98 * math.cos(a), r * 0.98 * math.sin(a) * 0.35 - 10
        out += spark(x, y, 14, "#ffffff", rot=30 * t, op=0.95 if math.sin(a) < 0 else 0.5)
    out += spark(r * 0.5, r * 0.6, 10 + 8 * p, "#ffffff", op=0.9)
    return out


def add_blood(doc, t, i):
    # healing: a green glow and plus signs rising off the unit
    out = glow(doc, 0, -10, 62, FX["heal"], 0.35 + 0.1 * math.sin(2 * math.pi * t))
    R = rng("AddBlood")
    for k in range(5):
        x = R.uniform(-38, 38)
        ph = (t + k / 5.0 + R.uniform(0, 0.1)) % 1.0
        y = -60 + 130 * ph
        s = 0.7 + 0.4 * R.random()
        out += plus(x, y, 10 * s * (0.6 + 0.6 * pulse(ph)), FX["heal"], FX["heal_dark"],
                    pulse(ph) ** 0.6)
    for k in range(4):
        ph = (t * 2 + k / 4.0) % 1.0
        out += spark(R.uniform(-44, 44), -50 + 110 * ph, 6 * pulse(ph), "#eaffd8", op=0.9)
    return out


def gold(doc, t, i):
    # the goblin's loot: coins jumping out of him, spinning, and falling back
    out = []
    R = rng("Gold")
    for k in range(5):
        ph = (t + k / 5.0) % 1.0
        vx = R.uniform(-30, 30)
        x = vx * ph * 1.5
        y = -10 + 150 * ph - 140 * ph * ph
        out += coin(x, y, 10, math.cos(2 * math.pi * (ph * 2 + k * 0.3)), op=pulse(ph) ** 0.4)
    out += spark(14, 40, 8 * pulse(t), "#ffffff", op=0.9)
    out += spark(-18, 56, 7 * pulse((t + 0.5) % 1.0), "#ffffff", op=0.9)
    return out


# ------------------------------------------------------------------ area skills (Skill/)

def poison_cloud(doc, t, i):
    # the undying's cloud: a low, see-through haze of soft green wisps creeping along the
    # ground round the units' legs, a few curls of vapour and bubbles; nothing in it is opaque,
    # so the units it hurts stay readable through it
    out = []
    R = rng("PoisonCloud")
    ph = 2 * math.pi * t
    out.append(_soft_ellipse(doc, 0, -44, 100, 30, 0.3, "#5f8f1c", "#4f7d1c"))
    # overlapping soft puffs: radial gradients with no rim, strongest low down
    for k, (x, y, rx, ry) in enumerate(((-58, -46, 38, 20), (-20, -50, 46, 22), (24, -48, 44, 21),
                                        (60, -44, 34, 18), (-42, -24, 36, 18), (4, -22, 44, 20),
                                        (48, -20, 34, 16), (-14, 0, 30, 13), (26, 4, 24, 11))):
        dx = 6 * math.sin(ph + k * 1.7)
        s = 1 + 0.1 * math.sin(ph + k * 1.3)
        op = 0.55 if y < -30 else 0.4
        out.append(_soft_ellipse(doc, x + dx, y, rx * s, ry * s, op))
    # curls of vapour drifting sideways and up: thin open strokes, faint
    for k in range(5):
        p = (t + k / 5.0) % 1.0
        x = -70 + 34 * k + 14 * math.sin(ph + k)
        y = -40 + 50 * p
        out += swirl(x, y, 4, 16 + 6 * p, 0.8, 90 * k + 200 * t, 2.6, "#e2fba0",
                     0.35 * pulse(p))
    for k in range(6):
        p = (t + R.random()) % 1.0
        x = R.uniform(-70, 70)
        y = -50 + 70 * p
        out.append(circle(x, y, 2.5 + 2.5 * R.random(), fill="none", stroke="#f2ffc8", sw=1.5,
                          op=0.7 * pulse(p)))
    return out


def _soft_ellipse(doc, cx, cy, rx, ry, op, core="#c6ee5a", edge=FX["poison"]):
    """A puff of haze: an ellipse whose fill fades from its centre to nothing at its edge."""
    g = doc.radial([(0, core, op), (0.55, edge, op * 0.6), (1, edge, 0)], cx=cx, cy=cy, r=rx,
                   user=True)
    # the gradient is round: squash the circle and its gradient together
    k = ry / rx
    return group([circle(cx, cy, rx, fill=g, stroke="none")],
                 Mat.translate(cx, cy) * Mat.scale(1, k) * Mat.translate(-cx, -cy))


def robot_fire(doc, t, i):
    """The robot's flame wall, drawn upright in world space (the template turns the sprite's
    child back against the root's roll of 270 degrees): a front of tall flames rolling
    forward (-x) with a hot glow at its base."""
    out = glow(doc, -10, -40, 150, FX["fire"], 0.35)
    R = rng("RobotFire")
    cols = [(-60 + 16 * k, R.uniform(0.6, 1.0)) for k in range(8)]
    for k, (x, h0) in enumerate(cols):
        ph = 2 * math.pi * (t + k * 0.13)
        h = 190 * h0 * (0.85 + 0.15 * math.sin(ph * 2))
        lean = -0.12 + 0.06 * math.sin(ph)
        out += flame(doc, x, -170 + 40 * math.sin(ph * 0.5 + k) * 0.2, h, 40, lean=lean,
                     op=0.92)
    for k, (x, h0) in enumerate(cols[1::2]):
        ph = 2 * math.pi * (t + k * 0.21 + 0.4)
        h = 270 * h0 * (0.8 + 0.2 * math.sin(ph * 2))
        out += flame(doc, x - 6, -175, h, 48, lean=-0.1 + 0.05 * math.sin(ph), op=0.85)
    for k in range(10):
        p = (t + R.random()) % 1.0
        x = R.uniform(-80, 60) - 20 * p
        y = -150 + 330 * p
        out.append(circle(x, y, 3, fill=FX["fire_hot"], stroke=FX["fire_dark"], sw=0.8,
                          op=pulse(p)))
    return out


def hit_flash(doc, t, i):
    """A blow landing on a unit: a white star with a warm glow that pops out in the first two
    frames and fades, and a thin ring running out from it."""
    R = rng("HitFlash")
    s = ease_out(min(1.0, 0.55 + t / 0.5))   # already big on the first frame
    op = fade(t, 0.35)
    out = glow(doc, 0, 0, 52 * (0.6 + 0.4 * s), FX["fire_hot"], 0.75 * op, core="#ffffff")
    out += ring(0, 0, 14 + 34 * ease_out(t), 5 * (1 - t) + 0.5, "#fff6c2", op * 0.8)
    out += rays(0, 0, 10 * s, 40 * s * (1 - 0.3 * t), 7, R.uniform(0, 50), 9, "#ffffff",
                op * 0.9)
    out += spark(0, 0, 30 * s * (1 - 0.4 * t), "#ffffff", rot=15, op=op)
    out += spark(0, 0, 18 * s, FX["spark"], rot=60, op=op, points=4)
    return out


# ------------------------------------------------------------------ arrows (Bullet/)

def _arrow(head_col, head_rim, shaft, feather, feather_rim, length=54, head="steel",
           pointing=1):
    """An arrow along x, its tip towards +x (pointing=1) or -x (pointing=-1)."""
    def draw(doc, t, i):
        s = pointing
        L = length
        out = [streak(-s * L * 0.95, 0, -s * L * 0.35, 0, 5, "#ffffff", 0.35)[0]]
        out.append(path(f"M{-s * L * 0.5} 0 L{s * L * 0.3} 0", fill="none", stroke="#3b2616",
                        sw=4.6))
        out.append(path(f"M{-s * L * 0.5} 0 L{s * L * 0.3} 0", fill="none", stroke=shaft,
                        sw=2.6))
        tip = s * L * 0.5
        if head == "bone":
            pts = [(tip, 0), (tip - s * 12, 5.5), (tip - s * 9, 0), (tip - s * 12, -5.5)]
        else:
            pts = [(tip, 0), (tip - s * 13, 6), (tip - s * 10, 0), (tip - s * 13, -6)]
        out.append(poly(pts, fill=head_col, stroke=head_rim, sw=1.4))
        for sy in (1, -1):
            x0 = -s * L * 0.5
            out.append(poly([(x0, 0), (x0 + s * 13, 0), (x0 + s * 6, sy * 6.5),
                             (x0 - s * 3, sy * 7)], fill=feather, stroke=feather_rim, sw=1.1))
        return out
    return draw


def _dart(doc, t, i):
    # the vulture rider's javelin: heavier, bone-tipped, black feathers, towards -x
    s = -1
    L = 70
    out = [streak(-s * L * 0.95, 0, -s * L * 0.3, 0, 6, "#ffffff", 0.35)[0]]
    out.append(path(f"M{-s * L * 0.5} 0 L{s * L * 0.32} 0", fill="none", stroke="#2c1c10",
                    sw=6))
    out.append(path(f"M{-s * L * 0.5} 0 L{s * L * 0.32} 0", fill="none", stroke=ORC["wood"],
                    sw=3.6))
    tip = s * L * 0.5
    out.append(poly([(tip, 0), (tip - s * 16, 7), (tip - s * 12, 0), (tip - s * 16, -7)],
                    fill=ORC["bone"], stroke=ORC["bone_dark"], sw=1.4))
    out.append(path(f"M{tip - s * 17} 4 L{tip - s * 19} -4", fill="none", stroke=ORC["red"],
                    sw=2.2))
    for sy in (1, -1):
        x0 = -s * L * 0.5
        out.append(poly([(x0, 0), (x0 + s * 16, 0), (x0 + s * 7, sy * 8), (x0 - s * 4, sy * 8.5)],
                        fill="#2f2a2e", stroke="#120e10", sw=1.1))
    return out


# ------------------------------------------------------------------ the list

ALL = [
    # attack effects shown at the attack animation's event frame (Skill/, self-removing)
    Effect("BladeParticle", "Skill", 130, 130, 7, 24, blade_particle, offset=(-0.04, 0.0, 0.0)),
    Effect("ImperialKnightParticle", "Skill", 230, 230, 8, 24, imperial_knight_particle,
           offset=(-0.06, -0.1, 0.0)),
    Effect("PaladinParticle", "Skill", 150, 150, 7, 22, paladin_particle,
           offset=(-0.02, 0.0, 0.0)),
    Effect("MagicBoom1", "Skill", 150, 150, 8, 22, magic_boom1),
    Effect("FireDamage1", "Skill", 140, 140, 7, 24, fire_damage1, offset=(-0.04, 0.0, 0.0)),
    Effect("Lighting1", "Skill", 140, 330, 8, 20, lighting1, origin=(70, 70)),
    Effect("AttackLightParticle2", "Skill", 240, 150, 7, 22, attack_light_particle2,
           offset=(-0.05, 0.0, 0.0)),
    Effect("AttackLightParticle3", "Skill", 280, 250, 8, 22, attack_light_particle3,
           origin=(140, 140), offset=(-0.08, 0.0, 0.0)),
    Effect("IMPParticle", "Skill", 120, 120, 6, 24, imp_particle),
    Effect("DevilLoadFlame", "Skill", 180, 260, 9, 18, devil_load_flame, origin=(90, 90)),
    Effect("UnDyingParticle", "Skill", 130, 130, 7, 22, undying_particle),
    Effect("HydraBlackStorm", "Skill", 170, 170, 9, 18, hydra_black_storm),
    Effect("MortarParticle", "Skill", 220, 250, 9, 18, mortar_particle, origin=(110, 110)),
    Effect("HitFlash", "Skill", 120, 120, 5, 24, hit_flash,
           note="the flash on the unit a blow lands on: the battle places it on the hit unit at "
                "half the unit's height (its centre is the template's origin) and it removes "
                "itself after its 5 frames (clip HitFlashFx, once)"),
    # skill effects
    Effect("WitchSheepSmoke", "Skill", 170, 160, 9, 18, witch_sheep_smoke, origin=(85, 70)),
    Effect("OrcSiegeSmoke", "Skill", 200, 180, 9, 18, orc_siege_smoke, origin=(100, 80)),
    Effect("CastleDefense", "Skill", 680, 510, 14, 16, castle_defense, origin=(340, 170),
           note="placed by the battle scene's castle-defence zone: the template's position is "
                "the middle of the zone on the ground line"),
    Effect("PoisonCloud", "Skill", 210, 150, 8, 10, poison_cloud, wrap="loop",
           collider=("0.9375 1 1.6", "0 0 0"), needs="PoisonCloudSkill (added by UnDyingMonster)",
           note="a low haze lying from 0.3 below its origin to just above it: stood on the lane "
                "at the units' feet it wraps their feet and legs and leaves them readable"),
    Effect("RobotFire", "Skill", 340, 440, 8, 16, robot_fire, wrap="loop", origin=(170, 220),
           collider=("2.18 0.9 1.31", "0 0 0"), needs="RobotFireSkill (added by RobotMonster)",
           flame_child=True),
    # particles that follow a unit for a while (Particle/, looping)
    Effect("HydraSkill", "Particle", 150, 170, 8, 12, hydra_skill, wrap="loop",
           offset=(0.0, 0.3, -0.05)),
    Effect("BloodThirsty", "Particle", 150, 170, 8, 14, blood_thirsty, wrap="loop",
           offset=(0.0, 0.32, -0.05)),
    Effect("BladeStorm", "Particle", 300, 270, 8, 16, blade_storm, wrap="loop",
           offset=(0.0, 0.47, -0.05)),
    Effect("Invincible", "Particle", 320, 320, 10, 12, invincible, wrap="loop",
           offset=(0.0, 0.52, -0.05)),
    Effect("AddBlood", "Particle", 140, 170, 10, 14, add_blood, wrap="loop",
           offset=(0.0, 0.3, -0.05)),
    Effect("Gold", "Particle", 120, 170, 10, 14, gold, wrap="loop", origin=(60, 50),
           offset=(0.0, 0.3, -0.05)),
    # arrows: decoration moved by FarAttack, which the archer kinds add
    Effect("ArcherBullet", "Bullet", 64, 20, 1, 1, _arrow("#dfe7f0", "#6f7d90", HUM["wood"],
                                                          "#ffffff", "#9aa6b4", pointing=1),
           collider=("0.22 0.06 1", "0 0 0"), needs="FarAttack (added by ArcherMonster)"),
    Effect("OrcArcherBullet", "Bullet", 64, 20, 1, 1,
           _arrow(ORC["bone"], ORC["bone_dark"], ORC["wood"], ORC["feather"], "#7a2414",
                  head="bone", pointing=-1),
           collider=("0.22 0.06 1", "0 0 0"), needs="FarAttack (added by OrcArcherMonster)"),
    Effect("OrcVultureBullet", "Bullet", 80, 22, 1, 1, _dart,
           collider=("0.28 0.07 1", "0 0 0"), needs="FarAttack (added by OrcVultureMonster)"),
]
