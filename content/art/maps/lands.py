"""The six lands of the world map, the road through each, and the ring of the travel board."""
import random

from art import buildings, creatures, scenery
from art.ink import (BLOSSOM, FLAME, GOLD, INK, JADE, VERMILION, VIOLET, WHITE, WOOD, darker, fade, grain,
                     lighter, mix, notched, outline, placed, polar, rgb, spline, stroke)
from art.maps.landmarks import POND, tree
from art.scenery import AUTUMN, DUSK, RAIN, SPRING, WINTER

WIDTH, HEIGHT = 640, 908  # Short screens show the middle 732 rows.
HORIZON = 250


def ground(c, rng, light, soil, hills=9):
    """A sky over far ranges, and hills that stand about the plain."""
    scenery.sky(c, WIDTH, HORIZON * 2, light)
    fade(c, 0, HORIZON, 0, HEIGHT, (0, light.mist, 1), (1, mix(light.mist, soil, 0.55), 1))
    c.rectangle(0, HORIZON, WIDTH, HEIGHT)
    c.fill()
    scenery.ranges(c, rng, WIDTH, HORIZON, light, 150, 2, 60)
    for hill in range(hills):
        depth = (hill + 1) / hills
        haze = mix(light.mist, soil, 0.55 * depth)
        x = (20, 620, 330)[hill % 3] + rng.uniform(-30, 30)
        scenery.peak(c, rng, x, HORIZON + 100 + depth * 600, rng.uniform(220, 300), rng.uniform(110, 170),
                     mix(haze, light.wash, 0.62), haze, 2)


def stream(c, rng, points, colour=POND):
    for widths, shade, alpha in (([14, 70, 130], lighter(colour, 0.5), 0.5), ([4, 48, 100], colour, 0.55)):
        stroke(c, points, widths, shade, alpha)
    for x, y in spline(points, 9)[4:]:
        x += rng.uniform(-22, 6)
        stroke(c, [(x, y), (x + 10, y - 2), (x + 24, y)], [0, 2, 0], WHITE, 0.6)


