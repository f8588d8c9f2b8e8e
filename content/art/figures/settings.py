"""The places in which the figures stand on their cards, and what keeps them company."""
import random

from art import buildings, creatures, scenery
from art.figures import props
from art.ink import (FLAME, GOLD, INK, JADE, PALE_GOLD, PAPER, VERMILION, WHITE, circle, darker, fill, glow, lighter,
                     mix, outline, placed, polar, polygon, radial, rgb, sparkle, stroke)
from art.scenery import AUTUMN, DAWN, DUSK, NIGHT, RAIN, SPRING, WINTER, Light

WIDTH, HEIGHT = 560, 700
FOCUS = 288, 215


def _land(c, rng, light):
    scenery.ranges(c, rng, WIDTH, 480, light, 250, 3, 120)


def peaks(c, rng, light):
    scenery.sun(c, *FOCUS, 135)
    _land(c, rng, light)


def pines(c, rng, light):
    _land(c, rng, light)
    scenery.pine(c, rng, 570, 400, 340, mirror=True)


def snow(c, rng, light):
    _land(c, rng, light)
    scenery.bough(c, rng, 580, 90, 150, 160, VERMILION)
    scenery.specks(c, rng, WIDTH, HEIGHT, 130, 4.4, WHITE)


def river(c, rng, light):
    scenery.ranges(c, rng, WIDTH, 380, light, 210, 2, 70)
    scenery.water(c, rng, WIDTH, 430, HEIGHT, light)
    buildings.boat(c, 480, 500, 130)
    scenery.willow(c, rng, 420, 590, 300, darker(JADE, 0.3))


def lake(c, rng, light):
    scenery.ranges(c, rng, WIDTH, 380, light, 190, 2, 60)
    scenery.water(c, rng, WIDTH, 420, HEIGHT, light)
    for x, y in ((470, 490), (70, 520), (500, 570)):
        scenery.lily_pad(c, x, y, 66)
        scenery.lotus(c, x, y - 6, 80)


def bamboo(c, rng, light):
    for share, thickness, places in ((0.25, 8, range(20, WIDTH, 60)), (0.8, 16, (60, 130, 460, 525))):
        for x in places:
            scenery.bamboo(c, rng, x, HEIGHT, HEIGHT, thickness, mix(light.mist, light.wash, share))


def maple(c, rng, light):
    _land(c, rng, light)
    for y, colour in ((50, VERMILION), (170, FLAME)):
        scenery.bough(c, rng, 580, y, 160, 172, colour, scenery.maple_leaf)
    scenery.petals(c, rng, WIDTH, HEIGHT, 26, VERMILION)


def temple(c, rng, light):
    scenery.sun(c, *FOCUS, 125, GOLD)
    _land(c, rng, light)
    buildings.pagoda(c, 480, 600, 340, mix(light.wash, light.mist, 0.2))
    scenery.mist(c, 460, 610, 260, 80, light.mist, 1)


def desert(c, rng, light):
    scenery.sun(c, 390, 300, 130)
    scenery.dunes(c, rng, WIDTH, 380, HEIGHT, rgb("cf9a55"), light.wash)


def town(c, rng, light):
    for y, width, share in ((480, 170, 0.5), (600, 250, 0.85)):
        for x in range(0, WIDTH + 100, int(width * 0.8)):
            buildings.hall(c, x, y + rng.uniform(0, 24), width, mix(light.mist, light.wash, share), rgb("f2b866"))
    for x, y in ((170, 50), (440, 130), (515, 220)):
        stroke(c, [(x, 0), (x, y)], [1.5, 1.5], INK)
        buildings.lantern(c, x, y, 24)


def moon(c, rng, light):
    scenery.specks(c, rng, WIDTH, 400, 60, 1.8, PAPER)
    scenery.moon(c, *FOCUS, 150)
    _land(c, rng, light)


def blight(c, rng, light):
    """The rain of ink that eats names."""
    scenery.sun(c, *FOCUS, 160, rgb("e8452f"))
    _land(c, rng, light)
    for _ in range(60):
        x, y, length = rng.uniform(0, WIDTH), rng.uniform(-40, HEIGHT), rng.uniform(30, 110)
        stroke(c, [(x, y), (x - length * 0.2, y + length)], [0, 1, length / 18, 0], INK, 0.7)


