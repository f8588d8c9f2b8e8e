"""The landscapes behind the screens. What matters stays in the middle 960 rows, which short screens show."""
import random

from art import buildings, creatures, scenery
from art.ink import (FLAME, GOLD, INK, JADE, PALE_GOLD, PAPER, VERMILION, WHITE, darker, grain, lighter, mix, outline,
                     rgb)
from art.scenery import AUTUMN, DAWN, DUSK, NIGHT, RAIN, SPRING, WINTER

WIDTH, HEIGHT = 640, 1136


def hub(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, DAWN)
    scenery.sun(c, 335, 375, 128)
    scenery.ranges(c, rng, WIDTH, 690, DAWN, 350, 4, 135)
    creatures.flock(c, rng, 400, 240, 5)
    scenery.pine(c, rng, 530, 930, 250)
    scenery.crag(c, rng, [(-10, 1090), (90, 985), (150, 880), (190, 838), (320, 830), (450, 838), (505, 905),
                          (580, 945), (650, 1040)], HEIGHT)


def login(c, rng):
    light = DAWN._replace(wash=rgb("22606c"))
    scenery.sky(c, WIDTH, HEIGHT, light)
    scenery.sun(c, 455, 480, 86)
    scenery.ranges(c, rng, WIDTH, 720, light, 300, 2, 120)
    scenery.peak(c, rng, 130, 1010, 480, 560, light.wash, light.mist, 4)
    scenery.peak(c, rng, 570, 1060, 420, 420, darker(light.wash, 0.2), light.mist, 4)
    scenery.water(c, rng, WIDTH, 960, HEIGHT, light)
    buildings.boat(c, 360, 1010, 130)
    creatures.crane(c, 370, 540, 130)
    creatures.crane(c, 490, 610, 84)


def river(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, RAIN)
    scenery.ranges(c, rng, WIDTH, 540, RAIN, 280, 3, 85)
    scenery.water(c, rng, WIDTH, 670, HEIGHT, RAIN)
    buildings.boat(c, 380, 820, 230)
    creatures.flock(c, rng, 150, 290, 6)
    scenery.willow(c, rng, 430, 680, 470, darker(JADE, 0.3))
    scenery.reeds(c, rng, 70, HEIGHT, 330, darker(RAIN.wash, 0.6))


def bamboo(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, SPRING)
    scenery.ranges(c, rng, WIDTH, 720, SPRING, 300, 2, 150)
    for share, thickness, places in ((0.22, 8, range(20, WIDTH, 62)), (0.55, 13, (70, 160, 480, 560)),
                                     (1.15, 21, (22, 105, 610))):
        for x in places:
            scenery.bamboo(c, rng, x, HEIGHT, HEIGHT, thickness, mix(SPRING.mist, SPRING.wash, share))
        scenery.mist(c, 320, 900, 520, 240, SPRING.mist, 0.7 if share < 1 else 0)
    scenery.crag(c, rng, [(-10, 960), (140, 1000), (330, 1050), (520, 1020), (650, 970)], HEIGHT,
                 darker(SPRING.wash, 0.7))
    scenery.petals(c, rng, WIDTH, HEIGHT, 16, JADE)


def temple(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, DAWN)
    scenery.sun(c, 170, 290, 66, GOLD)
    scenery.ranges(c, rng, WIDTH, 600, DAWN, 320, 4, 150)
    stone = darker(DAWN.wash, 0.55)
    buildings.pagoda(c, 470, 735, 360, stone)
    buildings.hall(c, 590, 745, 170, stone)
    scenery.crag(c, rng, [(250, HEIGHT), (330, 900), (385, 738), (520, 728), (650, 740)], HEIGHT, stone)
    scenery.mist(c, 330, 980, 420, 110, DAWN.mist)
    scenery.pine(c, rng, 10, 1080, 420)
    creatures.flock(c, rng, 220, 420, 5)


def snow(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, WINTER)
    scenery.ranges(c, rng, WIDTH, 600, WINTER, 340, 3, 140)
    scenery.dunes(c, rng, WIDTH, 860, HEIGHT, rgb("f4f8fc"), WINTER.wash)
    buildings.pavilion(c, 180, 885, 150, darker(WINTER.wash, 0.6))
    scenery.bough(c, rng, 660, 190, 220, 165, VERMILION)
    scenery.bough(c, rng, 660, 980, 170, 220, VERMILION)
    scenery.specks(c, rng, WIDTH, HEIGHT, 240, 3.6, WHITE)


def desert(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, AUTUMN)
    scenery.sun(c, 230, 440, 120)
    scenery.ranges(c, rng, WIDTH, 620, AUTUMN, 170, 2, 50)
    buildings.pagoda(c, 490, 680, 150, darker(AUTUMN.wash, 0.4), floors=2)
    scenery.dunes(c, rng, WIDTH, 620, HEIGHT, rgb("cf9a55"), AUTUMN.wash)
    buildings.banner(c, 70, 1010, 330, "关")
    creatures.eagle(c, 460, 270, 90, AUTUMN.wash)


def maple(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, AUTUMN)
    scenery.ranges(c, rng, WIDTH, 600, AUTUMN, 330, 4, 140)
    buildings.pavilion(c, 490, 935, 170, INK)
    scenery.crag(c, rng, [(190, HEIGHT), (330, 1010), (400, 936), (650, 930)], HEIGHT, darker(AUTUMN.wash, 0.7))
    for y, colour in ((130, VERMILION), (290, FLAME)):
        scenery.bough(c, rng, -20, y, 210, 8, colour, scenery.maple_leaf)
    scenery.petals(c, rng, WIDTH, HEIGHT, 30, VERMILION)


