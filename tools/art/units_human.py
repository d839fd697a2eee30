"""The Human units: steel, blue and gold; round helmets and shields, upright stance."""

import math

import palette as P
import puppet as pp
from puppet import cfg
from svg import (OUTLINE, blob, capsule, circle, curve, ellipse, line, path, poly, rect, shade,
                 star_pts, mix)
from unitkit import Clip, Unit
import beasts
from rig import Pose, graft, merge
from svg import Mat, group, arc_pts

H = P.HUMAN


# ------------------------------------------------------------------ shared pieces

def helmet_kettle(plume=True, crest=H["gold"], lift=0.3):
    def f(pose, c):
        r = c.head_r
        u = r * lift
        out = []
        if plume:
            out.append(blob([(-r * 0.2, r * 1.75 + u), (-r * 0.9, r * 2.35 + u),
                             (-r * 1.5, r * 2.1 + u), (-r * 1.15, r * 1.75 + u),
                             (-r * 0.6, r * 1.6 + u)], fill=H["blue_light"], sw=c.sw))
        dome = [(-r * 1.1, r * 0.75 + u), (-r * 1.0, r * 1.45 + u), (-r * 0.45, r * 1.9 + u),
                (r * 0.3, r * 1.95 + u), (r * 0.9, r * 1.62 + u), (r * 1.1, r * 1.12 + u),
                (r * 1.05, r * 0.95 + u), (r * 0.2, r * 1.0 + u), (-r * 0.6, r * 0.55)]
        out.append(blob(dome, 0.8, fill=H["steel"], sw=c.sw))
        out.append(curve([(-r * 0.6, r * 1.62 + u), (0, r * 1.82 + u), (r * 0.5, r * 1.7 + u)],
                         stroke=H["steel_light"], sw=c.sw * 1.2))
        # brim
        out.append(ellipse(0, r * 1.0 + u, r * 1.35, r * 0.2, rot=-6, fill=H["steel_dark"], sw=c.sw))
        out.append(ellipse(r * 0.2, r * 1.02 + u, r * 0.9, r * 0.07, rot=-6, fill=H["steel_light"],
                           stroke="none"))
        out.append(curve([(-r * 0.6, r * 1.9 + u), (r * 0.1, r * 2.05 + u), (r * 0.8, r * 1.7 + u)],
                         stroke=crest, sw=c.sw * 1.8))
        return out
    return f


def tabard(col=H["blue"], trim=H["gold"], belt=H["leather"]):
    def f(pose, c):
        T, cw, hw = c.torso, c.chest_w, c.hip_w
        out = [blob([(-hw * 0.9, -4), (hw * 1.05, -4), (cw * 1.0, T * 0.55), (cw * 0.7, T * 0.92),
                     (-cw * 0.2, T * 0.92), (-cw * 0.75, T * 0.5)], 0.7, fill=col, sw=c.sw)]
        out.append(curve([(-hw * 0.85, -3), (hw * 1.0, -3)], stroke=trim, sw=c.sw * 1.3))
        out.append(rect(-hw * 1.05, T * 0.16, hw * 2.2, T * 0.14, 2, fill=belt, sw=c.sw * 0.8))
        out.append(rect(hw * 0.4, T * 0.14, T * 0.18, T * 0.18, 1.5, fill=trim, sw=c.sw * 0.7))
        return out
    return f


def sword(length=30, blade=H["steel_light"], guard=H["gold"], grip=H["leather_dark"]):
    def f(pose, c):
        s = c.s
        L = length * s
        out = [rect(-2 * s, -5 * s, 4 * s, 10 * s, 1.5 * s, fill=grip, sw=c.sw * 0.8)]
        out.append(path(f"M{-2.8 * s} {5 * s} L{2.8 * s} {5 * s} L{2.2 * s} {L} L0 {L + 6 * s} "
                        f"L{-2.2 * s} {L} Z", fill=blade, sw=c.sw * 0.9))
        out.append(line(0, 7 * s, 0, L, stroke=H["steel_dark"], sw=0.9 * s))
        out.append(rect(-7 * s, 4 * s, 14 * s, 3.4 * s, 1.5 * s, fill=guard, sw=c.sw * 0.8))
        out.append(circle(0, -6 * s, 2.4 * s, fill=guard, sw=c.sw * 0.7))
        return out
    return f


def round_shield(r=13.0, col=H["blue"], rim=H["gold"], boss=H["steel_light"]):
    def f(pose, c):
        R = r * c.s
        out = [ellipse(R * 0.15, 0, R * 0.75, R, fill=col, sw=c.sw)]
        out.append(ellipse(R * 0.15, 0, R * 0.75, R, fill="none", stroke=rim, sw=c.sw * 1.3))
        out.append(ellipse(R * 0.15, 0, R * 0.75, R, fill="none", sw=c.sw * 0.6))
        out.append(path(f"M{R * 0.15} {R * 0.8} L{R * 0.15} {-R * 0.8} M{-R * 0.45} 0 L{R * 0.75} 0",
                        fill="none", stroke=rim, sw=c.sw * 1.4))
        out.append(circle(R * 0.2, 0, R * 0.25, fill=boss, sw=c.sw * 0.8))
        return out
    return f


def kite_shield(r=16.0, col=H["blue"], rim=H["gold"]):
    def f(pose, c):
        R = r * c.s
        pts = [(-R * 0.55, R * 0.95), (R * 0.75, R * 0.95), (R * 0.75, R * 0.1), (R * 0.1, -R * 1.15),
               (-R * 0.55, R * 0.1)]
        out = [poly(pts, fill=col, sw=c.sw * 1.1)]
        inner = [(x * 0.72 + R * 0.03, y * 0.72 + R * 0.03) for x, y in pts]
        out.append(poly(inner, fill="none", stroke=rim, sw=c.sw * 1.1))
        out.append(poly(star_pts(R * 0.1, R * 0.2, R * 0.32, R * 0.14, 5), fill=rim, sw=c.sw * 0.6))
        return out
    return f


def shadowless(*_):
    return []


def std_clips(c, rig_attack, weapon_run=-60.0, weapon_idle=-40.0, offhand=0.0, skill=None,
              attack_extra=None, run_extra=None):
    clips = {
        "Run": Clip(8, lambda i: pp.run(c, i, weapon=weapon_run, offhand=offhand), 14,
                    extra=run_extra),
        "Attack": Clip(8, lambda i: rig_attack(i), 12, "once", pp.ATTACK_EVENT, extra=attack_extra),
        "Idle": Clip(4, lambda i: pp.idle(c, i, weapon=weapon_idle, offhand=offhand), 6),
    }
    clips["Skill"] = skill if skill is not None else "Attack"
    return clips


# ------------------------------------------------------------------ the kinds

def footman():
    # the line soldier: stocky and square, a veteran's lidded eyes and a moustache
    c = cfg(shirt=H["steel"], sleeve=H["steel"], pants=H["blue_dark"], boot=H["leather"],
            glove=H["leather"], torso_deco=tabard(), head_deco=helmet_kettle(),
            weapon=sword(), offhand=round_shield(15.0), offhand_z=65, eye_style="stern",
            mouth="moustache", hair=H["hair"], chest_w=14.5, hip_w=12.0, thigh=13.5, shin=13.0,
            leg_r=5.8, arm_r=4.8, torso=26.0)
    rig = pp.humanoid(c)

    def guard(p, i, n):
        # the shield carried up before the chest: the line soldier's round outline
        br = math.sin(2 * math.pi * i / n)
        p.world["armB"] = 35 + 3 * br
        p.world["foreB"] = 95 + 3 * br
        p.world["offhand"] = 0.0
        return p

    clips = std_clips(c, lambda i: guard(pp.attack_slash(c, i, offhand=10), 0, 8))
    clips["Run"] = Clip(8, lambda i: guard(pp.run(c, i, weapon=-60), i, 8), 14)
    clips["Idle"] = Clip(4, lambda i: guard(pp.idle(c, i, weapon=-40), i, 4), 6)
    return Unit("Footman", "Human", 200, 150, rig, clips, 106,
                points={"AttackParticlePosition": ("torso", 34, 14),
                        "BeAttackParticlePosition": ("torso", 0, 14),
                        "Head": ("head", 0, 38)})



