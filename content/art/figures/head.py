"""Heads, turned a little to the right. The origin is between the eyes and the face is 20 units wide."""
from art import scenery
from art.ink import (GOLD, INK, JADE, PAPER, SILVER, VERMILION, WHITE, WOOD, box, darker, disc, fade, glow, lighter,
                     loop, mix, outline, oval, patch, placed, polar, polygon, rgb, solid, stroke, swath)

BLACK_HAIR, WHITE_HAIR = rgb("1d1c24"), rgb("e4e4e6")
STRAW, LASH = rgb("c9a563"), rgb("1e1416")


def skin_of(look):
    return rgb("fbe6d4") if look.female else rgb("dfae84") if look.build == "burly" else rgb("f1d2b0")


def _hair_of(look):
    return WHITE_HAIR if look.build == "elder" or "silver" in look.wears else BLACK_HAIR


def _lock(c, look, points, widths):
    colour = _hair_of(look)
    solid(c, colour, swath(points, widths), line=0.22)
    shine = darker(colour, 0.4) if colour == WHITE_HAIR else rgb("6b7390")
    stroke(c, points, [0, max(widths) * 0.1, 0], shine, 0.7)


def _knot(c, look, x, y, radius):
    solid(c, _hair_of(look), oval(x, y, radius, radius * 0.9), line=0.25)
    stroke(c, [polar(x, y, radius * 0.6, turn) for turn in (-170, -110, -50, 0)], [0, 0.7, 0], rgb("7b839c"), 0.8)


def _ribbons(c, x, y, colour):
    solid(c, colour, swath([(x, y), (x - 12, y + 1), (x - 22, y - 4), (x - 36, y + 1)], [1.4, 2.6, 1, 2.6, 0]),
          swath([(x, y), (x - 9, y + 7), (x - 20, y + 6), (x - 30, y + 14)], [1.4, 2.4, 1, 2.2, 0]), line=0.25)


def draw_behind(c, look):
    """The hair that falls behind the shoulders."""
    if look.hair in ("loose", "coil"):
        for i in range(7):
            _lock(c, look, [(6 - i * 2, -9), (9 - i * 3.6, 7), (5 - i * 4.6, 25 - i), (-8 - i * 5.4, 42 - i * 3.4),
                            (-14 - i * 7, 56 - i * 6)], [6, 7, 6, 4, 0])
    elif look.hair == "tail":
        for i in range(5):
            _lock(c, look, [(-4, -17), (-13, -22 + i), (-21 + i, -11 + i * 2), (-30 + i * 2.5, 2 + i * 4),
                            (-50 + i * 5, 5 + i * 8)], [3, 5, 5.5, 3.5, 0])
    elif look.hair == "wild":
        for turn in range(110, 330, 19):
            _lock(c, look, [polar(0, -4, 6, turn), polar(0, -4, 15, turn), polar(-3, -4, 21 + turn % 5, turn - 14)],
                  [8, 6, 0])
    if "hood" in look.wears:
        solid(c, darker(look.robe, 0.3), loop([(-16, 17), (-16, -6), (-7, -20), (6, -19), (14, -6), (13, 17)]))


def _eye(c, look, x, outward, width):
    """`outward` is the side, -1 or 1, on which the eye's outer corner lies."""
    opening = 1.75 if look.build == "child" else 1.4 if look.female else 1.05
    with placed(c, x, 0.6):
        c.scale(outward * width, 1)
        if look.mood == "serene":
            stroke(c, [(-2.3, 0), (0.2, 0.9), (3, -0.3)], [0.2, 0.8, 0.2], LASH)
        else:
            lid = [(-2.3, 0.5), (-0.8, -opening * 0.8), (1.2, -opening), (2.9, -0.6)]
            with placed(c):
                polygon(c, loop([*lid, lid[-1], (1.4, opening * 0.75), (-0.6, opening * 0.8)]))
                c.clip()
                glow(c, 0, 0, 30, WHITE)
                disc(c, outward * 0.35 + 0.15, -0.15, opening * 0.55 + 0.65,
                     VERMILION if look.mood == "wicked" else rgb("3a2620"))
                disc(c, outward * 0.35 + 0.15, -0.15, 0.62, LASH)
                disc(c, outward * 0.8 + 0.15, -0.55, 0.36, WHITE)
            stroke(c, [*lid, (3.7, -1.1)], [0.2, 0.7, 0.85, 0], LASH)
        frown = {"fierce": 1.1, "wicked": 0.9, "serene": -0.5, "merry": -0.6}.get(look.mood, 0.2)
        weight = 0.55 if look.female or look.build == "child" else 1.7 if look.build == "burly" else 1.1
        brow = [(-2.4, -3 + frown), (1, -3.9), (3.9, -3.7 - frown * 0.9)]
        if look.build == "elder" and not look.female:
            solid(c, WHITE_HAIR, swath([*brow[:2], (4.4, -2.6), (5.4, 2)], [1, 1.7, 0]), line=0.12)
        else:
            stroke(c, brow, [weight * 0.8, weight, 0], darker(_hair_of(look), 0.5))


