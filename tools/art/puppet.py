"""The humanoid puppet that most unit kinds are built on, and its standard motions.

Coordinates are pixels at ppu 200, y up, the feet on y = 0, facing +x (the files are written
mirrored, facing -x, the way the player's units walk). Limb angles: 0 hangs straight down and
positive swings forward; a torso or head angle below 0 leans forward. Held things (weapons,
shields) are posed by their world angle: 0 points up, -90 forward, 90 back.
"""

import math

import palette as P
from rig import Pose, Rig
from svg import OUTLINE, capsule, circle, ellipse, blob, line, poly, path, shade, curve


class Cfg(dict):
    __getattr__ = dict.get

    def __setattr__(self, k, v):
        self[k] = v


DEFAULTS = dict(
    s=1.0, sw=2.2,
    thigh=15.0, shin=14.0, foot_h=5.0, foot_len=12.0, leg_r=5.2, leg_gap=4.0,
    torso=27.0, hip_w=11.0, chest_w=13.0, belly=0.0,
    head_r=17.0, neck=2.0,
    upper=12.0, fore=11.0, arm_r=4.4, hand_r=4.6,
    skin=P.SKIN_HUMAN, shirt="#4466aa", sleeve=None, pants="#665544", boot="#5a3b22",
    glove=None, eye="#ffffff", pupil=P.PUPIL, brow=None, angry=False,
    hunch=0.0,
)


def cfg(**kw):
    c = Cfg(DEFAULTS)
    c.update(kw)
    if c.sleeve is None:
        c.sleeve = c.shirt
    if c.glove is None:
        c.glove = c.skin
    return c


def ow(c, k=1.0):
    return c.sw * k


# ------------------------------------------------------------------ piece drawing

def draw_thigh(c, col=None):
    def f(pose):
        return [capsule(0, 0, c.leg_r, 0, -c.thigh, c.leg_r * 0.9, fill=col or c.pants, sw=ow(c))]
    return f


def draw_shin(c, col=None):
    def f(pose):
        return [capsule(0, 0, c.leg_r * 0.9, 0, -c.shin, c.leg_r * 0.8, fill=col or c.pants,
                        sw=ow(c))]
    return f


def draw_foot(c):
    def f(pose):
        L, h = c.foot_len, c.foot_h
        pts = [(-c.leg_r * 0.9, h * 0.9), (c.leg_r * 0.7, h * 0.9), (L * 0.75, h * 0.55),
               (L, h * 0.15), (L * 0.95, -h * 0.1), (-c.leg_r * 1.0, -h * 0.1)]
        out = [blob(pts, 0.6, fill=c.boot, sw=ow(c))]
        if c.boot_cuff:
            out.append(ellipse(0, h * 0.9, c.leg_r * 1.15, 2.2, fill=c.boot_cuff, sw=ow(c, 0.7)))
        return out
    return f


def draw_upper(c, col=None):
    def f(pose):
        return [capsule(0, 0, c.arm_r, 0, -c.upper, c.arm_r * 0.9, fill=col or c.sleeve, sw=ow(c))]
    return f


def draw_fore(c, col=None):
    def f(pose):
        return [capsule(0, 0, c.arm_r * 0.9, 0, -c.fore, c.arm_r * 0.8, fill=col or c.sleeve,
                        sw=ow(c))]
    return f


def draw_hand(c):
    def f(pose):
        out = [circle(0, 0, c.hand_r, fill=c.glove, sw=ow(c))]
        return out
    return f


def draw_torso(c):
    def f(pose):
        T, hw, cw = c.torso, c.hip_w, c.chest_w
        b = c.belly
        pts = [(-hw, 0), (hw * 0.5, -1.5), (hw + b * 0.6, T * 0.2), (cw + b, T * 0.5),
               (cw * 0.95, T * 0.85), (cw * 0.45, T + 1.5), (-cw * 0.55, T + 1.0),
               (-cw * 0.95, T * 0.8), (-cw * 0.95, T * 0.35)]
        out = [blob(pts, 0.85, fill=c.shirt, sw=ow(c))]
        if c.torso_deco:
            out += c.torso_deco(pose, c)
        return out
    return f