def hood(col, band=None, tails=True):
    def f(pose, c):
        r = c.head_r
        out = []
        if tails and band:
            sway = pose.flags.get("sway", 0.0)
            out.append(blob([(-r * 0.8, r * 1.25), (-r * 1.9, r * (1.35 + sway)),
                             (-r * 2.2, r * (1.0 + sway)), (-r * 1.7, r * (1.05 + sway)),
                             (-r * 0.9, r * 1.0)], fill=band, sw=c.sw))
        out.append(blob([(-r * 1.12, r * 0.5), (-r * 1.05, r * 1.5), (-r * 0.4, r * 1.95),
                         (r * 0.5, r * 1.9), (r * 1.05, r * 1.35), (r * 1.0, r * 1.1),
                         (r * 0.1, r * 1.18), (-r * 0.35, r * 0.9), (-r * 0.5, r * 0.35)], 0.8,
                        fill=col, sw=c.sw))
        if band:
            out.append(path(f"M{-r * 0.95} {r * 1.25} Q{0} {r * 1.42} {r * 1.02} {r * 1.28}",
                            fill="none", stroke=band, sw=c.sw * 2.2))
        return out
    return f


def ninja_face(pose, c):
    r = c.head_r
    out = pp.eyes(c, pose, y=0.05 * r)
    out.append(blob([(-r * 0.55, r * 0.05), (r * 1.02, r * 0.35), (r * 1.05, r * 0.68),
                     (-r * 0.2, r * 0.72), (-r * 0.7, r * 0.4)], 0.7, fill="#1d2743", sw=c.sw))
    return out


def katana(length=36):
    def f(pose, c):
        s = c.s
        L = length * s
        out = [rect(-1.8 * s, -7 * s, 3.6 * s, 12 * s, 1 * s, fill="#1a1a22", sw=c.sw * 0.7)]
        out.append(path(f"M{-1.8 * s} {6 * s} Q{-2.4 * s} {L * 0.6} {1.5 * s} {L + 4 * s} "
                        f"Q{2.2 * s} {L * 0.6} {1.8 * s} {6 * s} Z", fill=H["steel_light"],
                        sw=c.sw * 0.8))
        out.append(ellipse(0, 5 * s, 4.5 * s, 1.8 * s, fill=H["gold"], sw=c.sw * 0.6))
        return out
    return f


def ninja():
    dark = "#233056"
    c = cfg(shirt=dark, sleeve=dark, pants=dark, boot="#141a2e", glove="#141a2e",
            face=ninja_face, head_deco=hood("#1d2743", H["gold"]), weapon=katana(),
            torso_deco=lambda p, c: [rect(-c.hip_w, c.torso * 0.18, c.hip_w * 2.1, c.torso * 0.12,
                                          1.5, fill=H["blue"], sw=c.sw * 0.7)],
            thigh=15.5, shin=15.0, chest_w=11.5, hip_w=10.0, eye_style="squint")
    rig = pp.humanoid(c)

    def run(i):
        p = pp.run(c, i, stride=40, weapon=120, lean=-20)
        p.ang.update(armF=-60, foreF=20, armB=-50, foreB=20)
        p.flags["sway"] = 0.15 * math.sin(i * math.pi / 2)
        return p

    def attack(i):
        # a low dash and a sweeping cut
        arm = [30, 150, 175, 185, 80, 30, 15, 20]
        wep = [40, 70, 90, 110, -95, -170, -150, -60]
        tor = [-5, 8, 10, 8, -25, -22, -12, -5]
        dx = [0, -3, -4, -4, 9, 9, 5, 2]
        p = pp.base_pose(c)
        pp.legs_stand(p, c, 20, 8)
        p.off["root"] = (dx[i], p.off["root"][1])
        p.ang["torso"] = tor[i]
        p.ang["head"] = -tor[i] * 0.5
        p.ang.update(armF=arm[i], foreF=10, armB=-40, foreB=40)
        p.world["weapon"] = wep[i]
        return p

    def slash_fx(i, p):
        if i not in (4, 5):
            return []
        op = 0.75 if i == 4 else 0.35
        pts = arc_pts(28, 44, 34, 80, -60, 10)
        inner = arc_pts(24, 44, 26, -55, 75, 10)
        return [poly(pts + inner, fill="#ffffff", stroke="none", op=op)]

    def idle(i):
        # a low ready crouch, the blade held back along the forearm
        br = math.sin(2 * math.pi * i / 4)
        p = pp.base_pose(c)
        pp.legs_stand(p, c, 20, 8 + 2 * (1 + br))
        p.ang.update(torso=-14 + 2 * br, head=10 - 2 * br, armF=50 + 4 * br, foreF=70, armB=-30, foreB=60)
        p.world["weapon"] = 140
        p.flags["sway"] = 0.1 * br
        if i == 3:
            p.flags["blink"] = True
        return p

    clips = std_clips(c, attack, weapon_idle=-30)
    clips["Run"] = Clip(8, run, 16)
    clips["Idle"] = Clip(4, idle, 6)
    clips["Attack"].extra = slash_fx
    return Unit("Ninja", "Human", 210, 150, rig, clips, 104, ground_tips={"weapon": (1.5, 40)},
                rim="#9db8f0",
                points={"AttackParticlePosition": ("torso", 34, 14),
                        "BeAttackParticlePosition": ("torso", 0, 14), "Head": ("head", 0, 36)})


def quiver(pose, c):
    T = c.torso
    return [rect(-c.chest_w * 1.25, T * 0.25, 8, T * 0.85, 3, fill=H["leather"], sw=c.sw),
            poly([(-c.chest_w * 1.25 + 1, T * 1.1), (-c.chest_w * 1.25 + 3, T * 1.35),
                  (-c.chest_w * 1.25 + 5, T * 1.1)], fill="#e6e6e6", sw=c.sw * 0.6),
            poly([(-c.chest_w * 1.25 + 4, T * 1.1), (-c.chest_w * 1.25 + 6.5, T * 1.3),
                  (-c.chest_w * 1.25 + 8, T * 1.1)], fill="#e6e6e6", sw=c.sw * 0.6)]


