"""The game's colours in one place: a palette per race and the shared ones. Changing a value
here and re-running make-art.py recolours every sprite that uses it."""

OUTLINE = "#2a1c15"

SKIN_HUMAN = "#f2c9a0"
EYE_WHITE = "#ffffff"
PUPIL = "#1d1410"

HUMAN = {
    "steel": "#a9b6c6",
    "steel_dark": "#6f7d90",
    "steel_light": "#dfe7f0",
    "blue": "#2f63c0",
    "blue_dark": "#1f3f86",
    "blue_light": "#5d8fe6",
    "gold": "#f0bf3a",
    "gold_dark": "#b9861c",
    "leather": "#8d5f37",
    "leather_dark": "#5e3d22",
    "wood": "#a7713f",
    "skin": SKIN_HUMAN,
    "hair": "#7a4b27",
    "cloth": "#e8e2d0",
    "bg": "#3f6fc9",          # icon backgrounds
    "bg_dark": "#1f3a78",
}

ORC = {
    "skin": "#76ad3f",
    "skin_dark": "#4f7d27",
    "skin_light": "#a3d067",
    "leather": "#8a5a33",
    "leather_dark": "#5a3a1f",
    "leather_light": "#b07a48",
    "bone": "#ece0c2",
    "bone_dark": "#bfae86",
    "iron": "#7c7f86",
    "iron_dark": "#4d5057",
    "red": "#b8402b",
    "wood": "#8e5f34",
    "tusk": "#fbf5e3",
    "feather": "#d24b2f",
    "bg": "#5c8f2e",
    "bg_dark": "#34541a",
}

DEVIL = {
    "crimson": "#c2212f",
    "crimson_dark": "#7e1420",
    "crimson_light": "#ec5a4f",
    "violet": "#6e2e9c",
    "violet_dark": "#431a63",
    "violet_light": "#a262d4",
    "black": "#221827",
    "black_light": "#3e3147",
    "bone": "#e6dcc8",
    "bone_dark": "#a99d88",
    "flame": "#ffb02e",
    "flame_hot": "#fff0a0",
    "eye": "#ffe14a",
    "green": "#7fe05a",
    "bg": "#8a1f2a",
    "bg_dark": "#3f0d18",
}

SHEEP = {"wool": "#f7f4ec", "wool_dark": "#cfc8b8", "face": "#3a302c"}

FX = {
    "white": "#ffffff",
    "spark": "#fff6c2",
    "fire": "#ff8a1e",
    "fire_dark": "#d6401a",
    "fire_hot": "#ffe46b",
    "smoke": "#8d8a86",
    "smoke_dark": "#5c5956",
    "holy": "#ffe98a",
    "heal": "#6fe36a",
    "heal_dark": "#2f9a35",
    "magic": "#c46bff",
    "magic_dark": "#6a1fb0",
    "poison": "#8fd13a",
    "poison_dark": "#4f7d1c",
    "storm": "#2c1640",
    "lightning": "#bfe8ff",
    "blue": "#8ec9ff",
    "gold": "#ffd23a",
    "gold_dark": "#c08a12",
}

UI = {
    "wood": "#9c6a3c",
    "wood_dark": "#61401f",
    "wood_light": "#c99a62",
    "parchment": "#f3e4bf",
    "parchment_dark": "#d8c08a",
    "frame": "#e3b453",
    "frame_dark": "#8a5e1c",
    "panel": "#2b3550",
    "panel_dark": "#1a2034",
    "button": "#3d8fe0",
    "button_dark": "#215a9c",
    "green": "#54b848",
    "green_dark": "#2f7a2a",
    "red": "#d9453a",
    "red_dark": "#8c241d",
    "grey": "#9a9a9a",
    "grey_dark": "#5c5c5c",
    "diamond": "#5fd3ff",
    "diamond_dark": "#1c82c4",
    "exp": "#ffcf3a",
    "energy": "#7cf05a",
}
