"""The Devil units: crimson, violet and black; horns, spikes, wings and glowing eyes."""

import math

import beasts
import palette as P
import puppet as pp
from puppet import cfg
from rig import Pose, Rig, graft, merge
from svg import (OUTLINE, Mat, arc_pts, blob, capsule, circle, curve, ellipse, group, line, path,
                 poly, rect, shade, star_pts)
from unitkit import Clip, Unit
from units_human import std_clips

D = P.DEVIL


# ------------------------------------------------------------------ shared pieces

def glow_eyes(pose, c, col=D["eye"], y=0.0):
    r = c.head_r
    out = []
    for ex, er in ((r * 0.55, r * 0.2), (r * 0.08, r * 0.17)):
        ey = r * 0.95 + y
        out.append(poly([(ex - er, ey + er * 0.5), (ex + er, ey + er * 0.1), (ex + er * 0.6, ey - er * 0.6),
                         (ex - er * 0.8, ey - er * 0.3)], fill=col, sw=c.sw * 0.8))
    out.append(path(f"M{r * 0.1} {r * 1.3 + y} L{r * 0.85} {r * 1.12 + y}", fill="none", sw=c.sw * 1.4))
    return out


def devil_face(pose, c):
    r = c.head_r
    out = glow_eyes(pose, c)
    out.append(path(f"M{r * 0.3} {r * 0.45} Q{r * 0.65} {r * 0.25} {r * 0.98} {r * 0.5}", fill="none",
                    sw=c.sw * 0.9))
    out.append(poly([(r * 0.45, r * 0.4), (r * 0.52, r * 0.22), (r * 0.6, r * 0.36)], fill="#ffffff",
                    sw=0.7))
    out.append(poly([(r * 0.78, r * 0.42), (r * 0.84, r * 0.24), (r * 0.9, r * 0.44)], fill="#ffffff",
                    sw=0.7))
    return out


def horns(size=1.0, col=D["black"], curl=0.0):
    def f(pose, c):
        r = c.head_r
        k = size
        out = []
        for x0, sgn, sh in ((-r * 0.35, -1, -0.25), (r * 0.4, 1, 0.0)):
            tip = (x0 + sgn * r * (0.25 + curl) * k, r * (1.65 + 0.9 * k))
            out.append(path(f"M{x0 - r * 0.22} {r * 1.55} Q{x0 + sgn * r * 0.5 * k} {r * (1.7 + 0.3 * k)} "
                            f"{tip[0]} {tip[1]} Q{x0 + sgn * r * 0.1} {r * (1.6 + 0.3 * k)} {x0 + r * 0.22} {r * 1.7} Z",
                            fill=shade(col, sh), sw=c.sw))
        return out
    return f


def bat_wing(col, size=1.0):
    def f(pose):
        s = size
        out = [path(f"M0 0 L{-8 * s} {34 * s} L{-30 * s} {42 * s} Q{-26 * s} {30 * s} {-36 * s} {24 * s} "
                    f"Q{-28 * s} {16 * s} {-34 * s} {6 * s} Q{-18 * s} {6 * s} {-4 * s} {-6 * s} Z",
                    fill=col, sw=2.2)]
        out.append(path(f"M{-2 * s} {2 * s} L{-30 * s} {40 * s} M{-3 * s} {2 * s} L{-34 * s} {23 * s} "
                        f"M{-3 * s} {0} L{-32 * s} {7 * s}", fill="none", stroke=shade(col, -0.35), sw=1.4))
        return out
    return f


def devil_tail(col):
    def f(pose, c):
        T = c.torso
        sw = pose.flags.get("tail", 0.0)
        return [curve([(-c.hip_w * 0.6, T * 0.05), (-c.hip_w * 1.8, -T * 0.1 + sw * 4),
                       (-c.hip_w * 2.4, T * 0.5 + sw * 6)], stroke=OUTLINE, sw=c.sw * 3.2),
                curve([(-c.hip_w * 0.6, T * 0.05), (-c.hip_w * 1.8, -T * 0.1 + sw * 4),
                       (-c.hip_w * 2.4, T * 0.5 + sw * 6)], stroke=col, sw=c.sw * 1.6),
                poly([(-c.hip_w * 2.4 - 4, T * 0.5 + sw * 6), (-c.hip_w * 2.5, T * 0.8 + sw * 6),
                      (-c.hip_w * 2.2 + 3, T * 0.55 + sw * 6)], fill=col, sw=c.sw * 0.8)]
    return f


def pitchfork(pose, c):
    s = c.s
    return [group(_pitchfork(s, c), Mat.translate(0, pose.flags.get("thrust", 0.0)))]


def _pitchfork(s, c):
    return [rect(-1.8 * s, -14 * s, 3.6 * s, 48 * s, 1, fill=D["black_light"], sw=c.sw),
            path(f"M{-8 * s} {30 * s} L{-8 * s} {42 * s} M0 {30 * s} L0 {46 * s} M{8 * s} {30 * s} L{8 * s} {42 * s} "
                 f"M{-8 * s} {30 * s} L{8 * s} {30 * s}", fill="none", stroke=OUTLINE, sw=c.sw * 2.2),
            path(f"M{-8 * s} {30 * s} L{-8 * s} {42 * s} M0 {30 * s} L0 {46 * s} M{8 * s} {30 * s} L{8 * s} {42 * s} "
                 f"M{-8 * s} {30 * s} L{8 * s} {30 * s}", fill="none", stroke="#c9c3cf", sw=c.sw * 0.9)]


def dark_blade(flame=False, length=34):
    def f(pose, c):
        s = c.s
        L = length * s
        out = [rect(-2 * s, -7 * s, 4 * s, 11 * s, 1, fill=D["black"], sw=c.sw * 0.8)]
        if flame:
            out.append(blob([(-6 * s, 4 * s), (-9 * s, L * 0.6), (-3 * s, L + 10 * s), (2 * s, L * 0.75),
                             (8 * s, L + 4 * s), (7 * s, L * 0.4), (6 * s, 4 * s)], 0.7, fill=D["flame"],
                            stroke="#d6401a", sw=c.sw * 0.8, op=0.85))
        out.append(path(f"M{-3 * s} {4 * s} L{3.5 * s} {4 * s} L{4.5 * s} {L * 0.8} L0 {L + 5 * s} "
                        f"L{-3 * s} {L * 0.7} L{-5 * s} {L * 0.55} L{-2.5 * s} {L * 0.4} Z",
                        fill="#4b3a58", sw=c.sw))
        out.append(line(0, 6 * s, 0, L * 0.8, stroke=D["crimson_light"], sw=c.sw * 0.8))
        out.append(path(f"M{-8 * s} {6 * s} L{-5 * s} {2 * s} L{5 * s} {2 * s} L{8 * s} {6 * s}", fill=D["crimson"],
                        sw=c.sw * 0.8))
        return out
    return f


# ------------------------------------------------------------------ small devils

