"""What landscapes are composed of: sky, mountains, mist, water and plants.

`rng` is a `random.Random`, so that a picture comes out the same at every bake.
"""
import math
from typing import NamedTuple

import numpy as np

from art.ink import (BLOSSOM, GOLD, INDIGO, INK, JADE, PAPER, VERMILION, WHITE, circle, darker, disc, ellipse, fade,
                     fill, glow, lighter, mix, outline, patch, placed, polar, polygon, radial, rgb, stroke)


class Light(NamedTuple):
    """The colours of one hour and season."""
    zenith: tuple
    mist: tuple
    wash: tuple


DAWN = Light(rgb("dccdb4"), rgb("f3ead6"), INDIGO)
SPRING = Light(rgb("c5d6c6"), rgb("eeeedb"), rgb("2c6e62"))
RAIN = Light(rgb("b4c3c9"), rgb("e6e8e0"), rgb("34566b"))
AUTUMN = Light(rgb("e5c79a"), rgb("f5e8cc"), rgb("80502e"))
WINTER = Light(rgb("8fa0b3"), rgb("eef1f3"), rgb("55708f"))
DUSK = Light(rgb("4a3a5c"), rgb("e7a878"), rgb("45304f"))
NIGHT = Light(rgb("0e1424"), rgb("414d66"), rgb("131c30"))


def sky(c, width, height, light):
    fade(c, 0, 0, 0, height, (0, light.zenith, 1), (0.5, light.mist, 1))
    c.rectangle(0, 0, width, height)
    c.fill()


def sun(c, x, y, radius, colour=VERMILION):
    glow(c, x, y, radius * 2.3, colour, 0.3)
    fade(c, 0, y - radius, 0, y + radius, (0, colour, 0.92), (1, mix(colour, GOLD, 0.5), 0.6))
    circle(c, x, y, radius)
    c.fill()


def moon(c, x, y, radius):
    shine = rgb("f4efd8")
    glow(c, x, y, radius * 3.2, shine, 0.42)
    disc(c, x, y, radius, shine)
    for dx, dy, size in ((-0.3, -0.25, 0.5), (0.3, 0.2, 0.45), (-0.15, 0.45, 0.35)):
        glow(c, x + dx * radius, y + dy * radius, size * radius, INDIGO, 0.2)


def mist(c, x, y, width, height, colour, alpha=0.9):
    with placed(c, x, y):
        c.scale(width, height)
        radial(c, 0, 0, 1, (0, colour, alpha), (0.45, colour, alpha * 0.6), (1, colour, 0))
        circle(c, 0, 0, 1)
        c.fill()


def cloud(c, x, y, size, colour, edge, alpha=1):
    """A lucky cloud: curled lobes with a tail that trails to the left."""
    with placed(c, x, y, size / 100):
        patch(c, [(10, 16), (-40, 20), (-75, 12), (-115, 18), (-115, 18), (-80, 2), (-40, 4)], colour, alpha)
        for dx, dy, radius in ((2, -14, 21), (-28, 0, 17), (32, 2, 16), (3, 8, 15)):
            disc(c, dx, dy, radius, colour, alpha)
            curl = [polar(dx, dy, radius * (1 - step / 13), 130 + step * 45) for step in range(12)]
            stroke(c, curl, [0.4, 2.4, 2, 1], edge, alpha)


def _ridge(rng, x, base, width, height):
    along = np.linspace(-1, 1, 90)
    summit = rng.uniform(-0.2, 0.2)
    distance = np.abs(along - summit) / np.where(along < summit, 1 + summit, 1 - summit)
    profile = (1 - distance ** rng.uniform(1.5, 2.3)) ** 1.5
    crags = sum(np.interp(along, np.linspace(-1, 1, count), [rng.gauss(0, 0.42 / count) for _ in range(count)])
                for count in (9, 22, 55))
    return np.column_stack([x + along * width / 2, base - height * (profile + crags * np.sqrt(profile))])