def lake(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, SPRING)
    scenery.sun(c, 470, 280, 60, rgb("e58a7b"))
    scenery.ranges(c, rng, WIDTH, 520, SPRING, 230, 3, 70)
    scenery.water(c, rng, WIDTH, 620, HEIGHT, SPRING)
    buildings.pavilion(c, 150, 700, 190, darker(SPRING.wash, 0.6))
    scenery.crag(c, rng, [(-10, 696), (60, 704), (240, 704), (320, 745)], 750, darker(SPRING.wash, 0.5))
    scenery.mist(c, 130, 752, 330, 30, SPRING.mist, 1)
    for row in range(16):
        x, y = rng.choice((70, 560, 480)) + rng.uniform(-90, 90), 800 + row * 20
        scenery.lily_pad(c, x, y, 38 + row * 3)
        if row % 3 == 1:
            scenery.lotus(c, x, y - 4, 50 + row * 3)
    creatures.crane(c, 390, 420, 110, mirror=True)


def town(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, DUSK)
    scenery.sun(c, 400, 500, 80, PALE_GOLD)
    scenery.ranges(c, rng, WIDTH, 660, DUSK, 220, 2, 70)
    buildings.pagoda(c, 150, 740, 300, mix(DUSK.mist, DUSK.wash, 0.75), PALE_GOLD)
    for row in range(5):
        y, width = 760 + row * row * 12 + row * 50, 150 + row * 52
        scenery.mist(c, 320, y - 20, 620, 90, mix(DUSK.mist, DUSK.wash, row * 0.2))
        for x in range(-rng.randrange(60), WIDTH + 100, int(width * 0.78)):
            buildings.hall(c, x, y + rng.uniform(0, 26), width,
                           darker(mix(DUSK.mist, DUSK.wash, 0.7 + row * 0.07), row * 0.17), rgb("f2b866"))
    c.move_to(0, 150)
    c.curve_to(213, 270, 427, 270, WIDTH, 150)
    outline(c, INK, 2)
    for share in (0.1, 0.3, 0.5, 0.7, 0.9):
        buildings.lantern(c, WIDTH * share, 190 + 360 * share * (1 - share), 25)


def arena(c, rng):
    light = AUTUMN._replace(wash=rgb("5a3a34"))
    scenery.sky(c, WIDTH, HEIGHT, light)
    scenery.sun(c, 320, 370, 110)
    scenery.ranges(c, rng, WIDTH, 600, light, 320, 4, 150)
    buildings.pagoda(c, 320, 730, 290, darker(light.wash, 0.4), PALE_GOLD, 2)
    buildings.stage(c, 320, 880, 720, 320, rgb("a89c88"))
    buildings.banner(c, 50, 820, 470, "武")
    buildings.banner(c, 590, 820, 470, "侠", mirror=True)


def tower(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, NIGHT)
    scenery.specks(c, rng, WIDTH, 560, 90, 1.6, PAPER)
    scenery.moon(c, 430, 290, 105)
    scenery.ranges(c, rng, WIDTH, 780, NIGHT, 300, 3, 140)
    buildings.pagoda(c, 320, 1020, 880, rgb("10131c"), rgb("f2b866"), 9)
    for x, y in ((130, 620), (520, 800), (200, 1000)):
        scenery.mist(c, x, y, 300, 46, lighter(NIGHT.mist, 0.2), 0.7)
    scenery.crag(c, rng, [(-10, 1060), (170, 1010), (470, 1010), (650, 1070)], HEIGHT, rgb("0c0e14"))


def battle(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, NIGHT)
    scenery.specks(c, rng, WIDTH, 480, 60, 1.5, PAPER)
    scenery.moon(c, 500, 500, 62)
    scenery.ranges(c, rng, WIDTH, 700, NIGHT, 270, 4, 130)
    scenery.pine(c, rng, -20, 760, 300, rgb("0c0e14"))
    scenery.reeds(c, rng, 590, HEIGHT, 300, rgb("0c0e14"))
    scenery.petals(c, rng, WIDTH, HEIGHT, 16, VERMILION)


def night(c, rng):
    light = scenery.Light(rgb("15130f"), rgb("3b342c"), rgb("14161a"))
    scenery.sky(c, WIDTH, HEIGHT, light)
    scenery.ranges(c, rng, WIDTH, 680, light, 330, 4, 150)
    for x, y, size in ((130, 250, 110), (560, 360, 84)):
        scenery.cloud(c, x, y, size, rgb("2e2820"), darker(GOLD, 0.6))
    scenery.specks(c, rng, WIDTH, HEIGHT, 50, 1.8, GOLD)


def paper(c, rng):
    light = DAWN._replace(wash=rgb("a9a392"))
    scenery.sky(c, WIDTH, HEIGHT, light)
    scenery.ranges(c, rng, WIDTH, 880, light, 280, 3, 130)
    creatures.flock(c, rng, 400, 300, 5, light.wash)


# Those that stand behind whole screens. The arena is only painted into posters.
LANDSCAPES = (hub, login, river, bamboo, temple, snow, desert, maple, lake, town, tower, battle, night, paper)


def paint(c, width, height, landscape):
    landscape(c, random.Random(landscape.__name__))
    scenery.vignette(c, width, height, 0.16)
    grain(c, 0.8)


def declare(catalog):
    for landscape in LANDSCAPES:
        catalog.picture(f"lyoResources/background/{landscape.__name__}.jpg", WIDTH, HEIGHT, paint, landscape)