def eyes(c, pose, x=0.0, y=0.0, look=1.0):
    """Two cartoon eyes on the front half of the face (three-quarter view), in the look c.eye_style
    names: "round" (the default), "wide" (big whites, small pupils: eager), "stern" (a heavy lid
    over the top: seasoned), "squint" (narrow slits under steep brows: fierce), "beady" (no
    whites, two shining dots: sly) or "wild" (one eye bigger, the pupils apart: mad)."""
    r = c.head_r
    st = c.eye_style or "round"
    shut = pose.flags.get("blink")
    out = []
    size = {"wide": 1.3, "beady": 0.55, "squint": 1.05}.get(st, 1.0)
    for n, (ex, er) in enumerate(((r * 0.52 + x, r * 0.25), (r * 0.02 + x, r * 0.22))):
        er *= size
        if st == "wild":
            er *= 1.3 if n == 0 else 0.85
        ey = r * 0.95 + y
        if shut:
            out.append(path(f"M{ex - er} {ey} Q{ex} {ey - er * 0.6} {ex + er} {ey}",
                            fill="none", sw=ow(c, 0.9)))
            continue
        if st == "beady":
            out.append(circle(ex, ey, er, fill=c.pupil, stroke="none"))
            out.append(circle(ex + er * 0.35, ey + er * 0.35, er * 0.35, fill="#ffffff",
                              stroke="none"))
            continue
        ry = er * (0.5 if st == "squint" else 1.0)
        out.append(ellipse(ex, ey, er * 0.8, ry, fill=c.eye, sw=ow(c, 0.8)))
        pr = 0.3 if st == "wide" else 0.42
        lk = look * (-0.6 if st == "wild" and n == 1 else 1.0)
        out.append(ellipse(ex + er * 0.3 * lk, ey - ry * 0.05, er * pr, min(ry * 0.8, er * pr * 1.3),
                           fill=c.pupil, stroke="none"))
        out.append(circle(ex + er * 0.42 * lk, ey + ry * 0.3, er * 0.17, fill="#ffffff",
                          stroke="none"))
        if st == "stern":
            # the upper lid comes down flat over the top of the eye
            lid = c.lid or shade(c.skin, -0.1)
            out.append(path(f"M{ex - er * 0.95} {ey + ry * 0.15} L{ex + er * 0.95} {ey + ry * 0.3} "
                            f"Q{ex + er * 0.8} {ey + ry * 1.2} {ex} {ey + ry * 1.1} "
                            f"Q{ex - er * 0.8} {ey + ry * 1.1} {ex - er * 0.95} {ey + ry * 0.15} Z",
                            fill=lid, sw=ow(c, 0.8)))
    if st == "squint":
        bc = c.brow or OUTLINE
        out.append(path(f"M{r * 0.22 + x} {r * 1.42 + y} L{r * 0.8 + x} {r * 1.12 + y}",
                        fill="none", stroke=bc, sw=ow(c, 1.6)))
        out.append(path(f"M{-r * 0.24 + x} {r * 1.3 + y} L{r * 0.16 + x} {r * 1.12 + y}",
                        fill="none", stroke=bc, sw=ow(c, 1.6)))
    elif st == "wide":
        bc = c.brow or OUTLINE
        out.append(path(f"M{r * 0.28 + x} {r * 1.4 + y} Q{r * 0.52 + x} {r * 1.55 + y} {r * 0.78 + x} "
                        f"{r * 1.42 + y}", fill="none", stroke=bc, sw=ow(c, 1.0)))
    elif c.angry or c.brow:
        bc = c.brow or OUTLINE
        out.append(path(f"M{r * 0.2 + x} {r * 1.33 + y} L{r * 0.78 + x} {r * 1.18 + y}",
                        fill="none", stroke=bc, sw=ow(c, 1.3)))
        out.append(path(f"M{-r * 0.22 + x} {r * 1.27 + y} L{r * 0.14 + x} {r * 1.2 + y}",
                        fill="none", stroke=bc, sw=ow(c, 1.3)))
    return out


