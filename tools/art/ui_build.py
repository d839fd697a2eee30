"""The interface skin: sliced panels and bars, buttons in their four states, icons, the
loading curtain, the title logo and the login backdrop (Sprites/UI.sprites.xml, Sprites/UI/).

Sizes are design pixels at 1x (the interface is 720 design pixels tall); the layouts scale
them. Sliced sprites carry their border (left bottom right top). The names are listed with
their use in Sprites/UI/UI.md, written by this module.
"""

import math
import os
import random

import palette as P
import ui_kit as K
from library import ROOT, Library, _write
from svg import (OUTLINE, Doc, Mat, blob, circle, curve, ellipse, group, line, path, poly, rect,
                 shade, star_pts)

UI = P.UI
NOTES = []   # (name, use)


class Skin:
    def __init__(self):
        self.lib = Library("UI")

    def add(self, name, doc, use, folder="", border=None, pivot=(0.5, 0.5)):
        sub = f"{folder}/" if folder else ""
        self.lib.sprite(name, doc, f"UI/{sub}{name}.svg", 100, pivot, border=border)
        NOTES.append((name, use + (f" (sliced {' '.join(str(b) for b in border)})" if border
                                   else "")))


def centred(size, h=None):
    h = h or size
    return Doc(size, h, size / 2, h / 2)


# ------------------------------------------------------------------ panels and bars

def panels(s):
    # the main window frame: wood with gold corner caps around a deep blue field
    d = centred(160)
    g = K.vlinear(d, [(0, UI["wood_light"]), (1, UI["wood_dark"])])
    d.add(K.rrect(-76, -76, 152, 152, 26, fill="#000000", stroke="none", op=0.3))
    d.add(K.rrect(-78, -74, 156, 152, 26, fill=g, stroke=OUTLINE, sw=4))
    d.add(K.rrect(-70, -66, 140, 136, 20, fill="none", stroke=UI["wood_light"], sw=2, op=0.8))
    inner = K.vlinear(d, [(0, UI["panel"]), (1, UI["panel_dark"])])
    d.add(K.rrect(-56, -52, 112, 108, 12, fill=inner, stroke=OUTLINE, sw=3))
    d.add(K.rrect(-52, 20, 104, 32, 10, fill="#ffffff", stroke="none", op=0.06))
    for x, y in ((-62, -58), (62, -58), (-62, 62), (62, 62)):
        d.add(circle(x, y, 11, fill=UI["frame"], stroke=OUTLINE, sw=2.5))
        d.add(circle(x - 3, y + 3, 4, fill="#fff2c0", stroke="none", op=0.8))
    s.add("PanelFrame", d, "window frame: wooden border, gold corner studs, blue field",
          border=(56, 56, 56, 56))

    d = centred(128)
    g = d.radial([(0, UI["parchment"]), (0.8, UI["parchment"]), (1, UI["parchment_dark"])])
    d.add(K.rrect(-60, -62, 120, 120, 16, fill="#000000", stroke="none", op=0.25))
    d.add(K.rrect(-62, -60, 124, 122, 16, fill=g, stroke=shade(UI["parchment_dark"], -0.5),
                  sw=3.5))
    d.add(K.rrect(-54, -52, 108, 106, 10, fill="none", stroke=UI["parchment_dark"], sw=2))
    s.add("PanelParchment", d, "paper panel for texts and briefings", border=(40, 40, 40, 40))

    d = centred(96)
    d.add(K.rrect(-46, -46, 92, 92, 22, fill="#101522", stroke="#000000", sw=2, op=0.78))
    d.add(K.rrect(-42, -42, 84, 84, 18, fill="none", stroke="#ffffff", sw=1.5, op=0.18))
    s.add("PanelDark", d, "see-through dark strip: message tips, money plate, labels",
          border=(30, 30, 30, 30))

    d = centred(96)
    d.add(K.rrect(-46, -46, 92, 92, 14, fill=UI["panel_dark"], stroke=OUTLINE, sw=3))
    d.add(K.rrect(-44, -44, 88, 20, 10, fill="#000000", stroke="none", op=0.0))
    d.add(K.rrect(-42, 30, 84, 12, 6, fill="#000000", stroke="none", op=0.25))
    s.add("PanelInner", d, "sunken field inside a frame (lists, details)",
          border=(24, 24, 24, 24))

    # title ribbon: red cloth with folded tails; stretches in the middle
    d = Doc(320, 96, 160, 48)
    for sx in (-1, 1):
        d.add(poly([(sx * 160, 14), (sx * 118, 14), (sx * 118, -30), (sx * 160, -30),
                    (sx * 140, -8)], fill=shade(UI["red"], -0.3), stroke=OUTLINE, sw=3))
        d.add(poly([(sx * 118, -30), (sx * 104, -18), (sx * 118, -18)], fill=UI["red_dark"],
                   stroke=OUTLINE, sw=2))
    g = K.vlinear(d, [(0, shade(UI["red"], 0.2)), (1, shade(UI["red"], -0.25))])
    d.add(poly([(-130, -18), (130, -18), (130, 34), (-130, 34)], fill=g, stroke=OUTLINE, sw=3))
    d.add(rect(-126, 22, 252, 8, fill="#ffffff", stroke="none", op=0.25))
    d.add(line(-126, -10, 126, -10, stroke=UI["frame"], sw=2.5))
    d.add(line(-126, 26, 126, 26, stroke=UI["frame"], sw=2.5))
    s.add("TitleBanner", d, "panel title ribbon", border=(136, 0, 136, 0))

    for name, col, use in (("BarFill", UI["green"], "progress and blood bar fill (green)"),
                           ("BarFillRed", UI["red"], "enemy blood bar fill (red)"),
                           ("BarFillGold", UI["exp"], "EXP and achievement progress fill")):
        d = Doc(96, 32, 48, 16)
        d.add(K.rrect(-46, -13, 92, 26, 13, fill=col, stroke=shade(col, -0.5), sw=2))
        d.add(K.rrect(-40, 1, 80, 8, 4, fill="#ffffff", stroke="none", op=0.4))
        s.add(name, d, use, border=(16, 12, 16, 12))
    d = Doc(96, 32, 48, 16)
    d.add(K.rrect(-47, -15, 94, 30, 15, fill="#1a1410", stroke=OUTLINE, sw=3))
    d.add(K.rrect(-42, -11, 84, 8, 4, fill="#ffffff", stroke="none", op=0.08))
    s.add("BarBack", d, "bar groove under a fill", border=(16, 12, 16, 12))

    d = Doc(256, 12, 128, 6)
    g = d.linear([(0, UI["frame"], 0), (0.5, UI["frame"]), (1, UI["frame"], 0)], x1="0%",
                 y1="0%", x2="100%", y2="0%")
    d.add(rect(-128, -2, 256, 4, fill=g, stroke="none"))
    d.add(poly([(0, 6), (6, 0), (0, -6), (-6, 0)], fill=UI["frame"], stroke=OUTLINE, sw=1.5))
    s.add("Divider", d, "thin gold rule between sections")

    d = centred(128)
    d.add(K.rrect(-60, -60, 120, 120, 18, fill="none", stroke=OUTLINE, sw=9))
    d.add(K.rrect(-60, -60, 120, 120, 18, fill="none", stroke=UI["frame"], sw=5))
    d.add(K.rrect(-55, 40, 110, 12, 6, fill="#ffffff", stroke="none", op=0.2))
    s.add("SlotFrame", d, "frame over a unit slot or portrait", border=(30, 30, 30, 30))

    d = centred(128)
    g = d.radial([(0, "#fff6c2", 0), (0.75, "#fff6c2", 0.0), (0.9, UI["exp"], 0.65),
                  (1, UI["exp"], 0)])
    d.add(K.rrect(-64, -64, 128, 128, 24, fill=g, stroke="none"))
    d.add(K.rrect(-56, -56, 112, 112, 18, fill="none", stroke="#fff2a0", sw=5))
    s.add("Selected", d, "highlight over the chosen button or slot", border=(36, 36, 36, 36))