def make_bow(wood, string="#f4f0e0", arrow_shaft="#c89a5a", head_col=H["steel_light"], size=24.0,
             fletch=H["blue_light"], recurve=False):
    """A bow held in the back hand (the offhand bone). pose.flags: string_local (x, y) the
    pulled string point in the bow's space, or None; nocked: draw an arrow."""
    def f(pose, c):
        s = c.s
        R = size * s
        out = []
        sp = pose.flags.get("string_local")
        top, bot = (-2 * s, R), (-2 * s, -R)
        if sp is None:
            sp = (-2 * s, 0)
        out.append(path(f"M{fmt2(top)} L{fmt2(sp)} L{fmt2(bot)}", fill="none", stroke=string,
                        sw=max(0.8, c.sw * 0.45)))
        if pose.flags.get("nocked"):
            ax = sp[0]
            out.append(line(ax, sp[1], ax + R * 1.25, sp[1], stroke=arrow_shaft, sw=c.sw * 0.9))
            out.append(poly([(ax + R * 1.25, sp[1] + 2.5 * s), (ax + R * 1.25 + 6 * s, sp[1]),
                             (ax + R * 1.25, sp[1] - 2.5 * s)], fill=head_col, sw=c.sw * 0.6))
            out.append(poly([(ax, sp[1]), (ax - 4 * s, sp[1] + 3 * s), (ax + 3 * s, sp[1] + 3 * s),
                             (ax + 5 * s, sp[1])], fill=fletch, sw=c.sw * 0.5))
        bend = R * 0.45
        d = f"M{-2 * s} {R} Q{bend + 2 * s} {R * 0.6} {3 * s} 0 Q{bend + 2 * s} {-R * 0.6} {-2 * s} {-R}"
        if recurve:
            d = (f"M{-5 * s} {R * 1.05} Q{-1 * s} {R * 0.95} {0} {R * 0.8} Q{bend} {R * 0.4} {3 * s} 0 "
                 f"Q{bend} {-R * 0.4} {0} {-R * 0.8} Q{-1 * s} {-R * 0.95} {-5 * s} {-R * 1.05}")
        out.append(path(d, fill="none", stroke="#2a1c15", sw=c.sw * 2.6))
        out.append(path(d, fill="none", stroke=wood, sw=c.sw * 1.3))
        return out
    return f


def fmt2(p):
    from svg import fmt
    return f"{fmt(p[0])} {fmt(p[1])}"


def bow_attack(c, rig, i):
    """Loose on frame 1 (the arrow object leaves at the attack's start), then nock and draw."""
    draw = [1.0, 0.0, 0.0, 0.1, 0.3, 0.55, 0.8, 1.0][i]
    p = pp.base_pose(c)
    pp.legs_stand(p, c, 14.0, 3.0)
    p.ang["torso"] = -2 - c.hunch + (3 if i == 1 else 0)
    p.ang["head"] = 2 + c.hunch * 0.6
    p.world["armB"] = 90
    p.world["foreB"] = 90
    p.world["offhand"] = 0.0
    if i in (2, 3):   # reach back to the quiver
        p.ang.update(armF=-20 - 40 * (i - 1), foreF=90)
        p.flags["nocked"] = False
    else:
        p.ang.update(armF=85, foreF=40 + draw * 115)
        p.flags["nocked"] = i != 1
    _string_to_hand(rig, p, draw if i not in (1, 2, 3) else None)
    return p


def _string_to_hand(rig, p, draw):
    mats = rig.matrices(p)
    if draw is None:
        p.flags["string_local"] = None
        return
    hx, hy = mats["handF"].apply(0, 0)
    lx, ly = mats["offhand"].inverse().apply(hx, hy)
    p.flags["string_local"] = (min(lx, -2.0), ly * 0.3)


def archer():
    c = cfg(shirt=H["leather"], sleeve=H["blue"], pants=H["blue_dark"], boot=H["leather_dark"],
            glove=H["leather"], head_deco=hood(H["blue"], None, False),
            torso_deco=lambda p, c: [
                blob([(-c.hip_w * 0.9, -4), (c.hip_w * 1.05, -4), (c.chest_w, c.torso * 0.5),
                      (c.chest_w * 0.2, c.torso * 0.5)], 0.6, fill=H["blue"], sw=c.sw),
                rect(-c.hip_w, c.torso * 0.16, c.hip_w * 2.1, c.torso * 0.12, 1.5,
                     fill=H["leather_dark"], sw=c.sw * 0.7),
                line(-c.chest_w * 0.8, c.torso * 0.95, c.chest_w * 0.6, c.torso * 0.2,
                     stroke=H["leather_dark"], sw=c.sw * 1.5)],
            back=quiver, offhand=make_bow(H["wood"]), offhand_z=65,
            # long-legged and narrow, a young bowman's wide eyes
            eye_style="wide", thigh=17.5, shin=16.5, torso=28.0, chest_w=11.5, hip_w=9.5,
            head_r=15.5, upper=13.0, fore=12.5, arm_r=4.0, leg_r=4.6)
    rig = pp.humanoid(c)

    def run(i):
        p = pp.run(c, i)
        p.world["offhand"] = -25
        p.flags["nocked"] = False
        return p

    def idle(i):
        # the bow held upright before the body, an arrow ready on the string
        p = pp.idle(c, i)
        p.ang.update(armB=58 + p.ang["armB"] + 8, foreB=30)
        p.world["offhand"] = -2 + p.world.get("offhand", 0.0)
        p.flags["nocked"] = False
        return p

    clips = {"Run": Clip(8, run, 14), "Idle": Clip(4, idle, 6),
             "Attack": Clip(8, lambda i: bow_attack(c, rig, i), 12, "once", 1)}
    clips["Skill"] = "Attack"
    return Unit("Archer", "Human", 200, 150, rig, clips, 111,
                points={"ArcherShoot": ("offhand", 8, 0), "AttackParticlePosition": ("offhand", 8, 0),
                        "BeAttackParticlePosition": ("torso", 0, 14), "Head": ("head", 0, 36)})


# ------------------------------------------------------------------ machines

def rotor(pose, c):
    ph = pose.flags.get("rotor", 0.0)
    s = c.s
    out = [rect(-2 * s, 0, 4 * s, 10 * s, 1, fill=H["steel_dark"], sw=c.sw * 0.8)]
    out.append(ellipse(0, 11 * s, 46 * s, 4 * s, fill=H["steel_light"], stroke="none", op=0.35))
    for k in range(2):
        a = math.cos(ph + k * math.pi)
        out.append(ellipse(a * 22 * s, 11 * s, abs(a) * 22 * s + 2, 2.6 * s, fill=H["steel_dark"],
                           sw=c.sw * 0.6))
    out.append(circle(0, 11 * s, 3.5 * s, fill=H["gold"], sw=c.sw * 0.8))
    return out


def heli_body(pose, c):
    s = c.s
    out = []
    # tail boom with a fin and a small rotor
    out.append(path(f"M{-10 * s} {4 * s} L{-56 * s} {12 * s} L{-58 * s} {7 * s} L{-10 * s} {-4 * s} Z",
                    fill=H["steel"], sw=c.sw))
    out.append(poly([(-52 * s, 10 * s), (-62 * s, 26 * s), (-66 * s, 24 * s), (-60 * s, 8 * s)],
                    fill=H["blue"], sw=c.sw))
    tr = pose.flags.get("rotor", 0.0)
    out.append(ellipse(-60 * s, 12 * s, 3 * s, 9 * s * abs(math.cos(tr * 1.3)) + 2, fill=H["steel_dark"],
                       sw=c.sw * 0.6))
    # skids
    out.append(path(f"M{-20 * s} {-22 * s} L{22 * s} {-22 * s} Q{30 * s} {-22 * s} {32 * s} {-16 * s}",
                    fill="none", stroke=H["steel_dark"], sw=c.sw * 1.6))
    out.append(line(-10 * s, -22 * s, -6 * s, -10 * s, stroke=H["steel_dark"], sw=c.sw * 1.3))
    out.append(line(12 * s, -22 * s, 10 * s, -10 * s, stroke=H["steel_dark"], sw=c.sw * 1.3))
    # hull
    out.append(blob([(-16 * s, 10 * s), (0, 17 * s), (22 * s, 14 * s), (33 * s, 0), (26 * s, -12 * s),
                     (0, -15 * s), (-18 * s, -8 * s)], 0.9, fill=H["blue"], sw=c.sw))
    out.append(blob([(-12 * s, -4 * s), (10 * s, -2 * s), (30 * s, -4 * s), (24 * s, -12 * s),
                     (0, -14 * s), (-14 * s, -9 * s)], 0.8, fill=H["blue_dark"], stroke="none"))
    out.append(curve([(-14 * s, 2 * s), (8 * s, 5 * s), (31 * s, 0)], stroke=H["gold"], sw=c.sw * 1.4))
    # cockpit glass
    out.append(blob([(4 * s, 8 * s), (14 * s, 26 * s), (28 * s, 22 * s), (32 * s, 6 * s), (20 * s, 4 * s)],
                    0.8, fill="#bfe6ff", sw=c.sw, op=0.9))
    out.append(curve([(12 * s, 12 * s), (18 * s, 22 * s), (26 * s, 20 * s)], stroke="#ffffff",
                     sw=c.sw * 0.9))
    # gun under the nose
    out.append(rect(18 * s, -14 * s, 24 * s, 5 * s, 2 * s, fill=H["steel_dark"], sw=c.sw))
    out.append(rect(36 * s, -14.5 * s, 6 * s, 6 * s, 1 * s, fill=H["gold"], sw=c.sw * 0.8))
    return out