def mouth(c, x=0.0, y=0.0):
    """The mouth c.mouth names: "smile" (the default), "grin" (wide, teeth showing), "shout"
    (open), "frown", "flat" or "moustache" (a bushy one over a flat mouth)."""
    r = c.head_r
    m = c.mouth or "smile"
    x0, x1, my = r * 0.45 + x, r * 0.8 + x, r * 0.42 + y
    if m == "grin":
        return [path(f"M{x0 - r * 0.05} {my + r * 0.05} Q{(x0 + x1) / 2} {my - r * 0.25} {x1 + r * 0.05} "
                     f"{my + r * 0.08} Z", fill="#ffffff", sw=ow(c, 0.8))]
    if m == "shout":
        return [ellipse((x0 + x1) / 2 + r * 0.03, my - r * 0.04, r * 0.2, r * 0.16, fill="#5a1e1e",
                        sw=ow(c, 0.8))]
    if m == "frown":
        return [path(f"M{x0} {my - r * 0.06} Q{(x0 + x1) / 2} {my + r * 0.08} {x1} {my - r * 0.04}",
                     fill="none", sw=ow(c, 0.8))]
    if m == "flat":
        return [line(x0, my, x1, my - r * 0.02, sw=ow(c, 0.8))]
    if m == "moustache":
        hc = c.hair or "#7a4b27"
        return [line(x0 + r * 0.05, my - r * 0.02, x1, my - r * 0.04, sw=ow(c, 0.8)),
                blob([(x0 - r * 0.05, my + r * 0.05), (x0 + r * 0.2, my + r * 0.2), (x1 + r * 0.1, my + r * 0.22),
                      (x1 + r * 0.28, my + r * 0.02), (x1, my + r * 0.08), (x0 + r * 0.15, my + r * 0.08)],
                     0.7, fill=hc, sw=ow(c, 0.7))]
    return [path(f"M{x0} {my} Q{r * 0.62 + x} {my - r * 0.08} {x1} {my + r * 0.03}",
                 fill="none", sw=ow(c, 0.8))]


def draw_head(c):
    def f(pose):
        r = c.head_r
        out = []
        if c.head_back:
            out += c.head_back(pose, c)
        out.append(ellipse(0, r * 0.9, r * 1.0, r * 0.95, fill=c.skin, sw=ow(c)))
        if c.face:
            out += c.face(pose, c)
        else:
            out += eyes(c, pose)
            # nose and mouth
            nose = c.nose or 1.0
            out.append(ellipse(r * (0.92 + 0.05 * (nose - 1)), r * 0.72, r * 0.16 * nose, r * 0.14 * nose,
                               fill=shade(c.skin, -0.12), sw=ow(c, 0.7)))
            out += mouth(c)
        if c.head_deco:
            out += c.head_deco(pose, c)
        return out
    return f


def draw_item(fn, c):
    def f(pose):
        return fn(pose, c)
    return f


# ------------------------------------------------------------------ building

