"""What figures hold, with the grip at the origin. Weapons point along x; the things in `UPRIGHT` never turn."""
import random

from art import buildings, scenery
from art.ink import (GOLD, INK, JADE, PAPER, SILVER, VERMILION, WHITE, WOOD, box, circle, column, darker, disc, ellipse,
                     glow, lighter, loop, mix, outline, oval, placed, polar, rgb, solid, stroke, swath)

STEEL = rgb("dde6ee")


def _hilt(c, look):
    solid(c, look.accent, swath([(-6, 0), (-9, 2), (-11, 8)], [0.4, 0.6, 2.2]), line=0.15)
    solid(c, darker(WOOD, 0.5), box(-5, -0.8, 8, 1.6), line=0.2)
    solid(c, GOLD, oval(-5.4, 0, 1.2), loop([(2.4, 0), (3.4, -3.2), (4.8, 0), (3.4, 3.2)]), line=0.2)


def _shine(c, look, length):
    if look.star >= 4:
        scenery.mist(c, length * 0.6, 0, length * 0.62, 5.5, lighter(look.accent, 0.5), 0.85)


def _pole(c, colour, thickness=1.7):
    solid(c, colour, box(-44, -thickness / 2, 82, thickness), line=0.22)


def sword(c, look):
    _shine(c, look, 42)
    solid(c, STEEL, [(4, -1.25), (38, -1), (42, 0), (38, 1), (4, 1.25)], line=0.2)
    stroke(c, [(5, 0), (40, 0)], [0.4, 0.2], darker(STEEL, 0.45))
    _hilt(c, look)


def sabre(c, look, steel=STEEL):
    _shine(c, look, 40)
    solid(c, steel, loop([(4, -1.3), (4, -1.3), (20, -1.6), (32, -4), (32, -4), (33, -2.8), (41, -5.4), (41, -5.4),
                          (33, 2.6), (18, 2.6),
                          (4, 1.6), (4, 1.6)]), line=0.22)
    stroke(c, [(5, 1), (20, 1.9), (32, 1.8), (39, -3.6)], [0.6, 1.2, 1.2, 0], WHITE if steel == STEEL else VERMILION)
    _hilt(c, look)


def inkblade(c, look):
    with placed(c, scale=1.2):
        sabre(c, look, rgb("26222c"))


def ringsabre(c, look):
    sabre(c, look)
    for ring in range(9):
        circle(c, 8 + ring * 2.8, -2 - ring * ring * 0.03, 1.1)
    outline(c, GOLD, 0.5)


def crescent(c, look):
    _shine(c, look, 32)
    solid(c, STEEL, swath([(4, 0), (16, 3), (28, -1), (33, -12)], [2, 4, 4, 0]), line=0.22)
    _hilt(c, look)


def staff(c, look):
    _shine(c, look, 40)
    _pole(c, mix(WOOD, VERMILION, 0.5) if look.star >= 4 else WOOD, 2.6 if look.build == "burly" else 1.8)
    for end in (-45, 31):
        solid(c, GOLD if look.star >= 3 else SILVER, box(end, -1.5, 7.5, 3), box(end + 1, -1.9, 1, 3.8),
              box(end + 5.5, -1.9, 1, 3.8), line=0.2)


def cane(c, look):
    _pole(c, JADE)
    for joint in range(-38, 38, 9):
        stroke(c, [(joint, -1.2), (joint, 1.2)], [0.7, 0.7], darker(JADE, 0.6))
    for turn in (20, 60, 100):
        scenery.leaf(c, 34, 0, 10, turn, JADE)


def crozier(c, look):
    _pole(c, darker(WOOD, 0.3))
    for x, y, radius in ((36, -2.6, 3.6), (36, 2.6, 3.6), (31, -5.6, 1.8), (31, 5.6, 1.8), (28.6, -6, 1.5),
                         (28.6, 6, 1.5)):
        circle(c, x, y, radius)
    outline(c, GOLD, 0.9)
    solid(c, GOLD, swath([(28, 0), (45, 0)], [2, 1.4, 2.6, 0]), line=0.2)


def crook(c, look):
    solid(c, WOOD, swath([(-44, 0), (-10, 0.6), (16, -0.6), (27, -1), (31, 3), (28, 7), (25, 4.6)],
                         [1.4, 1.8, 2.2, 3.6, 3.4, 1.6]), line=0.22)
    solid(c, GOLD, oval(19, 7, 2), oval(15, 7, 2.9), line=0.2)


def spear(c, look):
    staff(c, look)
    solid(c, VERMILION, *[swath([(31, 0), (27, turn * 2), (21, turn * 3 - 3)], [1, 2.6, 0]) for turn in (-2, -1, 0, 1)],
          line=0.15)


def broom(c, look):
    solid(c, WOOD, box(-22, -0.6, 44, 1.2), line=0.2)
    solid(c, GOLD, *[swath([(19, 0), polar(19, 0, 17, turn)], [1.4, 1.4, 0.3]) for turn in range(-20, 21, 5)],
          line=0.12)


def pestle(c, look):
    solid(c, lighter(WOOD, 0.3), swath([(-16, 0), (28, 0)], [5, 3.4, 1.8, 2, 4, 6.4]), line=0.25)


def plum(c, look):
    with placed(c, -4, 0, 0.17):
        scenery.bough(c, random.Random(4), 0, 0, 110, 0, VERMILION, depth=2)


