#!/usr/bin/env python3
"""Generates the battle effects (sprites, clips and the templates under Skill/, Particle/ and
Bullet/) and the interface skin (Sprites/UI*).

    tools/art/make-fx-ui.py [GROUP...]

Groups: Effects, UI (default: both). Output is deterministic: a run without changes rewrites
nothing, and files in a group's folders that the run no longer makes are removed."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def make_effects():
    import fx_templates
    fx_templates.build()


def make_ui():
    import ui_build
    ui_build.build()


GROUPS = {"Effects": make_effects, "UI": make_ui}


def main(argv):
    wanted = argv[1:] or list(GROUPS)
    for g in wanted:
        if g not in GROUPS:
            print(f"make-fx-ui: unknown group {g}; groups: {' '.join(GROUPS)}", file=sys.stderr)
            return 2
    for g in wanted:
        GROUPS[g]()
        print(f"made {g}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