def imp():
    c = cfg(s=0.82, skin=D["crimson"], shirt=D["crimson"], sleeve=D["crimson"], pants=D["crimson_dark"],
            boot=D["black"], glove=D["crimson"], face=devil_face, head_deco=horns(0.7),
            back=devil_tail(D["crimson_dark"]), weapon=pitchfork, torso_deco=lambda p, c: [
                rect(-c.hip_w, c.torso * 0.05, c.hip_w * 2.1, c.torso * 0.22, 2, fill=D["black"], sw=c.sw * 0.8)],
            belly=0, head_r=17, foot_len=9, thigh=16.5, shin=16.0, torso=22.0, chest_w=10.0, hip_w=8.0,
            upper=14.0, fore=13.0, arm_r=3.6, leg_r=4.0, hand_r=4.0, eye_style="wild")
    c = pp.scale_cfg(c)
    rig = pp.humanoid(c)
    # both wings behind the body and head, the near one a shade lighter
    rig.bone("wingR", "torso", -c.chest_w * 0.5, c.torso * 0.8, 2, bat_wing(D["violet_dark"], 0.72))
    rig.bone("wingN", "torso", -c.chest_w * 0.3, c.torso * 0.85, 6, bat_wing(D["violet"], 0.72))

    def flap(p, i, n):
        a = 25 * math.sin(2 * math.pi * i / n)
        p.ang["wingN"] = a - 10
        p.ang["wingR"] = a + 5
        p.flags["tail"] = math.sin(2 * math.pi * i / n)
        return p

    def run(i):
        p = pp.run(c, i, weapon=-60, stride=36)
        p.off["root"] = (0, p.off["root"][1] + 4 * abs(math.sin(i * math.pi / 4)))
        return flap(p, i, 4)

    def attack(i):
        # a diving stab: it hops up on a hard wingbeat, then drops forward onto the fork
        p = pp.attack_thrust(c, i, -90)
        x, y = p.off["root"]
        p.off["root"] = (x + [0, -3, -6, -7, 8, 6, 2, 0][i] * c.s, y + [0, 6, 13, 16, 5, 2, 1, 0][i])
        p.ang["torso"] += [0, 4, 6, 6, -14, -10, -4, 0][i]
        p.ang.update(legF=[8, 30, 45, 50, 10, 8, 8, 8][i], shinF=[0, -50, -70, -75, -10, 0, 0, 0][i],
                     legB=[-8, 10, 25, 30, -20, -14, -8, -8][i], shinB=[0, -40, -60, -65, 0, 0, 0, 0][i])
        flap(p, i, 4)
        p.ang["wingN"] = [0, 40, -20, 40, -30, 0, 10, 0][i]
        p.ang["wingR"] = p.ang["wingN"] + 15
        return p

    clips = {"Run": Clip(8, run, 15), "Idle": Clip(4, lambda i: flap(pp.idle(c, i, weapon=-20), i, 4), 8),
             "Attack": Clip(8, attack, 12, "once", 4)}
    clips["Skill"] = "Attack"
    return Unit("IMP", "Devil", 220, 150, rig, clips, 96,
                points={"AttackParticlePosition": ("weapon", 0, 44),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 40)})


# the spider: a body and eight two-segment legs, each arched from its hip to a foot on the road

def spider():
    # a mid-value violet body, lighter than the devils' black, so it reads on the dark grounds
    col, dark, far = "#6c4a86", "#4e3266", "#3e2a50"
    band = D["crimson"]
    body_y = 34.0
    # hips on the thorax (x), feet on the road (x): front pair reaches far ahead, rear far behind;
    # long segments so every knee arches well above the body
    hips = [(10, 3), (6, 2), (1, 1), (-4, 0)]
    feet = [62, 34, -10, -46]

    def leg_elems(p, side):
        bx, by = p.off.get("root", (0.0, 0.0))
        out = []
        for k in range(4):
            hx, hy = 8 + hips[k][0] + bx, body_y + hips[k][1] + by
            fx, fy = p.flags["feet"][side][k]
            if side == "R":   # the far legs land between the near ones, so all eight show
                hx, hy, fx = hx + 4, hy + 3, fx + 13
            # the knee arches high over the middle of the span, then the shin drops to the foot
            sgn = 1.0 if fx >= hx else -1.0
            kx = hx + 0.42 * (fx - hx) + sgn * 5
            ky = hy + [16, 22, 22, 17][k] - 4 * (side == "R") + 0.25 * fy
            lc = far if side == "R" else col
            w = 3.4 if side == "N" else 2.8
            out.append(capsule(hx, hy, w, kx, ky, w * 0.8, fill=lc, sw=1.9))
            out.append(capsule(kx, ky, w * 0.8, fx, fy, 1.2, fill=lc, sw=1.9))
            if side == "N":
                # a crimson band at each knee so the joints read against dark ground
                out.append(circle(kx, ky, w * 0.8, fill=band, sw=1.2))
        return out

    rig = Rig()
    rig.bone("legsR", None, 0, 0, 5, lambda p: leg_elems(p, "R"))
    rig.bone("root", None, 0, body_y, 0)
    # the abdomen rides high and tilted up behind the thorax
    rig.bone("abdomen", "root", -16, 14, 30, lambda p: [
        ellipse(-10, 6, 27, 21, rot=22, fill=dark, sw=2.4),
        poly([(-16, 22), (-4, 24), (-11, 14)], fill=band, sw=1.4),
        poly([(-12, 4), (-1, 7), (-8, 13)], fill=band, sw=1.4),
        ellipse(-18, 17, 10, 4.5, rot=35, fill=D["violet_light"], stroke="none", op=0.5),
        path("M-30 -2 Q-14 -10 8 -2", fill="none", stroke=shade(dark, -0.3), sw=1.6)])
    rig.bone("thorax", "root", 8, 2, 40, lambda p: [ellipse(0, 0, 14, 11, fill=col, sw=2.4),
                                                     ellipse(-2, 5, 7, 3, fill=D["violet_light"], stroke="none",
                                                             op=0.45)])
    rig.bone("headS", "thorax", 14, 2, 45, lambda p: _spider_head(p))
    rig.bone("legsN", None, 0, 0, 60, lambda p: leg_elems(p, "N"))

    def feet_at(i, n, walk=True, reach=None):
        out = {}
        for side, shift in (("N", 0.0), ("R", math.pi / 2)):
            pts = []
            for k in range(4):
                ph = 2 * math.pi * i / n + (k % 2) * math.pi + shift
                sweep = 8 * math.cos(ph) if walk else 0.0
                lift = 7 * max(0.0, math.sin(ph)) if walk else 0.0
                pts.append((feet[k] + sweep, lift))
            out[side] = pts
        if reach:
            for side in reach:
                for k, (dx, y) in reach[side].items():
                    x0, _ = out[side][k]
                    out[side][k] = (x0 + dx, y)
        return out

    def run(i):
        p = Pose()
        p.off["root"] = (0, 1.5 * math.sin(i * math.pi / 2))
        p.flags["feet"] = feet_at(i, 8)
        return p

    def idle(i):
        p = Pose()
        p.off["root"] = (0, -0.8 * math.sin(i * math.pi / 2))
        p.ang["abdomen"] = 2 * math.sin(i * math.pi / 2)
        p.flags["feet"] = feet_at(0, 4, walk=False)
        return p

    def attack(i):
        # rears up on the back legs, front legs raised, then drops into a fanged bite
        p = Pose()
        lunge = [0, -3, -6, -7, 10, 9, 4, 1][i]
        rear = [0, 6, 12, 14, -2, -1, 0, 0][i]
        p.off["root"] = (lunge, rear)
        p.ang["thorax"] = [0, 6, 12, 14, -10, -8, -4, -1][i]
        p.ang["headS"] = [0, 5, 10, 12, -8, -6, -3, 0][i]
        raise_front = [0, 14, 26, 30, 0, 0, 4, 0][i]
        p.flags["feet"] = feet_at(0, 8, walk=False, reach={
            "N": {0: (lunge - raise_front * 0.3, raise_front), 1: (lunge * 0.5, raise_front * 0.4)},
            "R": {0: (lunge - raise_front * 0.3, raise_front * 0.9)}})
        p.flags["fangs"] = i in (3, 4, 5)
        return p

    clips = {"Run": Clip(8, run, 16), "Idle": Clip(4, idle, 6), "Attack": Clip(8, attack, 12, "once", 4)}
    clips["Skill"] = "Attack"
    return Unit("Spider", "Devil", 210, 120, rig, clips, 86, icon_focus=(6, 42, 140),
                rim="#e0a8ff", rim_w=1.8,
                points={"AttackParticlePosition": ("headS", 12, -4),
                        "BeAttackParticlePosition": ("thorax", 0, 0), "Head": ("abdomen", 0, 30)})