def pilot_head(pose, c):
    s = c.s
    r = 9 * s
    out = [circle(0, 0, r, fill=H["skin"], sw=c.sw)]
    out.append(blob([(-r * 1.05, 0), (-r * 0.8, r * 0.9), (r * 0.3, r * 1.15), (r * 1.0, r * 0.5),
                     (r * 0.6, r * 0.3), (-r * 0.3, r * 0.35)], 0.8, fill=H["leather"], sw=c.sw))
    out.append(ellipse(r * 0.45, r * 0.25, r * 0.55, r * 0.38, fill="#9fd8ff", sw=c.sw * 0.8))
    out.append(ellipse(-r * 0.35, r * 0.25, r * 0.35, r * 0.3, fill="#9fd8ff", sw=c.sw * 0.8))
    out.append(path(f"M{r * 0.3} {-r * 0.45} Q{r * 0.6} {-r * 0.6} {r * 0.85} {-r * 0.4}", fill="none",
                    sw=c.sw * 0.8))
    return out


def helicopter():
    c = cfg(s=1.0)
    from rig import Rig
    rig = Rig()
    rig.bone("root", None, 0, 62, 0)
    rig.bone("pilot", "root", 16, 14, 5, lambda p: pilot_head(p, c))
    rig.bone("body", "root", 0, 0, 10, lambda p: heli_body(p, c))
    rig.bone("rotor", "body", 6, 16, 20, lambda p: rotor(p, c))

    def pose(i, n, bob=2.0, tilt=-6.0):
        p = Pose()
        ph = 2 * math.pi * i / n
        p.off["root"] = (0, bob * math.sin(ph))
        p.ang["body"] = tilt
        p.flags["rotor"] = i * 1.1
        return p

    def attack(i):
        p = pose(i, 8, 1.0, [-6, -4, -2, -2, -8, -2, -8, -5][i])
        p.off["root"] = (-[0, 0, 0, 0, 3, 1, 3, 1][i], 0)
        p.flags["flash"] = i in (4, 6)
        return p

    def flash(i, p):
        if not p.flags.get("flash"):
            return []
        m = rig.matrices(p)["body"]
        x, y = m.apply(44, -11.5)
        return [poly(star_pts(x + 7, y, 11, 4, 6, 0), fill=P.FX["fire_hot"], sw=1.4,
                     stroke=P.FX["fire"]), circle(x + 6, y, 3.5, fill="#ffffff", stroke="none")]

    clips = {"Run": Clip(8, lambda i: pose(i, 8, 2.0, -10), 14),
             "Idle": Clip(4, lambda i: pose(i, 4, 1.5, -4), 8),
             "Attack": Clip(8, attack, 12, "once", 4, extra=flash)}
    clips["Skill"] = "Attack"
    return Unit("Helicopter", "Human", 220, 160, rig, clips, 120, icon_focus=(0, 70, 115),
                points={"HeadShot": ("pilot", 0, 28), "AttackParticlePosition": ("body", 46, -11),
                        "BeAttackParticlePosition": ("body", 0, 0), "Head": ("body", 6, 30)})


def wheel(r, col, hub, spokes=6):
    def f(pose, c):
        out = [circle(0, 0, r, fill=col, sw=c.sw)]
        out.append(circle(0, 0, r * 0.72, fill="none", stroke=shade(col, -0.3), sw=c.sw * 0.8))
        for k in range(spokes):
            a = math.radians(k * 360 / spokes)
            out.append(line(0, 0, r * 0.72 * math.cos(a), r * 0.72 * math.sin(a), stroke=shade(col, -0.3),
                            sw=c.sw * 0.8))
        out.append(circle(0, 0, r * 0.25, fill=hub, sw=c.sw * 0.8))
        return out
    return f


def mortar_barrel(pose, c):
    s = c.s
    out = [capsule(0, 0, 12 * s, 0, 30 * s, 13.5 * s, fill=H["steel_dark"], sw=c.sw)]
    out.append(rect(-14 * s, 16 * s, 28 * s, 6 * s, 2, fill=H["gold"], sw=c.sw * 0.8))
    out.append(rect(-13 * s, 4 * s, 26 * s, 4 * s, 2, fill=H["blue"], sw=c.sw * 0.8))
    out.append(ellipse(0, 36 * s, 13 * s, 5 * s, fill="#1a1a1a", sw=c.sw))
    return out


def mortar_cart(pose, c):
    s = c.s
    return [blob([(-22 * s, 0), (20 * s, 0), (16 * s, 12 * s), (-18 * s, 12 * s)], 0.4,
                 fill=H["wood"], sw=c.sw),
            line(-20 * s, 6 * s, 18 * s, 6 * s, stroke=H["leather_dark"], sw=c.sw * 0.8),
            rect(-24 * s, -2 * s, 46 * s, 5 * s, 2, fill=H["blue_dark"], sw=c.sw * 0.9)]