# ------------------------------------------------------------------ buttons

STATES = (("", 0.0, 0), ("_Hover", 0.16, 0), ("_Pressed", -0.18, -3), ("_Disabled", None, 0))


def plate_states(s, name, base, w, h, r, use, border, content=None, round_=False):
    """Four sprites name, name_Hover, name_Pressed, name_Disabled of a bevelled plate, with
    optional content(doc, dy, disabled) drawn on it (pressed: pushed down)."""
    for suffix, light, dy in STATES:
        disabled = light is None
        col = "#8e8e8e" if disabled else shade(base, light)
        d = Doc(w, h, w / 2, h / 2)
        if round_:
            rr = w / 2 - 5
            d.add(circle(0, -4, rr, fill="#000000", stroke="none", op=0.28 if dy == 0 else 0.12))
            g = K.vlinear(d, [(0, shade(col, 0.2)), (0.55, col), (1, shade(col, -0.3))])
            d.add(circle(0, dy, rr, fill=g, stroke=shade(col, -0.6), sw=K.SW + 1))
            d.add(circle(0, dy, rr - 6, fill="none", stroke=shade(col, 0.35), sw=2, op=0.7))
            d.add(ellipse(0, dy + rr * 0.45, rr * 0.62, rr * 0.3, fill="#ffffff", stroke="none",
                          op=0.18 if dy == 0 else 0.08))
        else:
            d.add(K.plate(d, -w / 2 + 4, -h / 2 + 6 + dy, w - 8, h - 12, r, col,
                          gloss=0.0 if dy < 0 else (0.45 if suffix == "_Hover" else 0.35),
                          shadow=dy == 0))
        if content:
            d.add(content(d, dy, disabled))
        if disabled:
            d.add(circle(0, 0, 0.1, fill="none", stroke="none"))
        state = {"": "normal", "_Hover": "hover", "_Pressed": "pressed",
                 "_Disabled": "disabled"}[suffix]
        s.add(name + suffix, d, f"{use}, {state}", folder="Buttons", border=border)


def buttons(s):
    for name, col, use in (("ButtonBlue", UI["button"], "general button"),
                           ("ButtonGreen", UI["green"], "confirm, buy, fight"),
                           ("ButtonRed", UI["red"], "cancel, quit"),
                           ("ButtonOrange", "#f0922c", "special offer, diamonds")):
        plate_states(s, name, col, 192, 84, 24, use, (40, 36, 40, 36))
    plate_states(s, "ButtonRound", UI["button"], 128, 128, 0, "round base for icon buttons",
                 None, round_=True)
    # race and page tabs: anniu1 is a tab at rest, anniu2 the chosen one
    for name, col, use in (("anniu1", "#5b6b8c", "tab button at rest"),
                           ("anniu2", "#f0bf3a", "tab button chosen")):
        d = Doc(168, 76, 84, 38)
        d.add(K.plate(d, -80, -32, 160, 66, 20, col, gloss=0.4))
        if name == "anniu2":
            d.add(K.rrect(-80, -32, 160, 66, 20, fill="none", stroke="#fff6c2", sw=2.5, op=0.8))
        s.add(name, d, use, folder="Buttons", border=(36, 30, 36, 30))

    def close(d, dy, off):
        return K.cross(0, dy, 26, base="#ffffff" if not off else "#dddddd", dark=OUTLINE)
    plate_states(s, "ButtonClose", UI["red"], 96, 96, 0, "close a panel", None, content=close,
                 round_=True)

    # the back button: Return at rest, Return2 the form shown once pressed
    def back(d, dy, off):
        return K.back_arrow(0, dy, 34, col="#ffffff" if not off else "#e0e0e0")
    for suffix, light, dy in STATES:
        disabled = light is None
        col = "#8e8e8e" if disabled else shade("#f0922c", light)
        d = Doc(112, 112, 56, 56)
        d.add(circle(0, -4, 50, fill="#000000", stroke="none", op=0.25 if dy == 0 else 0.1))
        g = K.vlinear(d, [(0, shade(col, 0.2)), (1, shade(col, -0.3))])
        d.add(circle(0, dy, 50, fill=g, stroke=shade(col, -0.6), sw=4))
        d.add(ellipse(0, dy + 22, 30, 14, fill="#ffffff", stroke="none", op=0.2))
        d.add(back(d, dy, disabled))
        n = {"": "Return", "_Hover": "Return_Hover", "_Pressed": "Return2",
             "_Disabled": "Return_Disabled"}[suffix]
        s.add(n, d, "back button" + ("" if suffix == "" else {"_Hover": ", hover",
                                                               "_Pressed": ", pressed",
                                                               "_Disabled": ", disabled"}[suffix]),
              folder="Buttons")

    # music and sound switches
    for name, draw, on in (("MusicOn", K.note, True), ("MusicOff", K.note, False),
                           ("SoundOn", K.speaker, True), ("SoundOff", K.speaker, False)):
        d = centred(112)
        col = UI["button"] if on else "#6b7588"
        g = K.vlinear(d, [(0, shade(col, 0.2)), (1, shade(col, -0.3))])
        d.add(circle(0, -4, 50, fill="#000000", stroke="none", op=0.25))
        d.add(circle(0, 0, 50, fill=g, stroke=shade(col, -0.6), sw=4))
        d.add(ellipse(0, 22, 30, 14, fill="#ffffff", stroke="none", op=0.2))
        if draw is K.speaker:
            d.add(draw(-4, 0, 28, on=on))
        else:
            d.add(draw(0, 0, 30))
        if not on:
            d.add(K.slash_off(0, 0, 30))
        s.add(name, d, f"{'music' if draw is K.note else 'sound'} switch, "
              f"{'on' if on else 'off'}", folder="Buttons")

    d = centred(64)
    d.add(K.rrect(-28, -28, 56, 56, 10, fill="#fffaf0", stroke=OUTLINE, sw=3.5))
    d.add(K.rrect(-24, -24, 48, 48, 7, fill="none", stroke="#d8c08a", sw=2))
    s.add("CheckBox", d, "check box frame (the tick SpriteGou goes on top)", folder="Buttons")
    d = centred(64)
    d.add(K.rrect(-28, -28, 56, 56, 10, fill="#fffaf0", stroke=OUTLINE, sw=3.5))
    d.add(K.tick(2, 0, 22))
    s.add("CheckBoxChecked", d, "check box, ticked", folder="Buttons")