def peak(c, rng, x, base, width, height, colour, haze, folds=3):
    """A mountain whose foot dissolves in the haze, with smaller folds of rock before it."""
    ridge, ink = _ridge(rng, x, base, width, height), darker(colour, 0.55)
    top = base - height
    polygon(c, ridge.tolist())
    fade(c, 0, top, 0, base, (0, colour, 1), (0.4, mix(colour, haze, 0.42), 1), (0.8, mix(colour, haze, 0.88), 0.95),
         (1, haze, 0))
    c.fill()
    if folds < 0:
        return
    fade(c, 0, top, 0, base - height * 0.2, (0, ink, 0.75), (1, ink, 0))
    for i in range(8, len(ridge) - 10):
        c.set_line_width(1.1 + math.sin(i * 0.43 + x) * 0.8)
        c.move_to(*ridge[i])
        c.line_to(*ridge[i + 1])
        c.stroke()
    for _ in range(int(width / 9)):
        start_x, start_y = ridge[rng.randrange(18, 72)]
        start_y += rng.uniform(3, height * 0.22)
        length, slope = rng.uniform(0.08, 0.3) * height, (start_x - x) / width
        c.move_to(start_x, start_y)
        c.rel_curve_to(slope * length * 0.6, length * 0.3, rng.uniform(-4, 4), length * 0.6, slope * length, length)
        fade(c, 0, start_y, 0, start_y + length, (0, ink, 0), (0.2, ink, 0.2), (1, ink, 0))
        c.set_line_width(rng.choice((0.9, 1.3, 4)))
        c.stroke()
    for _ in range(int(width / 14)):
        moss_x, moss_y = ridge[min(max(int(rng.gauss(45, 9)), 0), 89)]
        ellipse(c, moss_x, moss_y + rng.uniform(-1, 7), rng.uniform(1.5, 4), rng.uniform(0.9, 1.8))
        fill(c, ink, 0.55)
    for fold in range(folds):
        side, share = (-1) ** fold * rng.uniform(0.1, 0.26), 0.76 - fold * 0.15
        peak(c, rng, x + side * width, base + fold * 5, width * rng.uniform(0.45, 0.62), height * share,
             mix(colour, haze, 0.08 * fold), haze, 0)


def ranges(c, rng, width, horizon, light, rise=260, layers=3, step=105):
    """Rows of mountains with mist between them; the farthest stands on the horizon."""
    for layer in range(layers):
        colour, base = mix(light.mist, light.wash, min(0.3 + layer * 0.27, 1)), horizon + layer * step
        count = 5 if layer == 0 else 3
        for i in rng.sample(range(count), count):
            across = (i + rng.uniform(-0.25, 0.25)) / (count - 1)
            tall = rise * rng.uniform(0.75, 1.1) * (0.62 + abs(across - 0.5) * 0.9)
            peak(c, rng, across * width, base, width * rng.uniform(0.45, 0.66), tall, colour, light.mist,
                 3 if layer else -1)
        for _ in range(2):
            mist(c, rng.uniform(0, width), base - rng.uniform(20, 70), width * 0.6, 42, light.mist, 0.8)


def crag(c, rng, edge, bottom, colour=INK):
    """Near rock below the line through the points of `edge`, down to the height `bottom`."""
    xs = np.linspace(edge[0][0], edge[-1][0], 70)
    line = [(x, y + rng.uniform(-2.5, 2.5)) for x, y in zip(xs, np.interp(xs, *zip(*edge)))]
    top = min(y for _, y in edge)
    with placed(c):
        polygon(c, [*line, (xs[-1], bottom), (xs[0], bottom)])
        fade(c, 0, top, 0, bottom, (0, mix(colour, PAPER, 0.2), 1), (0.5, colour, 1))
        c.fill_preserve()
        c.clip()
        for _ in range(46):
            x, y = rng.choice(line)
            y, length, lean = y + rng.uniform(4, 120), rng.uniform(30, 110), (x - xs[35]) / (xs[-1] - xs[0])
            stroke(c, [(x, y), (x + lean * length * 0.7, y + length * 0.35), (x + lean * length * 0.8, y + length)],
                   [1, rng.uniform(3, 16), 0], rng.choice((mix(colour, PAPER, 0.4), darker(colour, 0.9))), 0.22)
    for x, y in rng.sample(line, 26):
        for _ in range(3):
            stroke(c, [(x, y + 3), (x + rng.uniform(-8, 5), y - rng.uniform(4, 13))], [2, 0], colour)


def water(c, rng, width, top, bottom, light):
    fade(c, 0, top, 0, bottom, (0, light.mist, 0), (0.12, light.mist, 1), (1, mix(light.mist, light.wash, 0.5), 1))
    c.rectangle(0, top, width, bottom - top)
    c.fill()
    for _ in range(70):
        depth = rng.random()
        x, y, length = rng.uniform(-40, width), top + 30 + depth * (bottom - top), 30 + depth * rng.uniform(30, 130)
        stroke(c, [(x, y), (x + length * 0.3, y - 2), (x + length * 0.7, y + 1), (x + length, y - 1)],
               [0, 1 + depth * 1.6, 0], rng.choice((light.wash, WHITE)), 0.3)