def _face(c, look):
    skin, jaw = skin_of(look), {"burly": 1.6, "child": 0.9}.get(look.build, 0 if look.female else 0.6)
    shade = mix(skin, rgb("a3523c"), 0.5)
    polygon(c, loop([(-9.4, -6), (-9, 2), (-6.2 - jaw, 8 + jaw * 0.4), (-1 - jaw, 11.8), (2.4, 12.6), (5.4 + jaw, 10),
                     (8.7 + jaw * 0.3, 4), (9.4, -3), (8, -10), (0, -14), (-7, -12)]))
    fade(c, -10, 0, 4, 0, (0, mix(skin, shade, 0.55), 1), (0.6, skin, 1))
    c.fill_preserve()
    outline(c, darker(shade, 0.55), 0.45)
    solid(c, skin, oval(-9.4, 2.2, 1.5, 2.5), line=0.18)
    for x in (-3.8, 6.4):
        glow(c, x, 4.8, 3.2, rgb("f0786e"), 0.42 if look.female or look.mood == "merry" else 0.1)
    _eye(c, look, -2.6, -1, 1)
    _eye(c, look, 5.8, 1, 0.78)
    stroke(c, [(2.7, 2), (3.5, 4.9), (2.3, 5.7)], [0, 0.5, 0.3], shade)
    smile = {"merry": 0.9, "fierce": -0.4, "wicked": 0.6}.get(look.mood, 0.25)
    if look.female:
        stroke(c, [(0.4, 8.3), (2.2, 8.5 + smile * 0.4), (3.8, 8.2)], [0.1, 1.5, 1.5, 0.1], rgb("cf4048"))
    stroke(c, [(-0.1, 8.4 - smile * 0.4), (2.2, 8.4 + smile * 0.5), (4.2, 8.3 - smile * 0.5)], [0.2, 0.5, 0.2],
           darker(shade, 0.45))
    if look.build == "elder":
        for crease in ([(0, 5), (-1.5, 6.6), (-1.9, 8.6)], [(5, 5), (5.9, 6.4), (5.9, 8)],
                       [(-5, 2.8), (-3, 3.2), (-1.2, 2.7)]):
            stroke(c, crease, [0, 0.4, 0], shade)


