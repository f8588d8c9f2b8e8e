"""The birds and beasts of the landscapes, and those that attend the greater heroes. Each is about `size` across."""
import numpy as np

from art.ink import (FLAME, GOLD, INK, PAPER, VERMILION, WHITE, darker, disc, lighter, loop, mix, outline, oval, patch,
                     placed, polar, solid, spline, stroke, swath)


def flock(c, rng, x, y, count, colour=INK):
    for i in range(count):
        with placed(c, x + i * 24 + rng.uniform(-9, 9), y - i * 9 + rng.uniform(-16, 16), rng.uniform(0.6, 1.1),
                    rng.uniform(-20, 10)):
            for side in (-1, 1):
                stroke(c, [(0, 0), (side * 5, -5), (side * 13, -rng.uniform(3, 9))], [2.6, 2, 0], colour, 0.8)


def _wing(c, turn, colour, tips):
    with placed(c, turn=turn):
        for feather in range(10):
            root = (4 - feather * 0.3, -feather * 3.1)
            tip = polar(*root, 22 + feather * 1.7, -186 + feather * 9.5)
            solid(c, tips if feather < 7 else colour, swath([root, tip], [4, 6, 5, 0]), line=0.2)
        solid(c, colour, loop([(8, 2), (9, -16), (3, -36), (-8, -30), (-14, -14), (-12, 2)]), line=0.2)


def crane(c, x, y, size, mirror=False):
    feathers = lighter(PAPER, 0.7)
    with placed(c, x, y, size / 110, -12, mirror):
        _wing(c, 22, feathers, INK)
        for spread in (0, 4):
            stroke(c, [(-16, 4), (-36, 9 + spread), (-56, 11 + spread * 1.6)], [1.6, 1, 0.8], INK)
        stroke(c, [(-12, 2), (-32, 3)], [9, 8, 0], INK)
        solid(c, feathers, swath([(-22, 3), (0, 3), (16, 0)], [3, 13, 11, 4]), line=0.2)
        stroke(c, [(14, 0.5), (26, -1), (36, -6), (43, -6)], [4.6, 2.8, 2.6, 4.4], INK)
        stroke(c, [(43, -6), (57, -4)], [2.6, 0], GOLD)
        disc(c, 41.5, -8, 1.8, VERMILION)
        _wing(c, -24, feathers, INK)


def phoenix(c, x, y, size, colour=FLAME):
    with placed(c, x, y, size / 150, -20):
        for plume in range(5):
            tail = [(-10, 3), (-40, 4 + plume * 5), (-62, 26 + plume * 9), (-66 + plume * 9, 62 + plume * 9),
                    (-92 + plume * 13, 92 + plume * 9)]
            shade = mix(colour, GOLD, plume % 2 * 0.8)
            solid(c, shade, swath(tail, [3, 2, 3, 5, 10, 0]), line=0.15)
            disc(c, *spline(tail)[-7], 2.4, VERMILION)
        _wing(c, 26, GOLD, colour)
        solid(c, colour, swath([(-18, 4), (2, 3), (18, -4), (24, -15), (32, -17)], [3, 14, 8, 4, 6]), line=0.2)
        stroke(c, [(32, -17), (40, -14)], [4, 0], GOLD)
        for crest in range(3):
            stroke(c, [(29, -19), (24 + crest * 2, -26), (14 + crest * 6, -27 - crest * 2)], [0.6, 1, 3], GOLD)
        disc(c, 30, -17.6, 0.9, INK)
        _wing(c, -28, GOLD, colour)


