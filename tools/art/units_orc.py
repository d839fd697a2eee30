"""The Orc units: green skin, leather and bone; hunched and broad, tusks, jagged iron."""

import math

import beasts
import palette as P
import puppet as pp
from puppet import cfg
from rig import Pose, Rig, graft, merge
from svg import (OUTLINE, Mat, arc_pts, blob, capsule, circle, curve, ellipse, group, line, path,
                 poly, rect, shade, star_pts)
from unitkit import Clip, Unit
from units_human import bow_attack, make_bow, std_clips, wheel

O = P.ORC


# ------------------------------------------------------------------ shared pieces

def orc_face(pose, c):
    r = c.head_r
    out = pp.eyes(c, pose, x=r * 0.05, y=r * 0.08)
    # heavy jaw, wide nose and tusks
    out.append(blob([(-r * 0.3, r * 0.15), (r * 0.6, -r * 0.05), (r * 1.12, r * 0.25),
                     (r * 1.05, r * 0.6), (r * 0.2, r * 0.55)], 0.7, fill=shade(c.skin, -0.08),
                    sw=c.sw))
    out.append(ellipse(r * 0.95, r * 0.72, r * 0.26, r * 0.18, fill=shade(c.skin, -0.18),
                       sw=c.sw * 0.8))
    if c.mouth == "roar":
        out.append(blob([(r * 0.3, r * 0.45), (r * 0.65, r * 0.2), (r * 1.02, r * 0.42), (r * 0.7, r * 0.5)],
                        0.7, fill="#4a1c14", sw=c.sw * 0.8))
    elif c.mouth == "sneer":
        out.append(path(f"M{r * 0.35} {r * 0.36} Q{r * 0.7} {r * 0.36} {r * 1.0} {r * 0.5}", fill="none",
                        sw=c.sw * 0.8))
    else:
        out.append(path(f"M{r * 0.35} {r * 0.42} Q{r * 0.7} {r * 0.3} {r * 1.0} {r * 0.42}", fill="none",
                        sw=c.sw * 0.8))
    for x in (r * 0.45, r * 0.92):
        out.append(poly([(x - r * 0.1, r * 0.4), (x + r * 0.02, r * 0.72), (x + r * 0.12, r * 0.4)],
                        fill=O["tusk"], sw=c.sw * 0.6))
    return out


def orc_ear(pose, c):
    r = c.head_r
    return [poly([(-r * 0.6, r * 1.0), (-r * 1.6, r * 1.35), (-r * 0.75, r * 0.6)],
                 fill=c.skin, sw=c.sw),
            poly([(-r * 0.75, r * 0.95), (-r * 1.3, r * 1.18), (-r * 0.8, r * 0.75)],
                 fill=shade(c.skin, -0.2), stroke="none")]


def orc_cfg(**kw):
    # orcs: a broad barrel chest on short bowed legs, long heavy arms, the head low and thrust
    # forward on a hunched back
    base = dict(skin=O["skin"], shirt=O["leather"], sleeve=O["skin"], pants=O["leather_dark"],
                boot=O["leather_dark"], glove=O["skin"], face=orc_face, head_back=orc_ear,
                angry=True, eye_style="squint", hunch=17.0, chest_w=19.5, hip_w=14.0, belly=4.0,
                head_r=15.0, neck=-1.0, neck_x=5.0, arm_r=6.6, hand_r=7.0, leg_r=7.0, leg_gap=8.0,
                upper=14.5, fore=14.0, torso=27.0, thigh=12.0, shin=11.5, foot_len=14.0)
    base.update(kw)
    return cfg(**base)


def leather_vest(bone=True, belt=True):
    def f(pose, c):
        T, cw, hw = c.torso, c.chest_w, c.hip_w
        out = [blob([(-hw * 0.95, -3), (hw * 1.1, -3), (cw * 1.05, T * 0.5), (cw * 0.6, T * 0.95),
                     (-cw * 0.4, T * 0.95), (-cw * 0.9, T * 0.5)], 0.7, fill=O["leather"], sw=c.sw)]
        out.append(line(-cw * 0.2, T * 0.9, cw * 0.5, T * 0.15, stroke=O["leather_dark"], sw=c.sw))
        for k in range(3):
            y = T * (0.3 + k * 0.22)
            out.append(line(cw * 0.05 + k * 2, y, cw * 0.45 + k * 2, y + 3, stroke=O["bone"],
                            sw=c.sw * 0.7))
        if belt:
            out.append(rect(-hw * 1.05, T * 0.1, hw * 2.2, T * 0.14, 2, fill=O["leather_dark"],
                            sw=c.sw * 0.8))
            out.append(circle(hw * 0.6, T * 0.17, T * 0.08, fill=O["bone"], sw=c.sw * 0.6))
        if bone:
            out.append(blob([(cw * -0.3, T * 0.85), (cw * 0.4, T * 1.12), (cw * 1.0, T * 0.95),
                             (cw * 0.9, T * 0.7), (cw * 0.1, T * 0.7)], 0.8, fill=O["bone"], sw=c.sw))
            for k in range(3):
                x = cw * (0.0 + k * 0.4)
                out.append(poly([(x, T * 0.95), (x + 2, T * 1.28), (x + 4.5, T * 0.98)],
                                fill=O["bone"], sw=c.sw * 0.7))
        return out
    return f


def iron_helm(spikes=True):
    def f(pose, c):
        r = c.head_r
        out = [blob([(-r * 1.08, r * 1.05), (-r * 0.9, r * 1.6), (-r * 0.2, r * 1.9), (r * 0.6, r * 1.8),
                     (r * 1.05, r * 1.35), (r * 0.95, r * 1.18), (0, r * 1.28)], 0.8, fill=O["iron"],
                    sw=c.sw)]
        out.append(path(f"M{-r * 1.0} {r * 1.15} Q0 {r * 1.35} {r * 1.05} {r * 1.25}", fill="none",
                        stroke=O["iron_dark"], sw=c.sw * 2))
        if spikes:
            for a in (-40, 0, 40):
                x = r * 0.9 * math.sin(math.radians(a))
                y = r * 0.95 + r * 0.9 * math.cos(math.radians(a))
                out.append(poly([(x - 3, y - 1), (x + a * 0.05, y + 9), (x + 3, y - 1)], fill=O["bone"],
                                sw=c.sw * 0.7))
        return out
    return f