def _hair(c, look):
    if look.hair == "bald":
        for spot in range(6):
            disc(c, spot % 3 * 2.2 - 0.4, spot // 3 * 2 - 11, 0.45, rgb("a3724c"))
        return
    if look.hair == "buns":
        for x in (-9, 9):
            _knot(c, look, x, -14, 4.8)
        _ribbons(c, -10, -11, look.accent)
    elif look.hair == "coil":
        for x, y, radius in ((-7, -17, 5.4), (3, -20, 6.2)):
            _knot(c, look, x, y, radius)
    elif look.hair != "wild" and not {"straw", "hood", "cap", "fur", "scarf"} & set(look.wears):
        _knot(c, look, -2, -18.5, 4)
        if not {"band", "blindfold"} & set(look.wears):
            _ribbons(c, -4, -16, look.accent)
    solid(c, _hair_of(look),
          loop([(-8.2, 1), (-11, -2), (-11, -10), (-4, -16), (5, -15.4), (10.4, -9), (9.9, -1), (9.9, -1),
                                   (7.6, -6.6), (3, -9.4), (3, -9.4), (-3, -7.4), (-6.8, -3.6)]), line=0.25)
    for sweep in range(4):
        stroke(c, [(2.4, -10.6 - sweep), (-3.4, -9.4 - sweep * 1.5), (-9, -3.4 - sweep * 2.2)], [0, 0.4, 0],
               rgb("7b839c"), 0.6)
    if look.hair == "braid":
        for link in range(9):
            _knot(c, look, -9.5 - link * 0.3 + link % 2, 6 + link * 3.3, 2.8 - link * 0.12)
        solid(c, look.accent, swath([(-12, 34), (-14, 43)], [2, 4]), line=0.2)
    if look.hair != "knot":
        _lock(c, look, [(3, -11), (-1.6, -8), (-5.6, -2.6)], [1.4, 2.6, 0])
        _lock(c, look, [(3.4, -11), (8.4, -6), (10, 3), (8, 14)], [1.4, 2.4, 1.2, 0])
        _lock(c, look, [(-7, -6), (-7.8, 3), (-8.4, 11), (-12, 20)], [0, 2.4, 1.8, 1.1, 0])


# What is worn on the head or the face. `Look.wears` names these.

def straw(c, look):
    solid(c, darker(STRAW, 0.55), oval(0, -8.6, 22, 3.2))
    solid(c, STRAW, loop([(-24, -8), (-24, -8), (-10, -15), (-1, -23), (-1, -23), (9, -16), (24, -10),
                          (24, -10), (0, -9.6)]))
    for rib in range(-20, 22, 5):
        stroke(c, [(-1, -22), (rib * 0.45, -15), (rib, -9.6)], [0.1, 0.4], WOOD)


def cap(c, look):
    _ribbons(c, -9, -11, darker(look.robe, 0.5))
    solid(c, darker(look.robe, 0.65), [(-11, -7), (-10, -22), (1, -26), (9.6, -21), (10.4, -8), (1, -10)])
    solid(c, JADE, box(0.5, -15.5, 4, 3.4), line=0.25)


def band(c, look):
    _ribbons(c, -10, -5, look.accent)
    solid(c, look.accent, swath([(-11, -5), (1, -7.6), (10.2, -6.4)], [2.6, 2.6]), line=0.25)
    solid(c, GOLD, oval(2.6, -7.5, 1.5), line=0.2)


def scarf(c, look):
    solid(c, look.accent, loop([(-11.6, -3), (-11, -12), (-3, -17), (7, -15), (10.8, -7), (10.8, -7), (1, -9.4)]),
          swath([(-10, -6), (-16, -3), (-21, 5)], [2, 5, 0]),
          swath([(-10, -6), (-17, -9), (-24, -6)], [2, 4.4, 0]), line=0.3)
    for x, y in ((-6, -11), (-1, -14), (4, -12)):
        scenery.flower(c, x, y, 1.2, PAPER)


def fur(c, look):
    solid(c, look.robe, loop([(-10, -11), (-6, -20), (0, -23), (7, -19), (10, -11)]))
    solid(c, VERMILION, swath([(0, -23), (-6, -27), (-14, -22)], [1, 4, 0]), line=0.25)
    solid(c, PAPER, *[oval(x, -10.4 + x * x / 60, 3.1) for x in range(-10, 12, 3)], line=0.2)


def crown(c, look):
    solid(c, GOLD, swath([(-12, -18), (9, -20)], [1.6, 0.6]), line=0.22)
    solid(c, GOLD, loop([(-5.6, -15), (-5.6, -15), (-7, -22), (-9, -27), (-9, -27), (-1, -27.4), (3.4, -22),
                         (2.8, -15.4),
                         (2.8, -15.4)]), line=0.3)
    for rib in (-4, -1.4, 1.2):
        stroke(c, [(rib, -16), (rib, -22), (rib - 3, -26.6)], [0.4, 0.3], WOOD)
    solid(c, look.accent, oval(-1.4, -18.6, 1.6), line=0.2)


def tiara(c, look):
    solid(c, GOLD, *[swath([polar(0, -9, 5, turn), polar(0, -9, 16 - abs(turn + 88) / 16, turn)], [1, 3, 0])
                     for turn in range(-148, -20, 20)], line=0.2)
    solid(c, look.accent, oval(0.4, -15, 2), line=0.2)
    for x in (-13, 13):
        for bead in range(6):
            disc(c, x - bead * 0.3, -14 + bead * 2.4, 0.95 if bead == 5 else 0.6, look.accent if bead == 5 else GOLD)
    scenery.flower(c, 2, -5.6, 1.1, VERMILION)


def horns(c, look):
    for side in (-1, 1):
        solid(c, SILVER, swath([(0, -12), (side * 11, -17), (side * 15, -30)], [5, 4.4, 0]), line=0.25)
    solid(c, SILVER, *[oval(x, -9 + x * x / 50, 1.5) for x in range(-9, 11, 2)], oval(0.6, -14, 3), line=0.18)


def blossom(c, look):
    solid(c, GOLD, swath([(-16, -8), (-3, -17)], [1, 0.6]), line=0.15)
    for x, y, radius in ((-11, -7.6, 2.6), (-8.4, -12, 4)):
        scenery.flower(c, x, y, radius, lighter(look.accent, 0.2))


def hood(c, look):
    solid(c, look.robe, swath([(-11, 14), (-12, -3), (-6, -14), (3, -14.6), (10.6, -7), (11, 12)],
                              [3, 5, 8, 8, 3.6, 2]))


def veil(c, look):
    colour = lighter(look.accent, 0.3) if look.female else darker(look.robe, 0.5)
    solid(c, colour, loop([(-9.4, 2.6), (-9.4, 2.6), (3, 3.4), (9.4, 3), (9.4, 3), (7.6, 11), (1.6, 19), (1.6, 19),
                           (-7, 11)]), line=0.25)
    stroke(c, [(-6, 7), (1, 10.6), (7, 7.6)], [0, 0.5, 0], INK, 0.5)


def blindfold(c, look):
    _ribbons(c, -10, 0, WHITE)
    solid(c, WHITE, swath([(-10, 0), (1, -0.4), (9.6, -0.2)], [3.6, 4.6, 4]), line=0.2)


def mask(c, look):
    solid(c, WHITE, loop([(-8.6, -7), (2, -8.6), (2, -8.6), (2.6, 4), (2.6, 4), (-2, 5), (-8, 3)]), line=0.22)
    stroke(c, [(0.4, 1.6), (-3, 0), (-7.4, -3.6)], [0, 4.6, 0], VERMILION)
    stroke(c, [(-0.4, 1), (-2.8, 0), (-5.4, -1)], [0, 1.8, 0], INK)


def scar(c, look):
    stroke(c, [(-1, -6), (-3.4, 1), (-4.4, 7)], [0, 0.8, 0], rgb("a8433a"))


def moustache(c, look):
    for tip in (-3, 7):
        _lock(c, look, [(2.4, 6.6), ((tip + 2.4) / 2, 7.3), (tip, 10.6)], [0.8, 1.3, 0])


def beard(c, look):
    length = 32 if look.build == "elder" else 22
    for x in (-0.6, 4, 1.8):
        _lock(c, look, [(x, 10.8), (x, 17), (-2, length)], [2.6, 4, 0])
    moustache(c, look)


def whiskers(c, look):
    solid(c, _hair_of(look), *[swath([polar(0.6, 2, 8.4, turn), polar(0.6, 2, 15.4, turn + 6)], [4.6, 4, 0])
                               for turn in range(25, 175, 14)], line=0.15)
    moustache(c, look)


WORN = {worn.__name__: worn
        for worn in (straw, cap, band, scarf, fur, crown, tiara, horns, blossom, hood, veil, blindfold, mask,
                                         scar, moustache, beard, whiskers)}


def draw(c, look):
    _face(c, look)
    _hair(c, look)
    if look.female:
        patch(c, [(-9.6, 4.6), (-8.8, 7.6), (-9.7, 8.6), (-10.5, 7.6)], JADE)
    for name in look.wears:
        if name in WORN:
            WORN[name](c, look)