# ------------------------------------------------------------------ icons

def icon_doc(size=128):
    return centred(size)


def icons(s):
    def add(name, use, draw, size=128, folder="Icons"):
        d = icon_doc(size)
        d.add(draw(d))
        s.add(name, d, use, folder=folder)

    ex, exd = UI["exp"], shade(UI["exp"], -0.5)
    dm, dmd = UI["diamond"], UI["diamond_dark"]
    add("IconExp", "EXP currency", lambda d: K.coin(0, 0, 46))
    add("IconDiamond", "diamond currency", lambda d: K.gem(0, -2, 48, dm, shade(dmd, -0.4)))
    add("IconPower", "energy", lambda d: [circle(0, 0, 50, fill="#2f7a2a", stroke=OUTLINE,
                                                 sw=K.SW)] +
        K.bolt_icon(0, 0, 40, UI["energy"], OUTLINE))
    add("IconPlus", "add-currency button mark", lambda d: [
        circle(0, 0, 40, fill=UI["green"], stroke=OUTLINE, sw=K.SW),
        ellipse(0, 18, 24, 11, fill="#ffffff", stroke="none", op=0.3)] +
        K.word("+", -16, -16, 32, "#ffffff", width=9)[0], size=96)
    add("Lock", "locked mark over a unit or slot", lambda d: K.padlock(0, 4, 44))
    add("SpriteGou", "tick: a gift already taken, a choice made", lambda d: K.tick(0, 0, 44))
    add("Alert", "red badge: something new", lambda d: [
        circle(0, -2, 26, fill=UI["red_dark"], stroke="none"),
        circle(0, 0, 26, fill=UI["red"], stroke=OUTLINE, sw=3),
        K.rrect(-4.5, -4, 9, 22, 4.5, fill="#ffffff", stroke="none"),
        circle(0, -12, 5, fill="#ffffff", stroke="none")], size=64)

    def unknown(d):
        g = K.vlinear(d, [(0, "#3a3f4a"), (1, "#1c1f26")])
        out = [K.rrect(-60, -60, 120, 120, 16, fill=g, stroke=OUTLINE, sw=4)]
        # a dark figure and a question mark: a unit not yet opened
        out.append(circle(0, 18, 22, fill="#0e1014", stroke="none"))
        out.append(K.rrect(-28, -48, 56, 60, 20, fill="#0e1014", stroke="none"))
        q = [(-12, 30), (-8, 40), (2, 44), (12, 38), (13, 28), (2, 20), (0, 10)]
        out.append(curve(q, stroke="#7d8494", sw=8))
        out.append(circle(0, -2, 5, fill="#7d8494", stroke="none"))
        out += K.padlock(34, -36, 16)
        return out
    add("UnJieSuo", "portrait of a unit not yet opened", unknown)

    add("IconPause", "pause", lambda d: [K.rrect(-26, -32, 18, 64, 6, fill="#ffffff",
                                                 stroke=OUTLINE, sw=K.SW),
                                         K.rrect(8, -32, 18, 64, 6, fill="#ffffff",
                                                 stroke=OUTLINE, sw=K.SW)], size=96)
    add("IconPlay", "resume", lambda d: [poly([(-20, 32), (30, 0), (-20, -32)], fill="#ffffff",
                                              stroke=OUTLINE, sw=K.SW)], size=96)
    add("IconShare", "share a screenshot", lambda d: [
        line(-18, 0, 20, 22, stroke=OUTLINE, sw=9), line(-18, 0, 20, -22, stroke=OUTLINE, sw=9),
        line(-18, 0, 20, 22, stroke="#ffffff", sw=4), line(-18, 0, 20, -22, stroke="#ffffff", sw=4),
        circle(-18, 0, 12, fill="#7ee0ff", stroke=OUTLINE, sw=3),
        circle(20, 22, 12, fill="#7ee0ff", stroke=OUTLINE, sw=3),
        circle(20, -22, 12, fill="#7ee0ff", stroke=OUTLINE, sw=3)], size=96)
    add("IconHelp", "help", lambda d: [circle(0, 0, 40, fill=UI["button"], stroke=OUTLINE,
                                              sw=K.SW),
                                       curve([(-12, 10), (-6, 20), (4, 22), (13, 15), (12, 5),
                                              (2, -2), (0, -10)], stroke="#ffffff", sw=8),
                                       circle(0, -22, 5, fill="#ffffff", stroke="none")],
        size=96)
    add("IconInfo", "details", lambda d: [circle(0, 0, 40, fill=UI["button"], stroke=OUTLINE,
                                                 sw=K.SW),
                                          circle(0, 20, 6, fill="#ffffff", stroke="none"),
                                          K.rrect(-5, -24, 10, 34, 5, fill="#ffffff",
                                                  stroke="none")], size=96)
    add("IconSettings", "options", lambda d: K.gear(0, 0, 44), size=112)
    add("IconRate", "rate the game", lambda d: K.star(0, 0, 48, "#ffd23a", "#6b4a10"))

    # map and menu buttons
    add("IconLineup", "battle line-up", lambda d: K.sword(-6, 0, 100, 55) +
        K.sword(6, 0, 100, 125, blade="#c9d3df", hilt="#b9861c"))
    add("IconUpgrade", "unit and castle upgrade", lambda d: K.shield(
        0, 0, 50, P.HUMAN["blue"], P.HUMAN["gold"]) + K.up_arrow(0, -2, 30, UI["energy"]))
    add("IconSkill", "skill upgrade", lambda d: K.book(0, 0, 50))
    add("IconWish", "wishes", lambda d: [circle(0, 0, 52, fill="#4a2a78", stroke=OUTLINE,
                                                sw=K.SW)] +
        K.star(0, -2, 38, "#ffd23a", "#6b4a10") +
        [poly(star_pts(x, y, r, r * 0.3, 4), fill="#ffffff", stroke="none")
         for x, y, r in ((-34, 30, 10), (32, 34, 8), (36, -28, 7))])
    add("IconShop", "shop", lambda d: K.cart(0, 0, 48))
    add("IconAchieve", "achievements", lambda d: K.trophy(0, 0, 50))
    add("IconSignIn", "daily sign-in", lambda d: K.calendar(0, -4, 46))
    add("IconAdvert", "watch an advert for diamonds", lambda d: K.tv(0, -6, 46) +
        K.gem(34, -34, 16, dm, shade(dmd, -0.4)))
    add("IconChapter", "chapter chooser", lambda d: [
        K.rrect(-44, -50, 88, 100, 8, fill=UI["parchment"], stroke=OUTLINE, sw=K.SW),
        path("M-30 -30 Q-10 10 10 -10 T30 30", fill="none", stroke=UI["red"], sw=4),
        poly([(26, 26), (30, 44), (40, 34)], fill=UI["red"], stroke=OUTLINE, sw=2)])

    # battle items
    def speed(d):
        out = []
        for x in (-26, 4):
            out.append(poly([(x, 30), (x + 30, 0), (x, -30), (x + 8, 0)], fill=UI["energy"],
                            stroke=OUTLINE, sw=K.SW))
        out += K.word("X2", 4, -52, 24, "#ffffff", width=6)[0]
        return out
    add("ItemDoubleSpeed", "double speed", speed)
    add("ItemMoneyBag", "money bag", lambda d: K.bag(0, -4, 46, mark="coin"))
    add("ItemAddBlood", "castle repair", lambda d: K.castle(-6, -6, 44) +
        K.heart(30, 26, 20, "#ff4a5a", OUTLINE))
    add("ItemRefreshCD", "cooldown refresh", lambda d: K.refresh(0, 0, 52) +
        K.hourglass(0, 0, 24))

    def defense(d):
        out = K.castle(22, -12, 40)
        for k, (x, y) in enumerate(((-20, 30), (-40, 4), (-8, 48))):
            out += [line(x + 26, y + 20, x, y, stroke=OUTLINE, sw=8),
                    line(x + 26, y + 20, x, y, stroke="#ff8a1e", sw=4),
                    circle(x, y, 7, fill="#ffe46b", stroke="#d6401a", sw=2)]
        return out
    add("ItemCastleDefense", "castle-defence strike", defense)

    def kill_all(d):
        out = [circle(0, -8, 42, fill="#2b2b33", stroke=OUTLINE, sw=K.SW),
               ellipse(-14, 6, 12, 8, fill="#ffffff", stroke="none", op=0.25),
               rect(-10, 30, 20, 12, 3, fill="#6b6f78", stroke=OUTLINE, sw=2.5),
               curve([(0, 42), (8, 54), (22, 56)], stroke="#a7713f", sw=4)]
        out.append(poly(star_pts(26, 56, 14, 5, 8), fill="#ffe46b", stroke="#d6401a", sw=2))
        # skull on the bomb
        out += [circle(0, -4, 16, fill="#e6dcc8", stroke=OUTLINE, sw=2),
                rect(-9, -22, 18, 10, 3, fill="#e6dcc8", stroke=OUTLINE, sw=2),
                circle(-6, -4, 4.5, fill=OUTLINE, stroke="none"),
                circle(6, -4, 4.5, fill=OUTLINE, stroke="none")]
        return out
    add("ItemKillAll", "kill-all strike", kill_all)

    # wishes
    add("WishAttack", "wish: more attack", lambda d: K.sword(0, 0, 104, 45) +
        K.up_arrow(30, -28, 18, "#ff6a5a"))
    add("WishBlood", "wish: more blood", lambda d: K.heart(0, 4, 40, "#ff4a5a", OUTLINE) +
        K.up_arrow(30, -28, 18, UI["energy"]))
    add("WishDouble", "wish: double summons", lambda d: K.race_emblem(d, "Human", -16, 6, 34) +
        K.word("X2", 6, -50, 26, "#ffd23a", width=6)[0])
    add("WishCost", "wish: cheaper units", lambda d: K.coin(-6, 6, 38) +
        [group(K.up_arrow(0, 0, 18, UI["energy"]), Mat.translate(32, -28) * Mat.rotate(180))])

    # shop offers
    def chest(d):
        wood, dark = "#a7713f", OUTLINE
        out = [K.rrect(-48, -40, 96, 54, 6, fill=wood, stroke=dark, sw=K.SW),
               path("M-48 14 L-48 22 Q0 58 48 22 L48 14 Z", fill=shade(wood, 0.12), stroke=dark,
                    sw=K.SW)]
        for x in (-30, 30):
            out.append(rect(x - 5, -40, 10, 70, fill="#f0bf3a", stroke=dark, sw=2))
        out.append(K.rrect(-10, -6, 20, 24, 4, fill="#f0bf3a", stroke=dark, sw=2.5))
        out += K.gem(-18, 36, 12, "#5fd3ff", "#0f4f7a") + K.coin(16, 40, 12)
        return out
    add("ShopLuckyDraw", "shop: lucky draw", chest)
    add("ShopDiamondToExp", "shop: diamonds to EXP", lambda d: K.gem(-24, 16, 28, dm,
                                                                      shade(dmd, -0.4)) +
        [group(K.up_arrow(0, 0, 16, "#ffffff"), Mat.translate(2, 0) * Mat.rotate(-90))] +
        K.coin(28, -18, 26))
    add("ShopOrcStory", "shop: the Orc race", lambda d: K.race_emblem(d, "Orc", 0, 0, 50))
    add("ShopDevilStory", "shop: the Devil race", lambda d: K.race_emblem(d, "Devil", 0, 0, 50))

    # race tabs
    for race in ("Human", "Orc", "Devil"):
        add(f"Race{race}", f"{race} race badge",
            lambda d, race=race: K.race_emblem(d, race, 0, 0, 50))
    add("RaceCastle", "castle tab badge", lambda d: K.castle(0, -2, 50))

    # castle upgrades (the castle table's images)
    for name, extra, use in (
            ("CastleDefenseDamage", lambda: K.sword(30, 26, 56, 45),
             "castle upgrade: strike damage"),
            ("CastleBlood", lambda: K.heart(30, 26, 20, "#ff4a5a", OUTLINE),
             "castle upgrade: blood"),
            ("CastleDefenseCD", lambda: K.hourglass(32, 26, 22), "castle upgrade: strike cooldown"),
            ("CastleMoney", lambda: K.coin(30, 26, 22), "castle upgrade: money per second"),
            ("CastlePower", lambda: [circle(30, 26, 22, fill="#2f7a2a", stroke=OUTLINE, sw=2.5)] +
             K.bolt_icon(30, 26, 17, UI["energy"], OUTLINE), "castle upgrade: energy limit")):
        add(name, use, lambda d, extra=extra: K.castle(-8, -8, 46) + extra(), folder="Castle")

    # achievements
    add("AchieveBronze", "achievement tier 1", lambda d: K.medal(0, -4, 50, "#d08a4a", "#6b3a14"),
        folder="Achieve")
    add("AchieveSilver", "achievement tier 2", lambda d: K.medal(0, -4, 50, "#d8dde6", "#6f7d90",
                                                                ribbon=UI["button"]),
        folder="Achieve")
    add("AchieveGold", "achievement tier 3", lambda d: K.medal(0, -4, 50, "#f0bf3a", "#8a5e1c",
                                                              ribbon="#54b848"), folder="Achieve")
    add("AchieveTrophy", "all achievements / reward ready", lambda d: K.trophy(0, 0, 52),
        folder="Achieve")

    # skill parts: beijing (slot), kuang (frame), suipian (the fragment)
    add("beijing", "skill part slot background", lambda d: [
        K.rrect(-50, -50, 100, 100, 14, fill="#1c2236", stroke=OUTLINE, sw=3),
        K.rrect(-44, 10, 88, 34, 10, fill="#ffffff", stroke="none", op=0.06)], size=112,
        folder="SkillPart")
    add("kuang", "skill part frame", lambda d: [
        K.rrect(-52, -52, 104, 104, 16, fill="none", stroke=OUTLINE, sw=9),
        K.rrect(-52, -52, 104, 104, 16, fill="none", stroke="#c46bff", sw=5),
        circle(-50, 50, 6, fill="#ffd23a", stroke=OUTLINE, sw=2),
        circle(50, -50, 6, fill="#ffd23a", stroke=OUTLINE, sw=2)], size=112, folder="SkillPart")

    def fragment(d):
        pts = [(-30, 30), (8, 40), (34, 10), (22, -30), (-16, -38), (-38, -6)]
        g = K.vlinear(d, [(0, "#f3c9ff"), (1, "#6a1fb0")])
        out = [poly(pts, fill=g, stroke=OUTLINE, sw=3),
               poly([(-30, 30), (8, 40), (0, 6)], fill="#ffffff", stroke="none", op=0.35),
               line(0, 6, 22, -30, stroke="#4a1480", sw=2),
               line(0, 6, -38, -6, stroke="#4a1480", sw=2)]
        out.append(poly(star_pts(14, 22, 9, 3, 4), fill="#ffffff", stroke="none"))
        return out
    add("suipian", "skill part fragment", fragment, size=112, folder="SkillPart")

    add("StarOn", "difficulty or rating star, earned", lambda d: K.star(0, 0, 40, "#ffd23a",
                                                                        "#6b4a10"), size=96)
    add("StarOff", "star not yet earned", lambda d: K.star(0, 0, 40, "#5a5f6b", "#23262d"),
        size=96)
    d = Doc(120, 160, 60, 8)
    d.add(K.finger(0, 0, 40))
    s.add("GuideFinger", d, "tutorial pointer; its pivot is the fingertip", folder="Icons",
          pivot=(0.5, 8 / 160))

    def guide_ring(d):
        return [circle(0, 0, 54, fill="none", stroke="#fff2a0", sw=6),
                circle(0, 0, 44, fill="none", stroke="#fff2a0", sw=2, op=0.6)]
    add("GuideCircle", "tutorial ring round the control to press", guide_ring)


