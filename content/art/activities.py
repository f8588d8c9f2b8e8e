"""The pictures of the activity hub: the icons of its entries, the posters of its pages, the inn, and the chests."""
import random

from art import backgrounds, buildings, goods, objects, scenery
from art.ink import (FLAME, GOLD, INDIGO, INK, JADE, PALE_GOLD, PAPER, SILVER, VERMILION, VIOLET, WOOD, box,
                     circle, darker, fade, glow, grain, lighter, loop, notched, outline, oval, placed, polar, rounded,
                     solid, sparkle, stroke, text)
from art.objects import BRIGHT_GOLD, BRONZE
from art.ui import finish

ICON = 68
METALS = {"bronze": (BRONZE, darker(BRONZE, 0.5)), "silver": (SILVER, INDIGO), "gold": (BRIGHT_GOLD, darker(VERMILION, 0.2))}
# How far down its landscape each poster is cut.
POSTER_TOPS = {"town": 430, "desert": 440, "maple": 120, "snow": 200, "temple": 360, "river": 690, "lake": 560,
               "arena": 400}


def calendar(c, character):
    solid(c, PAPER, box(-32, -30, 64, 68), line=0.8)
    solid(c, VERMILION, box(-34, -36, 68, 20), line=0.8)
    for x in (-17, 17):
        stroke(c, [(x, -44), (x, -28)], [5, 5], GOLD)
    text(c, character, 0, 11, 42, INK)


def road(c):
    scenery.sun(c, 18, -22, 17)
    solid(c, lighter(JADE, 0.15), loop([(-42, 28), (-42, 28), (-26, -8), (-14, -36), (2, -4), (16, 28), (16, 28)]))
    solid(c, JADE, loop([(-8, 32), (-8, 32), (10, 6), (22, -10), (34, 12), (44, 32), (44, 32)]))
    scenery.cloud(c, -4, 28, 60, PAPER, GOLD)


ENTRY_ICONS = {
    "powerNew.plist#activitySpritevigour001.png": (objects.roast,),
    "powerNew.plist#activitySpritetravel001.png": (road,),
    "activity/13.png": (objects.chest, BRIGHT_GOLD),
    "activityNew.plist#activitySpIconLandOn00002.png": (calendar, "签"),
    "activityNew.plist#activitySpIconReward00003.png": (objects.parcel, JADE),
    "activityNew.plist#activitySpIconReward00004.png": (objects.pouch, VIOLET, "七"),
    "huodongfuli.plist#FuliIcon.png": (objects.token, INDIGO, "福"),
}


def poster(c, w, h, scene, edge="gilt"):
    """A strip of a landscape, darkened on the left for the title: framed in gilt, or set into the wall as a notice."""
    with placed(c):
        notched(c, 2, 2, w - 4, h - 4, 10)
        c.clip()
        with placed(c, (w - backgrounds.WIDTH) / 2, -POSTER_TOPS.get(scene, 440)):
            getattr(backgrounds, scene)(c, random.Random(scene))
        fade(c, 0, 0, w, 0, (0, INK, 0.88), (0.35, INK, 0.62), (0.72, INK, 0))
        c.paint()
        grain(c)
    notched(c, 2, 2, w - 4, h - 4, 10)
    if edge == "inset":
        finish.inner_shadow(c, 7, 3, 0.85)
        outline(c, darker(INK, 0.3), 2)
        return
    outline(c, INK, 4)
    notched(c, 7, 7, w - 14, h - 14, 10)
    outline(c, GOLD, 1.5)


def inn_hall(c, w, h):
    """A room with a round window on the lake; the feast is laid before it."""
    rounded(c, 0, 0, w, h, 8)
    c.clip()
    fade(c, 0, 0, 0, h, (0, darker(WOOD, 0.55), 1), (1, darker(WOOD, 0.15), 1))
    c.paint()
    for x in range(0, int(w), 42):
        stroke(c, [(x, 0), (x, h)], [1.5, 1.5], INK, 0.3)
    x, y, radius = w / 2, h * 0.46, h * 0.42
    with placed(c):
        circle(c, x, y, radius)
        c.clip()
        with placed(c, x - radius * 1.1, y - radius * 2, radius * 2.2 / backgrounds.WIDTH * 1.05):
            backgrounds.lake(c, random.Random("inn"))
    circle(c, x, y, radius)
    outline(c, darker(VERMILION, 0.45), 10)
    circle(c, x, y, radius - 5)
    outline(c, GOLD, 1.5)
    for side, verse in ((-1, "酒暖江湖"), (1, "饭香天涯")):
        edge = x + side * (w / 2 - 40)
        solid(c, darker(VERMILION, 0.15), box(edge - 22, 20, 44, 168), line=0.8)
        for place, character in enumerate(verse):
            text(c, character, edge, 47 + 38 * place, 30, PALE_GOLD)
        lamp = x + side * (w / 2 - 104)
        glow(c, lamp, 56, 70, FLAME, 0.45)
        buildings.lantern(c, lamp, 52, 24)
    grain(c)


def feast(c, w, h):
    with placed(c, w / 2, h, w / 400):
        solid(c, darker(WOOD, 0.45), box(-172, -40, 18, 40), box(154, -40, 18, 40), box(-180, -44, 360, 20))
        solid(c, darker(VERMILION, 0.25), [(-166, -86), (166, -86), (196, -46), (196, -38), (-196, -38), (-196, -46)])
        stroke(c, [(-194, -46), (194, -46)], [1.5, 1.5], GOLD)
        for x, y, scale, dish in ((-120, -96, 0.95, objects.buns), (122, -104, 1, objects.gourd),
                                  (0, -102, 1.35, objects.roast)):
            with placed(c, x, y, scale):
                dish(c)
        for x in (-132, -110, -20, 6, 30):
            stroke(c, [(x, -140), (x + 6, -152), (x - 4, -164), (x + 3, -176)], [0, 5, 4, 0], PAPER, 0.6)


def open_chest(c, metal, wood):
    solid(c, darker(wood, 0.3), [(-36, -3), (-40, -38), (40, -38), (36, -3)])
    solid(c, darker(wood, 0.7), [(-30, -6), (-33, -32), (33, -32), (30, -6)])
    solid(c, darker(wood, 0.3), box(-37, -3, 74, 36))
    solid(c, darker(metal, 0.3), box(-28, -3, 8, 36), box(20, -3, 8, 36), box(-40, -5, 80, 6), box(-39, 29, 78, 6),
          box(-41, -41, 82, 5), oval(0, 4, 8))


def chest(c, w, h, metal, state):
    with placed(c, w / 2, h / 2, w / 100):
        if state == "shining":
            glow(c, 0, 0, 50, PALE_GOLD, 1)
            for turn in range(150, 391, 20):
                stroke(c, [(0, 0), polar(0, 0, 34, turn), polar(0, 0, 50, turn)], [2, 7, 0], PALE_GOLD, 0.85)
        with placed(c, 0, 2, 0.88):
            (open_chest if state == "open" else objects.chest)(c, *METALS[metal])
        if state == "shining":
            sparkle(c, -30, -26, 12, PALE_GOLD)


def declare(catalog):
    for name, drawing in ENTRY_ICONS.items():
        catalog.picture(f"lyoResources/{name}", ICON, ICON, goods.icon, *drawing)
    catalog.motif("poster", 624, 150, poster)
    catalog.motif("inn-hall", 588, 300, inn_hall)
    catalog.motif("feast", 400, 180, feast)
    catalog.motif("chest", 100, 100, chest)
