#!/usr/bin/env python3
"""Cases of the chapter maps' layout (tools/art/maps.py): every chapter's 42 stages stand in
order along its own trail, far enough apart for their flags, where the map camera can show them,
and the landmarks stand clear of the trail."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "art"))

import maps  # noqa: E402

# the map camera's centre bounds and half the view it shows at its usual size (16:9, size 5)
CAMERA_X, CAMERA_Y = (-9.22, 93.08), (-8.8, 11.57)
HALF_VIEW = (8.8, 5.0)
FLAG_WIDTH = 1.4      # a flag's picture is 140 px at 100 px per unit
CHAPTER2_START = (21.6, 0.2)   # where the map puts the camera on a first visit to chapter 2

CHAPTERS = (1, 2, 3)


def visible_from(camera, point):
    return (abs(point[0] - camera[0]) <= HALF_VIEW[0] - 0.5 and
            abs(point[1] - camera[1]) <= HALF_VIEW[1] - 0.5)


class MapsLayout(unittest.TestCase):
    def test_stages_run_east_and_apart(self):
        for chapter in CHAPTERS:
            with self.subTest(chapter=chapter):
                stages = maps.LAYOUT[chapter][0]
                self.assertEqual(len(stages), 42)
                for n, (a, b) in enumerate(zip(stages, stages[1:]), start=2):
                    self.assertGreater(b[0], a[0], f"stage {n} is not east of stage {n - 1}")
                    self.assertGreater(math.hypot(b[0] - a[0], b[1] - a[1]), FLAG_WIDTH * 1.4,
                                       f"stages {n - 1} and {n} crowd their flags")

    def test_every_stage_can_be_shown(self):
        for chapter in CHAPTERS:
            for n, (x, y) in enumerate(maps.LAYOUT[chapter][0], start=1):
                with self.subTest(chapter=chapter, stage=n):
                    camera = (min(max(x, CAMERA_X[0]), CAMERA_X[1]),
                              min(max(y, CAMERA_Y[0]), CAMERA_Y[1]))
                    self.assertTrue(visible_from(camera, (x, y)))

    def test_chapter_two_opens_on_its_first_stage(self):
        self.assertTrue(visible_from(CHAPTER2_START, maps.LAYOUT[2][0][0]))

    def test_trail_pieces_join_the_stages(self):
        for chapter in CHAPTERS:
            stages, pieces, _ = maps.LAYOUT[chapter]
            for n in range(2, 43):
                with self.subTest(chapter=chapter, stage=n):
                    piece = pieces[n - 2]
                    self.assertEqual(piece[0], stages[n - 2])
                    self.assertEqual(piece[-1], stages[n - 1])

    def test_landmarks_stand_off_the_trail(self):
        for chapter in CHAPTERS:
            placed, taken = maps.place_landmarks(chapter)
            self.assertGreaterEqual(len(placed), 4, f"chapter {chapter} has few landmarks")
            for (kind, x, y), (_, _, hw, h) in zip(placed, taken):
                with self.subTest(chapter=chapter, landmark=kind, at=(round(x, 1), round(y, 1))):
                    nearest = min(maps.dist_to_trail(chapter, x + hw * i / 2, y + h * j / 2)
                                  for i in (-2, -1, 0, 1, 2) for j in (0, 1, 2))
                    self.assertGreater(nearest, 1.0)
                    for n, (fx, fy) in enumerate(maps.LAYOUT[chapter][0], start=1):
                        # the flag: 1.4 wide east of its pole, 2.2 tall
                        hides = x - hw < fx + 1.2 and fx < x + hw and y < fy + 2.2 and fy < y + h
                        self.assertFalse(hides, f"it stands on the flag of stage {n}")

    def test_path_names_keep_chapter_one(self):
        cases = [(1, 2, "MapPath2"), (1, 42, "MapPath42"), (2, 2, "Map2Path2"), (3, 42, "Map3Path42")]
        for chapter, n, name in cases:
            with self.subTest(chapter=chapter, stage=n):
                self.assertEqual(maps.path_name(chapter, n), name)


if __name__ == "__main__":
    unittest.main()