def humanoid(c):
    """A biped rig: root (hip), torso, neck, head, two arms with hands, two legs with feet,
    optional weapon (front hand), offhand (back hand) and back piece (behind the torso)."""
    rig = Rig()
    hip_h = c.thigh + c.shin + c.foot_h
    rig.bone("root", None, 0, hip_h, 0)
    rig.bone("torso", "root", 0, 0, 40, draw_torso(c))
    if c.back:
        rig.bone("back", "torso", 0, 0, 5, draw_item(c.back, c))
    rig.bone("neck", "torso", c.neck_x or 0.0, c.torso + c.neck, 0)
    rig.bone("head", "neck", 0, 0, 60, draw_head(c))
    sh_y = c.torso - c.arm_r * 1.1
    # back limbs
    rig.bone("armB", "torso", -c.chest_w * 0.25, sh_y, 10, draw_upper(c))
    rig.bone("foreB", "armB", 0, -c.upper, 11, draw_fore(c, c.fore_col))
    rig.bone("handB", "foreB", 0, -c.fore, 12, draw_hand(c))
    if c.offhand:
        rig.bone("offhand", "handB", 0, 0, c.offhand_z or 45, draw_item(c.offhand, c))
    rig.bone("legB", "root", -c.leg_gap * 0.5, 0, 20, draw_thigh(c))
    rig.bone("shinB", "legB", 0, -c.thigh, 21, draw_shin(c, c.shin_col))
    rig.bone("footB", "shinB", 0, -c.shin, 22, draw_foot(c))
    rig.bone("legF", "root", c.leg_gap * 0.5, 0, 30, draw_thigh(c))
    rig.bone("shinF", "legF", 0, -c.thigh, 31, draw_shin(c, c.shin_col))
    rig.bone("footF", "shinF", 0, -c.shin, 32, draw_foot(c))
    rig.bone("armF", "torso", c.chest_w * 0.3, sh_y, 70, draw_upper(c))
    rig.bone("foreF", "armF", 0, -c.upper, 71, draw_fore(c, c.fore_col))
    if c.weapon:
        rig.bone("weapon", "foreF", 0, -c.fore, c.weapon_z or 69, draw_item(c.weapon, c))
    rig.bone("handF", "foreF", 0, -c.fore, 72, draw_hand(c))
    if c.extra_bones:
        c.extra_bones(rig, c)
    return rig


LENGTHS = ("thigh", "shin", "foot_h", "foot_len", "leg_r", "leg_gap", "torso", "hip_w", "chest_w",
           "belly", "head_r", "neck", "upper", "fore", "arm_r", "hand_r")


def scale_cfg(c):
    """A copy of c with every length (and the outline width) multiplied by c.s."""
    c2 = Cfg(c)
    if c.s != 1.0:
        for k in LENGTHS:
            c2[k] = c[k] * c.s
        c2.sw = c.sw * (0.6 + 0.4 * c.s)
    return c2


def scaled(rig_fn, c):
    return rig_fn(c)


# ------------------------------------------------------------------ motions

def base_pose(c):
    p = Pose()
    p.world["footF"] = 0.0
    p.world["footB"] = 0.0
    p.ang.update(torso=-c.hunch, head=c.hunch * 0.6)
    return p


def hold(p, weapon_angle=None, offhand_angle=None):
    if weapon_angle is not None:
        p.world["weapon"] = weapon_angle
    if offhand_angle is not None:
        p.world["offhand"] = offhand_angle
    return p


def legs_stand(p, c, spread=8.0, bend=0.0):
    p.ang.update(legF=spread + bend, shinF=-bend * 1.6, legB=-spread + bend * 0.5,
                 shinB=-bend * 1.2)

    def ankle(a, k):
        return c.thigh * math.cos(math.radians(a)) + c.shin * math.cos(math.radians(a + k))
    # the hip drops until the lower foot stands on the road
    reach = max(ankle(spread + bend, -bend * 1.6), ankle(-spread + bend * 0.5, -bend * 1.2))
    p.off["root"] = (0.0, reach - (c.thigh + c.shin))
    return p


