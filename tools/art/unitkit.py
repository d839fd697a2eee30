"""Turns a unit description (a rig and a pose function per clip) into frame files, the clips
"{name}Run", "{name}Attack", "{name}Idle", "{name}Skill", and the two portrait icons
prefabName and prefabName + "_Circle"."""

import re

import palette as P
import puppet as pp
from svg import Doc, Mat, circle, ellipse, group, rect, shade, star_pts, poly

GROUND = 10.0  # pixels between the feet and the bottom edge of a frame (room for shadows)


class Clip:
    def __init__(self, n, pose, fps=12, wrap="loop", event=None, extra=None, under=None):
        self.n = n
        self.pose = pose          # i -> Pose
        self.fps = fps
        self.wrap = wrap
        self.event = event
        self.extra = extra        # (i, pose) -> elements drawn over the unit
        self.under = under        # (i, pose) -> elements drawn under the unit


class Unit:
    """name: the kind's prefabName; w, h: frame size in pixels; rig: a rig.Rig; clips: dict of
    clip suffix ("Run", "Attack", ...) -> Clip. height: the unit's drawn height (for icons and
    the notes); points: named anchor points (bone, x, y) reported in the notes. ground_tips:
    bone -> (x, y) or a list of them, the far ends of a held thing that must never reach below
    the road. rim: a light
    colour drawn as a thin band around the whole figure, for dark units on dark backdrops."""

    def __init__(self, name, race, w, h, rig, clips, height, big=False, icon_focus=None,
                 points=None, icon_pose=None, notes="", ground_tips=None, rim=None, rim_w=2.6):
        self.name, self.race, self.w, self.h = name, race, w, h
        self.rig, self.clips, self.height, self.big = rig, clips, height, big
        self.icon_focus = icon_focus
        self.points = points or {}
        self.icon_pose = icon_pose
        self.notes = notes
        self.ground_tips = ground_tips or {}
        self.rim, self.rim_w = rim, rim_w

    def pose(self, clip, i):
        p = clip.pose(i)
        for bone, tips in self.ground_tips.items():
            for tip in tips if isinstance(tips, list) else [tips]:
                pp.keep_above_ground(self.rig, p, bone, tip)
        return p

    def elements(self, clip, i):
        p = self.pose(clip, i)
        out = []
        if clip.under:
            out += clip.under(i, p)
        body = self.rig.render(p)
        if self.rim:
            out += rim_copy(body, self.rim, self.rim_w)
        out += body
        if clip.extra:
            out += clip.extra(i, p)
        return out, p


_FILL = re.compile(r'fill="(?!none")[^"]*"')
_STROKE = re.compile(r'stroke="(?!none")[^"]*"')
_WIDTH = re.compile(r'stroke-width="([0-9.]+)"')
_OPACITY = re.compile(r' (?:fill-)?opacity="[^"]*"')


def rim_copy(elements, colour, width):
    """The same drawing in one flat colour with every outline widened by width: laid under the
    figure it shows as a band of that colour around its silhouette."""
    out = []
    for e in elements:
        e = _FILL.sub(f'fill="{colour}"', e)
        e = _STROKE.sub(f'stroke="{colour}"', e)
        e = _WIDTH.sub(lambda m: f'stroke-width="{float(m.group(1)) + 2 * width:.2f}"', e)
        out.append(_OPACITY.sub("", e))
    return out


RACE_BG = {"Human": P.HUMAN, "Orc": P.ORC, "Devil": P.DEVIL}


def build(unit, lib, notes):
    folder = f"Units/{unit.name}"
    pivot = (0.5, GROUND / unit.h)
    for suffix, clip in unit.clips.items():
        names = []
        if isinstance(clip, str):   # reuse the frames of another clip
            continue
        for i in range(clip.n):
            doc = Doc(unit.w, unit.h, unit.w / 2, GROUND, mirror=True)
            els, _ = unit.elements(clip, i)
            doc.add(els)
            sname = f"{unit.name}_{suffix}_{i}"
            lib.sprite(sname, doc, f"{folder}/{suffix.lower()}_{i}.svg", 200, pivot)
            names.append(sname)
        lib.clip(unit.name + suffix, names, clip.fps, clip.wrap, clip.event)
    for suffix, clip in unit.clips.items():
        if isinstance(clip, str):
            src = unit.clips[clip]
            names = [f"{unit.name}_{clip}_{i}" for i in range(src.n)]
            lib.clip(unit.name + suffix, names, src.fps, src.wrap, src.event)
    icons(unit, lib)
    # anchor points for the templates, in world units of a player's unit (facing -x)
    pose = unit.clips["Idle"].pose(0)
    pts = {}
    for key, (bone, x, y) in unit.points.items():
        wx, wy = unit.rig.point(pose, bone, x, y)
        pts[key] = (-wx / 200.0, wy / 200.0)
    notes.append((unit, pts))


def icons(unit, lib):
    pal = RACE_BG[unit.race]
    size = 128
    clip = unit.clips["Idle"]
    pose = unit.icon_pose() if unit.icon_pose else clip.pose(0)
    els = unit.rig.render(pose)
    if clip.extra and not unit.icon_pose:
        els += clip.extra(0, pose)
    fx, fy, fs = unit.icon_focus or (0.0, unit.height * 0.55, unit.height * 1.1)
    k = size * 0.86 / fs

    def portrait(doc):
        # facing the battlefield like the player's units: mirrored
        m = Mat.translate(size / 2, size / 2) * Mat(-1, 0, 0, 1) * Mat.scale(k) * \
            Mat.translate(-fx, -fy)
        doc.add(group(els, m))

    # square button picture
    doc = Doc(size, size)
    bg = doc.linear([(0, pal["bg_dark"]), (1, pal["bg"])])
    doc.add(rect(3, 3, size - 6, size - 6, 16, fill=bg, stroke=shade(pal["bg_dark"], -0.4), sw=4))
    doc.add(ellipse(size / 2, size * 0.3, size * 0.36, size * 0.1, fill="#000000", stroke="none",
                    op=0.22))
    portrait(doc)
    doc.add(rect(3, 3, size - 6, size - 6, 16, fill="none", stroke=shade(pal["bg_dark"], -0.4),
                 sw=4))
    lib.sprite(unit.name, doc, f"Units/{unit.name}/icon.svg", 200, (0.5, 0.5))
    # round portrait
    doc = Doc(size, size)
    bg = doc.radial([(0, pal["bg"]), (1, pal["bg_dark"])], cx="50%", cy="40%", r="60%")
    doc.add(circle(size / 2, size / 2, size / 2 - 4, fill=bg, stroke="none"))
    portrait(doc)
    doc.add(circle(size / 2, size / 2, size / 2 - 4, fill="none", stroke=P.UI["frame_dark"], sw=7))
    doc.add(circle(size / 2, size / 2, size / 2 - 4, fill="none", stroke=P.UI["frame"], sw=3.5))
    lib.sprite(unit.name + "_Circle", doc, f"Units/{unit.name}/icon_circle.svg", 200, (0.5, 0.5))
