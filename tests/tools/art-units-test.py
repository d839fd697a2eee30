#!/usr/bin/env python3
"""Cases of the unit art generators (tools/art): stances that stand on the road, and the rim
drawn around dark units."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "art"))

import puppet as pp  # noqa: E402
import unitkit  # noqa: E402
import units_orc  # noqa: E402

# builds with very different legs: the default, a broad short-legged orc, a lanky devil
BUILDS = {
    "default": pp.cfg(),
    "orc": units_orc.orc_cfg(),
    "lanky": pp.cfg(thigh=18.5, shin=18.0, torso=29.0),
    "scaled": pp.scale_cfg(pp.cfg(s=1.6, thigh=12.0, shin=12.0)),
}

# (spread, bend) of legs_stand: upright, a wide stance, a deep crouch, a straight-legged straddle
STANCES = [(9.0, 3.0), (14.0, 6.0), (20.0, 10.0), (22.0, 0.0), (15.0, 9.0)]


def lowest_ankle(c, pose):
    rig = pp.humanoid(c)
    return min(rig.point(pose, "footF")[1], rig.point(pose, "footB")[1])


class Stances(unittest.TestCase):
    def test_the_lower_foot_stands_on_the_road(self):
        # the ankle of a foot flat on the road is foot_h above it; any other height sinks the
        # feet into the road or floats them above it
        for name, c in BUILDS.items():
            for spread, bend in STANCES:
                with self.subTest(build=name, spread=spread, bend=bend):
                    p = pp.legs_stand(pp.base_pose(c), c, spread, bend)
                    self.assertAlmostEqual(lowest_ankle(c, p), c.foot_h, places=6)

    def test_idle_breathes_without_leaving_the_road(self):
        for name, c in BUILDS.items():
            for i in range(4):
                with self.subTest(build=name, frame=i):
                    self.assertAlmostEqual(lowest_ankle(c, pp.idle(c, i)), c.foot_h, places=6)


class Rim(unittest.TestCase):
    CASES = [
        # (element, what the rim copy must hold, what it must not)
        ('<circle r="3" fill="#123456" stroke="#000000" stroke-width="2" stroke-linejoin="round"/>',
         ['fill="#ffeeaa"', 'stroke="#ffeeaa"', 'stroke-width="7.00"'], ['#123456', '#000000']),
        ('<path d="M0 0" fill="none" stroke="#222222" stroke-width="1.5"/>',
         ['fill="none"', 'stroke="#ffeeaa"', 'stroke-width="6.50"'], ['#222222']),
        ('<rect width="2" height="2" fill="#010101" opacity="0.4" fill-opacity="0.5"/>',
         ['fill="#ffeeaa"'], ['opacity']),
        ('<g transform="matrix(1 0 0 1 5 5)"><ellipse rx="2" ry="1" fill="url(#g1)" '
         'stroke="none"/></g>', ['fill="#ffeeaa"', 'stroke="none"', 'matrix(1 0 0 1 5 5)'], ['url(']),
    ]

    def test_rim_copy_is_one_flat_colour_with_widened_outlines(self):
        for element, present, absent in self.CASES:
            with self.subTest(element=element):
                out = "".join(unitkit.rim_copy([element], "#ffeeaa", 2.5))
                for text in present:
                    self.assertIn(text, out)
                for text in absent:
                    self.assertNotIn(text, out)
                # every shape survives: the rim has the figure's whole outline
                self.assertEqual(re.findall(r"<(\w+)", out), re.findall(r"<(\w+)", element))


if __name__ == "__main__":
    unittest.main()