def topknot(pose, c):
    r = c.head_r
    return [blob([(-r * 0.3, r * 1.7), (-r * 0.9, r * 2.3), (-r * 1.4, r * 2.0), (-r * 0.7, r * 1.6)],
                 0.7, fill="#2b2118", sw=c.sw),
            circle(-r * 0.25, r * 1.8, r * 0.22, fill=O["bone"], sw=c.sw * 0.7)]


def axe(big=1.0, col=O["iron"]):
    def f(pose, c):
        s = c.s * big
        out = [rect(-2.2 * s, -8 * s, 4.4 * s, 36 * s, 1.5, fill=O["wood"], sw=c.sw)]
        out.append(path(f"M{1 * s} {20 * s} Q{14 * s} {16 * s} {18 * s} {24 * s} Q{20 * s} {32 * s} "
                        f"{16 * s} {40 * s} Q{10 * s} {32 * s} {1 * s} {30 * s} Z", fill=col, sw=c.sw))
        out.append(path(f"M{16 * s} {40 * s} Q{19.5 * s} {32 * s} {18 * s} {24 * s}", fill="none",
                        stroke="#e8e8e8", sw=c.sw * 0.9))
        out.append(rect(-3.2 * s, 19 * s, 6.4 * s, 4 * s, 1, fill=O["leather_dark"], sw=c.sw * 0.7))
        return out
    return f


def plank_shield(pose, c):
    s = c.s
    out = [rect(-9 * s, -12 * s, 20 * s, 24 * s, 3 * s, fill=O["wood"], sw=c.sw)]
    for k in range(2):
        out.append(line(-9 * s + (k + 1) * 6.6 * s, -12 * s, -9 * s + (k + 1) * 6.6 * s, 12 * s,
                        stroke=shade(O["wood"], -0.35), sw=c.sw * 0.7))
    out.append(rect(-10 * s, 2 * s, 22 * s, 4 * s, 1, fill=O["iron_dark"], sw=c.sw * 0.7))
    out.append(circle(1 * s, -4 * s, 3.5 * s, fill=O["bone"], sw=c.sw * 0.7))
    return out


def spear(length=46, head=O["iron"]):
    def f(pose, c):
        s = c.s
        L = length * s
        return [group([rect(-1.8 * s, -14 * s, 3.6 * s, L + 14 * s, 1.5, fill=O["wood"], sw=c.sw),
                       poly([(-4 * s, L - 2), (0, L + 14 * s), (4 * s, L - 2)], fill=head, sw=c.sw * 0.9),
                       rect(-2.8 * s, L - 6 * s, 5.6 * s, 5 * s, 1, fill=O["leather_dark"], sw=c.sw * 0.6),
                       poly([(2, L - 8 * s), (9 * s, L - 16 * s), (3, L - 14 * s)], fill=O["feather"],
                            sw=c.sw * 0.6)], Mat.translate(0, pose.flags.get("thrust", 0.0)))]
    return f


# ------------------------------------------------------------------ the kinds

def orc_footman():
    c = orc_cfg(torso_deco=leather_vest(), head_deco=iron_helm(), weapon=axe(1.15),
                offhand=plank_shield, offhand_z=45, mouth="roar")
    rig = pp.humanoid(c)
    clips = std_clips(c, lambda i: pp.attack_slash(c, i, offhand=5), weapon_run=-45,
                      weapon_idle=-30)
    return Unit("OrcFootman", "Orc", 200, 150, rig, clips, 99, ground_tips={"weapon": (16, 40)},
                points={"AttackParticlePosition": ("weapon", 10, 30),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 36)})


def leather_hood(pose, c):
    r = c.head_r
    return [blob([(-r * 1.1, r * 0.5), (-r * 1.05, r * 1.45), (-r * 0.3, r * 1.95), (r * 0.6, r * 1.8),
                  (r * 1.05, r * 1.3), (r * 0.9, r * 1.15), (0, r * 1.25), (-r * 0.4, r * 0.8)], 0.8,
                 fill=O["leather_light"], sw=c.sw),
            poly([(-r * 0.6, r * 1.8), (-r * 1.3, r * 2.6), (-r * 0.9, r * 1.75)], fill=O["feather"],
                 sw=c.sw * 0.7),
            poly([(-r * 0.8, r * 1.7), (-r * 1.7, r * 2.3), (-r * 1.0, r * 1.6)], fill=O["bone"],
                 sw=c.sw * 0.7)]


def bone_quiver(pose, c):
    T = c.torso
    x = -c.chest_w * 1.2
    return [rect(x, T * 0.2, 9, T * 0.9, 3, fill=O["leather_dark"], sw=c.sw),
            poly([(x + 1, T * 1.08), (x + 3.5, T * 1.35), (x + 5.5, T * 1.08)], fill=O["feather"],
                 sw=c.sw * 0.6),
            poly([(x + 4.5, T * 1.08), (x + 7, T * 1.3), (x + 9, T * 1.08)], fill=O["feather"],
                 sw=c.sw * 0.6)]


def mohawk(pose, c):
    """A bare scalp with a tall red crest swept back into a long tail, a bone through the ear
    and two stripes of war paint."""
    r = c.head_r
    sway = pose.flags.get("sway", 0.0)
    out = [blob([(r * 0.75, r * 1.55), (r * 0.55, r * 2.15), (-r * 0.2, r * 2.35), (-r * 1.2, r * 2.0),
                 (-r * 2.0, r * (1.2 + sway)), (-r * 1.55, r * (1.05 + sway)), (-r * 0.9, r * 1.5),
                 (0, r * 1.82)], 0.8, fill=O["feather"], sw=c.sw),
           curve([(r * 0.3, r * 2.0), (-r * 0.5, r * 2.1), (-r * 1.4, r * 1.55)], stroke=shade(O["feather"], -0.3),
                 sw=c.sw * 0.8)]
    for k in range(2):
        y = r * (0.78 - k * 0.2)
        out.append(line(-r * 0.45, y + r * 0.1, -r * 0.05, y + r * 0.05, stroke="#2f4a8a", sw=c.sw * 1.3))
    out.append(capsule(-r * 0.95, r * 0.95, r * 0.09, -r * 0.6, r * 0.75, r * 0.09, fill=O["bone"], sw=c.sw * 0.6))
    return out