def dragon(c, spine, girth, colour=GOLD):
    """A dragon that winds through the points of `spine`, from its tail to its head."""
    line = spline(spine, 16)
    along = np.gradient(line, axis=0)
    headings = np.degrees(np.arctan2(along[:, 1], along[:, 0]))
    widths = girth * np.interp(np.linspace(0, 1, len(line)), (0, 0.3, 0.8, 1), (0.15, 0.85, 1, 0.72))
    mane, shade = mix(colour, VERMILION, 0.65), darker(colour, 0.55)
    for point, heading, width in list(zip(line, headings, widths))[::2]:
        stroke(c, [point, polar(*point, width * 1.05, heading - 118)], [width * 0.8, 0], mane)
    for at in (len(line) // 3, len(line) * 5 // 6):
        with placed(c, *line[at], girth / 40, headings[at]):
            claws = [swath([(14, 58), polar(14, 58, 16, turn), polar(14, 58, 27, turn + 26)], [8, 6, 0])
                     for turn in (-15, 40, 100)]
            solid(c, colour, swath([(0, 0), (-14, 36), (14, 58)], [24, 13, 9]), *claws, line=0.8)
    solid(c, colour, swath(line[::4], widths), line=1)
    stroke(c, [polar(*point, width * 0.33, heading + 90) for point, heading, width in zip(line, headings, widths)][::4],
           widths * 0.26, lighter(colour, 0.6))
    for i, (point, heading, width) in enumerate(zip(line, headings, widths)):
        with placed(c, *point, width / 40, heading):
            for across in (-12, -2, 8) if i % 2 else (-7, 3):
                c.new_sub_path()
                c.arc(0, across, 5.5, 1.7, 4.6)
            outline(c, shade, 1.1, 0.6)
    with placed(c, *line[-1], girth / 34):
        _dragon_head(c, colour, mane)


def _dragon_head(c, colour, mane):
    for lock in range(8):
        stroke(c, [(4, 0), polar(0, 0, 26, 100 + lock * 20), polar(0, 0, 50, 122 + lock * 15)], [16, 13, 0], mane)
    for shift in (9, 0):
        solid(c, lighter(colour, 0.6), swath([(8 + shift, -12), (-8 + shift, -34), (-36 + shift, -50)], [7, 5, 0]),
              swath([(-6 + shift, -32), (-5 + shift, -52)], [4, 0]), line=0.6)
    patch(c, [(12, 2), (54, 2), (46, 20), (12, 14)], darker(VERMILION, 0.4))
    for tooth in (30, 39, 48):
        stroke(c, [(tooth, 2), (tooth, 12)], [5, 0], WHITE)
    solid(c, colour, loop([(-12, 4), (-6, -14), (14, -20), (28, -11), (44, -11), (54, -17), (61, -6), (54, 4),
                           (30, 4), (18, 8),
                           (18, 8), (32, 16), (50, 19), (44, 26), (20, 24), (-2, 18)]), line=0.8)
    solid(c, WHITE, oval(19, -8, 6, 3.6), line=0.6)
    disc(c, 20.5, -8, 2.6, VERMILION)
    disc(c, 54, -9, 1.8, INK)
    stroke(c, [(29, -10), (16, -15), (2, -25)], [2, 6, 0], mane)
    for bend in (-1, 1):
        stroke(c, [(52, -3), (70, bend * 16), (66, bend * 38), (88, bend * 52)], [2.4, 1.6, 0], lighter(colour, 0.6))


def butterfly(c, x, y, size, colour):
    with placed(c, x, y, size / 40, x % 70 - 35):
        for mirror in (False, True):
            with placed(c, mirror=mirror):
                solid(c, colour, loop([(0, 0), (7, -14), (20, -16), (16, -2)]),
                      loop([(0, 0), (13, 2), (12, 15), (4, 10)]))
                disc(c, 13, -9, 2.4, WHITE, 0.8)
        stroke(c, [(0, -7), (0, 9)], [3, 1], INK)


def eagle(c, x, y, size, colour):
    with placed(c, x, y, size / 90, 8):
        _wing(c, 30, colour, darker(colour, 0.6))
        solid(c, colour, swath([(-32, 6), (-14, 3), (4, 3), (20, 0)], [14, 6, 15, 8]), line=0.2)
        stroke(c, [(24, -1), (30, -1), (31, 4)], [5, 3, 0], GOLD)
        solid(c, PAPER, oval(20, -0.5, 6.5, 4.8), line=0.2)
        disc(c, 23, -1.6, 0.9, INK)
        _wing(c, -30, colour, darker(colour, 0.6))