def dunes(c, rng, width, top, bottom, colour, shadow):
    for layer in range(5):
        y, crest = top + layer * (bottom - top) / 5.5, width * (0.25 + 0.5 * (layer % 2) + rng.uniform(-0.1, 0.1))
        shade = mix(lighter(colour, 0.45), mix(colour, shadow, 0.25), layer / 4)
        patch(c, [(-90, bottom), (-90, y + 70), (crest - 170, y + 45), (crest, y), (crest, y), (crest + 190, y + 55),
                  (width + 90, y + 75), (width + 90, bottom + 60)], shade)
        patch(c, [(crest, y), (crest + 22, y + 45), (crest - 30, y + 100), (crest + 60, y + 190), (crest + 400, y + 90),
                  (crest + 190, y + 55)], shadow, 0.22)


def pine(c, rng, x, y, size, colour=INK, mirror=False):
    """A pine that leans out to the right from its root at (x, y)."""
    needles = mix(colour, JADE, 0.4)
    with placed(c, x, y, size / 300, mirror=mirror):
        trunk = [(0, 10), (22, -60), (8, -120), (52, -185), (60, -240), (100, -275)]
        stroke(c, trunk, [30, 19, 16, 10, 3], colour)
        stroke(c, [(px + 4, py) for px, py in trunk], [5, 1, 4, 1, 0], PAPER, 0.2)
        for root, tip in ((2, (150, -115)), (3, (185, -190)), (3, (-35, -205)), (4, (105, -282)), (4, (10, -258))):
            (root_x, root_y), (tip_x, tip_y) = trunk[root], tip
            stroke(c, [trunk[root], ((root_x + tip_x) / 2, (root_y + tip_y) / 2 + 12), tip], [9, 5, 2], colour)
            mist(c, tip_x, tip_y - 8, 72, 24, needles, 0.75)
            for _ in range(15):
                offset = rng.uniform(-52, 52)
                tuft = tip_x + offset, tip_y - rng.uniform(-4, 20 - abs(offset) * 0.35)
                for angle in range(-170, 0, 16):
                    c.move_to(*tuft)
                    c.line_to(*polar(*tuft, rng.uniform(12, 18), angle))
                outline(c, darker(needles, 0.5), 1.1, 0.85)


def leaf(c, x, y, length, angle, colour, alpha=1):
    stroke(c, [(x, y), polar(x, y, length * 0.5, angle - 5), polar(x, y, length, angle)],
           [0, length * 0.16, length * 0.11, 0], colour, alpha)


def bamboo(c, rng, x, bottom, height, thickness, colour):
    lean, joint = rng.uniform(-0.07, 0.07), thickness * 5 + 40
    for y in np.arange(bottom, bottom - height, -joint):
        next_x = x + lean * joint
        stroke(c, [(x, y - 2), (next_x, y - joint + 2)],
               [thickness * share for share in (1.2, 0.95, 0.9, 0.95, 1.2)], colour)
        stroke(c, [(x + thickness * 0.2, y - 8), (next_x + thickness * 0.2, y - joint + 8)],
               [0, thickness * 0.2, 0], WHITE, 0.2)
        x = next_x
        if y < bottom - height * 0.3 and rng.random() < 0.8:
            side = rng.choice((-1, 1))
            tip = x + side * thickness * rng.uniform(3, 6), y - joint - thickness * 2.5
            stroke(c, [(x, y - joint), tip], [2.2, 0.8], colour)
            for _ in range(6):
                leaf(c, tip[0] - side * rng.uniform(0, 22), tip[1] + rng.uniform(0, 12),
                     thickness * 2.6 + rng.uniform(16, 38),
                     90 - side * rng.uniform(-15, 95), colour, 0.92)


def flower(c, x, y, radius, colour):
    for petal in range(5):
        circle(c, *polar(x, y, radius * 0.58, petal * 72 + x), radius * 0.47)
    fill(c, colour, 0.93)
    disc(c, x, y, radius * 0.24, lighter(GOLD, 0.5))


def maple_leaf(c, x, y, radius, colour):
    for lobe in range(-2, 3):
        stroke(c, [(x, y), polar(x, y, radius * (1.7 - abs(lobe) * 0.3), x * 7 + lobe * 46)],
               [1, radius * 0.6, 0], colour, 0.9)