def orc_archer():
    # a heavy hunter: the full orc build, a bare crested head, beady eyes and a sneer
    c = orc_cfg(torso_deco=leather_vest(bone=False), head_deco=mohawk,
                back=bone_quiver, offhand=make_bow(O["wood"], head_col=O["bone"], fletch=O["feather"],
                                                   recurve=True, size=25),
                offhand_z=65, eye_style="beady", mouth="sneer")
    rig = pp.humanoid(c)

    def run(i):
        p = pp.run(c, i)
        p.world["offhand"] = -25
        return p

    def idle(i):
        p = pp.idle(c, i)
        # the bow held out at arm's length, upright and clear of the bulky body, so its curve
        # shows in the archer's outline
        br = math.sin(2 * math.pi * i / 4)
        p.world["armB"] = 62 + 3 * br
        p.world["foreB"] = 78 + 3 * br
        p.world["offhand"] = -6 + 2 * br
        return p

    clips = {"Run": Clip(8, run, 14), "Idle": Clip(4, idle, 6),
             "Attack": Clip(8, lambda i: bow_attack(c, rig, i), 12, "once", 1)}
    clips["Skill"] = "Attack"
    return Unit("OrcArcher", "Orc", 200, 150, rig, clips, 97,
                points={"OrcArcherShoot": ("offhand", 8, 0), "AttackParticlePosition": ("offhand", 8, 0),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 34)})


def aviator_cap(pose, c):
    r = c.head_r
    return [blob([(-r * 1.1, r * 0.7), (-r * 0.95, r * 1.55), (-r * 0.2, r * 1.95), (r * 0.7, r * 1.75),
                  (r * 1.05, r * 1.3), (r * 0.2, r * 1.3), (-r * 0.5, r * 0.6)], 0.8,
                 fill=O["leather_light"], sw=c.sw),
            rect(-r * 0.6, r * 1.3, r * 1.6, r * 0.2, r * 0.1, fill=O["leather_dark"], stroke="none"),
            ellipse(r * 0.15, r * 1.55, r * 0.35, r * 0.26, fill="#cde8c0", sw=c.sw * 0.8),
            ellipse(r * 0.75, r * 1.5, r * 0.3, r * 0.24, fill="#cde8c0", sw=c.sw * 0.8)]


def scarf(pose, c):
    """A flyer's long scarf knotted at the throat, its tails streaming back."""
    T, cw = c.torso, c.chest_w
    fl = pose.flags.get("scarf", 0.0)
    return [blob([(-cw * 0.8, T * 0.92), (-cw * 1.9, T * (0.95 + fl)), (-cw * 2.6, T * (0.75 + fl)),
                  (-cw * 2.0, T * (0.7 + fl * 0.7)), (-cw * 0.9, T * 0.72)], 0.7, fill="#e8d9b0", sw=c.sw),
            ellipse(cw * 0.1, T * 0.95, cw * 0.95, T * 0.12, fill="#e8d9b0", sw=c.sw)]


def harpoon(length=44):
    """A flyer's barbed throwing harpoon with a coil of line at the butt."""
    def f(pose, c):
        s = c.s
        L = length * s
        return [group([rect(-1.6 * s, -10 * s, 3.2 * s, L + 10 * s, 1.5, fill=O["wood"], sw=c.sw),
                       poly([(-3 * s, L - 2), (0, L + 12 * s), (3 * s, L - 2)], fill=O["iron"], sw=c.sw * 0.9),
                       poly([(-3 * s, L), (-8 * s, L - 7 * s), (-2 * s, L - 4 * s)], fill=O["iron"], sw=c.sw * 0.7),
                       poly([(3 * s, L), (8 * s, L - 7 * s), (2 * s, L - 4 * s)], fill=O["iron"], sw=c.sw * 0.7),
                       ellipse(0, -6 * s, 5 * s, 3 * s, fill="none", stroke="#e8d9b0", sw=c.sw * 1.2)],
                      Mat.translate(0, pose.flags.get("thrust", 0.0)))]
    return f


# the vulture's rider, mounted or on foot: lean and long-legged (no bulk for the bird to lift)
FLYER = dict(hunch=7.0, eye_style="wide", mouth="sneer", chest_w=13.5, hip_w=10.5, belly=0.0, thigh=15.0,
             shin=14.5, arm_r=4.8, hand_r=5.0, leg_r=5.2, leg_gap=5.0, upper=12.5, fore=12.0, neck_x=2.0,
             head_r=15.5)


def orc_vulture_human():
    # the vulture's rider on foot: a lean, long-legged flyer (no bulk to lift), goggles, a
    # streaming scarf and a barbed harpoon
    def vest_and_scarf(pose, c):
        return leather_vest(bone=False, belt=True)(pose, c) + scarf(pose, c)
    c = orc_cfg(s=0.95, torso_deco=vest_and_scarf, head_deco=aviator_cap, head_back=None,
                weapon=harpoon(44), **FLYER)
    c = pp.scale_cfg(c)
    rig = pp.humanoid(c)
    clips = std_clips(c, lambda i: pp.attack_thrust(c, i, -90), weapon_run=-60, weapon_idle=-20)

    def run(i):
        p = pp.run(c, i, weapon=-60)
        p.flags["scarf"] = 0.12 * math.sin(i * math.pi / 2)
        return p

    clips["Run"] = Clip(8, run, 14)
    return Unit("OrcVultureHuman", "Orc", 236, 150, rig, clips, 103,
                points={"AttackParticlePosition": ("weapon", 0, 48),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 34)})


# the vulture: a bird rig carrying a small rider

def vulture_body(pose):
    fe = "#5b3f2c"
    out = [blob([(-34, 4), (-12, 18), (16, 16), (30, 4), (22, -12), (-8, -16), (-30, -8)], 0.9, fill=fe,
                sw=2.4)]
    out.append(blob([(-4, -10), (18, -8), (26, 2), (10, 6), (-6, 0)], 0.8, fill=shade(fe, 0.25),
                    stroke="none"))
    # tail feathers
    out.append(poly([(-30, 0), (-52, 6), (-48, -2), (-54, -8), (-32, -8)], fill=shade(fe, -0.2), sw=2.2))
    # saddle
    out.append(blob([(-12, 14), (10, 16), (8, 22), (-10, 21)], 0.6, fill=O["leather"], sw=2))
    out.append(line(-6, 14, -2, -10, stroke=O["leather_dark"], sw=2.2))
    return out