def _spider_head(pose):
    out = [ellipse(0, 0, 10, 8.5, fill="#5a3d72", sw=2.2)]
    for x, y, r in ((4, 3, 2.4), (8, 1, 2.0), (1, 5, 1.6), (6, 5.5, 1.5)):
        out.append(circle(x, y, r, fill="#ff3a3a", stroke="none"))
    open_ = pose.flags.get("fangs")
    out.append(path(f"M6 -6 Q{12 if open_ else 9} -12 {6 if open_ else 4} -15", fill="none", stroke=D["bone"],
                    sw=2.6))
    out.append(path(f"M9 -4 Q{16 if open_ else 12} -9 {11 if open_ else 9} -13", fill="none", stroke=D["bone"],
                    sw=2.6))
    return out


def skull_face(pose, c):
    r = c.head_r
    out = [ellipse(r * 0.35, r * 0.9, r * 0.25, r * 0.28, fill="#1c1320", stroke="none"),
           ellipse(r * 0.85, r * 0.88, r * 0.18, r * 0.24, fill="#1c1320", stroke="none"),
           circle(r * 0.38, r * 0.9, r * 0.09, fill=D["crimson_light"], stroke="none"),
           circle(r * 0.86, r * 0.88, r * 0.07, fill=D["crimson_light"], stroke="none"),
           poly([(r * 0.62, r * 0.62), (r * 0.7, r * 0.45), (r * 0.78, r * 0.62)], fill="#1c1320", stroke="none"),
           rect(r * 0.25, r * 0.1, r * 0.75, r * 0.25, r * 0.05, fill=D["bone"], sw=c.sw * 0.7)]
    for k in range(4):
        out.append(line(r * (0.33 + k * 0.17), r * 0.1, r * (0.33 + k * 0.17), r * 0.35, stroke=OUTLINE, sw=0.9))
    return out


def ribs(pose, c):
    T = c.torso
    out = [line(0, -2, 0, T, stroke=D["bone"], sw=c.sw * 2.4)]
    for k in range(4):
        y = T * (0.45 + k * 0.15)
        out.append(path(f"M{-c.chest_w * 0.7} {y - 2} Q0 {y + 5} {c.chest_w * 0.8} {y - 1}", fill="none",
                        stroke=OUTLINE, sw=c.sw * 2.3))
        out.append(path(f"M{-c.chest_w * 0.7} {y - 2} Q0 {y + 5} {c.chest_w * 0.8} {y - 1}", fill="none",
                        stroke=D["bone"], sw=c.sw * 1.1))
    out.append(blob([(-c.hip_w, -4), (c.hip_w, -4), (c.hip_w * 0.9, T * 0.3), (-c.hip_w * 0.9, T * 0.3)],
                    0.6, fill=D["violet_dark"], sw=c.sw))
    out.append(poly([(-c.hip_w, -4), (-c.hip_w * 0.5, -T * 0.35), (0, -4), (c.hip_w * 0.5, -T * 0.3),
                     (c.hip_w, -4)], fill=D["violet_dark"], sw=c.sw * 0.8))
    return out


def small_round(col):
    def f(pose, c):
        R = 10 * c.s
        return [ellipse(R * 0.1, 0, R * 0.7, R, fill=col, sw=c.sw),
                poly(star_pts(R * 0.1, 0, R * 0.55, R * 0.2, 4), fill=D["bone_dark"], sw=c.sw * 0.6)]
    return f


def skeleton():
    bone = D["bone"]
    c = cfg(skin=bone, shirt="none", sleeve=bone, pants=bone, boot=D["bone_dark"], glove=bone,
            face=skull_face, torso_deco=ribs, weapon=dark_blade(length=28),
            offhand=small_round(D["black_light"]), offhand_z=45, arm_r=2.6, leg_r=3.0, hand_r=3.6,
            # devils run lanky: long shins and forearms on a narrow frame
            thigh=18.5, shin=18.0, torso=29.0, chest_w=11.0, hip_w=8.5, upper=15.0, fore=14.5, head_r=15.5,
            head_deco=lambda p, c: [blob([(-c.head_r * 1.05, c.head_r * 1.2), (-c.head_r * 0.5, c.head_r * 1.95),
                                          (c.head_r * 0.5, c.head_r * 1.95), (c.head_r * 1.0, c.head_r * 1.4),
                                          (0, c.head_r * 1.55)], 0.8, fill=D["black_light"], sw=c.sw)])
    # the torso outline is the rib cage itself
    c.shirt = D["black"]
    rig = pp.humanoid(c)

    def torso_fix(p):
        return p

    clips = std_clips(c, lambda i: pp.attack_slash(c, i, offhand=10))
    return Unit("Skeleton", "Devil", 200, 150, rig, clips, 115,
                points={"AttackParticlePosition": ("weapon", 0, 28),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 36)})


# ------------------------------------------------------------------ big brutes

def lava_torso(pose, c):
    T, cw = c.torso, c.chest_w
    out = [blob([(-c.hip_w, -2), (c.hip_w, -2), (cw * 1.1, T * 0.45), (cw * 1.05, T * 0.95), (0, T * 1.1),
                 (-cw, T * 0.95), (-cw * 1.05, T * 0.4)], 0.7, fill=D["black_light"], sw=c.sw)]
    for pts in (((-cw * 0.6, T * 0.2), (-cw * 0.1, T * 0.45), (cw * 0.3, T * 0.3), (cw * 0.7, T * 0.6)),
                ((-cw * 0.4, T * 0.8), (cw * 0.1, T * 0.65), (cw * 0.5, T * 0.85))):
        out.append(path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts), fill="none", stroke=D["flame"],
                        sw=c.sw * 1.6))
    out.append(circle(cw * 0.05, T * 0.55, cw * 0.22, fill=D["flame_hot"], stroke=D["flame"], sw=c.sw))
    return out


