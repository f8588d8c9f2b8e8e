"""The small views that mark the places of a map, for image="landmark(ferry)".

Each stands on a mound around the origin, reaches 80 to either side and rises to -110.
"""
import random

from art import buildings, creatures, scenery
from art.ink import (AZURE, BLOSSOM, FLAME, GOLD, INDIGO, INK, JADE, PALE_GOLD, PAPER, VERMILION, VIOLET, WHITE, WOOD,
                     box, circle, darker, disc, ellipse, fade, fill, glow, lighter, loop, mix, outline, oval, placed,
                     polar, polygon, rgb, solid, stroke, text)

WIDTH, HEIGHT = 170, 140
GRASS, SNOW, SAND, POND, ASH = rgb("7fa876"), rgb("eef3f8"), rgb("d9b26f"), rgb("7fb3c4"), rgb("5b5670")
TILE, STONE, LAMP = rgb("2f3b4a"), rgb("8d8f8c"), rgb("f2c877")


def mound(c, colour):
    scenery.mist(c, 0, 12, 84, 16, INK, 0.5)
    solid(c, darker(mix(colour, WOOD, 0.5), 0.25), oval(0, 4, 76, 17))
    ellipse(c, 0, -2, 76, 17)
    fade(c, 0, -20, 0, 16, (0, darker(colour, 0.12), 1), (1, lighter(colour, 0.25), 1))
    c.fill_preserve()
    outline(c, darker(colour, 0.6), 1.2)


def rock(c, x, width, height, colour, cap=None):
    half = width / 2
    shape = loop([(x - half, -4), (x - half, -4), (x - half * 0.6, -height * 0.45), (x - half * 0.3, -height * 0.62),
                  (x, -height), (x + half * 0.35, -height * 0.72), (x + half * 0.62, -height * 0.38), (x + half, -4),
                  (x + half, -4)])
    solid(c, colour, shape, line=0.8)
    with placed(c):
        polygon(c, shape)
        c.clip()
        for share in (-0.25, 0.05, 0.3):
            stroke(c, [(x + share * half, -height * 0.8), (x + share * width, -height * 0.4),
                       (x + share * width * 1.1, -6)], [0, 2.5, 0], INK, 0.3)
        if cap:
            fade(c, 0, -height, 0, -height * 0.45, (0.5, cap, 1), (1, cap, 0))
            c.paint()


def tree(c, rng, x, y, height, colour):
    stroke(c, [(x, y), (x + 2, y - height * 0.4), (x - 1, y - height * 0.7)], [height * 0.1, 2], darker(WOOD, 0.5))
    for tuft in range(16):
        spot = polar(x, y - height * 0.68, rng.uniform(0, height * 0.26), rng.uniform(0, 360))
        ellipse(c, *spot, height * 0.16, height * 0.11)
        fill(c, mix(darker(colour, 0.35), lighter(colour, 0.2), tuft / 15), 0.92)