def vulture_wing(near):
    """A wing drawn pointing up from the shoulder, swept back; flapping turns it from raised
    (about 20 degrees) to lowered (about 150)."""
    def f(pose):
        fe = "#4a3222" if near else "#33231a"
        out = [blob([(-6, 0), (8, 4), (6, 30), (-6, 58), (-22, 70), (-30, 62), (-26, 40), (-18, 12)], 0.8,
                    fill=fe, sw=2.3)]
        for k in range(5):
            y = 22 + k * 10
            x = -8 - k * 4
            out.append(poly([(x + 4, y), (x - 16, y + 8), (x - 4, y - 6)], fill=shade(fe, -0.2), sw=1.6))
        out.append(blob([(-4, 2), (6, 4), (4, 22), (-8, 24), (-12, 10)], 0.8, fill=shade(fe, 0.2),
                        stroke="none"))
        return out
    return f


def vulture_neck(pose):
    return [capsule(0, 0, 7, 4, 16, 5, fill="#e9b3a2", sw=2.2),
            blob([(-8, -4), (8, -4), (10, 4), (-10, 4)], 0.6, fill="#efe6d4", sw=2)]  # ruff


def vulture_head(pose):
    out = [ellipse(4, 2, 9, 7, fill="#e9b3a2", sw=2.2)]
    out.append(path("M10 4 Q22 2 20 -6 Q16 -2 10 -2 Z", fill=O["bone"], sw=2))
    out.append(circle(6, 5, 2.3, fill="#ffe14a", sw=1))
    out.append(circle(6.6, 5, 1.1, fill=P.PUPIL, stroke="none"))
    out.append(line(2, 8, 10, 7, stroke=OUTLINE, sw=1.6))
    return out


def vulture_leg(pose):
    return [line(0, 0, 2, -14, stroke="#d9a63a", sw=3.2),
            path("M2 -14 L8 -18 M2 -14 L-2 -19 M2 -14 L5 -20", fill="none", stroke="#d9a63a", sw=2.2)]


def orc_vulture():
    def vest_and_scarf(pose, c):
        return leather_vest(bone=False, belt=True)(pose, c) + scarf(pose, c)
    rc = orc_cfg(s=0.8, torso_deco=vest_and_scarf, head_deco=aviator_cap, head_back=None,
                 weapon=spear(30), **dict(FLYER, hunch=4.0))
    rc = pp.scale_cfg(rc)
    rider = pp.humanoid(rc)
    rig = Rig()
    rig.bone("root", None, 0, 70, 0)
    rig.bone("wingR", "root", 6, 12, 5, vulture_wing(False))
    rig.bone("legs", "root", 0, -10, 8, vulture_leg)
    rig.bone("body", "root", 0, 0, 20, vulture_body)
    rig.bone("neckv", "body", 24, 6, 25, vulture_neck, rest=-55)
    rig.bone("headv", "neckv", 4, 16, 26, vulture_head, rest=40)
    graft(rig, rider, "body", -2, 16, "r_", zoff=30)
    rig.bone("wingN", "root", -6, 10, 120, vulture_wing(True))

    def ride(p, q):
        q.ang.update(legF=70, shinF=-80, legB=60, shinB=-70)
        q.hide |= {"legB", "shinB", "footB"}
        q.off["root"] = (0, 0)
        merge(p, q, "r_")
        return p

    def fly(i, n, flap=1.0, rise=0.0):
        p = Pose()
        ph = 2 * math.pi * i / n
        w = math.sin(ph) * flap
        p.ang["wingN"] = 85 + 65 * w
        p.ang["wingR"] = 75 + 65 * w
        p.off["root"] = (0, 3 * math.cos(ph) + rise)
        p.ang["body"] = -4
        p.ang["legs"] = 20
        return p

    def run(i):
        p = fly(i, 8)
        q = pp.base_pose(rc)
        q.ang.update(torso=-6, armF=30, foreF=60, armB=10, foreB=50)
        q.world["weapon"] = -100
        return ride(p, q)

    def idle(i):
        p = fly(i, 4, 0.7)
        q = pp.base_pose(rc)
        q.ang.update(torso=-2, armF=40, foreF=50, armB=10, foreB=50)
        q.world["weapon"] = -80
        return ride(p, q)

    def attack(i):
        # the javelin leaves on frame 1 (the bullet starts with the attack); a new one is drawn.
        # The bird surges into the throw on a hard downbeat and stabs its neck out with it
        p = fly(i, 8, 1.2)
        x, y = p.off["root"]
        p.off["root"] = (x + [0, 8, 6, 3, 0, -2, -3, -1][i], y + [-1, -3, -2, 0, 2, 3, 1, 0][i])
        p.ang["body"] = [-8, 8, 5, 1, -3, -7, -8, -8][i]
        p.ang["neckv"] = [12, -28, -18, -6, 0, 6, 10, 12][i]
        p.ang["headv"] = [0, -12, -8, -3, 0, 2, 2, 0][i]
        p.flags["scarf"] = [0.0, 0.2, 0.15, 0.1, 0.05, 0.0, 0.0, 0.0][i]
        q = pp.base_pose(rc)
        arm = [165, 70, 35, 20, 60, 115, 155, 168][i]
        q.ang.update(torso=[18, -26, -18, -8, 0, 6, 12, 16][i], armF=arm, foreF=[30, 5, 10, 20, 25, 25, 30, 30][i],
                     armB=[-20, 40, 30, 20, 10, 0, -10, -18][i], foreB=50)
        q.world["weapon"] = [110, -100, -100, -100, -60, 20, 80, 105][i]
        if i in (1, 2):
            q.hide.add("weapon")
        return ride(p, q)

    def fall(i):
        # shot down: tumbles to the ground and lies still
        k = i / 7.0
        p = fly(i, 8, 1.0 - k)
        p.off["root"] = (-8 * k, -32 * min(1.0, k * 1.25))
        p.ang["body"] = -4 - 50 * min(1.0, k * 1.4)
        # the wings fold up over the back as it drops, never under the road
        p.ang["wingN"] = 40 + 60 * k
        p.ang["wingR"] = 30 + 40 * k
        p.ang["neckv"] = 35 * k
        q = pp.base_pose(rc)
        q.ang.update(torso=20 * k, armF=160, foreF=10, armB=150, foreB=10)
        q.world["weapon"] = 40 + 100 * k
        p.flags["blink"] = i > 4
        return ride(p, q)

    def feathers(i, p):
        if i == 0:
            return []
        out = []
        for j in range(4):
            x = -20 + j * 14 + i * 3 * (1 if j % 2 else -1)
            y = 90 + i * 6 - j * 8
            out.append(ellipse(x, y, 7, 2.5, rot=i * 30 + j * 50, fill="#5b3f2c", sw=1.2, op=1 - i / 9))
        return out

    clips = {"Run": Clip(8, run, 14), "Idle": Clip(4, idle, 8),
             "Attack": Clip(8, attack, 12, "once", 1), "Skill": Clip(8, fall, 10, "once", 7, extra=feathers)}
    return Unit("OrcVulture", "Orc", 240, 190, rig, clips, 130, icon_focus=(0, 85, 130),
                points={"OrcVultureShoot": ("r_handF", 0, 0), "AttackParticlePosition": ("r_handF", 0, 0),
                        "BeAttackParticlePosition": ("body", 0, 0), "Head": ("r_head", 0, 30)})