def groves(c, rng, colours, count=9):
    for y in range(380, HEIGHT, (HEIGHT - 380) // count):
        middle = rng.choice((24, 320, 616))
        for _ in range(3):
            tree(c, rng, middle + rng.uniform(-34, 34), y + rng.uniform(0, 14), 20 + y / 34, rng.choice(colours))


def rivers(c, rng):
    ground(c, rng, RAIN._replace(wash=rgb("2c6e62")), rgb("8fb58a"))
    stream(c, rng, [(420, 290), (300, 400), (380, 520), (270, 680), (380, 800), (330, 940)])
    groves(c, rng, (JADE, JADE, BLOSSOM))
    buildings.boat(c, 312, 440, 56)
    creatures.flock(c, rng, 110, 170, 6)
    scenery.willow(c, rng, 560, 690, 290, darker(JADE, 0.2))


def snows(c, rng):
    ground(c, rng, WINTER, rgb("dfe8f2"), 12)
    groves(c, rng, (darker(JADE, 0.3), WHITE, WHITE))
    scenery.bough(c, rng, -20, 130, 100, 10, VERMILION)
    scenery.specks(c, rng, WIDTH, HEIGHT, 260, 3.2, WHITE)


def maples(c, rng):
    ground(c, rng, AUTUMN, rgb("d0a060"), 12)
    groves(c, rng, (VERMILION, FLAME, GOLD), 13)
    creatures.flock(c, rng, 480, 150, 5)
    scenery.petals(c, rng, WIDTH, HEIGHT, 36, VERMILION)


def gorges(c, rng):
    ground(c, rng, SPRING, rgb("6fa583"), 12)
    stream(c, rng, [(250, 300), (350, 420), (290, 560), (360, 720), (280, 940)], rgb("74b8b0"))
    with placed(c, 0, HEIGHT, 0.55):
        for x in (10, 48, 1110, 1150):
            scenery.bamboo(c, rng, x, 0, 1000, 13, darker(JADE, 0.25))
    creatures.crane(c, 110, 190, 70)
    scenery.petals(c, rng, WIDTH, HEIGHT, 18, JADE)


def sands(c, rng):
    scenery.sky(c, WIDTH, HORIZON * 2, AUTUMN)
    scenery.sun(c, 330, 215, 62)
    scenery.ranges(c, rng, WIDTH, HORIZON + 30, AUTUMN, 110, 2, 30)
    scenery.dunes(c, rng, WIDTH, HORIZON + 20, HEIGHT, rgb("d8a861"), AUTUMN.wash)
    groves(c, rng, (GOLD, darker(GOLD, 0.3)), 4)
    creatures.eagle(c, 110, 180, 60, AUTUMN.wash)


def shadows(c, rng):
    light = DUSK._replace(zenith=rgb("241d36"), mist=rgb("9b86a0"), wash=rgb("221a30"))
    ground(c, rng, light, rgb("4c4062"), 12)
    scenery.moon(c, 110, 160, 30)
    stream(c, rng, [(230, 300), (340, 420), (280, 570), (370, 730), (300, 940)], rgb("1c1a28"))
    groves(c, rng, (VIOLET, darker(VIOLET, 0.5)))
    for _ in range(70):  # The rain of ink.
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        stroke(c, [(x, y), (x - 7, y + 30)], [0, 1, 2.5], INK, 0.45)


def paint_land(c, w, h, land):
    land(c, random.Random(land.__name__))
    # The pages meet like the leaves of a folding screen.
    fade(c, 0, 0, w, 0, (0, INK, 0.55), (0.012, INK, 0.2), (0.08, INK, 0), (0.92, INK, 0), (0.988, INK, 0.2),
         (1, INK, 0.55))
    c.paint()
    grain(c, 0.8)


def path(c, points):
    for colour, width, alpha, dashes in ((darker(WOOD, 0.3), 24, 0.4, []), (rgb("f1e2bd"), 19, 0.95, []),
                                         (VERMILION, 3.5, 0.75, [7, 13])):
        c.new_path()
        for point in points:
            c.line_to(*point)
        c.set_dash(dashes)
        outline(c, colour, width, alpha)
    c.set_dash([])


def road(c, w, h, stops):
    """Runs through stops such as "0.2 0.8; 0.6 0.7", in shares of the picture from its bottom left corner."""
    shares = (map(float, stop.split()[:2]) for stop in stops.split(";"))
    path(c, spline([(x * w, (1 - y) * h) for x, y in shares], 16))


def travel_ring(c, w, h):
    """A painted board; the places stand on its ring."""
    rng = random.Random("ring")
    with placed(c):
        notched(c, 3, 3, w - 6, h - 6, 16)
        c.clip()
        scenery.sky(c, w, h, SPRING)
        scenery.ranges(c, rng, w, h * 0.26, SPRING, h * 0.24, 2, 40)
        scenery.water(c, rng, w, h * 0.28, h, SPRING)
        for x in (0, w):
            scenery.peak(c, rng, x, h + 30, 240, h * 0.34, SPRING.wash, SPRING.mist, 2)
    ring = (polar(0, 0, 1, degrees) for degrees in range(0, 361, 4))
    path(c, [(w / 2 + x * 0.35 * w, h / 2 + y * 0.31 * h + 26) for x, y in ring])
    for colour, width in ((darker(WOOD, 0.6), 6), (GOLD, 2)):
        notched(c, 3, 3, w - 6, h - 6, 16)
        outline(c, colour, width)
    grain(c, 0.7)


def declare(catalog):
    for page, land in enumerate((rivers, snows, maples, gorges, sands, shadows), 1):
        catalog.picture(f"lyoResources/map/land{page}.jpg", WIDTH, HEIGHT, paint_land, land)
    catalog.motif("road", WIDTH, HEIGHT, road)
    catalog.motif("travel-ring", 620, 520, travel_ring)
