"""Things that one can own. Each is centred on the origin and fits a square of 100 units."""
from art import scenery
from art.figures import dummy
from art.ink import (AZURE, GOLD, INK, JADE, PALE_GOLD, PAPER, SILVER, VERMILION, WHITE, WOOD, box, circle, column,
                     darker, disc, ellipse, fill, gilt_text, glow, lighter, loop, outline, oval, placed, polar, radial,
                     rgb, seal, solid, sparkle, stroke, swath, text)

BRIGHT_GOLD, BRONZE = rgb("f0be45"), rgb("b8703c")
STONE_COLOURS = [rgb(code) for code in ("d8402f", "3fa86a", "eebc3a", "3f86d8", "9a5cd0")]


def _body(c, colour, *shapes):
    solid(c, colour, *shapes, line=0.9)


def _gleam(c, *points):
    stroke(c, points, [0, 3.6, 0], WHITE, 0.7)


def _bow(c, x, y, colour=VERMILION):
    _body(c, colour, *[loop([(x, y), (x + side * 10, y - 8), (x + side * 15, y), (x + side * 8, y + 3)])
                       for side in (-1, 1)],
          *[swath([(x, y), (x + side * 6, y + 9), (x + side * 7, y + 19)], [3, 4, 2]) for side in (-1, 1)])
    _body(c, BRIGHT_GOLD, oval(x, y, 3.4))


def ingot(c, metal=BRIGHT_GOLD):
    _body(c, darker(metal, 0.25), loop([(-42, -14), (-20, -14), (20, -14), (42, -14), (0, 10)]))
    _body(c, metal, oval(0, -10, 19, 18))
    _body(c, metal, loop([(-43, -18), (-43, -18), (-22, -3), (0, 2), (22, -3), (43, -18), (43, -18), (34, 10), (20, 26),
                          (-20, 26), (-34, 10)]))
    _gleam(c, (-32, -3), (-16, 6), (6, 8))
    _gleam(c, (-11, -14), (-6, -22), (4, -23))
    sparkle(c, 27, -22, 11, lighter(metal, 0.5))


def hoard(c, metal=BRIGHT_GOLD):
    for x, y in ((0, -16), (-21, 13), (21, 15)):
        with placed(c, x, y, 0.6):
            ingot(c, metal)


def pearl(c, colour, radius=32):
    circle(c, 0, 0, radius)
    radial(c, -radius * 0.3, -radius * 0.35, radius * 1.5, (0, lighter(colour, 0.65), 1), (0.4, colour, 1),
           (1, darker(colour, 0.7), 1))
    c.fill_preserve()
    outline(c, darker(colour, 0.8), 1.5)
    stroke(c, [polar(0, 0, radius * 0.8, turn) for turn in (10, 45, 80, 110)], [0, radius * 0.12, 0],
           lighter(colour, 0.5), 0.7)
    with placed(c, -radius * 0.36, -radius * 0.48, turn=-35):
        ellipse(c, 0, 0, radius * 0.27, radius * 0.14)
    fill(c, WHITE, 0.85)


def pill(c, colour):
    glow(c, 0, -6, 46, colour, 0.8)
    _body(c, JADE, loop([(-38, 16), (-38, 16), (0, 20), (38, 16), (38, 16), (18, 33), (-18, 33)]), box(-13, 30, 26, 8))
    _body(c, lighter(JADE, 0.4), oval(0, 16, 38, 7))
    with placed(c, 0, -6):
        pearl(c, colour, 25)
    stroke(c, [polar(1, -4, 16 - step * 1.3, step * 50) for step in range(11)], [0, 2.6, 1], PALE_GOLD)
    sparkle(c, 27, -29, 10, colour)


def energy(c, colour=AZURE):
    glow(c, 0, 0, 50, colour)
    pearl(c, colour, 22)
    for turn in range(0, 360, 90):
        stroke(c, [polar(0, 0, 6 + step * 7, turn + step * 36) for step in range(6)], [0, 6, 4, 0],
               lighter(colour, 0.75), 0.9)
    glow(c, 0, 0, 16, WHITE)