def skull_mask(pose, c):
    r = c.head_r
    out = [poly([(-r * 0.4, r * 1.6), (-r * 1.4, r * 2.7), (-r * 0.6, r * 1.5)], fill=O["feather"], sw=c.sw * 0.7),
           poly([(-r * 0.2, r * 1.75), (-r * 0.5, r * 2.9), (r * 0.1, r * 1.7)], fill="#e7c23a", sw=c.sw * 0.7),
           poly([(-r * 0.7, r * 1.45), (-r * 1.8, r * 2.2), (-r * 0.9, r * 1.3)], fill=O["feather"], sw=c.sw * 0.7)]
    out.append(blob([(-r * 0.9, r * 1.2), (-r * 0.7, r * 1.85), (r * 0.3, r * 2.0), (r * 1.05, r * 1.6),
                     (r * 1.1, r * 1.15), (r * 0.2, r * 1.05)], 0.8, fill=O["bone"], sw=c.sw))
    out.append(circle(r * 0.15, r * 1.5, r * 0.18, fill="#3a2a20", stroke="none"))
    out.append(circle(r * 0.7, r * 1.45, r * 0.16, fill="#3a2a20", stroke="none"))
    return out


def shaman_robe(pose, c):
    T, hw = c.torso, c.hip_w
    out = [blob([(-hw, T * 0.4), (hw * 1.05, T * 0.4), (hw * 1.4, -T * 0.75), (-hw * 1.2, -T * 0.75)], 0.5,
                fill=O["leather_light"], sw=c.sw)]
    for k in range(5):
        x = -hw * 1.1 + k * hw * 0.6
        out.append(poly([(x, -T * 0.72), (x + hw * 0.3, -T * 0.95), (x + hw * 0.6, -T * 0.72)],
                        fill=O["leather_light"], sw=c.sw * 0.7))
    # bone necklace
    for k in range(5):
        a = math.radians(200 + k * 28)
        out.append(ellipse(c.chest_w * 0.35 + c.chest_w * 0.6 * math.cos(a), T * 0.95 + T * 0.28 * math.sin(a),
                           2.8, 1.8, rot=k * 30, fill=O["bone"], sw=c.sw * 0.6))
    return out


def skull_staff(pose, c):
    s = c.s
    g = pose.flags.get("glow", 0.2)
    out = [path(f"M{-1.8 * s} {-14 * s} L{1.8 * s} {-14 * s} L{2.4 * s} {34 * s} L{-2.4 * s} {34 * s} Z",
                fill=O["wood"], sw=c.sw)]
    out.append(circle(0, 40 * s, 9 * s * g + 2, fill="#9be6ff", stroke="none", op=0.4))
    out.append(blob([(-6 * s, 34 * s), (6 * s, 34 * s), (7 * s, 42 * s), (0, 47 * s), (-7 * s, 42 * s)], 0.8,
                    fill=O["bone"], sw=c.sw))
    out.append(circle(-2.2 * s, 41 * s, 1.6 * s, fill="#9be6ff" if g > 0.5 else "#3a2a20", stroke="none"))
    out.append(circle(2.8 * s, 41 * s, 1.6 * s, fill="#9be6ff" if g > 0.5 else "#3a2a20", stroke="none"))
    out.append(poly([(-5 * s, 30 * s), (-14 * s, 22 * s), (-6 * s, 27 * s)], fill=O["feather"], sw=c.sw * 0.6))
    return out


def orc_shaman():
    c = orc_cfg(torso_deco=shaman_robe, head_deco=skull_mask, head_back=orc_ear, weapon=skull_staff,
                hunch=14.0, skin=shade(O["skin"], -0.05), eye_style="wild", upper=12.5, fore=12.0,
                thigh=13.0, shin=13.0)
    rig = pp.humanoid(c)

    def bolt(i, p):
        g = p.flags.get("glow", 0)
        if i not in (3, 4):
            return []
        x, y = rig.matrices(p)["weapon"].apply(0, 42)
        pts = [(x, y), (x - 6, y + 10), (x + 2, y + 14), (x - 4, y + 26)]
        return [poly(star_pts(x, y, 10 + 6 * g, 4, 6, 0), fill="#e6f8ff", stroke="#6fc8ff", sw=1.4),
                path("M" + " L".join(f"{a:.1f} {b:.1f}" for a, b in pts), fill="none", stroke="#bfe8ff",
                     sw=2.2)]

    def skill(i):
        p = pp.attack_cast(c, i)
        p.world["weapon"] = [0, 10, 20, 20, 20, 15, 10, 0][i]
        p.ang["head"] = [0, -5, -15, -20, -20, -15, -8, 0][i]
        p.flags["roar"] = i
        return p

    def aura(i, p):
        if i < 2 or i > 6:
            return []
        k = (i - 1) / 5.0
        return [ellipse(0, 60, 48 * k + 10, 50 * k + 8, fill="none", stroke="#ff4a3a", sw=3, op=0.8 - k * 0.4),
                ellipse(0, 60, 36 * k + 6, 40 * k + 6, fill="none", stroke="#ffb03a", sw=2, op=0.7)]

    def run(i):
        p = pp.run(c, i, weapon=-20, stride=26)
        p.ang["foreF"] = 75   # the staff carried high, its butt clear of the road
        return p

    clips = {"Run": Clip(8, run, 12),
             "Idle": Clip(4, lambda i: pp.idle(c, i, weapon=-10), 6),
             "Attack": Clip(8, lambda i: pp.attack_cast(c, i), 12, "once", 4, extra=bolt),
             "Skill": Clip(8, skill, 10, "once", 4, under=aura)}
    return Unit("OrcShaman", "Orc", 200, 160, rig, clips, 112,
                points={"AttackParticlePosition": ("weapon", 0, 42),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 44)})