def mortar():
    # an engineer pushing a wheeled mortar
    c = cfg(mouth="shout", nose=1.4, s=0.92, shirt=H["blue"], sleeve=H["blue"], pants=H["leather"], boot=H["leather_dark"],
            glove=H["leather"], torso_deco=lambda p, c: [
                rect(-c.hip_w, c.torso * 0.12, c.hip_w * 2.1, c.torso * 0.14, 1.5, fill=H["gold"],
                     sw=c.sw * 0.7)],
            head_deco=lambda p, c: [
                blob([(-c.head_r * 1.08, c.head_r * 0.9), (-c.head_r * 0.7, c.head_r * 1.7),
                      (c.head_r * 0.4, c.head_r * 1.9), (c.head_r * 1.05, c.head_r * 1.3),
                      (0, c.head_r * 1.35)], 0.8, fill=H["leather"], sw=c.sw),
                ellipse(c.head_r * 0.45, c.head_r * 1.38, c.head_r * 0.38, c.head_r * 0.3,
                        fill="#9fd8ff", sw=c.sw * 0.8),
                ellipse(-c.head_r * 0.15, c.head_r * 1.42, c.head_r * 0.3, c.head_r * 0.27,
                        fill="#9fd8ff", sw=c.sw * 0.8)])
    c = pp.scale_cfg(c)
    crew = pp.humanoid(c)
    from rig import Rig
    rig = Rig()
    rig.bone("root", None, 0, 0, 0)
    rig.bone("cart", "root", 18, 14, 50, lambda p: mortar_cart(p, c))
    rig.bone("barrel", "cart", 2, 8, 45, lambda p: mortar_barrel(p, c), rest=-38)
    rig.bone("wheelR", "cart", 12, 0, 40, lambda p: wheel(11, H["wood"], H["gold"])(p, c))
    rig.bone("wheelN", "cart", -12, 0, 60, lambda p: wheel(11, H["wood"], H["gold"])(p, c))
    graft(rig, crew, "root", -16, c.s * (c.thigh + c.shin + c.foot_h), "g_")

    def run(i):
        p = Pose()
        q = pp.run(c, i, stride=30, lean=-22)
        q.ang.update(armF=80, foreF=20, armB=75, foreB=25)
        merge(p, q, "g_")
        p.ang["wheelR"] = p.ang["wheelN"] = -i * 45
        p.off["cart"] = (0, 1.0 * abs(math.sin(i * math.pi / 4)))
        return p

    def idle(i):
        p = Pose()
        q = pp.idle(c, i)
        q.ang.update(armF=40, foreF=50)
        merge(p, q, "g_")
        return p

    def attack(i):
        p = Pose()
        q = pp.idle(c, 0)
        # the gunner lights the fuse, the barrel kicks on frame 3
        q.ang.update(armF=[40, 70, 95, 95, 50, 40, 40, 40][i], foreF=[50, 40, 20, 20, 60, 50, 50, 50][i])
        q.ang["torso"] = [0, -6, -10, -10, 5, 3, 0, 0][i]
        merge(p, q, "g_")
        p.ang["barrel"] = [0, 0, 0, 8, 4, 2, 0, 0][i]
        p.off["cart"] = ([0, 0, 0, -3, -2, -1, 0, 0][i], 0)
        p.flags["fire"] = i
        return p

    def fire_fx(i, p):
        m = rig.matrices(p)["barrel"]
        x, y = m.apply(0, 38)
        out = []
        if i == 3:
            out.append(poly(star_pts(x + 4, y + 4, 16, 6, 7, 10), fill=P.FX["fire_hot"],
                            stroke=P.FX["fire"], sw=1.6))
        if 3 <= i <= 7:
            k = i - 3
            for j in range(3):
                out.append(circle(x + 6 + k * 4 + j * 5, y + 8 + k * 5 + j * 3, 5 + k * 1.5 - j,
                                  fill=P.FX["smoke"], stroke="none", op=0.75 - k * 0.15))
        if i in (1, 2):
            fx, fy = m.apply(-8, 4)
            out.append(circle(fx, fy, 3, fill=P.FX["fire_hot"], stroke=P.FX["fire"], sw=1))
        return out

    clips = {"Run": Clip(8, run, 12), "Idle": Clip(4, idle, 6),
             "Attack": Clip(8, attack, 12, "once", 4, extra=fire_fx)}
    clips["Skill"] = "Attack"
    return Unit("Mortar", "Human", 200, 140, rig, clips, 100, icon_focus=(5, 45, 100),
                points={"AttackParticlePosition": ("barrel", 0, 38),
                        "BeAttackParticlePosition": ("cart", 0, 10), "Head": ("g_head", 0, 34)})


# ------------------------------------------------------------------ knight on horseback

def horse_body(c, cap):
    def f(pose):
        rx, ry = c.body_rx, c.body_ry
        out = [ellipse(0, 0, rx, ry, fill=c.coat, sw=c.sw)]
        # caparison over the back
        out.append(blob([(-rx * 1.02, ry * 0.5), (-rx * 0.5, ry * 1.05), (rx * 0.6, ry * 1.05),
                         (rx * 0.95, ry * 0.4), (rx * 0.85, -ry * 0.9), (-rx * 0.9, -ry * 0.9)], 0.6,
                        fill=cap, sw=c.sw))
        out.append(path(f"M{-rx * 0.9} {-ry * 0.9} L{rx * 0.85} {-ry * 0.9}", fill="none",
                        stroke=H["gold"], sw=c.sw * 1.8))
        for k in range(4):
            x = -rx * 0.7 + k * rx * 0.45
            out.append(poly(star_pts(x, -ry * 0.2, ry * 0.28, ry * 0.12, 4, 45), fill=H["gold"],
                            sw=c.sw * 0.5))
        out.append(blob([(-rx * 0.4, ry * 0.95), (rx * 0.35, ry * 0.95), (rx * 0.3, ry * 1.3),
                         (-rx * 0.35, ry * 1.3)], 0.5, fill=H["leather_dark"], sw=c.sw))
        return out
    return f


def horse_neck(c):
    def f(pose):
        return [capsule(0, -6, 12 * c.s, 0, c.neck_len, 8.5 * c.s, fill=c.coat, sw=c.sw),
                blob([(-11 * c.s, -2), (-10 * c.s, c.neck_len * 0.7), (-5 * c.s, c.neck_len + 8 * c.s),
                      (-1 * c.s, c.neck_len + 4 * c.s), (-6 * c.s, -2)], 0.6, fill="#5a3a22", sw=c.sw)]
    return f


def horse_head(c):
    def f(pose):
        s = c.s
        out = [poly([(-5 * s, 4 * s), (-4 * s, 14 * s), (1 * s, 5 * s)], fill=c.coat, sw=c.sw)]
        out.append(capsule(0, 0, 9.5 * s, 0, -24 * s, 6.5 * s, fill=c.coat, sw=c.sw))
        out.append(ellipse(-1 * s, -26 * s, 2 * s, 1.5 * s, fill=P.PUPIL, stroke="none"))
        # chanfron (face armour)
        out.append(blob([(1 * s, 6 * s), (9 * s, 2 * s), (6.5 * s, -18 * s), (2 * s, -25 * s),
                         (-1 * s, -10 * s)], 0.6, fill=H["steel"], sw=c.sw))
        out.append(line(5 * s, 0, 4 * s, -18 * s, stroke=H["gold"], sw=c.sw * 1.2))
        out.append(circle(-3 * s, -4 * s, 2.4 * s, fill=P.PUPIL, stroke="none"))
        out.append(line(-7 * s, -20 * s, 7 * s, -14 * s, stroke=H["leather_dark"], sw=c.sw))
        return out
    return f


def horse_tail(c):
    def f(pose):
        return [blob([(0, 2), (-10 * c.s, -4 * c.s), (-14 * c.s, -24 * c.s), (-6 * c.s, -20 * c.s),
                      (2, -4)], 0.7, fill="#3b2a1e", sw=c.sw)]
    return f


def great_helm(pose, c):
    r = c.head_r
    out = [blob([(-r * 1.05, r * 0.1), (-r * 1.1, r * 1.3), (-r * 0.4, r * 1.95), (r * 0.5, r * 1.9),
                 (r * 1.05, r * 1.3), (r * 1.05, r * 0.1), (0, -r * 0.05)], 0.8, fill=H["steel"],
                sw=c.sw)]
    out.append(rect(r * 0.05, r * 0.82, r * 1.0, r * 0.18, r * 0.08, fill="#1a1a22", stroke="none"))
    out.append(line(r * 0.55, r * 1.5, r * 0.55, r * 0.1, stroke=H["gold"], sw=c.sw * 1.5))
    out.append(blob([(-r * 0.2, r * 1.85), (-r * 0.9, r * 2.6), (-r * 1.8, r * 2.3), (-r * 1.2, r * 1.9)],
                    fill=H["blue_light"], sw=c.sw))
    out.append(poly(star_pts(0, r * 2.0, r * 0.35, r * 0.15, 4), fill=H["gold"], sw=c.sw * 0.6))
    return out


def lance(pose, c):
    s = c.s
    L = 78 * s
    return [path(f"M{-3.2 * s} {-14 * s} L{3.2 * s} {-14 * s} L{1.6 * s} {L} L{-1.6 * s} {L} Z",
                 fill=H["wood"], sw=c.sw),
            poly([(-1.5 * s, L - 4), (0, L + 12 * s), (1.5 * s, L - 4)], fill=H["steel_light"], sw=c.sw * 0.8),
            path(f"M{-8 * s} {2 * s} L{8 * s} {2 * s} L{3 * s} {16 * s} L{-3 * s} {16 * s} Z",
                 fill=H["steel"], sw=c.sw),
            poly([(2, L * 0.62), (14 * s, L * 0.55), (2, L * 0.47)], fill=H["blue"], sw=c.sw * 0.8)]