def sign_in(s):
    """The daily gifts: a parchment card with the gift's picture (the sign-in table's
    ImageName). "Robot_Circle" is the unit art's round portrait."""
    dm, dmd = UI["diamond"], UI["diamond_dark"]
    pics = {
        "SignInExp": ("EXP", lambda d: K.coin(-20, -12, 26) + K.coin(18, -16, 26) +
                      K.coin(0, 14, 28)),
        "SignInDiamond": ("diamonds", lambda d: K.gem(-20, -10, 24, dm, shade(dmd, -0.4)) +
                          K.gem(20, -12, 22, dm, shade(dmd, -0.4)) +
                          K.gem(0, 16, 26, dm, shade(dmd, -0.4))),
        "SignInMoneyBag": ("money bags", lambda d: K.bag(0, -4, 40, mark="coin")),
        "SignInDoubleSpeed": ("double speed", lambda d: [
            poly([(x, 26), (x + 26, 0), (x, -26), (x + 7, 0)], fill=UI["energy"],
                 stroke=OUTLINE, sw=K.SW) for x in (-24, 2)]),
        "SignInSubCD": ("cooldown refreshes", lambda d: K.refresh(0, 0, 44) +
                        K.hourglass(0, 0, 20)),
        "SignInAddBlood": ("castle repairs", lambda d: K.castle(-4, -6, 38) +
                           K.heart(26, 22, 17, "#ff4a5a", OUTLINE)),
    }
    for name, (what, draw) in pics.items():
        d = centred(128)
        g = K.vlinear(d, [(0, UI["parchment"]), (1, UI["parchment_dark"])])
        d.add(K.rrect(-58, -62, 116, 120, 16, fill="#000000", stroke="none", op=0.25))
        d.add(K.rrect(-60, -58, 120, 118, 16, fill=g, stroke=shade(UI["parchment_dark"], -0.5),
                      sw=3.5))
        d.add(circle(0, 4, 44, fill="#ffffff", stroke="none", op=0.35))
        d.add(draw(d))
        s.add(name, d, f"sign-in gift: {what}", folder="SignIn")