def fire_head(pose, c):
    r = c.head_r
    ph = pose.flags.get("flick", 0)
    out = []
    for k in range(5):
        x = -r * 0.8 + k * r * 0.4
        h = r * (1.8 + 0.5 * math.sin(ph + k * 1.7))
        out.append(poly([(x - r * 0.3, r * 1.2), (x - r * 0.15 - r * 0.2, h + r * 0.9), (x + r * 0.3, r * 1.2)],
                        fill=D["flame"], stroke="#d6401a", sw=c.sw * 0.8))
    out.append(ellipse(0, r * 0.9, r, r * 0.9, fill=D["black_light"], sw=c.sw))
    out += glow_eyes(pose, c, D["flame_hot"])
    out.append(path(f"M{r * 0.3} {r * 0.4} L{r * 0.95} {r * 0.45}", fill="none", stroke=D["flame"], sw=c.sw * 1.4))
    return out


def rock_fist(pose, c):
    R = c.hand_r
    return [blob([(-R, R * 0.6), (R * 0.3, R * 1.1), (R * 1.2, R * 0.3), (R * 0.9, -R), (-R * 0.8, -R * 0.9)], 0.8,
                 fill=D["black_light"], sw=c.sw),
            line(-R * 0.3, -R * 0.2, R * 0.5, R * 0.2, stroke=D["flame"], sw=c.sw)]


def hellfire():
    c = cfg(s=1.8, skin=D["black_light"], shirt=D["black_light"], sleeve=D["black"], pants=D["black"],
            boot=D["black_light"], glove=D["black_light"], torso_deco=lava_torso, face=lambda p, c: [],
            head_deco=fire_head, hunch=8, chest_w=18, hip_w=13, head_r=12, arm_r=6.5, hand_r=8,
            leg_r=7, upper=13, fore=13, torso=26, thigh=12, shin=12)
    c = pp.scale_cfg(c)
    c.weapon = rock_fist
    c.weapon_z = 73
    rig = pp.humanoid(c)

    def flick(p, i):
        p.flags["flick"] = i * 1.3
        return p

    def attack(i):
        p = pp.attack_smash(c, i)
        p.world.pop("weapon", None)
        p.ang["weapon"] = 0
        return flick(p, i)

    def idle(i):
        # the fists hang from the forearms like boulders, never tipped into the road
        p = pp.idle(c, i)
        p.world.pop("weapon", None)
        p.ang["weapon"] = 0
        return flick(p, i)

    clips = {"Run": Clip(8, lambda i: flick(pp.run(c, i, stride=24, lean=-6), i), 10),
             "Idle": Clip(4, idle, 6),
             "Attack": Clip(8, attack, 12, "once", 4)}
    clips["Skill"] = "Attack"
    return Unit("HellFire", "Devil", 300, 260, rig, clips, 192, big=True, icon_focus=(0, 98, 200),
                rim="#ffb060",
                points={"AttackParticlePosition": ("handF", 0, 0),
                        "BeAttackParticlePosition": ("torso", 0, 20), "Head": ("head", 0, 30)})


def hound_body(c):
    def f(pose):
        rx, ry = c.body_rx, c.body_ry
        out = [blob([(-rx, 0), (-rx * 0.6, ry * 0.8), (rx * 0.5, ry), (rx, ry * 0.3), (rx * 0.7, -ry * 0.8),
                     (-rx * 0.5, -ry * 0.6)], 0.85, fill=c.coat, sw=c.sw)]
        # bone spikes along the back: the armour that hurts whoever bites it
        for k in range(4):
            x = -rx * 0.55 + k * rx * 0.36
            y = ry * (0.78 + 0.12 * math.sin(k * 1.3))
            out.append(poly([(x - 5, y - 3), (x + 1, y + 11), (x + 5, y - 3)], fill=D["bone"], sw=c.sw * 0.8))
        out.append(blob([(-rx * 0.7, ry * 0.55), (rx * 0.55, ry * 0.75), (rx * 0.7, ry * 0.2),
                         (-rx * 0.6, ry * 0.1)], 0.8, fill=D["crimson_dark"], sw=c.sw * 0.8))
        for k in range(3):
            x = -rx * 0.4 + k * rx * 0.35
            out.append(path(f"M{x} {-ry * 0.3} Q{x + 4} {-ry * 0.05} {x} {ry * 0.1}", fill="none",
                            stroke=D["crimson"], sw=c.sw))
        return out
    return f


def hound_head(c):
    def f(pose):
        s = c.s
        bite = pose.flags.get("bite", 0.0)
        out = []
        # flame mane
        for k in range(5):
            a = math.radians(100 + k * 30)
            out.append(poly([(-6 * s + 6 * s * math.cos(a), 4 * s + 6 * s * math.sin(a)),
                             (-6 * s + 20 * s * math.cos(a), 4 * s + 20 * s * math.sin(a) + 4 * s),
                             (-6 * s + 6 * s * math.cos(a + 0.5), 4 * s + 6 * s * math.sin(a + 0.5))],
                            fill=D["flame"], stroke="#d6401a", sw=c.sw * 0.7))
        out.append(blob([(-10 * s, 8 * s), (4 * s, 10 * s), (22 * s, 4 * s), (24 * s, -2 * s), (6 * s, -4 * s),
                         (-8 * s, -6 * s)], 0.8, fill=c.coat, sw=c.sw))
        out.append(blob([(2 * s, -4 * s), (22 * s, -3 * s - bite * 4 * s), (20 * s, -8 * s - bite * 8 * s),
                         (0, -9 * s)], 0.6, fill=c.coat, sw=c.sw))
        for k in range(3):
            x = 8 * s + k * 5 * s
            out.append(poly([(x, -3 * s), (x + 2 * s, -7 * s), (x + 4 * s, -3 * s)], fill="#ffffff", sw=0.8))
        out.append(poly([(-4 * s, 8 * s), (-10 * s, 20 * s), (2 * s, 10 * s)], fill=c.coat, sw=c.sw))
        out.append(poly([(6 * s, 4 * s), (13 * s, 6 * s), (11 * s, 1 * s)], fill=D["eye"], sw=c.sw * 0.7))
        out.append(circle(24 * s, 0, 2 * s, fill=OUTLINE, stroke="none"))
        out.append(poly([(-4 * s, -6 * s), (4 * s, -9 * s), (-2 * s, -2 * s)], fill=D["crimson"], sw=c.sw * 0.6))
        return out
    return f