def brush(c, look):
    _shine(c, look, 36)
    solid(c, darker(JADE, 0.3), box(-12, -1, 34, 2), line=0.2)
    solid(c, PAPER, swath([(22, 0), (29, 0.4), (38, -2)], [2.6, 5.6, 3.4, 0]), line=0.2)
    stroke(c, [(28, 0.4), (33, -0.2), (39, -2.4)], [4.8, 3, 0], INK)
    solid(c, GOLD, box(19.6, -1.6, 3, 3.2), box(-13, -1.3, 2, 2.6), line=0.2)


def fan(c, look):
    solid(c, PAPER, [(0, 0), *[polar(0, 0, 16 + turn % 2 * 0.6, turn) for turn in range(-60, 61, 5)]], line=0.22)
    stroke(c, [polar(0, 0, 13.6, turn) for turn in range(-58, 59, 29)], [3, 3], look.accent, 0.85)
    for turn in range(-60, 61, 15):
        stroke(c, [(0, 0), polar(0, 0, 16, turn)], [0.6, 0.15], WOOD)


def darts(c, look):
    for turn in (-32, 0, 32):
        with placed(c, turn=turn):
            solid(c, mix(STEEL, look.accent, 0.4),
                  [(1, -0.3), (8, -0.3), (9.6, -1.5), (17, 0), (9.6, 1.5), (8, 0.3), (1, 0.3)], line=0.18)


def zither(c, look):
    solid(c, rgb("4a2420"),
          loop([(-20, -3), (-20, -3), (18, -4.6), (32, -4), (32, -4), (32, 4), (32, 4), (18, 4.6), (-20, 3), (-20, 3)]))
    for string in range(-2, 3):
        stroke(c, [(-19, string), (30, string * 1.4)], [0.2, 0.2], GOLD)


def mallet(c, look):
    solid(c, WOOD, box(-5, -0.8, 24, 1.6), line=0.2)
    solid(c, lighter(WOOD, 0.3), box(16, -5.6, 7, 11.2))
    solid(c, GOLD, box(15.6, -4.4, 7.8, 1), box(15.6, 3.4, 7.8, 1), line=0.15)


def force(c, look):
    """A ball of inner force."""
    radius, colour = 3.4 + look.star * 0.9, lighter(look.accent, 0.25)
    glow(c, 2, -5, radius * 2.3, colour)
    for turn in range(0, 360, 72):
        stroke(c, [polar(2, -5, radius * (0.3 + step * 0.24), turn + step * 42) for step in range(5)],
               [0, radius * 0.2, 0], WHITE, 0.9)
    glow(c, 2, -5, radius * 0.8, WHITE)


def lantern(c, look):
    buildings.lantern(c, 1, 9.5, 5.6)


def teapot(c, look):
    solid(c, rgb("94533a"), oval(2, -5, 4.6, 3.7), oval(2, -9, 1.1),
          swath([(5, -4), (8, -5.4), (9.6, -8.4)], [2.2, 1]), line=0.25)
    stroke(c, [(10, -10), (8, -14), (11, -18), (9, -23)], [0, 1.6, 0], WHITE, 0.8)


def camellia(c, look):
    stroke(c, [(0, 2), (2, -7)], [0.6, 0.6], JADE)
    glow(c, 2, -9, 13, look.accent, 0.7)
    scenery.lotus(c, 2, -6, 12, VERMILION)


def kite(c, look):
    stroke(c, [(0, 0), (5, -12), (4, -25)], [0.25, 0.25], INK)
    with placed(c, 4, -29, turn=15):
        solid(c, look.accent, *[swath([(0, 3), (side * 3, 9), (side * 2, 15)], [1.6, 1.6, 0]) for side in (-1, 1)],
              line=0.15)
        solid(c, PAPER, [(0, -7), (8, -1), (0, 5), (-8, -1)], line=0.25)
        scenery.flower(c, 0, -1, 3, VERMILION)


def signboard(c, look):
    solid(c, WOOD, box(-0.6, -40, 1.2, 84), box(-1, -38, 14, 1), line=0.2)
    solid(c, PAPER, box(1.6, -37, 10.6, 28), line=0.22)
    column(c, "神算子", 6.9, -31.6, 7.6, INK)


def orrery(c, look):
    glow(c, 2, -11, 17, look.accent, 0.8)
    for turn in (0, 60, 120):
        with placed(c, 2, -11, turn=turn):
            ellipse(c, 0, 0, 8.6, 3.4)
    circle(c, 2, -11, 8.6)
    outline(c, GOLD, 0.7)
    disc(c, 2, -11, 2, WHITE)


def stones(c, look):
    for i, code in enumerate(("d2432f", "4f9a6a", "e0b232", "4a86c4", "9662c0")):
        spot = polar(1, -9, 6.4, i * 72 - 90)
        glow(c, *spot, 5.4, rgb(code), 0.8)
        solid(c, rgb(code), oval(*spot, 2), line=0.2)


UPRIGHT = (force, lantern, teapot, camellia, kite, signboard, orrery, stones)
BY_NAME = {prop.__name__: prop
           for prop in (sword, sabre, inkblade, ringsabre, crescent, staff, cane, crozier, crook, spear, broom,
                                            pestle, plum, brush, fan, darts, zither, mallet, *UPRIGHT)}