def goblin_face(pose, c):
    r = c.head_r
    out = pp.eyes(c, pose, x=r * 0.05, y=r * 0.1)
    out.append(path(f"M{r * 0.7} {r * 0.85} Q{r * 1.6} {r * 0.7} {r * 1.05} {r * 0.45} Z",
                    fill=shade(c.skin, -0.1), sw=c.sw))
    out.append(path(f"M{r * 0.25} {r * 0.35} Q{r * 0.6} {r * 0.15} {r * 0.9} {r * 0.35}", fill="none",
                    sw=c.sw * 0.9))
    out.append(poly([(r * 0.45, r * 0.3), (r * 0.52, r * 0.15), (r * 0.6, r * 0.29)], fill="#ffffff", sw=0.8))
    return out


def goblin_ears(pose, c):
    r = c.head_r
    return [poly([(-r * 0.5, r * 1.1), (-r * 2.0, r * 1.7), (-r * 0.6, r * 0.6)], fill=c.skin, sw=c.sw),
            poly([(-r * 0.65, r * 1.0), (-r * 1.6, r * 1.4), (-r * 0.7, r * 0.75)], fill=shade(c.skin, -0.2),
                 stroke="none")]


def loot_sack(pose, c):
    T = c.torso
    return [blob([(-c.chest_w * 0.3, T * 0.9), (-c.chest_w * 1.7, T * 1.1), (-c.chest_w * 2.0, T * 0.3),
                  (-c.chest_w * 1.2, -T * 0.1), (-c.chest_w * 0.4, T * 0.3)], 0.8, fill="#b8945c", sw=c.sw),
            circle(-c.chest_w * 0.7, T * 1.0, 2.5, fill=P.FX["gold"], sw=c.sw * 0.6),
            line(-c.chest_w * 0.3, T * 0.95, c.chest_w * 0.7, T * 0.1, stroke=O["leather_dark"], sw=c.sw * 1.2)]


def dagger(pose, c):
    s = c.s * 1.5
    return [rect(-1.8 * s, -5 * s, 3.6 * s, 9 * s, 1, fill=O["leather_dark"], sw=c.sw * 0.8),
            path(f"M{-2.5 * s} {4 * s} L{2.5 * s} {4 * s} L{1 * s} {18 * s} L{-0.5 * s} {21 * s} Z",
                 fill="#d8dde4", sw=c.sw * 0.8),
            rect(-4.5 * s, 3 * s, 9 * s, 2.6 * s, 1, fill=O["bone"], sw=c.sw * 0.6)]


def orc_goblin():
    c = orc_cfg(s=0.78, skin="#8fbf4a", face=goblin_face, head_back=goblin_ears, head_r=19.0,
                torso_deco=leather_vest(bone=False), back=loot_sack, weapon=dagger, hunch=12.0,
                chest_w=12.0, hip_w=10.0, belly=0.0, angry=False, brow="#2a1c15")
    c = pp.scale_cfg(c)
    rig = pp.humanoid(c)

    def coin(i, p):
        if i not in (4, 5, 6):
            return []
        k = i - 4
        x, y = rig.matrices(p)["head"].apply(0, 40)
        return [circle(x - 4 + k * 2, y + k * 7, 5, fill=P.FX["gold"], stroke=P.FX["gold_dark"], sw=1.4,
                       op=1 - k * 0.25),
                rect(x - 5.5 + k * 2, y + k * 7 - 1, 3, 2, 0, fill="#fff6b0", stroke="none")]

    clips = std_clips(c, lambda i: pp.attack_stab(c, i), weapon_run=-80, weapon_idle=-60,
                      attack_extra=coin)
    clips["Run"] = Clip(8, lambda i: pp.run(c, i, stride=40, weapon=-80, lean=-16), 16)
    return Unit("OrcGoblin", "Orc", 170, 120, rig, clips, 81,
                points={"AttackParticlePosition": ("weapon", 0, 20),
                        "BeAttackParticlePosition": ("torso", 0, 10), "Head": ("head", 0, 36)})


# the boar and its rider

def boar_body(c):
    def f(pose):
        rx, ry = c.body_rx, c.body_ry
        out = [blob([(-rx, -ry * 0.2), (-rx * 0.7, ry * 0.8), (0, ry * 1.15), (rx * 0.7, ry * 0.95),
                     (rx * 1.05, ry * 0.1), (rx * 0.6, -ry * 0.85), (-rx * 0.6, -ry * 0.85)], 0.85,
                    fill=c.coat, sw=c.sw)]
        for k in range(7):
            x = -rx * 0.8 + k * rx * 0.25
            y = ry * (0.75 + 0.3 * math.sin(k / 6 * math.pi))
            out.append(poly([(x - 4, y), (x - 1, y + 9), (x + 4, y)], fill="#3a2618", sw=c.sw * 0.6))
        out.append(blob([(-rx * 0.3, ry * 0.85), (rx * 0.35, ry * 0.95), (rx * 0.3, -ry * 0.3),
                         (-rx * 0.25, -ry * 0.3)], 0.6, fill=O["red"], sw=c.sw))
        out.append(line(-rx * 0.3, -ry * 0.1, rx * 0.3, -ry * 0.1, stroke=O["bone"], sw=c.sw * 1.2))
        return out
    return f


def boar_head(c):
    def f(pose):
        s = c.s
        out = [blob([(-10 * s, 10 * s), (8 * s, 12 * s), (22 * s, 2 * s), (24 * s, -8 * s), (6 * s, -14 * s),
                     (-10 * s, -8 * s)], 0.8, fill=c.coat, sw=c.sw)]
        out.append(ellipse(23 * s, -4 * s, 5 * s, 6 * s, fill="#c98a7a", sw=c.sw))
        out.append(circle(24 * s, -2 * s, 1.2 * s, fill=OUTLINE, stroke="none"))
        out.append(circle(24 * s, -6 * s, 1.2 * s, fill=OUTLINE, stroke="none"))
        out.append(path(f"M{16 * s} {-10 * s} Q{26 * s} {-12 * s} {26 * s} {4 * s} Q{22 * s} {-6 * s} {14 * s} {-6 * s} Z",
                        fill=O["tusk"], sw=c.sw * 0.8))
        out.append(poly([(-4 * s, 10 * s), (0, 20 * s), (4 * s, 10 * s)], fill=c.coat, sw=c.sw))
        out.append(circle(8 * s, 3 * s, 2.8 * s, fill="#ff5a2a", sw=c.sw * 0.6))
        out.append(line(2 * s, 7 * s, 12 * s, 5 * s, stroke=OUTLINE, sw=c.sw))
        return out
    return f