def run(c, i, n=8, arms=True, stride=34.0, weapon=-60.0, offhand=0.0, lean=-9.0):
    """One frame of a jogging cycle."""
    ph = 2 * math.pi * i / n
    p = base_pose(c)
    sF, sB = math.sin(ph), math.sin(ph + math.pi)
    kF = -8 - 55 * max(0.0, math.cos(ph))
    kB = -8 - 55 * max(0.0, math.cos(ph + math.pi))
    p.ang.update(legF=stride * sF, shinF=kF, legB=stride * sB, shinB=kB)
    # keep the lower foot on the ground
    def foot_y(a, k):
        a1 = math.radians(a)
        a2 = math.radians(a + k)
        return -c.thigh * math.cos(a1) - c.shin * math.cos(a2)
    low = min(foot_y(stride * sF, kF), foot_y(stride * sB, kB))
    rest = -(c.thigh + c.shin)
    p.off["root"] = (0.0, rest - low + 1.5 * c.s * abs(math.sin(2 * ph)))
    p.world["footF"] = 12 * math.cos(ph)
    p.world["footB"] = 12 * math.cos(ph + math.pi)
    p.ang["torso"] = lean - c.hunch + 2 * math.sin(2 * ph)
    p.ang["head"] = -lean * 0.6 + c.hunch * 0.6
    if arms:
        p.ang.update(armF=-26 * sF + 20, foreF=55, armB=26 * sF - 5, foreB=50)
    hold(p, weapon, offhand)
    return p


def idle(c, i, n=4, weapon=-40.0, offhand=0.0):
    ph = 2 * math.pi * i / n
    p = base_pose(c)
    br = math.sin(ph)
    # breathing that reads at battle scale: the knees give, the chest heaves, the arms and the
    # held things swing with it
    legs_stand(p, c, 9.0, 3.0 + 2.5 * (1 + br))
    p.ang["torso"] = -c.hunch - 2 + 3.5 * br
    p.ang["head"] = c.hunch * 0.6 + 2 - 3.0 * br
    p.ang.update(armF=18 + 7 * br, foreF=45 + 6 * br, armB=-8 - 6 * br, foreB=35 + 5 * br)
    if i == n - 1:
        p.flags["blink"] = True
    hold(p, None if weapon is None else weapon + 6 * br, None if offhand is None else offhand + 3 * br)
    return p


def keys(track, i):
    return track[i % len(track)]


def attack_slash(c, i, offhand=0.0):
    """Overhead chop with a one-handed weapon, 8 frames, the blow lands on frame 4."""
    arm = [25, 120, 165, 180, 75, 50, 35, 28]
    fore = [40, 35, 25, 15, 5, 20, 35, 40]
    wep = [-50, 20, 60, 80, -110, -150, -110, -70]
    tor = [0, 6, 10, 12, -14, -12, -6, -2]
    dx = [0, -1, -2, -2, 5, 5, 3, 1]
    p = base_pose(c)
    legs_stand(p, c, 12.0, 4.0 if i in (4, 5) else 2.0)
    p.off["root"] = (dx[i] * c.s, p.off["root"][1])
    p.ang["torso"] = tor[i] - c.hunch
    p.ang["head"] = -tor[i] * 0.5 + c.hunch * 0.6
    p.ang.update(armF=arm[i], foreF=fore[i], armB=-10 - tor[i] * 0.5, foreB=40)
    hold(p, wep[i], offhand)
    return p


def attack_thrust(c, i, weapon_rest=-90.0, offhand=0.0):
    """Spear or lance thrust, 8 frames, blow on frame 4: the arms draw the shaft well back and
    the whole body lunges so that the point travels about a body width."""
    arm = [40, 10, -25, -40, 88, 84, 62, 45]
    fore = [60, 85, 105, 115, 0, 4, 30, 50]
    tor = [0, 6, 10, 12, -16, -14, -6, -2]
    dx = [0, -3, -6, -7, 10, 9, 4, 1]
    p = base_pose(c)
    legs_stand(p, c, 13.0 + (6.0 if i in (4, 5) else 0.0), 4.0)
    p.off["root"] = (dx[i] * c.s, p.off["root"][1])
    p.ang["torso"] = tor[i] - c.hunch
    p.ang["head"] = -tor[i] * 0.5 + c.hunch * 0.6
    p.ang.update(armF=arm[i], foreF=fore[i], armB=30 + tor[i], foreB=60)
    hold(p, weapon_rest, offhand)
    # pixels the shaft slides through the grip along its length (read by spear-like weapons)
    p.flags["thrust"] = [0, -5, -10, -12, 16, 13, 5, 1][i] * c.s
    return p