def imperial_knight():
    s = 1.45
    hc = beasts.quad_cfg(s=s, body_rx=40 * s, body_ry=17 * s, thigh=15 * s, shin=15 * s, leg_r=5.0 * s,
                         neck_len=22 * s, coat="#f2ede3", far_col="#cfc7b8", hoof="#3a2d22")
    hc.draw_body = horse_body(hc, H["blue"])
    hc.draw_neck = horse_neck(hc)
    hc.draw_head = horse_head(hc)
    hc.draw_tail = horse_tail(hc)
    rc = cfg(s=1.12, shirt=H["steel"], sleeve=H["steel"], pants=H["steel"], boot=H["steel_dark"],
             glove=H["steel_dark"], head_deco=great_helm, face=lambda p, c: [],
             torso_deco=tabard(), weapon=lance, offhand=kite_shield(17), offhand_z=45)
    rc = pp.scale_cfg(rc)
    rider = pp.humanoid(rc)
    rig = beasts.quadruped(hc)
    graft(rig, rider, "body", -14 * s, hc.body_ry * 0.6, "r_", zoff=45)

    def ride(p, q):
        p.ang["neckb"] = p.ang.get("neckb", -25) - 10
        p.ang["head"] = -75
        q.ang.update(legF=75, shinF=-95, legB=75, shinB=-95)
        q.hide |= {"legB", "shinB", "footB"}
        q.off["root"] = (0, 0)
        merge(p, q, "r_")
        return p

    def run(i):
        p = beasts.gallop(hc, i, amp=34, pitch=4)
        q = pp.base_pose(rc)
        q.ang.update(torso=-8 + 3 * math.sin(i * math.pi / 4), head=6, armF=40, foreF=50, armB=30,
                     foreB=60)
        q.world["weapon"] = -78
        q.world["offhand"] = 0
        return ride(p, q)

    def idle(i):
        p = beasts.stand(hc, i)
        q = pp.base_pose(rc)
        br = math.sin(i * math.pi / 2)
        q.ang.update(torso=-2 + br, head=2, armF=30, foreF=60, armB=30, foreB=60)
        q.world["weapon"] = -55
        q.world["offhand"] = 0
        return ride(p, q)

    def attack(i):
        p = beasts.stand(hc, 0)
        p.ang["lbN"] = -10 + [0, 2, 4, 4, -6, -4, -2, 0][i]
        q = pp.base_pose(rc)
        t = [0, -1, -2, -3, 3, 3, 2, 1][i]
        q.ang.update(torso=[0, 8, 12, 14, -16, -14, -8, -3][i], head=0,
                     armF=[40, 20, 5, 0, 95, 90, 70, 50][i], foreF=[50, 60, 80, 90, 0, 5, 25, 45][i],
                     armB=40, foreB=60)
        q.world["weapon"] = [-70, -80, -85, -86, -92, -92, -88, -78][i]
        q.world["offhand"] = 0
        p.off["root"] = (t * 2, p.off["root"][1])
        return ride(p, q)

    def skill(i):
        # rears up behind a raised shield, wrapped in light
        p = beasts.stand(hc, 0)
        k = [0.3, 0.7, 1.0, 1.0, 1.0, 1.0, 0.7, 0.3][i]
        p.ang["body"] = 14 * k
        p.ang.update(lfN=50 * k, sfN=60 * k, lfR=40 * k, sfR=70 * k)
        p.off["root"] = (0, p.off["root"][1] + 6 * k)
        q = pp.base_pose(rc)
        q.ang.update(torso=-10 * k, armF=60, foreF=40, armB=100 * k + 30, foreB=40)
        q.world["weapon"] = -20 - 40 * (1 - k)
        q.world["offhand"] = -20 * k
        p.flags["glow"] = k
        return ride(p, q)

    def glow(i, p):
        k = p.flags.get("glow", 0)
        if not k:
            return []
        out = [ellipse(0, 110, 100 * k, 105 * k, fill="none", stroke="#fff3b0", sw=5, op=0.8 * k),
               ellipse(0, 110, 92 * k, 97 * k, fill="none", stroke=H["gold"], sw=2, op=0.8 * k)]
        for j in range(6):
            a = math.radians(i * 25 + j * 60)
            out.append(poly(star_pts(100 * k * math.cos(a), 110 + 105 * k * math.sin(a), 9, 3, 4),
                            fill="#ffffff", stroke=H["gold"], sw=1.2))
        return out

    clips = {"Run": Clip(8, run, 14), "Idle": Clip(4, idle, 6),
             "Attack": Clip(8, attack, 12, "once", 4), "Skill": Clip(8, skill, 10, "once", 3, extra=glow)}
    return Unit("ImperialKnight", "Human", 340, 270, rig, clips, 210, big=True,
                icon_focus=(5, 115, 220),
                points={"AttackParticlePosition": ("r_weapon", 0, 100),
                        "BeAttackParticlePosition": ("body", 0, 10), "Head": ("r_head", 0, 45)})


# ------------------------------------------------------------------ paladin, robot, witch

def winged_helm(pose, c):
    r = c.head_r
    out = [blob([(-r * 1.5, r * 1.2), (-r * 2.0, r * 2.1), (-r * 1.2, r * 1.9), (-r * 0.8, r * 1.4)],
                0.7, fill="#ffffff", sw=c.sw)]
    out += helmet_kettle(plume=False)(pose, c)
    out.append(rect(-r * 0.1, r * 0.7, r * 1.2, r * 0.2, r * 0.08, fill=H["gold"], sw=c.sw * 0.7))
    return out


def plate(pose, c):
    T, cw, hw = c.torso, c.chest_w, c.hip_w
    out = [blob([(-cw * 0.8, T * 0.35), (cw * 0.95, T * 0.4), (cw * 0.9, T * 0.9), (0, T * 1.02),
                 (-cw * 0.85, T * 0.85)], 0.8, fill=H["steel_light"], sw=c.sw)]
    out.append(poly(star_pts(cw * 0.2, T * 0.68, T * 0.2, T * 0.08, 4), fill=H["gold"], sw=c.sw * 0.6))
    out.append(blob([(-hw, -5), (hw * 1.1, -5), (hw * 1.05, T * 0.3), (-hw * 0.9, T * 0.3)], 0.6,
                    fill=H["blue"], sw=c.sw))
    out.append(rect(-hw * 1.05, T * 0.2, hw * 2.2, T * 0.14, 2, fill=H["gold"], sw=c.sw * 0.8))
    # pauldron
    out.append(ellipse(cw * 0.3, T * 0.9, cw * 0.55, T * 0.22, fill=H["gold"], sw=c.sw))
    return out


def cape(col):
    def f(pose, c):
        T = c.torso
        sway = pose.flags.get("cape", 0.0)
        return [blob([(-c.chest_w * 0.6, T * 1.0), (-c.chest_w * (1.6 + sway), T * 0.2),
                      (-c.chest_w * (1.9 + sway * 1.5), -T * 0.7), (-c.chest_w * 0.4, -T * 0.55),
                      (c.chest_w * 0.3, T * 0.9)], 0.7, fill=col, sw=c.sw)]
    return f