def spiked_club(pose, c):
    s = c.s
    out = [path(f"M{-2.5 * s} {-8 * s} L{2.5 * s} {-8 * s} L{6 * s} {30 * s} L{-6 * s} {30 * s} Z",
                fill=O["wood"], sw=c.sw)]
    for k in range(4):
        y = 12 * s + k * 5 * s
        out.append(poly([(4 * s, y), (10 * s, y + 2 * s), (5 * s, y + 4 * s)], fill=O["bone"], sw=c.sw * 0.6))
        out.append(poly([(-4 * s, y + 2), (-10 * s, y + 4 * s), (-5 * s, y + 5 * s)], fill=O["bone"], sw=c.sw * 0.6))
    return out


def orc_boar_cavalry():
    s = 1.15
    bc = beasts.quad_cfg(s=s, body_rx=34 * s, body_ry=18 * s, thigh=9 * s, shin=9 * s, leg_r=5.5 * s,
                         neck_len=6 * s, coat="#6b4a32", far_col="#553a27", hoof="#2a1c15")
    bc.draw_body = boar_body(bc)
    bc.draw_neck = lambda p: []
    bc.draw_head = boar_head(bc)
    bc.draw_tail = lambda p: [path(f"M0 0 Q-8 4 -10 -4 Q-12 -10 -6 -8", fill="none", sw=bc.sw * 1.2)]
    rc = orc_cfg(s=1.0, torso_deco=leather_vest(), head_deco=iron_helm(), weapon=spiked_club, hunch=4)
    rc = pp.scale_cfg(rc)
    rider = pp.humanoid(rc)
    rig = beasts.quadruped(bc)
    graft(rig, rider, "body", -8 * s, bc.body_ry * 0.8, "r_", zoff=45)

    def ride(p, q):
        p.ang["neckb"] = -90
        p.ang["head"] = 90
        q.ang.update(legF=70, shinF=-90, legB=70, shinB=-90)
        q.hide |= {"legB", "shinB", "footB"}
        q.off["root"] = (0, 0)
        merge(p, q, "r_")
        return p

    def run(i):
        p = beasts.gallop(bc, i, amp=36, pitch=6)
        q = pp.base_pose(rc)
        q.ang.update(torso=-8 + 4 * math.sin(i * math.pi / 4), armF=60, foreF=60, armB=20, foreB=60)
        q.world["weapon"] = 30
        return ride(p, q)

    def idle(i):
        p = beasts.stand(bc, i)
        q = pp.base_pose(rc)
        q.ang.update(torso=-2, armF=30, foreF=50, armB=20, foreB=60)
        q.world["weapon"] = -20
        return ride(p, q)

    def attack(i):
        p = beasts.stand(bc, 0)
        q = pp.attack_slash(rc, i)
        q.world["weapon"] = [-40, 40, 80, 95, -110, -140, -110, -60][i]
        p.ang["body"] = [0, 3, 5, 5, -6, -5, -2, 0][i]
        return ride(p, q)

    clips = {"Run": Clip(8, run, 15), "Idle": Clip(4, idle, 6), "Attack": Clip(8, attack, 12, "once", 4)}
    clips["Skill"] = "Attack"
    return Unit("OrcBoarCavalry", "Orc", 260, 190, rig, clips, 138, icon_focus=(5, 70, 140),
                points={"AttackParticlePosition": ("r_weapon", 0, 30),
                        "BeAttackParticlePosition": ("body", 0, 5), "Head": ("r_head", 0, 36)})


def giant_blade(pose, c):
    s = c.s
    out = [rect(-2.5 * s, -12 * s, 5 * s, 22 * s, 2, fill=O["leather_dark"], sw=c.sw)]
    out.append(path(f"M{-6 * s} {10 * s} L{7 * s} {10 * s} L{12 * s} {52 * s} L{4 * s} {62 * s} "
                    f"L{-3 * s} {54 * s} L{-8 * s} {40 * s} L{-4 * s} {34 * s} L{-8 * s} {26 * s} Z",
                    fill=O["iron"], sw=c.sw))
    out.append(path(f"M{7 * s} {12 * s} L{11 * s} {50 * s} L{4 * s} {60 * s}", fill="none", stroke="#dfe3e8",
                    sw=c.sw * 1.1))
    out.append(rect(-9 * s, 8 * s, 18 * s, 4.5 * s, 1.5, fill=O["bone"], sw=c.sw * 0.8))
    for k in range(3):
        out.append(circle(0, 22 * s + k * 9 * s, 1.6 * s, fill=O["iron_dark"], stroke="none"))
    return out


def orc_giant():
    c = orc_cfg(s=1.55, torso_deco=leather_vest(), head_deco=topknot, weapon=giant_blade, hunch=12,
                chest_w=17, hip_w=13, belly=5, head_r=14.5, arm_r=6.2, hand_r=6.5, leg_r=7, upper=13, fore=12)
    c = pp.scale_cfg(c)
    rig = pp.humanoid(c)

    def skill(i):
        # a spin: the whole body turns (squashed along x), the blade held out flat
        th = 2 * math.pi * i / 8
        p = pp.base_pose(c)
        pp.legs_stand(p, c, 16, 6)
        # never thinner than half: edge-on frames read as a turn, not as a sliver
        p.scl["root"] = (math.copysign(max(0.5, abs(math.cos(th))), math.cos(th) + 1e-9 * math.sin(th)), 1.0)
        p.ang.update(torso=-4, armF=95, foreF=0, armB=90, foreB=10)
        p.world["weapon"] = -90
        return p

    def whirl(i, p):
        out = []
        for k in range(3):
            y = 70 + k * 22
            rx = 95 - k * 10
            a0 = i * 45 + k * 60
            pts = arc_pts(0, y, rx, a0, a0 + 150, 10)
            pts = [(x, y + (yy - y) * 0.25) for x, yy in pts]
            out.append(path("M" + " L".join(f"{a:.1f} {b:.1f}" for a, b in pts), fill="none",
                            stroke="#ffffff", sw=3 - k * 0.6, op=0.6))
        return out

    clips = std_clips(c, lambda i: pp.attack_smash(c, i), weapon_run=-50, weapon_idle=-35,
                      skill=Clip(8, skill, 16, "once", 0, extra=whirl))
    clips["Run"] = Clip(8, lambda i: pp.run(c, i, stride=24, weapon=-50, lean=-6), 11)
    return Unit("OrcGiant", "Orc", 320, 250, rig, clips, 170, big=True, icon_focus=(0, 90, 180),
                ground_tips={"weapon": [(4 * c.s, 62 * c.s), (12 * c.s, 52 * c.s)]},
                points={"AttackParticlePosition": ("weapon", 0, 55),
                        "BeAttackParticlePosition": ("torso", 0, 20), "Head": ("head", 0, 30)})