# ------------------------------------------------------------------ result, loading, logo

def laurel(cx, cy, r, side, col="#54b848", dark="#1f5a1c"):
    out = []
    for k in range(6):
        a = math.radians(200 - k * 22) if side < 0 else math.radians(-20 + k * 22)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a) * 0.8
        rot = math.degrees(a) + (90 if side < 0 else -90)
        out.append(ellipse(x, y, 14, 7, rot=rot + side * 30, fill=col, stroke=dark, sw=2))
    return out


def result(s):
    d = Doc(560, 220, 280, 110)
    d.add(K.rrect(-250, -60, 500, 110, 30, fill="#000000", stroke="none", op=0.3))
    d.add(laurel(-170, -10, 70, -1))
    d.add(laurel(170, -10, 70, 1))
    g = K.vlinear(d, [(0, "#ffe27a"), (1, "#d9962a")])
    d.add(K.rrect(-200, -50, 400, 100, 26, fill=g, stroke=OUTLINE, sw=5))
    d.add(K.rrect(-190, 8, 380, 34, 16, fill="#ffffff", stroke="none", op=0.3))
    w = K.word_width("VICTORY", 54)
    d.add(K.word("VICTORY", -w / 2, -27, 54, "#ffffff", rim="#8a4a10", width=11,
                 highlight="#fff6c2")[0])
    for x, y, r in ((-230, 70, 16), (236, 64, 12), (0, 92, 14)):
        d.add(poly(star_pts(x, y, r, r * 0.4, 5), fill="#ffd23a", stroke=OUTLINE, sw=2))
    s.add("ResultVictory", d, "victory banner of the result panel", folder="Result")

    d = Doc(560, 220, 280, 110)
    d.add(K.rrect(-210, -56, 420, 104, 26, fill="#000000", stroke="none", op=0.3))
    g = K.vlinear(d, [(0, "#8a8f9a"), (1, "#3f434c")])
    d.add(K.rrect(-200, -50, 400, 100, 26, fill=g, stroke=OUTLINE, sw=5))
    d.add(path("M-150 50 L-120 20 L-140 -10 L-110 -50", fill="none", stroke=OUTLINE, sw=3,
               op=0.6))
    d.add(path("M160 -50 L130 -15 L150 10", fill="none", stroke=OUTLINE, sw=3, op=0.6))
    w = K.word_width("DEFEAT", 54)
    d.add(K.word("DEFEAT", -w / 2, -27, 54, "#e8e2d0", rim="#5a1410", width=11)[0])
    for sx in (-1, 1):
        d.add(K.sword(sx * 225, -10, 120, 90 + sx * 25, blade="#a9b0ba", hilt="#7a5a2a"))
    s.add("ResultDefeat", d, "defeat banner of the result panel", folder="Result")

    d = centred(512)
    g = d.radial([(0, "#fff6c2", 0.9), (0.6, "#ffd23a", 0.35), (1, "#ffd23a", 0)])
    for k in range(16):
        a0 = math.radians(k * 22.5 - 5)
        a1 = math.radians(k * 22.5 + 5)
        d.add(poly([(0, 0), (250 * math.cos(a0), 250 * math.sin(a0)),
                    (250 * math.cos(a1), 250 * math.sin(a1))], fill=g, stroke="none"))
    s.add("ResultRays", d, "turning light rays behind the victory banner", folder="Result")

    # the coins and gem that a result shows next to its numbers come from the icons