def warhammer(pose, c):
    s = c.s
    return [rect(-2.2 * s, -8 * s, 4.4 * s, 36 * s, 1.5, fill=H["wood"], sw=c.sw),
            rect(-12 * s, 24 * s, 24 * s, 14 * s, 3 * s, fill=H["steel"], sw=c.sw),
            rect(-12 * s, 29 * s, 24 * s, 4 * s, 0, fill=H["gold"], stroke="none"),
            rect(-12 * s, 24 * s, 24 * s, 14 * s, 3 * s, fill="none", sw=c.sw),
            poly([(12 * s, 26 * s), (19 * s, 31 * s), (12 * s, 36 * s)], fill=H["steel_dark"], sw=c.sw * 0.8)]


def paladin():
    # the champion: tall, broad shouldered, a confident grin under a lidded look
    c = cfg(s=1.08, shirt=H["steel"], sleeve=H["steel"], pants=H["steel_dark"], boot=H["steel_dark"],
            glove=H["gold"], torso_deco=plate, head_deco=winged_helm, weapon=warhammer,
            offhand=kite_shield(16, "#f4f1e8", H["gold"]), offhand_z=45, back=cape(H["blue"]),
            chest_w=16.0, hip_w=12.0, eye_style="stern", mouth="grin", thigh=16.0, shin=15.0)
    cs = pp.scale_cfg(c)
    rig = pp.humanoid(cs)

    def run(i):
        p = pp.run(cs, i, weapon=-30)
        p.flags["cape"] = 0.25 + 0.1 * math.sin(i * math.pi / 4)
        return p

    def skill(i):
        k = [0.2, 0.5, 0.8, 1.0, 1.0, 1.0, 0.6, 0.3][i]
        p = pp.base_pose(cs)
        pp.legs_stand(p, cs, 10, 2)
        p.ang.update(torso=4 * k, head=-6 * k, armF=40 + 140 * k, foreF=10, armB=-10, foreB=40)
        p.world["weapon"] = 10 - 10 * k
        p.flags["glow"] = k
        return p

    def glow(i, p):
        k = p.flags.get("glow", 0)
        m = rig.matrices(p)["weapon"]
        x, y = m.apply(0, 30 * c.s)
        return [circle(x, y, 26 * k, fill=P.FX["holy"], stroke="none", op=0.35),
                poly(star_pts(x, y, 22 * k + 4, 7 * k + 2, 8, i * 11), fill="#ffffff", stroke=P.FX["holy"],
                     sw=1.5, op=0.9)] if k > 0.3 else []

    clips = std_clips(cs, lambda i: pp.attack_slash(cs, i, offhand=10), weapon_run=-30,
                      skill=Clip(8, skill, 10, "once", 4, extra=glow))
    clips["Run"] = Clip(8, run, 13)
    return Unit("Paladin", "Human", 210, 160, rig, clips, 123,
                points={"AttackParticlePosition": ("weapon", 0, 30),
                        "BeAttackParticlePosition": ("torso", 0, 15), "Head": ("head", 0, 40)})


def robot_torso(pose, c):
    T, cw = c.torso, c.chest_w
    out = [rect(-cw * 1.05, -T * 0.05, cw * 2.1, T * 1.05, cw * 0.35, fill=H["steel"], sw=c.sw)]
    out.append(rect(-cw * 0.7, T * 0.2, cw * 1.5, T * 0.5, cw * 0.15, fill=H["blue"], sw=c.sw))
    out.append(circle(cw * 0.05, T * 0.45, cw * 0.25, fill=P.FX["fire_hot"], stroke=P.FX["fire"],
                      sw=c.sw))
    for k in range(5):
        out.append(circle(-cw * 0.8 + k * cw * 0.4, T * 0.9, cw * 0.07, fill=H["gold"], stroke="none"))
    # chimney and shoulder plates
    out.append(rect(-cw * 0.9, T * 0.95, cw * 0.35, T * 0.35, 2, fill=H["steel_dark"], sw=c.sw))
    out.append(ellipse(cw * 0.35, T * 0.92, cw * 0.55, T * 0.2, fill=H["blue"], sw=c.sw))
    out.append(line(0, T * 0.92, cw * 0.8, T * 0.92, stroke=H["gold"], sw=c.sw))
    return out


def robot_head(pose, c):
    r = c.head_r
    out = [rect(-r * 0.9, r * 0.1, r * 1.9, r * 1.4, r * 0.35, fill=H["steel"], sw=c.sw)]
    out.append(rect(r * 0.0, r * 0.55, r * 1.1, r * 0.45, r * 0.2, fill="#1a2030", sw=c.sw * 0.8))
    glow = "#ff6a3a" if pose.flags.get("angry") else "#7fe0ff"
    out.append(rect(r * 0.2, r * 0.65, r * 0.75, r * 0.25, r * 0.12, fill=glow, stroke="none"))
    out.append(line(-r * 0.4, r * 1.5, -r * 0.6, r * 2.1, stroke=H["steel_dark"], sw=c.sw))
    out.append(circle(-r * 0.6, r * 2.15, r * 0.18, fill="#ff4a3a", sw=c.sw * 0.6))
    return out


def robot_claw(pose, c):
    s = c.s
    return [rect(-7 * s, -4 * s, 14 * s, 10 * s, 3 * s, fill=H["steel_dark"], sw=c.sw),
            path(f"M{-6 * s} {-3 * s} Q{-10 * s} {-12 * s} {-2 * s} {-16 * s}", fill="none",
                 stroke=H["steel_light"], sw=c.sw * 2.2),
            path(f"M{6 * s} {-3 * s} Q{10 * s} {-12 * s} {2 * s} {-16 * s}", fill="none",
                 stroke=H["steel_light"], sw=c.sw * 2.2)]


def flamer(pose, c):
    s = c.s
    out = [rect(-5 * s, -18 * s, 10 * s, 22 * s, 3 * s, fill=H["steel_dark"], sw=c.sw),
           rect(-6.5 * s, -21 * s, 13 * s, 5 * s, 2 * s, fill=H["gold"], sw=c.sw)]
    return out