# the siege engine: a war wagon with a toothed maw and a catapult

def wagon_body(pose):
    out = [blob([(-56, 0), (54, 0), (64, 30), (50, 66), (-50, 66), (-58, 30)], 0.3, fill=O["wood"], sw=3)]
    for k in range(5):
        x = -46 + k * 22
        out.append(line(x, 4, x, 62, stroke=shade(O["wood"], -0.35), sw=1.8))
    out.append(rect(-60, 56, 118, 10, 3, fill=O["iron_dark"], sw=2.6))
    out.append(rect(-60, 4, 118, 8, 3, fill=O["iron_dark"], sw=2.6))
    for x in (-40, -10, 20):
        out.append(poly(star_pts(x, 36, 8, 3.5, 4, 45), fill=O["bone"], sw=1.6))
    # a red war banner
    out.append(line(-50, 66, -50, 118, stroke=O["wood"], sw=3.4))
    out.append(poly([(-50, 116), (-22, 108), (-50, 96)], fill=O["red"], sw=2.2))
    return out


def maw(open_k):
    def f(pose):
        k = pose.flags.get("maw", open_k)
        # the upper jaw lifts and the lower one drops, so a wide bite stays above the road
        gap = 2 + 32 * k
        up, gap = gap * 0.4, gap * 0.6
        out = [blob([(0, 40 + up * 0.5), (34, 44 + up), (50, 34 + up), (34, 26 + up), (0, 28)], 0.5,
                    fill=O["iron"], sw=3)]
        out.append(blob([(0, 26), (34, 24 + up), (50, 22 - gap * 0.6), (34, 14 - gap), (0, 14 - gap * 0.6)], 0.5,
                        fill="#5a1414", sw=2.6))
        out.append(blob([(0, 12 - gap * 0.6), (36, 10 - gap), (52, 2 - gap), (34, -6 - gap), (0, 0 - gap * 0.5)],
                        0.5, fill=O["iron"], sw=3))
        for j in range(4):
            x = 8 + j * 10
            u = up * (0.3 + j * 0.2)
            out.append(poly([(x, 28 + u), (x + 4, 19 + u), (x + 8, 28 + u)], fill=O["tusk"], sw=1.6))
            out.append(poly([(x, 10 - gap * (0.6 + j * 0.1)), (x + 4, 19 - gap * (0.6 + j * 0.1)),
                             (x + 8, 10 - gap * (0.6 + j * 0.1))], fill=O["tusk"], sw=1.6))
        out.append(circle(34, 38 + up, 4, fill="#ffcf3a", sw=1.6))
        return out
    return f


def catapult(pose):
    return [rect(-4.5, -4, 9, 62, 3, fill=O["wood"], sw=2.8),
            rect(-6, 20, 12, 6, 2, fill=O["iron_dark"], sw=2),
            path("M-13 54 Q0 70 13 54 Q0 60 -13 54 Z", fill=O["leather_dark"], sw=2.6),
            circle(0, 64, 11, fill="#8d8a86", sw=2.6) if not pose.flags.get("thrown") else ""]


def orc_siege():
    rc = orc_cfg(s=0.9, torso_deco=leather_vest(bone=False), head_deco=iron_helm(False), hunch=0)
    rc = pp.scale_cfg(rc)
    crew = pp.humanoid(rc)
    rig = Rig()
    rig.bone("root", None, 0, 26, 0)
    rig.bone("wheelR", "root", 30, 0, 5, lambda p: wheel(24, shade(O["wood"], -0.2), O["iron"], 8)(p, rc))
    rig.bone("arm", "root", -20, 60, 8, catapult, rest=30)
    graft(rig, crew, "root", -28, 44, "c_", zoff=0)
    rig.bone("wagon", "root", 0, -6, 30, wagon_body)
    rig.bone("maw", "root", 50, 10, 35, maw(0.0))
    rig.bone("wheelN", "root", -30, 0, 50, lambda p: wheel(26, O["wood"], O["iron"], 8)(p, rc))
    rig.bone("wheelN2", "root", 34, 0, 50, lambda p: wheel(26, O["wood"], O["iron"], 8)(p, rc))

    def crew_pose(q, k=0.0):
        q.hide |= {"legB", "shinB", "footB", "legF", "shinF", "footF"}
        q.off["root"] = (0, 0)
        q.ang.update(torso=-4 + k, armF=60, foreF=40, armB=40, foreB=60)
        return q

    def base(i, n, roll=True):
        p = Pose()
        if roll:
            for w in ("wheelR", "wheelN", "wheelN2"):
                p.ang[w] = -i * 360 / n / 2
        p.off["root"] = (0, 1.5 * abs(math.sin(i * math.pi / 4)) if roll else 0)
        merge(p, crew_pose(pp.base_pose(rc)), "c_")
        return p

    def attack(i):
        p = base(i, 8, False)
        p.ang["arm"] = [0, -10, -20, -25, 60, 70, 40, 15][i]
        p.flags["thrown"] = 4 <= i <= 6
        merge(p, crew_pose(pp.base_pose(rc), [0, 4, 8, 10, -12, -10, -4, 0][i]), "c_")
        return p

    def skill(i):
        p = base(i, 8, False)
        p.flags["maw"] = [0.2, 0.7, 1.0, 1.0, 0.1, 0.0, 0.4, 0.1][i]
        p.off["root"] = ([0, -2, -4, -4, 6, 4, 2, 0][i], 0)
        return p

    def idle(i):
        p = base(i, 4, False)
        p.flags["maw"] = 0.08 + 0.08 * math.sin(i * math.pi / 2)
        return p

    clips = {"Run": Clip(8, lambda i: base(i, 8), 10), "Idle": Clip(4, idle, 5),
             "Attack": Clip(8, attack, 12, "once", 4), "Skill": Clip(8, skill, 12, "once", 4)}
    return Unit("OrcSiege", "Orc", 300, 210, rig, clips, 170, big=True, icon_focus=(14, 78, 215),
                points={"AttackParticlePosition": ("maw", 40, 20),
                        "BeAttackParticlePosition": ("wagon", 0, 36), "Head": ("wagon", 0, 120)})


ALL = [orc_footman, orc_archer, orc_vulture_human, orc_vulture, orc_shaman, orc_goblin,
       orc_boar_cavalry, orc_giant, orc_siege]