def hell_bound():
    s = 1.05
    hc = beasts.quad_cfg(s=s, body_rx=30 * s, body_ry=16 * s, thigh=12 * s, shin=12 * s, leg_r=5.4 * s,
                         neck_len=10 * s, coat=D["black_light"], far_col=D["black"], hoof=D["black"])
    hc.draw_body = hound_body(hc)
    hc.draw_neck = lambda p: [capsule(0, -4, 9 * s, 0, hc.neck_len, 7 * s, fill=hc.coat, sw=hc.sw),
                              rect(-9 * s, 2, 16 * s, 5 * s, 2, fill=D["crimson_dark"], sw=hc.sw * 0.8)]
    hc.draw_head = hound_head(hc)
    hc.draw_tail = lambda p: [path("M0 0 Q-14 6 -22 16", fill="none", stroke=OUTLINE, sw=hc.sw * 3),
                              path("M0 0 Q-14 6 -22 16", fill="none", stroke=D["crimson"], sw=hc.sw * 1.4),
                              poly(star_pts(-23, 17, 7, 3, 4), fill=D["flame"], stroke="#d6401a", sw=1)]
    rig = beasts.quadruped(hc)

    def fix(p):
        # the neck leans forward, the head is held level with the snout to the front
        p.ang["neckb"] = p.ang.get("neckb", -25) - 25
        p.world["head"] = -8.0
        return p

    def attack(i):
        # a pounce: it coils low on bent legs, springs forward with the forelegs reaching and
        # the jaws wide, lands on the bite and settles back
        p = beasts.stand(hc, 0)
        coil = [0, 0.5, 1.0, 1.0, 0, 0, 0.3, 0.1][i]
        p.ang["body"] = [0, -3, -6, -6, 10, -8, -5, -1][i]
        low = 0.0
        for k in ("fN", "fR", "bN", "bR"):
            front = k[0] == "f"
            reach = [0, 0, 0, 0, 55, 30, 8, 2][i] if front else [0, 0, 0, 0, -45, -20, -6, -1][i]
            p.ang["l" + k] = p.ang.get("l" + k, 0) + reach + (30 if front else -35) * coil
            p.ang["s" + k] = (-60 if front else 65) * coil + (-25 if front else 20) * (i == 4)
            a, b = math.radians(p.ang["l" + k]), math.radians(p.ang["l" + k] + p.ang["s" + k])
            low = min(low, -hc.thigh * math.cos(a) - hc.shin * math.cos(b))
        # the lowest paw on the road, or the whole hound off it in the leap
        p.off["root"] = ([0, -5, -9, -10, 20, 17, 8, 2][i],
                         -(hc.thigh + hc.shin) - low + [0, 0, 0, 0, 9, 3, 0, 0][i])
        p.ang["tail"] = [0, 10, 22, 25, -32, -22, -10, 0][i]
        p.flags["bite"] = [0.2, 0.6, 1.0, 1.0, 0.0, 0.0, 0.2, 0.2][i]
        fix(p)
        p.world["head"] += [0, 10, 18, 18, -24, -18, -6, 0][i]
        return p

    clips = {"Run": Clip(8, lambda i: fix(beasts.gallop(hc, i, amp=38, pitch=6)), 16),
             "Idle": Clip(4, lambda i: fix(beasts.stand(hc, i)), 6),
             "Attack": Clip(8, attack, 12, "once", 4)}
    clips["Skill"] = "Attack"
    return Unit("HellBound", "Devil", 240, 140, rig, clips, 88, icon_focus=(4, 45, 128),
                rim="#ff9a70",
                points={"AttackParticlePosition": ("head", 20, -4),
                        "BeAttackParticlePosition": ("body", 0, 0), "Head": ("head", 0, 20)})


def gargoyle():
    stone, dark = "#7a6f86", "#544a60"
    c = cfg(skin=stone, shirt=stone, sleeve=stone, pants=dark, boot=dark, glove=stone,
            face=lambda p, c: glow_eyes(p, c, D["eye"]) + [
                poly([(c.head_r * 0.4, c.head_r * 0.35), (c.head_r * 1.1, c.head_r * 0.5),
                      (c.head_r * 0.5, c.head_r * 0.2)], fill="#ffffff", sw=0.8)],
            head_deco=horns(0.6, dark), hunch=18, chest_w=14, torso=24, head_r=15,
            torso_deco=lambda p, c: [path(f"M{-c.chest_w * 0.5} {c.torso * 0.5} L{c.chest_w * 0.4} {c.torso * 0.7}",
                                          fill="none", stroke=dark, sw=c.sw)],
            back=devil_tail(dark))
    rig = pp.humanoid(c)
    # wings behind the body so the face stays clear; stone talons on both hands
    rig.bone("wingR", "torso", -c.chest_w * 0.5, c.torso * 0.8, 2, bat_wing(dark, 1.3))
    rig.bone("wingN", "torso", -c.chest_w * 0.3, c.torso * 0.85, 7, bat_wing(stone, 1.3))

    def talons(col):
        def f(pose):
            return [path(f"M{-3 + k * 3} -2 Q{k * 4 + 2} -8 {k * 5 + 4} -12", fill="none", stroke=OUTLINE,
                         sw=3.6) for k in range(3)] + \
                   [path(f"M{-3 + k * 3} -2 Q{k * 4 + 2} -8 {k * 5 + 4} -12", fill="none", stroke=col, sw=1.8)
                    for k in range(3)]
        return f
    rig.bone("talonF", "handF", 0, 0, 73, talons(D["bone"]))
    rig.bone("talonB", "handB", 0, 0, 13, talons(D["bone_dark"]))

    def hover(p, i, n, lift=28.0):
        ph = 2 * math.pi * i / n
        a = 35 * math.sin(ph)
        p.ang["wingN"] = a - 20
        p.ang["wingR"] = a - 5
        p.off["root"] = (p.off.get("root", (0, 0))[0], p.off.get("root", (0, 0))[1] + lift + 4 * math.cos(ph))
        p.ang.update(legF=40, shinF=-70, legB=25, shinB=-60)
        p.world["footF"] = -30
        p.world["footB"] = -30
        p.flags["tail"] = math.sin(ph)
        return p

    def claws(p, i):
        p.ang.update(armF=[30, 90, 130, 150, 40, 20, 25, 30][i], foreF=[60, 40, 20, 10, 10, 40, 55, 60][i],
                     armB=[20, 70, 110, 130, 30, 10, 15, 20][i], foreB=50)
        p.ang["torso"] = [-18, -8, -4, 0, -30, -28, -22, -18][i]
        p.off["root"] = (p.off["root"][0] + [0, -3, -5, -6, 10, 9, 5, 2][i], p.off["root"][1])
        p.world["talonF"] = [-60, -20, 10, 20, -150, -160, -120, -80][i]
        return p

    def swipe(i, p):
        # three claw streaks where the blow lands
        if i not in (4, 5):
            return []
        x, y = rig.matrices(p)["handF"].apply(0, 0)
        op = 0.85 if i == 4 else 0.4
        return [path(f"M{x - 6 + k * 6} {y + 26 - k * 4} Q{x + 18 + k * 4} {y + 6} {x + 4 + k * 6} {y - 22 - k * 3}",
                     fill="none", stroke="#ffffff", sw=2.4 - k * 0.4, op=op) for k in range(3)]

    def skill(i):
        # turns to stone and crumbles, then knits back together
        p = pp.base_pose(c)
        k = [0.2, 0.5, 0.8, 1.0, 1.0, 0.8, 0.5, 0.2][i]
        pp.legs_stand(p, c, 10, 8 + 16 * k)
        p.ang["torso"] = -18 - 25 * k
        p.ang["head"] = 15 * k
        p.ang["wingN"] = 60 * k - 10
        p.ang["wingR"] = 70 * k
        p.ang.update(armF=10, foreF=90 * k, armB=5, foreB=80 * k)
        p.flags["stone"] = k
        return p

    def cracks(i, p):
        k = p.flags.get("stone", 0)
        if k < 0.5:
            return []
        out = []
        for j in range(6):
            x = -30 + j * 12 + (i % 3) * 2
            out.append(poly([(x, 4), (x + 5, 10 + j % 3 * 3), (x + 9, 3)], fill="#8d8496", sw=1.2))
        out.append(ellipse(0, 4, 40 * k, 5, fill="#544a60", stroke="none", op=0.6))
        return out

    clips = {"Run": Clip(8, lambda i: hover(pp.run(c, i, arms=False), i, 8), 14),
             "Idle": Clip(4, lambda i: hover(pp.idle(c, i), i, 4), 8),
             "Attack": Clip(8, lambda i: claws(hover(pp.idle(c, 0), i, 8), i), 12, "once", 4, extra=swipe),
             "Skill": Clip(8, skill, 8, "once", 3, extra=cracks)}
    return Unit("Gargoyle", "Devil", 220, 190, rig, clips, 130, icon_focus=(-5, 92, 165),
                rim="#c8d4e8",
                points={"AttackParticlePosition": ("handF", 0, 0),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 36)})