def gourd(c):
    _body(c, WOOD, box(-4, -44, 8, 12))
    _body(c, rgb("e09a3c"), oval(0, -19, 17, 16), oval(0, 16, 28, 26))
    _gleam(c, (-20, 14), (-17, 3), (-9, -2))
    seal(c, "气", 2, 21, 22)
    _bow(c, 0, -6)
    stroke(c, [(4, -42), (20, -44), (27, -33), (38, -38)], [0, 6, 3, 0], AZURE, 0.9)


def chest(c, metal, wood=rgb("8a2c26")):
    _body(c, darker(wood, 0.15), box(-37, -3, 74, 36))
    _body(c, wood, loop([(-39, -2), (-39, -2), (-36, -21), (-24, -30), (24, -30), (36, -21), (39, -2), (39, -2)]))
    _body(c, metal, box(-28, -30, 8, 63), box(20, -30, 8, 63), box(-40, -5, 80, 6), box(-39, 29, 78, 6))
    for x in (-24, 24):
        for y in (-20, 10, 21):
            disc(c, x, y, 1.6, darker(metal, 0.6))
    _body(c, metal, oval(0, 1, 11), oval(-8, -3, 6), oval(8, -3, 6))
    stroke(c, [(0, -3), (0, 7)], [5, 2, 3], INK)
    _gleam(c, (-15, -22), (0, -24), (15, -22))
    sparkle(c, 33, -27, 10, metal)


def parcel(c, colour=VERMILION, character="礼"):
    _body(c, darker(colour, 0.12), box(-32, -10, 64, 46))
    _body(c, colour, box(-37, -22, 74, 15))
    _body(c, BRIGHT_GOLD, box(-5, -22, 10, 58))
    _bow(c, 0, -28, BRIGHT_GOLD)
    with placed(c, 0, 15, turn=45):
        _body(c, PAPER, box(-13, -13, 26, 26))
    text(c, character, 0, 15, 21, darker(colour, 0.2))


def pouch(c, colour, character="赏"):
    _body(c, colour, loop([(-9, -16), (-22, -36), (-22, -36), (-8, -34), (0, -40), (9, -34), (22, -36),
                           (22, -36), (9, -16)]))
    _body(c, colour, loop([(-9, -19), (-29, -2), (-35, 22), (-22, 38), (22, 38), (35, 22), (29, -2), (9, -19)]))
    _gleam(c, (-28, 18), (-24, 3), (-15, -7))
    gilt_text(c, character, 0, 18, 28, PALE_GOLD, darker(colour, 0.6))
    _bow(c, 0, -19, BRIGHT_GOLD)


def letter(c, colour, character):
    with placed(c, turn=8):
        _body(c, colour, box(-27, -41, 54, 82))
        c.rectangle(-23, -37, 46, 74)
        outline(c, BRIGHT_GOLD, 1.4)
        _body(c, PAPER, box(-14, -31, 28, 58))
        column(c, character + "帖", 0, -15, 23, INK)
        disc(c, 18, 30, 8, VERMILION)
        scenery.flower(c, 18, 30, 6, BRIGHT_GOLD)


def token(c, colour, character):
    _body(c, VERMILION, swath([(0, -34), (20, -42), (35, -24), (37, 12)], [2.4, 2.4, 2.4, 9]))
    edge = [(0, -42), (25, -26), (25, 34), (17, 42), (-17, 42), (-25, 34), (-25, -26)]
    _body(c, BRIGHT_GOLD, edge)
    _body(c, colour, [(x * 0.8, y * 0.87) for x, y in edge])
    gilt_text(c, character, 0, 4, 34, PALE_GOLD, darker(colour, 0.6))
    disc(c, 0, -26, 3, BRIGHT_GOLD)


