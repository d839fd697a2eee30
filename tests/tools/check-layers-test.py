#!/usr/bin/env python3
"""Cases of tools/check-layers on small source trees: which includes it refuses."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                       "check-layers")

LAYERS = """# bottom first
Settings
core
ui
battle skills
ui/panels
app main
"""

# Every tree holds these headers; a case adds one including file.
HEADERS = ["Settings.h", "platform/Engine.h", "core/Globals.h", "ui/UIWindow.h",
           "battle/MonsterBase.h", "skills/SkillBase.h", "ui/panels/UIPanelBattle.h",
           "app/Starter.h"]
SYSTEM = ("string", "glm/vec2.hpp")

CASES = [
    # (file, its include, refused)
    ("platform/Time.cpp", "platform/Engine.h", False),
    ("platform/Time.cpp", "core/Globals.h", True),
    ("platform/Time.cpp", "Settings.h", True),
    ("core/Globals.cpp", "Settings.h", False),
    ("core/Globals.cpp", "ui/UIWindow.h", True),
    ("ui/UICommon.cpp", "core/Globals.h", False),
    ("ui/UICommon.cpp", "ui/panels/UIPanelBattle.h", True),
    ("ui/UICommon.cpp", "UIWindow.h", False),  # beside the file
    ("battle/BattleScene.cpp", "skills/SkillBase.h", False),  # one layer
    ("skills/SkillBase.cpp", "battle/MonsterBase.h", False),
    ("battle/BattleScene.cpp", "ui/panels/UIPanelBattle.h", True),
    ("ui/panels/UIPanelBattle.cpp", "battle/MonsterBase.h", False),
    ("ui/panels/UIPanelBattle.cpp", "app/Starter.h", True),
    ("main.cpp", "app/Starter.h", False),
    ("app/Starter.cpp", "extra/Thing.h", True),  # a folder of src/ in no layer
    ("extra/Thing.cpp", "core/Globals.h", True),
    ("app/Starter.cpp", "gone/Missing.h", False),  # not under src/: left to the compiler
    ("core/Globals.cpp", "string", False),  # system headers
    ("core/Globals.cpp", "glm/vec2.hpp", False),
]


def run(tree_files):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "src")
        for path, text in tree_files.items():
            full = os.path.join(src, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        layers = os.path.join(tmp, "layers")
        with open(layers, "w", encoding="utf-8") as f:
            f.write(LAYERS)
        return subprocess.run([sys.executable, CHECKER, "--src", src, "--layers", layers],
                              capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for path, include, refused in CASES:
            with self.subTest(file=path, include=include):
                files = {h: "#pragma once\n" for h in HEADERS}
                if include.startswith("extra/"):
                    files[include] = "#pragma once\n"
                angle = include in SYSTEM
                files[path] = f"#include <{include}>\n" if angle else f'#include "{include}"\n'
                result = run(files)
                self.assertEqual(result.returncode, 1 if refused else 0, result.stdout)
                if refused:
                    self.assertIn(path, result.stdout)

    def test_every_breach_is_reported_with_its_line(self):
        result = run({"core/Globals.h": "#pragma once\n", "ui/UIWindow.h": "#pragma once\n",
                      "core/A.cpp": '#include "core/Globals.h"\n#include "ui/UIWindow.h"\n',
                      "core/B.cpp": '  #  include "ui/UIWindow.h"\n'})
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/core/A.cpp:2:", result.stdout)
        self.assertIn("src/core/B.cpp:1:", result.stdout)
        self.assertNotIn("A.cpp:1:", result.stdout)


if __name__ == "__main__":
    unittest.main()