def heaven(c, rng, light):
    scenery.specks(c, rng, WIDTH, HEIGHT, 70, 2, PALE_GOLD)
    glow(c, *FOCUS, 420, PALE_GOLD, 0.9)
    scenery.ranges(c, rng, WIDTH, 640, light, 220, 2, 90)


BY_NAME = {place.__name__: (place, light) for place, light in (
    (peaks, DAWN), (pines, DAWN), (snow, WINTER), (river, RAIN), (lake, SPRING), (bamboo, SPRING), (maple, AUTUMN),
    (temple, AUTUMN), (desert, AUTUMN), (town, DUSK), (moon, NIGHT),
    (blight, Light(rgb("1c1016"), rgb("8a4a48"), rgb("1e1218"))),
    (heaven, Light(rgb("141838"), rgb("8a6a58"), rgb("1c2450"))))}


def birds(c, rng, look):
    creatures.flock(c, rng, 410, 170, 5)


def butterflies(c, rng, look):
    for x, y, size in ((440, 150, 58), (505, 235, 40), (90, 430, 48)):
        creatures.butterfly(c, x, y, size, lighter(look.accent, 0.25))


def crane(c, rng, look):
    creatures.crane(c, 455, 200, 200)
    creatures.crane(c, 95, 470, 130)


def eagle(c, rng, look):
    creatures.eagle(c, 470, 205, 160, rgb("7a5a40"))


def embers(c, rng, look):
    for _ in range(40):
        x, y = rng.uniform(0, WIDTH), rng.uniform(100, HEIGHT)
        glow(c, x, y, 20, FLAME, 0.6)
        stroke(c, [(x, y + 6), (x + 3, y - 6), (x - 4, y - rng.uniform(12, 30))], [0, 7, 3, 0], PALE_GOLD)


def halo(c, rng, look):
    for radius, width in ((128, 2), (142, 7), (186, 2)):
        circle(c, *FOCUS, radius)
        outline(c, GOLD, width)
    for turn in range(0, 360, 10):
        stroke(c, [polar(*FOCUS, 148, turn), polar(*FOCUS, 182, turn)], [1, 9, 0], GOLD, 0.9)


def swords(c, rng, look):
    for turn in range(-202, 30, 16):
        with placed(c, *polar(*FOCUS, 135, turn), 3.3, turn):
            props.sword(c, look)


def dragon(c, rng, look, colour=GOLD):
    creatures.dragon(c, [(20, 620), (60, 470), (270, 520), (500, 540), (490, 380), (240, 350), (120, 220), (190, 80),
                         (330, 70), (420, 150)],
                     52, colour)


def wyrm(c, rng, look):
    dragon(c, rng, look, rgb("4a4458"))


def phoenix(c, rng, look):
    creatures.phoenix(c, 455, 160, 270)


COMPANIONS = {each.__name__: each
              for each in (birds, butterflies, crane, eagle, embers, halo, swords, dragon, wyrm, phoenix)}


def rays(c, x, y, reach, colour, alpha, count=18, turn=0):
    for ray in range(count):
        angle = turn + ray * 360 / count
        polygon(c, [(x, y), polar(x, y, reach, angle), polar(x, y, reach, angle + (110 + ray % 2 * 70) / count)])
    radial(c, x, y, reach, (0, colour, alpha), (1, colour, 0))
    c.fill()


def draw_behind(c, look):
    rng = random.Random(look.picture)
    place, light = BY_NAME[look.setting]
    scenery.sky(c, WIDTH, HEIGHT, light)
    place(c, rng, light._replace(wash=mix(light.wash, look.robe, 0.15)))
    if look.star <= 2:
        c.rectangle(0, 0, WIDTH, HEIGHT)
        fill(c, light.mist, 0.3)
    if look.star >= 5:
        rays(c, *FOCUS, 560, PALE_GOLD, 0.3 + (look.star - 5) * 0.25)
    if look.companion in COMPANIONS:
        COMPANIONS[look.companion](c, rng, look)
    for _ in range(max(look.star - 3, 0) * 8):
        x = FOCUS[0] + rng.choice((-1, 1)) * rng.uniform(90, 270)
        sparkle(c, x, rng.uniform(30, 580), rng.uniform(5, 4 * look.star - 6), PALE_GOLD)


def draw_before(c, look):
    """Those of six stars walk on clouds."""
    if look.star == 6:
        for x, y, size in ((95, 575, 170), (500, 560, 190), (330, 620, 150)):
            scenery.cloud(c, x, y, size, INK if look.setting == "blight" else PALE_GOLD, darker(GOLD, 0.2))