def wall(c, width, height, colour):
    solid(c, colour, box(-width / 2, -height, width, height),
          *(box(x, -height - 6, 8, 7) for x in range(-width // 2, width // 2, 14)), line=0.7)
    solid(c, INK, box(-10, -height * 0.45, 20, height * 0.45), oval(0, -height * 0.45, 10))


def valley(c, rng):
    mound(c, GRASS)
    rock(c, -34, 76, 104, JADE)
    rock(c, 38, 68, 80, mix(JADE, INDIGO, 0.4))
    buildings.hall(c, 4, 4, 62, TILE, LAMP)
    scenery.cloud(c, 26, -66, 42, PAPER, GOLD)


def ferry(c, rng):
    mound(c, POND)
    stroke(c, [(-50, -2), (-44, -44), (-30, -86)], [9, 6, 3], darker(WOOD, 0.5))
    for frond in range(15):
        reach = frond * 6 - 42
        stroke(c, [(-32, -84), (-32 + reach * 0.6, -98 + abs(reach) * 0.2), (-32 + reach, -70),
                   (-34 + reach * 1.1, rng.uniform(-48, -24))], [1, 3.4, 3, 0], lighter(JADE, frond % 3 * 0.12))
    buildings.boat(c, 20, 2, 104)


def town(c, rng):
    mound(c, STONE)
    buildings.pagoda(c, 2, -12, 100, TILE, LAMP, 3)
    buildings.hall(c, -38, 2, 72, TILE, LAMP)
    buildings.hall(c, 38, 6, 76, TILE, LAMP)
    for x, y in ((-58, -52), (56, -58)):
        buildings.lantern(c, x, y, 7)


def temple(c, rng):
    mound(c, GRASS)
    rock(c, 30, 84, 92, mix(STONE, INDIGO, 0.3))
    buildings.pagoda(c, -30, 0, 108, darker(VERMILION, 0.6), LAMP, 4)
    buildings.hall(c, 28, 6, 80, darker(GOLD, 0.45), LAMP)


def snow(c, rng):
    mound(c, SNOW)
    rock(c, 36, 70, 74, rgb("6f8aab"), WHITE)
    rock(c, -14, 104, 108, rgb("55708f"), WHITE)
    buildings.pavilion(c, 30, 4, 52, TILE)
    tree(c, rng, -50, 4, 46, VERMILION)


def pines(c, rng):
    mound(c, SNOW)
    scenery.pine(c, rng, -50, 0, 96, darker(JADE, 0.6))
    tree(c, rng, 42, 2, 88, GOLD)


def inn(c, rng):
    mound(c, SAND)
    buildings.hall(c, -14, -36, 84, TILE, LAMP)
    buildings.hall(c, -14, 4, 112, TILE, LAMP)
    buildings.banner(c, 52, 4, 104, "酒")
    solid(c, darker(FLAME, 0.4), oval(36, 2, 9, 10))


def pavilion(c, rng):
    mound(c, SNOW)
    tree(c, rng, 42, -2, 92, BLOSSOM)
    buildings.pavilion(c, -18, 2, 104, TILE)


def swords(c, rng):
    mound(c, SNOW)
    rock(c, 0, 110, 34, rgb("8fa9c4"), WHITE)
    for x, turn, scale in ((-44, -16, 0.62), (46, 14, 0.7), (0, 2, 1)):
        with placed(c, x, 0, scale, turn):
            glow(c, 0, -48, 40, AZURE, 0.5)
            solid(c, rgb("d5e4f0"), [(-6, -76), (6, -76), (5, 0), (-5, 0)], line=0.8)
            solid(c, GOLD, box(-16, -82, 32, 7), oval(0, -102, 5))
            solid(c, VERMILION, box(-3.5, -99, 7, 17))


def bell(c, rng):
    mound(c, SAND)
    tree(c, rng, -52, -2, 70, FLAME)
    with placed(c, 12):
        solid(c, VERMILION, box(-34, -70, 6, 74), box(28, -70, 6, 74))
        solid(c, darker(GOLD, 0.2), loop([(-20, -14), (-20, -14), (-14, -30), (-12, -54), (0, -62), (12, -54),
                                          (14, -30), (20, -14), (20, -14)]), line=0.8)
        buildings.roof(c, -66, 104, 28, TILE)


def bridge(c, rng):
    mound(c, POND)
    rock(c, -50, 52, 88, mix(STONE, WOOD, 0.5))
    rock(c, 50, 52, 100, mix(STONE, WOOD, 0.3))
    for drop, weight, colour in ((0, 7, VERMILION), (-12, 2, INK)):
        stroke(c, [(-44, -40 + drop), (0, -30 + drop), (44, -44 + drop)], [weight, weight], colour)
    for x in range(-36, 40, 12):
        stroke(c, [(x, -32 - abs(x) * 0.2), (x, -44 - abs(x) * 0.2)], [1.5, 1.5], INK)


def bamboo(c, rng):
    mound(c, GRASS)
    with placed(c, 0, 0, 0.3):
        for x in (-170, -120, -60, 110, 160):
            scenery.bamboo(c, rng, x, 0, 230, 12, darker(JADE, rng.uniform(0, 0.4)))
    buildings.hall(c, 6, 6, 76, darker(GOLD, 0.35), LAMP)


def camp(c, rng):
    mound(c, SAND)
    buildings.hall(c, 0, -2, 112, darker(VERMILION, 0.6), LAMP)
    buildings.banner(c, -58, 4, 100, "武", GOLD, mirror=True)
    buildings.banner(c, 56, 4, 100, "义")


def cliff(c, rng):
    mound(c, SAND)
    rock(c, 40, 66, 66, mix(STONE, WOOD, 0.6))
    rock(c, -12, 116, 110, mix(STONE, WOOD, 0.35))
    for y, character in ((-62, "千"), (-32, "名")):
        text(c, character, -12, y, 26, VERMILION, edge=PAPER)
    tree(c, rng, 54, 4, 44, VERMILION)


def mill(c, rng):
    mound(c, POND)
    buildings.hall(c, -22, -32, 78, TILE, LAMP)
    buildings.hall(c, -22, 2, 100, TILE, LAMP)
    for spoke in range(12):
        stroke(c, [(38, -32), polar(38, -32, 39, spoke * 30)], [2, 2, 2, 7], darker(WOOD, 0.2))
    for radius in (31, 14):
        circle(c, 38, -32, radius)
        outline(c, mix(WOOD, GOLD, 0.5), 4)
    disc(c, 38, -32, 5, GOLD)


def chess(c, rng):
    mound(c, GRASS)
    scenery.pine(c, rng, -52, -4, 100, darker(JADE, 0.6))
    stand = mix(STONE, WOOD, 0.45)
    polygon(c, [(-16, -19), (36, -19), (25, -9), (31, 4), (-11, 4), (-5, -9)])
    fade(c, -16, 0, 36, 0, (0, lighter(stand, 0.2), 1), (0.6, stand, 1), (1, darker(stand, 0.4), 1))
    c.fill_preserve()
    outline(c, darker(stand, 0.6), 0.9)
    solid(c, mix(GOLD, PAPER, 0.4), [(-26, -48), (46, -48), (62, -18), (-42, -18)], line=0.9)
    for line in range(1, 5):
        stroke(c, [(-26 + line * 14.4, -48), (-42 + line * 20.8, -18)], [1, 1], WOOD)
        stroke(c, [(-26 - line * 3.2, -48 + line * 6), (46 + line * 3.2, -48 + line * 6)], [1, 1], WOOD)
    for x, y, colour in ((-14, -28, VERMILION), (2, -42, JADE), (18, -30, GOLD), (32, -42, AZURE), (42, -26, VIOLET)):
        solid(c, colour, oval(x, y, 7, 5.5))


def flowers(c, rng):
    mound(c, GRASS)
    rock(c, -26, 84, 96, mix(JADE, VIOLET, 0.5))
    rock(c, 36, 70, 70, mix(INDIGO, VIOLET, 0.5))
    for x in range(-58, 64, 13):
        y = rng.uniform(-26, -4)
        stroke(c, [(x, 6), (x + 2, y)], [2, 1], darker(JADE, 0.4))
        scenery.flower(c, x + 2, y, 10, rng.choice((BLOSSOM, lighter(VIOLET, 0.3))))
    creatures.butterfly(c, 40, -88, 30, GOLD)


def lotus(c, rng):
    mound(c, POND)
    buildings.pavilion(c, -20, -4, 100, TILE)
    for x, y in ((30, -2), (54, -6), (12, 8)):
        scenery.lily_pad(c, x, y, 17)
    scenery.lotus(c, 44, -6, 46)
    creatures.crane(c, 46, -78, 50)


def tower(c, rng):
    mound(c, STONE)
    glow(c, 0, -56, 56, PALE_GOLD, 0.8)
    buildings.pagoda(c, 0, 6, 118, darker(VERMILION, 0.55), LAMP, 4)
    for x, y in ((-36, -26), (52, -62)):
        scenery.cloud(c, x, y, 38, PAPER, GOLD)


def palace(c, rng):
    mound(c, ASH)
    glow(c, 0, -56, 58, VERMILION, 0.6)
    for x in (-46, 46):
        buildings.pagoda(c, x, -2, 72, darker(INDIGO, 0.5), FLAME, 2)
    for y, width in ((-58, 66), (-28, 88), (6, 108)):
        buildings.hall(c, 0, y, width, darker(INDIGO, 0.5), LAMP)


def dunes(c, rng):
    mound(c, SAND)
    scenery.sun(c, 24, -62, 22)
    rock(c, 26, 96, 40, darker(SAND, 0.12))
    stroke(c, [(-36, -30), (-40, -56), (-33, -80), (-38, -108)], [2, 7, 10, 0], STONE, 0.8)
    solid(c, PAPER, [(-64, 4), (-58, -20), (-36, -36), (-14, -20), (-8, 4)], line=0.8)
    solid(c, VERMILION, box(-42, -14, 12, 18))


def beacon(c, rng):
    mound(c, SAND)
    wall(c, 120, 20, darker(SAND, 0.25))
    solid(c, darker(SAND, 0.15), [(-28, 2), (-19, -64), (19, -64), (28, 2)],
          *(box(x, -72, 9, 10) for x in (-21, -4.5, 12)), line=0.8)
    solid(c, INK, box(-5, -46, 10, 16))
    glow(c, 0, -82, 30, FLAME, 0.9)
    for x, top, colour in ((-7, -96, VERMILION), (7, -100, VERMILION), (0, -110, FLAME)):
        stroke(c, [(x, -72), (x - 3, -84), (x + 3, top)], [9, 11, 0], colour)


def frontier(c, rng):
    mound(c, SAND)
    scenery.moon(c, 48, -84, 9)
    buildings.hall(c, 0, -42, 96, TILE, LAMP)
    with placed(c, 0, 4):
        wall(c, 120, 42, darker(SAND, 0.2))


def woods(c, rng):
    mound(c, ASH)
    for x, y, height, colour in ((0, -6, 100, INDIGO), (-42, 2, 80, VIOLET), (42, 4, 76, mix(VIOLET, INDIGO, 0.5))):
        tree(c, rng, x, y, height, colour)
        solid(c, PAPER, oval(x, y - height * 0.62, 7, 9))
        for eye in (-3, 3):
            disc(c, x + eye, y - height * 0.64, 1.3, INK)


def stones(c, rng):
    mound(c, ASH)
    for x, height, character in ((-42, 74, "三"), (42, 74, "心"), (0, 104, "问")):
        rock(c, x, 60, height, STONE)
        text(c, character, x, -height * 0.36, 22, VERMILION, edge=PAPER)


def clouds(c, rng):
    mound(c, POND)
    rock(c, -36, 66, 62, JADE)
    rock(c, 34, 76, 46, mix(JADE, INDIGO, 0.5))
    scenery.cloud(c, 18, -34, 74, PAPER, GOLD)
    creatures.crane(c, 8, -72, 92)


VIEWS = {view.__name__: view for view in (valley, ferry, town, temple, snow, pines, inn, pavilion, swords, bell, bridge,
                                          bamboo, camp, cliff, mill, chess, flowers, lotus, tower, palace, dunes,
                                          beacon, frontier, woods, stones, clouds)}


def landmark(c, w, h, name):
    with placed(c, w / 2, h * 113 / HEIGHT, min(w / WIDTH, h / HEIGHT)):
        VIEWS[name](c, random.Random(name))


def declare(catalog):
    catalog.motif("landmark", WIDTH, HEIGHT, landmark)