def attack_cast(c, i, weapon_rest=-10.0):
    """Raise a staff and release a spell, 8 frames, released on frame 4."""
    arm = [30, 70, 120, 150, 95, 80, 60, 40]
    fore = [40, 30, 20, 10, 5, 15, 30, 40]
    wep = [-10, 10, 25, 30, -60, -50, -30, -15]
    tor = [0, 4, 8, 10, -10, -8, -4, -1]
    p = base_pose(c)
    legs_stand(p, c, 10.0, 3.0)
    p.ang["torso"] = tor[i] - c.hunch
    p.ang["head"] = -tor[i] * 0.5 + c.hunch * 0.6
    p.ang.update(armF=arm[i], foreF=fore[i], armB=-5 - tor[i], foreB=30 + 30 * (i >= 4))
    hold(p, wep[i])
    p.flags["glow"] = [0.2, 0.4, 0.7, 1.0, 1.0, 0.6, 0.3, 0.1][i]
    return p


def attack_stab(c, i, offhand=0.0):
    """Quick low dagger stab, 8 frames, blow on frame 4: a crouch, then a long lunge."""
    arm = [40, 0, -25, -35, 88, 80, 55, 45]
    fore = [60, 90, 110, 120, 0, 15, 45, 55]
    tor = [0, 8, 14, 16, -24, -20, -10, -3]
    dx = [0, -3, -5, -6, 12, 10, 4, 1]
    p = base_pose(c)
    legs_stand(p, c, 15.0 + (8.0 if i in (4, 5) else 0.0), 9.0 if i in (1, 2, 3) else 5.0)
    p.off["root"] = (dx[i] * c.s, p.off["root"][1])
    p.ang["torso"] = tor[i] - c.hunch
    p.ang["head"] = -tor[i] * 0.4 + c.hunch * 0.6
    p.ang.update(armF=arm[i], foreF=fore[i], armB=-20, foreB=50)
    hold(p, -90, offhand)
    return p


def attack_smash(c, i):
    """Two-handed overhead smash (both hands on the weapon), 8 frames, blow on frame 4."""
    arm = [30, 110, 160, 175, 70, 45, 40, 35]
    fore = [50, 40, 30, 20, 0, 10, 30, 45]
    wep = [-40, 30, 70, 90, -120, -150, -120, -80]
    tor = [0, 8, 14, 16, -18, -16, -8, -3]
    dx = [0, -2, -3, -3, 6, 6, 3, 1]
    p = base_pose(c)
    legs_stand(p, c, 14.0, 6.0 if i in (4, 5) else 3.0)
    p.off["root"] = (dx[i] * c.s, p.off["root"][1])
    p.ang["torso"] = tor[i] - c.hunch
    p.ang["head"] = -tor[i] * 0.5 + c.hunch * 0.6
    p.ang.update(armF=arm[i], foreF=fore[i], armB=arm[i] - 10, foreB=fore[i] + 10)
    hold(p, wep[i])
    return p


ATTACK_EVENT = 4


def keep_above_ground(rig, p, bone, tip, floor=1.0, step=3.0):
    """Turns a held thing (posed by its world angle) towards level until the point tip of its
    bone, in the bone's own space, stays above the ground: a blow that would cut into the road
    stops on it instead."""
    a = p.world.get(bone)
    if a is None:
        return p
    for _ in range(60):
        if rig.point(p, bone, *tip)[1] >= floor:
            break
        if -180.0 <= a < -90.0:
            a += step
        elif 90.0 < a <= 180.0:
            a -= step
        elif a < -180.0:
            a += step
        else:
            break
        p.world[bone] = a
    return p