def robot():
    c = cfg(s=1.55, shirt=H["steel"], sleeve=H["steel_dark"], pants=H["steel_dark"],
            boot=H["steel"], glove=H["steel"], torso_deco=robot_torso, face=lambda p, c: [],
            head_deco=robot_head, thigh=12, shin=12, leg_r=8, torso=29, chest_w=21, hip_w=16,
            head_r=13, upper=12, fore=12, arm_r=7, hand_r=8, foot_len=17, foot_h=7, neck=0, leg_gap=8)
    cs = pp.scale_cfg(c)
    cs.sw = c.sw * 1.2
    cs.weapon = robot_claw
    cs.offhand = flamer
    cs.offhand_z = 12
    rig = pp.humanoid(cs)

    def run(i):
        p = pp.run(cs, i, stride=24, lean=-4, weapon=-60)
        p.ang.update(armF=-10 * math.sin(i * math.pi / 4) + 20, foreF=40, armB=30, foreB=60)
        p.world["offhand"] = 90
        return p

    def idle(i):
        p = pp.idle(cs, i)
        p.world["weapon"] = -60
        p.ang.update(armB=30, foreB=60)
        p.world["offhand"] = 90
        return p

    def attack(i):
        arm = [20, 10, 0, -10, 90, 85, 60, 30][i]
        fore = [40, 70, 100, 120, 0, 10, 30, 40][i]
        p = pp.base_pose(cs)
        pp.legs_stand(p, cs, 10, 4)
        p.ang.update(torso=[0, 6, 10, 12, -12, -10, -5, -2][i], armF=arm, foreF=fore, armB=30, foreB=60)
        p.off["root"] = ([0, -2, -4, -4, 6, 5, 3, 1][i], p.off["root"][1])
        p.world["weapon"] = -90 + (fore - 40) * 0.0
        p.world["offhand"] = 90
        return p

    def skill(i):
        p = pp.base_pose(cs)
        pp.legs_stand(p, cs, 14, 6)
        k = [0.3, 0.7, 1, 1, 1, 1, 0.7, 0.3][i]
        p.ang.update(torso=-6 * k, armF=10, foreF=60, armB=90 * k, foreB=10)
        p.world["weapon"] = -60
        p.world["offhand"] = 90 + (0 - 90) * 0 + 0
        p.world["offhand"] = 90 - 0
        p.flags["angry"] = True
        p.flags["flame"] = k if 1 <= i <= 6 else 0
        return p

    def flame(i, p):
        k = p.flags.get("flame", 0)
        if not k:
            return []
        m = rig.matrices(p)["offhand"]
        x, y = m.apply(0, -22 * cs.s)
        x2, y2 = m.apply(0, -60 * cs.s * k)
        return [blob([(x, y + 6), (x2, y2 + 14 * k), (x2 + 10, y2), (x2, y2 - 14 * k), (x, y - 6)], 0.8,
                     fill=P.FX["fire"], stroke=P.FX["fire_dark"], sw=2, op=0.9),
                blob([(x, y + 3), ((x + x2) / 2, (y + y2) / 2 + 6), (x2 - 6, y2), ((x + x2) / 2, (y + y2) / 2 - 6),
                      (x, y - 3)], 0.8, fill=P.FX["fire_hot"], stroke="none")]

    clips = {"Run": Clip(8, run, 11), "Idle": Clip(4, idle, 5),
             "Attack": Clip(8, attack, 12, "once", 4), "Skill": Clip(8, skill, 10, "once", 2, extra=flame)}
    return Unit("Robot", "Human", 300, 240, rig, clips, 185, big=True, icon_focus=(0, 95, 190),
                points={"AttackParticlePosition": ("offhand", 0, -22),
                        "BeAttackParticlePosition": ("torso", 0, 25), "Head": ("head", 0, 25)})


def witch_hat(pose, c):
    r = c.head_r
    tip = pose.flags.get("hat", 0.0)
    out = [blob([(-r * 0.2, r * 0.9), (-r * 0.9, r * 0.2), (-r * 1.3, -r * 0.5), (-r * 1.25, r * 0.9),
                 (-r * 0.6, r * 1.25)], 0.7, fill=H["hair"], sw=c.sw)]
    out.append(ellipse(0, r * 1.3, r * 1.55, r * 0.3, rot=-5, fill=H["blue_dark"], sw=c.sw))
    out.append(path(f"M{-r * 0.85} {r * 1.35} Q{-r * 0.3} {r * 2.8} {-r * (1.3 + tip)} {r * 3.7} "
                    f"Q{r * 0.5} {r * 2.6} {r * 0.85} {r * 1.4} Z", fill=H["blue"], sw=c.sw))
    out.append(path(f"M{-r * 0.78} {r * 1.55} Q0 {r * 1.75} {r * 0.8} {r * 1.58}", fill="none",
                    stroke=H["gold"], sw=c.sw * 1.8))
    out.append(poly(star_pts(-r * 0.2, r * 2.2, r * 0.25, r * 0.1, 5), fill=H["gold"], sw=c.sw * 0.5))
    return out


def robe(pose, c):
    T, hw = c.torso, c.hip_w
    sway = pose.flags.get("skirt", 0.0)
    out = [blob([(-hw * 0.9, T * 0.3), (hw * 0.95, T * 0.3), (hw * (1.5 + sway), -T * 0.95),
                 (-hw * (1.3 - sway), -T * 0.95)], 0.5, fill=H["blue"], sw=c.sw)]
    out.append(path(f"M{-hw * (1.3 - sway)} {-T * 0.88} L{hw * (1.5 + sway)} {-T * 0.88}", fill="none",
                    stroke=H["gold"], sw=c.sw * 1.4))
    for k, (x, y) in enumerate(((-0.3, -0.3), (0.5, -0.55), (-0.6, -0.65), (0.2, 0.05))):
        out.append(poly(star_pts(hw * x, T * y, 2.6, 1.1, 5), fill=H["gold"], stroke="none"))
    out.append(rect(-hw, T * 0.22, hw * 2.0, T * 0.1, 1.5, fill=H["gold_dark"], sw=c.sw * 0.6))
    return out


def staff(orb="#b48cff"):
    def f(pose, c):
        s = c.s
        g = pose.flags.get("glow", 0.2)
        out = [rect(-1.8 * s, -14 * s, 3.6 * s, 44 * s, 1.5, fill=H["wood"], sw=c.sw)]
        out.append(path(f"M{-5 * s} {28 * s} Q{-6 * s} {38 * s} 0 {40 * s} Q{6 * s} {38 * s} {5 * s} {28 * s}",
                        fill="none", stroke=H["gold"], sw=c.sw * 1.2))
        out.append(circle(0, 35 * s, 10 * s * g + 3, fill=orb, stroke="none", op=0.35))
        out.append(circle(0, 35 * s, 5 * s, fill=orb, sw=c.sw * 0.9))
        out.append(circle(-1.5 * s, 36.5 * s, 1.6 * s, fill="#ffffff", stroke="none"))
        return out
    return f


def witch():
    c = cfg(shirt=H["blue"], sleeve=H["blue"], pants=H["blue_dark"], boot=H["leather_dark"],
            torso_deco=robe, head_deco=witch_hat, weapon=staff(), weapon_z=69,
            brow=H["hair"], eye_style="wide", mouth="grin", chest_w=11.5, hip_w=10.5)
    rig = pp.humanoid(c)

    def run(i):
        p = pp.run(c, i, stride=26, weapon=-30)
        p.flags["skirt"] = 0.15 * math.sin(i * math.pi / 4)
        p.flags["hat"] = 0.25
        return p

    def attack(i):
        p = pp.attack_cast(c, i)
        return p

    def skill(i):
        p = pp.attack_cast(c, i)
        p.world["weapon"] = [-10, 20, 40, 50, -80, -95, -60, -20][i]
        p.flags["sheep"] = i
        return p

    def sparkle(i, p):
        if i < 3:
            return []
        m = rig.matrices(p)["weapon"]
        x, y = m.apply(0, 36)
        out = []
        for k in range(5):
            a = i * 0.9 + k * 1.25
            d = 8 + (i - 3) * 6 + k * 2
            out.append(poly(star_pts(x + d * math.cos(a), y + d * math.sin(a), 5, 2, 4, k * 20),
                            fill="#ffb6e6", stroke="#c0469a", sw=1))
        return out

    clips = {"Run": Clip(8, run, 13), "Idle": Clip(4, lambda i: pp.idle(c, i, weapon=-15), 6),
             "Attack": Clip(8, attack, 12, "once", 4, extra=lambda i, p: pp_glow(rig, p)),
             "Skill": Clip(8, skill, 12, "once", 4, extra=sparkle)}
    return Unit("Witch", "Human", 200, 170, rig, clips, 128,
                points={"AttackParticlePosition": ("weapon", 0, 35),
                        "BeAttackParticlePosition": ("torso", 0, 12), "Head": ("head", 0, 50)})


def pp_glow(rig, p, col="#c9a6ff"):
    g = p.flags.get("glow", 0)
    if g < 0.5:
        return []
    m = rig.matrices(p)["weapon"]
    x, y = m.apply(0, 35)
    return [poly(star_pts(x, y, 9 + 9 * g, 4, 6, 15), fill="#ffffff", stroke=col, sw=1.5, op=0.9)]


ALL = [footman, ninja, archer, helicopter, mortar, imperial_knight, paladin, robot, witch]