def gate_half(s, name, side):
    """One wing of the castle gate that closes over a scene change; side -1 is the left wing
    (its meeting edge on the right)."""
    W, H = 560, 720
    d = Doc(W, H, W / 2, H / 2)
    wood = "#8a5a33"
    g = d.linear([(0, shade(wood, 0.15)), (1, shade(wood, -0.25))], x1="0%", y1="0%",
                 x2="100%", y2="0%")
    d.add(rect(-W / 2, -H / 2, W, H, fill=g, stroke="none"))
    # planks
    n = 7
    pw = W / n
    for k in range(n):
        x = -W / 2 + k * pw
        d.add(rect(x, -H / 2, pw, H, fill=shade(wood, (k % 3 - 1) * 0.06), stroke=OUTLINE,
                   sw=3))
        for y in (-250, 40, 300):
            d.add(ellipse(x + pw * 0.5, y + 17 * (k % 2), 5, 9, fill=shade(wood, -0.35),
                          stroke="none", op=0.6))
    # iron bands with rivets
    for y in (-230, 0, 230):
        d.add(rect(-W / 2, y - 26, W, 52, fill="#5d6270", stroke=OUTLINE, sw=4))
        d.add(rect(-W / 2, y + 12, W, 8, fill="#ffffff", stroke="none", op=0.15))
        for k in range(9):
            d.add(circle(-W / 2 + 30 + k * (W - 60) / 8, y, 7, fill="#9aa1ad", stroke=OUTLINE,
                         sw=2))
    # the meeting edge: a gold-trimmed beam with half of the crest
    ex = W / 2 if side < 0 else -W / 2
    d.add(rect(ex - 22 if side < 0 else ex, -H / 2, 22, H, fill=UI["frame"], stroke=OUTLINE,
               sw=4))
    ring_x = ex - 80 * (1 if side < 0 else -1)
    d.add(circle(ring_x, -90, 26, fill="none", stroke=OUTLINE, sw=12))
    d.add(circle(ring_x, -90, 26, fill="none", stroke="#c9a24a", sw=6))
    d.add(circle(ring_x, -62, 12, fill="#5d6270", stroke=OUTLINE, sw=3))
    # outer edge darkening
    og = d.linear([(0, "#000000", 0.45 if side < 0 else 0), (0.25, "#000000", 0),
                   (0.75, "#000000", 0), (1, "#000000", 0 if side < 0 else 0.45)],
                  x1="0%", y1="0%", x2="100%", y2="0%")
    d.add(rect(-W / 2, -H / 2, W, H, fill=og, stroke="none"))
    s.add(name, d, f"loading curtain, {'left' if side < 0 else 'right'} gate wing (fills half "
          "the screen; its meeting edge carries the crest ring)", folder="Loading")


def loading(s):
    gate_half(s, "CurtainLeft", -1)
    gate_half(s, "CurtainRight", 1)
    d = Doc(300, 70, 150, 35)
    w = K.word_width("LOADING", 34)
    out, _ = K.word("LOADING", -w / 2, -17, 34, "#fff6c2", rim="#5a3414", width=7)
    d.add(out)
    s.add("LoadingText", d, "the curtain's \"loading\" word (fontAlphaA)", folder="Loading")
    d = Doc(300, 120, 150, 60)
    g = d.radial([(0, "#ffe98a", 0.8), (1, "#ffe98a", 0)])
    d.add(ellipse(0, 0, 150, 60, fill=g, stroke="none"))
    s.add("LoadingGlow", d, "soft light behind the logo and word (fontAlphaB)", folder="Loading")