def volume(c, colour, character):
    """A stitched book."""
    with placed(c, turn=-7):
        _body(c, PAPER, box(-27, -35, 60, 76))
        for page in (1.6, 3.4):
            stroke(c, [(28 + page, -35), (28 + page, 36 + page), (28 + page, 36 + page), (-26, 36 + page)],
                   [0.5, 0.5], WOOD)
        _body(c, colour, box(-32, -40, 60, 76))
        c.move_to(-24, -40)
        c.line_to(-24, 36)
        for y in (-30, -11, 8, 27):
            c.move_to(-32, y)
            c.line_to(-24, y)
        outline(c, PAPER, 1.1)
        scenery.cloud(c, 10, 24, 28, lighter(colour, 0.12), lighter(colour, 0.55))
        solid(c, lighter(PAPER, 0.4), box(-17, -32, 39, 44), line=0.5)
        text(c, character, 2.5, -10, 34, INK)


def scroll(c, character):
    _body(c, PAPER, box(-32, -26, 64, 52))
    for x in (-35, 35):
        _body(c, BRIGHT_GOLD, box(x - 3, -38, 6, 76))
        _body(c, JADE, box(x - 6, -31, 12, 62))
    text(c, character, 0, 0, 40, INK)


def roast(c):
    _body(c, JADE, oval(0, 18, 44, 18))
    _body(c, rgb("cf8034"), loop([(-32, 14), (-26, -10), (0, -17), (24, -4), (28, 16), (0, 26)]))
    _body(c, PAPER, swath([(20, -4), (35, -20)], [5, 4]), oval(33, -23, 3.6), oval(38, -19, 3.6))
    _body(c, rgb("dd923e"), swath([(-6, 16), (8, 7), (24, -8)], [8, 22, 14, 6]))
    _gleam(c, (-24, 2), (-16, -8), (-2, -11))
    for x in (-16, 0):
        stroke(c, [(x, -20), (x - 4, -28), (x + 2, -35), (x - 2, -44)], [0, 4, 0], WHITE, 0.75)


def buns(c):
    for x, y in ((0, -12), (-17, 2), (17, 2)):
        _body(c, rgb("fbf4e4"),
              loop([(x - 18, y + 8), (x - 12, y - 10), (x, y - 17), (x + 12, y - 10), (x + 18, y + 8), (x, y + 14)]))
        for pleat in (-9, 0, 9):
            stroke(c, [(x, y - 14), (x + pleat * 0.7, y - 9), (x + pleat, y - 2)], [1.4, 0], WOOD, 0.6)
        disc(c, x, y - 14, 2, VERMILION)
    _basket(c)


def _basket(c):
    _body(c, rgb("cfa45c"),
          loop([(-40, 8), (-40, 8), (0, 13), (40, 8), (40, 8), (36, 31), (36, 31), (0, 37), (-36, 31), (-36, 31)]))
    for y in (15, 25):
        stroke(c, [(-38, y), (0, y + 5), (38, y)], [1.6, 1.6], WOOD)


def stones(c):
    for colour, spot in zip(STONE_COLOURS, ((-13, -17), (13, -17), (-25, 2), (25, 2), (0, 2))):
        with placed(c, *spot):
            pearl(c, colour, 14)
    _basket(c)


def casket(c, colour):
    for x, y in ((0, -20), (-18, -8), (18, -8)):
        with placed(c, x, y):
            pearl(c, colour, 15)
    _body(c, rgb("4a2a30"), box(-37, -2, 74, 36))
    _body(c, BRIGHT_GOLD, box(-39, -4, 78, 5), box(-39, 31, 78, 5), oval(0, 15, 7))


def trainer(c, star):
    with placed(c, 0, 67, 1.12):
        c.rectangle(-50, -110, 100, 88)
        c.clip()
        dummy.draw(c, star)


def acupoint(c, colour):
    glow(c, 0, 0, 48, colour)
    pearl(c, colour, 22)
    circle(c, 0, 0, 27)
    outline(c, GOLD, 2.5)


def silver(c):
    ingot(c, lighter(SILVER, 0.2))
