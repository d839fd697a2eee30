"""Four-legged puppets (horse, boar, hound) and their gallop. Same conventions as puppet.py:
pixels, y up, feet on y = 0, facing +x."""

import math

from puppet import Cfg
from rig import Pose, Rig
from svg import capsule, ellipse, blob


def quad_cfg(**kw):
    c = Cfg(dict(s=1.0, sw=2.4, body_rx=30.0, body_ry=16.0, thigh=16.0, shin=16.0, leg_r=5.5,
                 hoof_h=4.0, neck_len=18.0, coat="#8b5a2b", hoof="#2f241c", leg_col=None))
    c.update(kw)
    if c.leg_col is None:
        c.leg_col = c.coat
    return c


def _leg(c, r1, r2, L, col):
    def f(pose):
        return [capsule(0, 0, r1, 0, -L, r2, fill=col, sw=c.sw)]
    return f


def _hoof(c):
    def f(pose):
        r = c.leg_r * 0.85
        return [blob([(-r, c.hoof_h), (r, c.hoof_h), (r * 1.25, -c.hoof_h * 0.2),
                      (-r * 1.1, -c.hoof_h * 0.2)], 0.5, fill=c.hoof, sw=c.sw * 0.9)]
    return f


def quadruped(c):
    """Bones: root (body centre), body, neckb (front), head, tail, four legs (lF/lB front and
    back pair; suffix N near, R far) with shins and hooves, plus c.extra_bones(rig, c)."""
    rig = Rig()
    body_h = c.thigh + c.shin + c.hoof_h + c.body_ry * 0.35
    rig.bone("root", None, 0, body_h, 0)
    rig.bone("body", "root", 0, 0, 40, c.draw_body)
    rig.bone("neckb", "body", c.body_rx * 0.75, c.body_ry * 0.35, 45, c.draw_neck)
    rig.bone("head", "neckb", 0, c.neck_len, 50, c.draw_head)
    if c.draw_tail:
        rig.bone("tail", "body", -c.body_rx * 0.95, c.body_ry * 0.3, 35, c.draw_tail)
    fx, bx = c.body_rx * 0.55, -c.body_rx * 0.6
    y0 = -c.body_ry * 0.35
    far = c.far_col or c.leg_col
    for name, x, z, col in (("fR", fx + 3, 10, far), ("bR", bx + 3, 10, far),
                            ("fN", fx, 60, c.leg_col), ("bN", bx, 60, c.leg_col)):
        r = c.leg_r * (1.25 if name[0] == "b" else 1.0)
        rig.bone("l" + name, "root", x, y0, z, _leg(c, r, c.leg_r * 0.85, c.thigh, col))
        rig.bone("s" + name, "l" + name, 0, -c.thigh, z + 1,
                 _leg(c, c.leg_r * 0.85, c.leg_r * 0.7, c.shin, col))
        rig.bone("h" + name, "s" + name, 0, -c.shin, z + 2, _hoof(c))
    if c.extra_bones:
        c.extra_bones(rig, c)
    return rig


def gallop(c, i, n=8, amp=30.0, pitch=5.0, head=0.0):
    ph = 2 * math.pi * i / n
    p = Pose()
    legs = {"fN": 0.0, "fR": 0.35, "bN": 0.55, "bR": 0.85}
    low = 0.0
    for k, off in legs.items():
        a = amp * math.sin(ph + off * 2 * math.pi)
        kn = 45 * max(0.0, math.cos(ph + off * 2 * math.pi))
        if k[0] == "f":
            p.ang["l" + k] = a
            p.ang["s" + k] = kn
        else:
            p.ang["l" + k] = a * 0.9
            p.ang["s" + k] = -kn
        p.world["h" + k] = 0.0
        y = -c.thigh * math.cos(math.radians(p.ang["l" + k])) - \
            c.shin * math.cos(math.radians(p.ang["l" + k] + p.ang["s" + k]))
        low = min(low, y)
    p.off["root"] = (0.0, -(c.thigh + c.shin) - low + 2.5 * c.s * abs(math.sin(ph)))
    p.ang["body"] = pitch * math.sin(ph)
    p.ang["neckb"] = -pitch * math.sin(ph) - 25 + head
    p.ang["head"] = -40
    p.ang["tail"] = 15 * math.sin(ph * 2)
    return p


def stand(c, i=0, n=4, head=0.0):
    ph = 2 * math.pi * i / n
    p = Pose()
    for k, a in (("fN", 6), ("fR", -4), ("bN", -6), ("bR", 4)):
        p.ang["l" + k] = a
        p.ang["s" + k] = 0
        p.world["h" + k] = 0
    drop = c.thigh * (1 - math.cos(math.radians(6)))
    # breathing, a toss of the head and a swish of the tail, big enough to read in battle; the
    # body sinks between the legs, the hooves stay on the road
    p.off["root"] = (0.0, -drop)
    p.off["body"] = (0.0, -1.2 * c.s * (1 + math.sin(ph)))
    p.ang["body"] = 1.5 * math.sin(ph)
    p.ang["neckb"] = -25 + head + 5 * math.sin(ph)
    p.ang["head"] = -40 - 3 * math.sin(ph + 1.0)
    p.ang["tail"] = 16 * math.sin(ph)
    return p