def bough(c, rng, x, y, length, angle, colour=BLOSSOM, bloom=flower, depth=3):
    """A crooked branch that forks `depth` times and bears what `bloom` draws."""
    bend = polar(x, y, length * 0.5, angle + rng.uniform(-20, 20))
    tip = polar(x, y, length, angle)
    stroke(c, [(x, y), bend, bend, tip], [2 + depth ** 2 * 1.5, 1 + max(depth - 1, 0) ** 2 * 1.5], rgb("2b211d"))
    if depth:
        bough(c, rng, *tip, length * 0.7, angle + rng.uniform(-28, 28), colour, bloom, depth - 1)
        bough(c, rng, *bend, length * 0.62, angle + rng.choice((-1, 1)) * rng.uniform(35, 60), colour, bloom, depth - 1)
    for _ in range(4 if depth < 2 else 1):
        spot = polar(x, y, length * rng.uniform(0.3, 1.05), angle + rng.uniform(-16, 16))
        bloom(c, *spot, rng.uniform(5, 10), lighter(colour, rng.uniform(0, 0.3)))


def willow(c, rng, left, right, drop, colour):
    """Fronds that hang into the picture from above."""
    for _ in range(16):
        x, length = rng.uniform(left, right), rng.uniform(0.4, 1) * drop
        frond = [(x - (step / 24) ** 2 * length * 0.16, step / 24 * length) for step in range(25)]
        shade = lighter(colour, rng.uniform(0, 0.35))
        stroke(c, frond[::6], [1.6, 0.6], shade)
        for i, spot in enumerate(frond):
            leaf(c, *spot, rng.uniform(14, 24), 95 + (-1) ** i * rng.uniform(12, 34), shade, 0.85)


def reeds(c, rng, x, y, height, colour):
    for _ in range(16):
        root, tall, lean = x + rng.uniform(-60, 60), height * rng.uniform(0.5, 1), rng.uniform(-55, 25)
        tip = root + lean, y - tall
        stroke(c, [(root, y), (root + lean * 0.3, y - tall * 0.6), tip], [3, 0.8], colour)
        leaf(c, *tip, 40, -100 + lean, mix(colour, PAPER, 0.45))
        leaf(c, root + lean * 0.2, y - tall * 0.45, 62, rng.choice((-140, -45)), colour)


def lotus(c, x, y, size, colour=BLOSSOM):
    with placed(c, x, y, size / 100):
        for angle in (-84, 84, -56, 56, -27, 27, 0):
            with placed(c, turn=angle):
                c.move_to(0, 0)
                c.curve_to(-26, -16, -16, -46, 0, -60)
                c.curve_to(16, -46, 26, -16, 0, 0)
                fade(c, 0, -60, 0, 0, (0, colour, 1), (0.8, lighter(colour, 0.85), 1))
                c.fill_preserve()
                outline(c, darker(colour, 0.3), 1.2)


def lily_pad(c, x, y, radius, colour=JADE):
    ellipse(c, x, y, radius, radius * 0.34)
    radial(c, x, y, radius, (0, lighter(colour, 0.3), 1), (1, darker(colour, 0.35), 1))
    c.fill()
    for angle in range(0, 360, 30):
        dx, dy = polar(0, 0, radius * 0.92, angle)
        stroke(c, [(x, y), (x + dx, y + dy * 0.34)], [1.4, 0.2], darker(colour, 0.6), 0.5)


def specks(c, rng, width, height, count, radius, colour):
    """Snow, stars or fireflies."""
    for _ in range(count):
        disc(c, rng.uniform(0, width), rng.uniform(0, height), radius * rng.uniform(0.3, 1), colour,
             rng.uniform(0.35, 0.95))


def petals(c, rng, width, height, count, colour):
    """Petals or leaves on the wind."""
    for _ in range(count):
        with placed(c, rng.uniform(0, width), rng.uniform(0, height), rng.uniform(0.5, 1.3), rng.uniform(-60, 30)):
            stroke(c, [(-8, 0), (0, -2), (8, 0)], [0, 7, 5, 0], lighter(colour, rng.uniform(0, 0.3)), 0.85)


def vignette(c, width, height, alpha):
    radial(c, width / 2, height / 2, math.hypot(width, height) / 2, (0.55, INK, 0), (1, INK, alpha))
    c.paint()