def logo_art(d):
    """The title logo's shapes, centred on the origin (760 x 380), for any document."""
    out = []
    glow = d.radial([(0, "#fff6c2", 0.55), (1, "#fff6c2", 0)])
    out.append(ellipse(0, 30, 360, 150, fill=glow, stroke="none"))
    # crossed swords behind both lines, a small crest above
    out += K.sword(-60, 20, 330, 62, blade="#dfe7f0", hilt=P.HUMAN["gold"])
    out += K.sword(60, 20, 330, 118, blade="#dfe7f0", hilt=P.HUMAN["gold"])
    out += K.shield(0, 146, 40, P.HUMAN["blue"], P.HUMAN["gold"],
                    emblem=K.castle(0, 148, 22, wall="#dfe7f0", roof=P.DEVIL["crimson"]))
    w = K.word_width("CASTLE", 80)
    out += K.word("CASTLE", -w / 2, 18, 80, "#ffe27a", rim="#3a1a08", width=15,
                  highlight="#fffbe0")[0]
    # the second word on a ribbon
    g = K.vlinear(d, [(0, shade(UI["red"], 0.2)), (1, shade(UI["red"], -0.3))])
    for sx in (-1, 1):
        out.append(poly([(sx * 356, -60), (sx * 318, -100), (sx * 356, -140), (sx * 296, -140),
                         (sx * 296, -60)], fill=UI["red_dark"], stroke=OUTLINE, sw=4))
    out.append(path("M-310 -52 Q0 -12 310 -52 L310 -150 Q0 -110 -310 -150 Z", fill=g,
                    stroke=OUTLINE, sw=5))
    w = K.word_width("DEFENCE", 58)
    out += K.word("DEFENCE", -w / 2, -128, 58, "#ffffff", rim="#3a1a08", width=12)[0]
    return out


def logo(s):
    W, H = 760, 380
    d = Doc(W, H, W / 2, H / 2)
    d.add(logo_art(d))
    s.add("TitleLogo", d, "title logo (also drawn by texture path Sprites/UI/Logo/TitleLogo)",
          folder="Logo")


# The login pictures cover the screen keeping their proportions, so a 4:3 screen loses 160 px
# at each side and a 21:9 one about 90 px at the top and bottom: what matters stays inside.
LOGIN_LOGO = (420, 510, 0.68)       # centre and scale of the title logo in the sky
LOGIN_CASTLE = (700, 232, 0.7)      # where the castle picture's bottom left goes, its scale
LOGIN_FORT = (250, 298, 0.17)       # the enemy's fortress far off: its foot's middle, scale


def cumulus(x, y, s, col="#ffffff", rim="#9fbfe0", shadow="#d6e6f6", sw=3.0):
    """A cartoon cloud: a flat underside, round bumps along the top, an outline round it all
    and a shaded belly."""
    bumps = [(-78, 10, 26), (-46, 26, 34), (-6, 38, 40), (36, 28, 34), (70, 12, 26)]
    pts = [(x - 96 * s, y)]
    for bx, by, r in bumps:
        for a in (160, 110, 60):
            pts.append((x + (bx + r * 0.9 * math.cos(math.radians(a))) * s,
                        y + (by + r * 0.9 * math.sin(math.radians(a))) * s))
    pts.append((x + 96 * s, y))
    pts.append((x, y - 6 * s))
    out = [blob(pts, 0.8, fill=col, stroke=rim, sw=sw)]
    out.append(blob([(x - 86 * s, y + 2 * s), (x - 20 * s, y + 14 * s), (x + 50 * s, y + 12 * s),
                     (x + 88 * s, y + 3 * s), (x, y - 2 * s)], 0.8, fill=shadow, stroke="none"))
    out.append(ellipse(x - 20 * s, y + 52 * s, 16 * s, 8 * s, rot=-12, fill="#ffffff",
                       stroke="none", op=0.9))
    return out