# ------------------------------------------------------------------ casters

def hood_devil(col):
    def f(pose, c):
        r = c.head_r
        return [blob([(-r * 1.2, r * 0.3), (-r * 1.15, r * 1.5), (-r * 0.3, r * 2.3), (r * 0.5, r * 2.0),
                      (r * 1.15, r * 1.3), (r * 1.05, r * 1.1), (r * 0.2, r * 1.2), (-r * 0.3, r * 0.6),
                      (-r * 0.5, -r * 0.1)], 0.8, fill=col, sw=c.sw)]
    return f


def long_robe(col, trim):
    def f(pose, c):
        T, hw = c.torso, c.hip_w
        sway = pose.flags.get("skirt", 0.0)
        out = [blob([(-hw * 0.9, T * 0.7), (hw, T * 0.7), (hw * (1.5 + sway), -T * 1.0),
                     (-hw * (1.4 - sway), -T * 1.0)], 0.4, fill=col, sw=c.sw)]
        for k in range(5):
            x = -hw * (1.35 - sway) + k * hw * 0.68
            out.append(poly([(x, -T * 0.96), (x + hw * 0.34, -T * 1.15), (x + hw * 0.68, -T * 0.96)], fill=col,
                            sw=c.sw * 0.7))
        out.append(path(f"M{-hw * 0.3} {T * 0.7} L{hw * 0.1} {-T * 0.95}", fill="none", stroke=trim, sw=c.sw * 1.5))
        out.append(rect(-hw, T * 0.22, hw * 2, T * 0.12, 1.5, fill=trim, sw=c.sw * 0.6))
        return out
    return f


def bone_staff(orb):
    def f(pose, c):
        s = c.s
        g = pose.flags.get("glow", 0.2)
        out = [path(f"M{-1.8 * s} {-14 * s} L{1.8 * s} {-14 * s} L{2.2 * s} {38 * s} L{-2.2 * s} {38 * s} Z",
                    fill=D["black_light"], sw=c.sw)]
        out.append(circle(0, 44 * s, 10 * s * g + 3, fill=orb, stroke="none", op=0.35))
        out.append(blob([(-6 * s, 38 * s), (6 * s, 38 * s), (7 * s, 46 * s), (0, 51 * s), (-7 * s, 46 * s)], 0.8,
                        fill=D["bone"], sw=c.sw))
        out.append(circle(-2.2 * s, 45 * s, 1.6 * s, fill=orb, stroke="none"))
        out.append(circle(2.8 * s, 45 * s, 1.6 * s, fill=orb, stroke="none"))
        out.append(path(f"M{-6 * s} {36 * s} Q{-14 * s} {40 * s} {-12 * s} {50 * s}", fill="none", stroke=D["bone"],
                        sw=c.sw * 1.5))
        return out
    return f


def necromancer():
    c = cfg(skin="#cfc6d8", shirt=D["violet"], sleeve=D["violet"], pants=D["violet_dark"], boot=D["black"],
            glove="#cfc6d8", face=lambda p, c: glow_eyes(p, c, P.DEVIL["green"]),
            head_deco=hood_devil(D["violet_dark"]), torso_deco=long_robe(D["violet"], D["bone_dark"]),
            weapon=bone_staff(D["green"]), hunch=8, thigh=18.5, shin=18.0, torso=29.0, chest_w=11.0, hip_w=8.5, upper=15.0, fore=14.5, head_r=14.5)
    rig = pp.humanoid(c)

    def skill(i):
        p = pp.attack_cast(c, i)
        p.world["weapon"] = [0, 5, 10, 10, 10, 10, 5, 0][i]
        p.ang.update(armB=[0, 40, 80, 100, 100, 90, 50, 10][i], foreB=20)
        return p

    def rise(i, p):
        if i < 2:
            return []
        out = []
        for j in range(4):
            x = 30 + j * 14 - 20
            h = (i - 1) * 8 + j * 3
            out.append(path(f"M{x} 0 Q{x - 6} {h * 0.5} {x} {h} Q{x + 6} {h * 0.5} {x + 3} 0 Z",
                            fill=D["green"], stroke="#3a8a2a", sw=1.2, op=0.8))
        return out

    clips = {"Run": Clip(8, lambda i: pp.run(c, i, weapon=-25, stride=26), 12),
             "Idle": Clip(4, lambda i: pp.idle(c, i, weapon=-10), 6),
             "Attack": Clip(8, lambda i: pp.attack_slash(c, i), 12, "once", 4),
             "Skill": Clip(8, skill, 10, "once", 4, under=rise)}
    return Unit("Necromancer", "Devil", 200, 160, rig, clips, 125, ground_tips={"weapon": (0, 51)},
                points={"AttackParticlePosition": ("weapon", 0, 46),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 42)})


def devil_armor(pose, c):
    T, cw, hw = c.torso, c.chest_w, c.hip_w
    out = [blob([(-cw * 0.9, T * 0.3), (cw, T * 0.35), (cw * 0.95, T * 0.95), (0, T * 1.05), (-cw * 0.9, T * 0.85)],
                0.8, fill=D["black"], sw=c.sw)]
    out.append(path(f"M{-cw * 0.5} {T * 0.8} L{cw * 0.2} {T * 0.5} L{cw * 0.8} {T * 0.8}", fill="none",
                    stroke=D["crimson_light"], sw=c.sw * 1.2))
    for k in range(3):
        x = -cw * 0.5 + k * cw * 0.55
        out.append(poly([(x, T * 1.0), (x + 3, T * 1.25), (x + 6, T * 1.0)], fill=D["bone_dark"], sw=c.sw * 0.7))
    out.append(blob([(-hw, -6), (hw, -6), (hw, T * 0.3), (-hw, T * 0.3)], 0.5, fill=D["black_light"], sw=c.sw))
    return out


def devil_cape(pose, c):
    T = c.torso
    sway = pose.flags.get("cape", 0.0)
    return [blob([(-c.chest_w * 0.8, T * 1.05), (-c.chest_w * (1.8 + sway), T * 0.2),
                  (-c.chest_w * (2.2 + sway * 1.5), -T * 0.9), (-c.chest_w * 0.2, -T * 0.75), (c.chest_w * 0.3, T)],
                 0.7, fill=D["violet"], sw=c.sw),
            curve([(-c.chest_w * 0.5, T * 0.9), (-c.chest_w * (1.5 + sway), -T * 0.6)], stroke=D["violet_dark"],
                  sw=c.sw)]


