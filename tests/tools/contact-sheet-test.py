#!/usr/bin/env python3
"""Cases of tools/contact-sheet compositions on a tiny sprite library: the silhouette line-up
draws every picture solid black (keeping its shape and its mirroring) on a white ground.

    contact-sheet-test.py PATH_TO_CONTACT_SHEET"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

TOOL = None

# a 20 x 10 picture: its left half a red block, its right half empty
HALF = ('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">'
        '<rect x="0" y="0" width="10" height="10" fill="#d02020"/></svg>')
LIBRARY = ('<sprites><sprite name="Half" file="half.svg" ppu="100" pivot="0.5 0.5"/></sprites>')


def read_png(path):
    """Width, height and rows of (r, g, b, a) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, w, h, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and ctype in (2, 6), (depth, ctype)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + bpp]) + ((255,) if bpp == 3 else ())
                     for x in range(w)])
        prev = line
    return w, h, rows


class Silhouette(unittest.TestCase):
    CASES = [
        # (composition lines after "view", pixel (x, y) -> expected rgb)
        (["silhouette", "sprite Half 0 0"], {(15, 10): (0, 0, 0), (25, 10): (255, 255, 255),
                                             (2, 2): (255, 255, 255)}),
        # mirrored: the block moves to the right half, still black
        (["silhouette", "sprite Half 0 0 -1 1"], {(25, 10): (0, 0, 0), (15, 10): (255, 255, 255)}),
        # without the command the picture keeps its colours on the dark ground
        (["sprite Half 0 0"], {(15, 10): (0xd0, 0x20, 0x20), (25, 10): (0x20, 0x20, 0x20)}),
    ]

    def test_silhouette_line_up(self):
        for lines, expected in self.CASES:
            with self.subTest(lines=lines), tempfile.TemporaryDirectory() as tmp:
                sprites = os.path.join(tmp, "res", "Sprites")
                os.makedirs(sprites)
                with open(os.path.join(sprites, "half.svg"), "w") as f:
                    f.write(HALF)
                with open(os.path.join(sprites, "Test.sprites.xml"), "w") as f:
                    f.write(LIBRARY)
                comp = os.path.join(tmp, "lineup.compose")
                with open(comp, "w") as f:
                    f.write("view 40 20 100 0 0\n" + "\n".join(lines) + "\n")
                out = os.path.join(tmp, "out")
                run = subprocess.run([TOOL, "--resources", os.path.join(tmp, "res"), "--out", out,
                                      "--compose", comp], capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
                w, h, rows = read_png(os.path.join(out, "lineup.png"))
                self.assertEqual((w, h), (40, 20))
                for (x, y), rgb in expected.items():
                    self.assertEqual(rows[y][x][:3], rgb, f"pixel {x},{y}")


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
