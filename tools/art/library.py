"""Collects the generated sprites and clips and writes the sprite and clip library files
(resources/Sprites/<group>.sprites.xml and <group>.clips.xml)."""

import os
from xml.sax.saxutils import quoteattr

from svg import fmt

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "resources", "Sprites")


class Library:
    def __init__(self, group):
        self.group = group
        self.sprites = []   # (name, file, attrs)
        self.clips = []     # (name, fps, wrap, [(sprite, event)])
        self.files = set()

    def sprite(self, name, doc, file, ppu=200, pivot=(0.5, 0.5), border=None, size=None):
        """Writes doc (an svg.Doc) to Sprites/<file> and records the sprite."""
        doc.write(os.path.join(SPRITES, file))
        self.files.add(file)
        attrs = {"ppu": fmt(ppu), "pivot": f"{fmt(pivot[0])} {fmt(pivot[1])}"}
        if border:
            attrs["border"] = " ".join(str(int(b)) for b in border)
        if size:
            attrs["size"] = f"{int(size[0])} {int(size[1])}"
        self.sprites.append((name, file, attrs))

    def clip(self, name, sprites, fps=12, wrap="loop", event=None):
        frames = [(s, i == event) for i, s in enumerate(sprites)]
        self.clips.append((name, fps, wrap, frames))

    def write(self):
        lines = ["<sprites>"]
        for name, file, attrs in self.sprites:
            a = " ".join(f"{k}={quoteattr(v)}" for k, v in attrs.items())
            lines.append(f"  <sprite name={quoteattr(name)} file={quoteattr(file)} {a}/>")
        lines.append("</sprites>")
        _write(os.path.join(SPRITES, self.group + ".sprites.xml"), "\n".join(lines) + "\n")
        if self.clips:
            lines = ["<clips>"]
            for name, fps, wrap, frames in self.clips:
                lines.append(f"  <clip name={quoteattr(name)} fps={quoteattr(fmt(fps))} "
                             f"wrap={quoteattr(wrap)}>")
                for s, ev in frames:
                    e = ' event="hit"' if ev else ""
                    lines.append(f"    <frame sprite={quoteattr(s)}{e}/>")
                lines.append("  </clip>")
            lines.append("</clips>")
            _write(os.path.join(SPRITES, self.group + ".clips.xml"), "\n".join(lines) + "\n")

    def prune(self, folder):
        """Removes files under Sprites/<folder> that this run did not generate."""
        base = os.path.join(SPRITES, folder)
        for dirpath, _dirs, names in os.walk(base):
            for n in names:
                rel = os.path.relpath(os.path.join(dirpath, n), SPRITES)
                if rel not in self.files:
                    os.remove(os.path.join(dirpath, n))
        for dirpath, dirs, names in sorted(os.walk(base, topdown=False)):
            if not os.listdir(dirpath):
                os.rmdir(dirpath)


def _write(filename, data):
    os.makedirs(os.path.dirname(filename), exist_ok=True)
    try:
        with open(filename, encoding="utf-8") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(filename, "w", encoding="utf-8") as f:
        f.write(data)