def devil_load():
    c = cfg(s=1.6, skin=D["crimson"], shirt=D["crimson"], sleeve=D["crimson"], pants=D["black"], boot=D["black"],
            glove=D["black"], face=devil_face, head_deco=horns(1.3, D["black"], 0.4), torso_deco=devil_armor,
            back=devil_cape, weapon=dark_blade(True, 40), chest_w=16, hip_w=12, head_r=14, hunch=4)
    c = pp.scale_cfg(c)
    rig = pp.humanoid(c)

    def run(i):
        p = pp.run(c, i, weapon=-40, stride=26, lean=-6)
        p.flags["cape"] = 0.3
        return p

    def skill(i):
        k = [0.2, 0.5, 0.8, 1, 1, 1, 0.6, 0.3][i]
        p = pp.base_pose(c)
        pp.legs_stand(p, c, 12, 3)
        p.ang.update(torso=6 * k, head=-8 * k, armF=40 + 140 * k, foreF=10, armB=60 * k, foreB=30)
        p.world["weapon"] = 10 - 10 * k
        p.flags["portal"] = k
        return p

    def portal(i, p):
        k = p.flags.get("portal", 0)
        if k < 0.3:
            return []
        return [ellipse(70, 4, 38 * k, 9 * k, fill=D["violet_dark"], stroke=D["crimson_light"], sw=3, op=0.9),
                ellipse(70, 4, 24 * k, 5 * k, fill=D["flame"], stroke="none", op=0.7)]

    clips = {"Run": Clip(8, run, 11), "Idle": Clip(4, lambda i: pp.idle(c, i, weapon=-30), 6),
             "Attack": Clip(8, lambda i: pp.attack_slash(c, i), 12, "once", 4),
             "Skill": Clip(8, skill, 10, "once", 4, under=portal)}
    return Unit("DevilLoad", "Devil", 300, 260, rig, clips, 190, big=True, icon_focus=(0, 100, 200),
                ground_tips={"weapon": (-3 * c.s, 50 * c.s)},
                points={"AttackParticlePosition": ("weapon", 0, 60),
                        "BeAttackParticlePosition": ("torso", 0, 20), "Head": ("head", 0, 45)})


def undying_face(pose, c):
    r = c.head_r
    out = glow_eyes(pose, c, D["green"])
    out.append(path(f"M{r * 0.3} {r * 0.35} Q{r * 0.6} {r * 0.5} {r * 1.0} {r * 0.3}", fill="#2b1f22", sw=c.sw * 0.8))
    out.append(line(-r * 0.4, r * 0.4, -r * 0.1, r * 0.7, stroke="#5a6a4a", sw=c.sw * 0.8))
    return out


def undying():
    skin = "#8fa77a"
    c = cfg(skin=skin, shirt=D["violet_dark"], sleeve=skin, pants=D["black_light"], boot=D["black"], glove=skin,
            face=undying_face, head_deco=lambda p, c: [
                blob([(-c.head_r * 1.0, c.head_r * 1.1), (-c.head_r * 0.4, c.head_r * 1.8), (c.head_r * 0.3, c.head_r * 1.75),
                      (-c.head_r * 0.1, c.head_r * 1.3)], 0.7, fill="#3a3040", sw=c.sw)],
            torso_deco=long_robe(D["violet_dark"], "#5a6a4a"), hunch=22, fore_col="#7a6a82",
            thigh=18.5, shin=18.0, torso=29.0, chest_w=11.0, hip_w=8.5, upper=17.0, fore=16.5, head_r=15.0, arm_r=3.8, leg_r=4.2)
    rig = pp.humanoid(c)

    def shamble(i):
        p = pp.run(c, i, stride=22, lean=-14)
        # arms held out level in front, the way the dead walk
        p.ang.update(armF=118 + 6 * math.sin(i * math.pi / 4), foreF=8, armB=110 - 6 * math.sin(i * math.pi / 4),
                     foreB=12)
        return p

    def stand(i):
        p = pp.idle(c, i)
        p.ang.update(armF=112 + 3 * math.sin(i * math.pi / 2), foreF=12, armB=104, foreB=16)
        return p

    def claw(i):
        # a lurching two-handed grab: it rears back with both arms high, then throws its whole
        # weight forward and rakes down
        p = pp.base_pose(c)
        pp.legs_stand(p, c, [10, 12, 14, 14, 22, 22, 16, 12][i], 4)
        p.off["root"] = ([0, -3, -5, -6, 13, 12, 6, 2][i], p.off["root"][1])
        p.ang["torso"] = [-22, -8, 2, 6, -44, -42, -32, -25][i]
        p.ang["head"] = [14, 6, 0, -2, 20, 20, 16, 14][i]
        arm = [112, 145, 168, 175, 78, 62, 90, 108][i]
        fore = [12, 22, 30, 32, 0, 4, 10, 12][i]
        p.ang.update(armF=arm, foreF=fore, armB=arm - 12, foreB=fore + 6)
        return p

    def skill(i):
        p = pp.base_pose(c)
        pp.legs_stand(p, c, 10, 4)
        k = [0.2, 0.6, 1, 1, 1, 0.8, 0.5, 0.2][i]
        p.ang.update(torso=10 * k - 16, head=-20 * k, armF=120 * k + 20, foreF=20, armB=110 * k + 10, foreB=20)
        p.flags["gas"] = k
        return p

    def gas(i, p):
        k = p.flags.get("gas", 0)
        if k < 0.5:
            return []
        out = []
        for j in range(5):
            a = j * 1.3 + i * 0.4
            out.append(circle(20 + 16 * math.cos(a) * k, 60 + 10 * math.sin(a) + j * 4, 8 + j * 1.5,
                              fill=P.FX["poison"], stroke=P.FX["poison_dark"], sw=1.2, op=0.6))
        return out

    clips = {"Run": Clip(8, shamble, 9), "Idle": Clip(4, stand, 5),
             "Attack": Clip(8, claw, 12, "once", 4), "Skill": Clip(8, skill, 10, "once", 3, extra=gas)}
    return Unit("UnDying", "Devil", 200, 150, rig, clips, 113,
                points={"AttackParticlePosition": ("handF", 0, 0),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 36)})


# the hydra: a coiled body with three necks