def login_backdrop(s):
    """The login screen: a dawn sky with the title logo, and the player's castle (the battle's
    "HumanCastle" picture) on its hill at the end of the road, the enemy's fortress dark on
    the far hills."""
    import castles      # the battle's castle pictures
    import scenery as S
    W, H = 1280, 720
    R = random.Random("login")
    d = Doc(W, H, 0, 0)
    g = d.linear([(0, "#2f5fae"), (0.5, "#79b2e6"), (0.8, "#bfe0f2"), (1, "#ffe0a6")])
    d.add(rect(0, 0, W, H, fill=g, stroke="none"))
    sun = d.radial([(0, "#fff6c2", 0.85), (0.35, "#ffe9a0", 0.45), (1, "#ffe9a0", 0)],
                   cx=1010, cy=380, r=300, user=True)
    d.add(circle(1010, 380, 300, fill=sun, stroke="none"))
    d.add(circle(1010, 380, 56, fill="#fff8d8", stroke="#f5d66a", sw=4))
    # a far thin cloud bank, then the big clouds, kept clear of the logo's middle
    for x, y, k in ((160, 430, 0.5), (600, 450, 0.45), (1180, 470, 0.5)):
        d.add(cumulus(x, y, k, col="#eaf3fb", rim="#b4cde6", shadow="#d4e3f1", sw=2))
    for x, y, k in ((90, 610, 0.9), (880, 640, 1.05), (1200, 590, 0.8), (700, 520, 0.55)):
        d.add(cumulus(x, y, k))
    for x, y in ((560, 400), (590, 418), (612, 396)):
        d.add(path(f"M{x - 9} {y + 4} Q{x - 4} {y + 6} {x} {y} Q{x + 4} {y + 6} {x + 9} {y + 4}",
                   fill="none", stroke="#3a4a6a", sw=2.2))
    lx, ly, lk = LOGIN_LOGO
    d.add(group(logo_art(d), Mat.translate(lx, ly) * Mat.scale(lk)))
    s.add("LoginSky", d, "login sky with the title logo (texture Sprites/UI/Login/LoginSky)",
          folder="Login")

    d = Doc(W, H, 0, 0)
    # far mountains with snow, hazy blue
    ridge = [(0, 300), (70, 372), (130, 340), (210, 430), (280, 370), (350, 410), (450, 344),
             (540, 398), (610, 352), (700, 440), (790, 366), (880, 400), (960, 340), (1060, 420),
             (1150, 356), (1230, 392), (1280, 370), (1280, 0), (0, 0)]
    d.add(poly(ridge, fill="#9db8d8", stroke="#7f9cc0", sw=2.5))
    for (x0, y0), (x1, y1), (x2, y2) in zip(ridge, ridge[1:], ridge[2:17]):
        if y1 > y0 and y1 > y2 and y1 > 390:     # caps on the tall peaks only
            d.add(poly([(x1 - (x1 - x0) * 0.3, y1 - (y1 - y0) * 0.3), (x1, y1),
                        (x1 + (x2 - x1) * 0.3, y1 - (y1 - y2) * 0.3), (x1 + 6, y1 - 18),
                        (x1 - 6, y1 - 12)], fill="#f4f9ff", stroke="none"))
    # the enemy's fortress on the far hills, small and hazed, its gate towards the castle
    fx, fy, fk = LOGIN_FORT
    fort = castles.devil_castle(d, random.Random("DevilCastle"))
    d.add(group(fort, Mat.translate(fx, fy) * Mat.scale(-fk, fk) *
                Mat.translate(-300, -castles.FOOT), op=0.9))
    far = [(x, 300 + 16 * math.sin(x / 150.0) + 8 * math.sin(x / 47.0)) for x in range(0, 1290, 20)]
    d.add(poly(far + [(1280, 0), (0, 0)], fill="#a4c987", stroke="#6f9a5a", sw=2.5))
    for k in range(16):
        x = R.uniform(0, W)
        y = 300 + 16 * math.sin(x / 150.0) + 8 * math.sin(x / 47.0) - 6
        d.add(S.round_tree(x, y, R.uniform(7, 10), "#6f9f52", "#4f7d3a", sw=1.6,
                           trunk="#6b5a3a"))
    # the castle's hill and the rolling meadow
    hill = [(0, 250), (200, 262), (420, 240), (620, 236), (760, 262), (920, 272), (1100, 258),
            (1280, 246)]
    mg = d.linear([(0, "#8fd05a"), (1, "#5f9f38")])
    d.add(blob(hill + [(1290, -10), (-10, -10)], 0.6, fill=mg, stroke=OUTLINE, sw=3))
    for x, y, r in ((40, 246, 26), (118, 252, 32), (1180, 250, 30), (1250, 244, 22),
                    (600, 232, 16), (655, 232, 13)):
        d.add(S.round_tree(x, y - 6, r, "#4f9a2e", "#2f6a1a"))
    cx, cy, ck = LOGIN_CASTLE
    rng = random.Random("HumanCastle")
    d.add(group(castles.ground_mound(rng, "#7cb342", "#5d9130", "#4f7d27") +
                castles.human_castle(d, rng), Mat.translate(cx, cy) * Mat.scale(ck)))
    # the road from the front edge up to the gate, narrowing with distance
    gate = (cx + 115 * ck, cy + castles.FOOT * ck)
    left = [(300, -10), (400, 80), (560, 150), (680, 200), (gate[0] - 26, gate[1] - 4)]
    right = [(gate[0] + 26, gate[1] - 4), (730, 196), (640, 140), (560, 70), (520, -10)]
    d.add(blob(left + right, 0.5, fill="#d9b77a", stroke="#8a6a3a", sw=3))
    d.add(curve([(410, -10), (480, 80), (610, 160), (700, 204), (gate[0], gate[1] - 2)],
                stroke="#e9cf9c", sw=10, op=0.8))
    for k in range(10):
        x, y = R.uniform(340, 640), R.uniform(10, 150)
        d.add(ellipse(x, y, R.uniform(5, 10), R.uniform(2, 3.5), fill="#b8955a", stroke="none",
                      op=0.7))
    # the foreground: bushes, tufts and flowers framing the lower corners
    fg = [(-10, 120), (120, 130), (260, 96), (330, 40), (340, -10)]
    d.add(blob(fg + [(-10, -10)], 0.6, fill="#6fb33f", stroke=OUTLINE, sw=3))
    fg2 = [(600, -10), (700, 50), (880, 96), (1080, 110), (1290, 96), (1290, -10)]
    d.add(blob(fg2, 0.6, fill="#6fb33f", stroke=OUTLINE, sw=3))
    # a rail fence along the meadow and a signpost by the road
    for k in range(6):
        x = 700 + k * 44
        y = 60 + 40 * k / 5
        d.add(rect(x - 4, y, 8, 40, 1, fill="#a7713f", sw=2.2))
    for dy in (14, 30):
        d.add(line(700, 60 + dy, 920, 100 + dy, stroke=OUTLINE, sw=7))
        d.add(line(700, 60 + dy, 920, 100 + dy, stroke="#c99a62", sw=3.5))
    d.add(rect(586, 30, 10, 110, 2, fill="#8d5f37", sw=2.5))
    for y, sgn in ((120, 1), (94, -1)):
        tip = 591 + sgn * 66
        d.add(poly([(591 - sgn * 8, y), (tip - sgn * 14, y), (tip, y - 9), (tip - sgn * 14, y - 18),
                    (591 - sgn * 8, y - 18)], fill="#c99a62", sw=2.5))
    for x, y, r in ((60, 118, 30), (180, 112, 24), (1000, 100, 28), (1160, 104, 34),
                    (860, 84, 22)):
        d.add(S.bush(x, y, r, "#4f9a2e", "#2f6a1a"))
    for k in range(22):
        x = R.choice((R.uniform(0, 300), R.uniform(680, 1280)))
        y = R.uniform(10, 80)
        d.add(S.grass_tufts(x, y, 2, "#3f7a22", R, 12))
        if k % 2 == 0:
            d.add(S.flower(x + 14, y + 4, 5, R.choice(["#ffffff", "#ffd84a", "#ff8ab0"])))
    s.add("LoginBackground", d, "login landscape: the castle, the road, the enemy's fortress "
          "far off (texture Sprites/UI/Login/LoginBackground)", folder="Login")


def build():
    NOTES.clear()
    s = Skin()
    panels(s)
    buttons(s)
    icons(s)
    sign_in(s)
    result(s)
    loading(s)
    logo(s)
    login_backdrop(s)
    s.lib.write()
    write_notes()
    s.lib.files.add("UI/UI.md")
    s.lib.prune("UI")


def write_notes():
    lines = ["# Interface sprites (generated by tools/art/make-fx-ui.py)", "",
             "Design pixels at 1x (the interface is 720 design pixels tall). Buttons come in four "
             "states: NAME, NAME_Hover, NAME_Pressed, NAME_Disabled (the back button: Return, "
             "Return_Hover, Return2, Return_Disabled). Unit buttons and portraits (prefabName, "
             "prefabName + \"_Circle\") and the stage flags (\"Grey\", \"Red\", \"Gold\" and "
             "their \"_yellow\" forms) belong to the unit and map art.", "",
             "Whole images for UITexture, by path: Sprites/UI/Logo/TitleLogo, "
             "Sprites/UI/Login/LoginSky, Sprites/UI/Login/LoginBackground.", "",
             "| sprite | use |", "|---|---|"]
    lines += [f"| {n} | {u} |" for n, u in NOTES]
    _write(os.path.join(ROOT, "resources", "Sprites", "UI", "UI.md"), "\n".join(lines) + "\n")