def hydra():
    scale, dark, belly = D["crimson"], D["crimson_dark"], "#e3a86e"
    rig = Rig()
    rig.bone("root", None, 0, 0, 0)
    tail_d = "M0 0 Q-40 -22 -78 {y}"
    rig.bone("tailH", "root", -58, 34, 4, lambda p: [
        path(tail_d.format(y=f"{-6 + p.flags.get('tail', 0) * 8:.1f}"), fill="none", stroke=OUTLINE, sw=19),
        path(tail_d.format(y=f"{-6 + p.flags.get('tail', 0) * 8:.1f}"), fill="none", stroke=dark, sw=13),
        poly([(-76, -6 + p.flags.get("tail", 0) * 8), (-92, 4 + p.flags.get("tail", 0) * 8),
              (-80, -14 + p.flags.get("tail", 0) * 8)], fill=D["black"], sw=2)])
    # four stubby clawed legs, the far pair behind the body
    legs = (("lfR", 34, 6), ("lbR", -36, 6), ("lfN", 28, 64), ("lbN", -42, 64))
    for name, x, z in legs:
        col = dark if name.endswith("R") else scale
        rig.bone(name, "root", x, 34, z, lambda p, col=col: [
            capsule(0, 0, 12, 0, -26, 9, fill=col, sw=2.8),
            path("M-9 -30 L-12 -36 M0 -32 L0 -38 M9 -30 L12 -36", fill="none", stroke=D["bone"], sw=3.2)])

    def body(p):
        out = [blob([(-70, 8), (-58, 44), (-10, 66), (40, 62), (66, 38), (60, 6), (0, -4)], 0.85, fill=scale,
                    sw=3.2)]
        out.append(blob([(-54, 10), (44, 8), (58, 20), (0, 16), (-50, 22)], 0.7, fill=belly, sw=2.4))
        for k in range(6):
            x = -52 + k * 18
            y = 56 + 10 * math.sin(k * 0.55 + 0.3)
            out.append(poly([(x - 7, y - 4), (x, y + 14), (x + 7, y - 4)], fill=D["black"], sw=2))
        for x, y, r in ((-28, 34, 9), (0, 44, 7), (22, 30, 6)):
            out.append(poly(star_pts(x, y, r, r * 0.4, 4, 45), fill=D["violet_light"], sw=1.6))
        return out

    rig.bone("bodyH", "root", 0, 34, 20, lambda p: [group(body(p), Mat.translate(0, -34))])
    # three necks from the shoulders: the back one rises highest, the front one reaches lowest
    necks = (("a", 30, 56, 30), ("b", 44, 50, 40), ("c", 56, 40, 72))
    for key, x, y, z in necks:
        rig.bone("n1" + key, "bodyH", x, y - 34, z, _neck_seg(10, 28, scale))
        rig.bone("n2" + key, "n1" + key, 0, 28, z + 1, _neck_seg(8.8, 26, scale))
        rig.bone("n3" + key, "n2" + key, 0, 26, z + 2, _neck_seg(7.8, 22, scale))
        rig.bone("h" + key, "n3" + key, 0, 22, z + 3, _hydra_head(scale, dark))
    base_ang = {"a": (2, 8, 14), "b": (-28, 4, 12), "c": (-62, 8, 22)}

    def sway(p, i, n, amp=7.0, lean=0.0, lift=0.0):
        for j, key in enumerate("abc"):
            ph = 2 * math.pi * i / n + j * 2.1
            a1, a2, a3 = base_ang[key]
            p.ang["n1" + key] = a1 + lean * (1 + j * 0.3) + amp * math.sin(ph)
            p.ang["n2" + key] = a2 + lean * 0.6 + amp * 0.7 * math.cos(ph)
            p.ang["n3" + key] = a3 + amp * 0.5 * math.sin(ph + 1)
            p.world["h" + key] = (-12 + lift) + amp * 0.6 * math.sin(ph + 0.5)
        p.flags["tail"] = math.sin(2 * math.pi * i / n)
        return p

    def walk(p, i, n, amp=16.0):
        for name, _x, _z in legs:
            off = 0.0 if name in ("lfN", "lbR") else math.pi
            p.ang[name] = amp * math.sin(2 * math.pi * i / n + off)
        return p

    def run(i):
        p = walk(sway(Pose(), i, 8), i, 8)
        p.off["bodyH"] = (0, 2.5 * abs(math.sin(i * math.pi / 4)))
        p.ang["bodyH"] = 2 * math.sin(i * math.pi / 4)
        return p

    def idle(i):
        return walk(sway(Pose(), i, 4, 5), 0, 4, 0)

    def attack(i):
        # all three heads pull back, then strike forward and down
        k = [0, 0.4, 0.8, 1.0, -0.8, -0.6, -0.3, 0][i]
        p = walk(sway(Pose(), i, 8, 3, lean=18 * k, lift=25 * max(k, 0) - 20 * max(-k, 0)), 0, 8, 0)
        p.ang["bodyH"] = 4 * k
        p.off["root"] = (-6 * k, 0)
        p.flags["mouth"] = 1.0 if i in (4, 5) else (0.5 if i == 3 else 0.15)
        return p

    def skill(i):
        # the heads rear up and breathe out a violet mist that slows the enemy's blows
        k = [0.3, 0.7, 1, 1, 1, 1, 0.6, 0.3][i]
        p = walk(sway(Pose(), i, 8, 4, lean=12 * k, lift=30 * k), 0, 8, 0)
        p.flags["mouth"] = k
        p.flags["mist"] = k
        return p

    def mist(i, p):
        k = p.flags.get("mist", 0)
        if k < 0.5:
            return []
        out = []
        mats = rig.matrices(p)
        for j, key in enumerate("abc"):
            mx, my = mats["h" + key].apply(30, -4)
            for m in range(3):
                d = 4 + m * 8 + (i % 3) * 2
                out.append(circle(mx + d, my + (m - 1) * 4 + j, 6 + m * 3 + k * 2, fill=D["violet_light"],
                                  stroke=D["violet_dark"], sw=1.2, op=0.6 - m * 0.12))
        return out

    clips = {"Run": Clip(8, run, 10), "Idle": Clip(4, idle, 5),
             "Attack": Clip(8, attack, 12, "once", 4), "Skill": Clip(8, skill, 10, "once", 4, extra=mist)}
    return Unit("Hydra", "Devil", 380, 260, rig, clips, 190, big=True, icon_focus=(28, 95, 235),
                points={"AttackParticlePosition": ("hb", 30, -2),
                        "BeAttackParticlePosition": ("bodyH", 0, 0), "Head": ("ha", 4, 16)})


def _neck_seg(r, L, col):
    def f(pose):
        return [capsule(0, 0, r, 0, L, r * 0.92, fill=col, sw=2.6),
                capsule(r * 0.5, 2, r * 0.32, r * 0.45, L - 2, r * 0.28, fill="#e3a86e", stroke="none")]
    return f


def _hydra_head(col, dark):
    """A serpent head drawn along +x (the snout), the neck joining at the origin."""
    def f(pose):
        m = pose.flags.get("mouth", 0.15)
        out = [poly([(-6, 8), (-22, 20), (-2, 12)], fill=D["black"], sw=1.8),
               poly([(0, 10), (-10, 26), (6, 11)], fill=D["black"], sw=1.8)]
        # lower jaw, hinged at the back of the head
        jaw = -6 - m * 10
        out.append(blob([(-6, -2), (14, -4), (30, jaw + 2), (28, jaw - 3), (8, -10)], 0.6, fill=dark, sw=2.2))
        if m > 0.3:
            out.append(poly([(14, -4), (26, jaw + 3), (18, -3)], fill="#3a0d14", stroke="none"))
            for t in range(3):
                x = 14 + t * 5
                out.append(poly([(x, -2), (x + 2, -6), (x + 4, -2)], fill="#ffffff", sw=0.7))
        out.append(blob([(-10, -4), (-6, 12), (10, 14), (30, 6), (34, 0), (14, -4)], 0.7, fill=col, sw=2.4))
        out.append(poly([(4, 6), (13, 8), (10, 3)], fill=D["eye"], sw=1.2))
        out.append(path("M2 10 L14 11", fill="none", sw=2.0))
        out.append(circle(30, 3, 1.3, fill=OUTLINE, stroke="none"))
        return out
    return f


ALL = [imp, spider, skeleton, hellfire, hell_bound, gargoyle, necromancer, devil_load, undying, hydra]
