"""Strokes of light and ink around the origin, for composing frame animations.

Each takes `t`, which runs from 0 to 1 over its life. A passing effect draws nothing outside that range, so `during`
can stagger several in one animation. A lasting effect repeats seamlessly.
"""
import functools
import math
import random

import numpy as np

from art.ink import (INK, WHITE, circle, disc, ellipse, fade, fill, glow, lighter, outline, placed, polar, rounded,
                     sparkle, star, stroke)


def centred(c, w, h, t, draw, *args):
    """Adapts `draw(c, t, *args)`, which works around the origin, to `catalog.animation`."""
    with placed(c, w / 2, h / 2):
        draw(c, t, *args)


def during(t, start, end):
    """The time of an effect that lives from `start` to `end` of the whole."""
    return (t - start) / (end - start)


def ease_out(t):
    return 1 - (1 - min(max(t, 0), 1)) ** 3


def swell(t):
    """Rises from 0 to 1 and falls back."""
    return math.sin(math.pi * min(max(t, 0), 1))


def passing(effect):
    @functools.wraps(effect)
    def draw(c, t, *args, **options):
        if 0 <= t < 1:
            effect(c, t, *args, **options)
    return draw


def streak(c, points, widths, colour, alpha=1):
    """A brush stroke of light: white at the core and coloured at the rim."""
    for share, shade, cover in ((2.2, colour, 0.16), (1.5, colour, 0.35), (1, lighter(colour, 0.3), 0.9),
                                (0.5, WHITE, 1)):
        stroke(c, points, [width * share for width in widths], shade, cover * alpha)


@passing
def flash(c, t, radius, colour):
    glow(c, 0, 0, radius * (0.6 + 0.4 * ease_out(t)), colour, 1 - t)
    glow(c, 0, 0, radius * 0.5, WHITE, (1 - t) ** 2)


@passing
def slash(c, t, length, angle, colour, bend=0.16, width=20):
    """A cut that travels in the direction of `angle`; `bend` 0 is a thrust."""
    path = np.linspace(2 * t ** 2.5 - 1, 2 * ease_out(t * 1.8 + 0.2) - 1, 6)
    with placed(c, turn=angle):
        streak(c, [(along * length / 2, (along ** 2 - 0.4) * bend * length) for along in path],
               [share * width * (1 - t * 0.8) for share in (0, 0.5, 1, 0.8, 0)], colour, min(1, 3 * (1 - t)))


@passing
def ring(c, t, radius, colour, squash=1):
    reach = radius * (0.15 + 0.8 * ease_out(t))
    for share, shade, cover in ((0.2, colour, 0.25), (0.1, colour, 0.8), (0.04, WHITE, 1)):
        ellipse(c, 0, 0, reach, reach * squash)
        outline(c, shade, radius * share * (1 - t), cover * (1 - t * t))


@passing
def burst(c, t, radius, colour, count=12):
    rng = random.Random(count)
    for ray in range(count):
        angle, reach = (ray + rng.random() * 0.7) * 360 / count, radius * rng.uniform(0.6, 1)
        streak(c, [polar(0, 0, reach * t * 0.9, angle), polar(0, 0, reach * ease_out(t + 0.2), angle)],
               [0, radius * 0.07 * (1 - t), 0], colour)


@passing
def sparks(c, t, radius, colour, count=14, inward=False):
    rng = random.Random(count)
    for _ in range(count):
        reach = (radius - 12) * rng.uniform(0.45, 1) * (1 - t * t if inward else ease_out(t + 0.1))
        sparkle(c, *polar(0, 0, reach, rng.uniform(0, 360)), rng.uniform(5, 12) * (1 - t * 0.7), colour,
                min(1, 3 * (1 - t)))


@passing
def splash(c, t, radius, colour=INK, seed=1):
    """A blot of ink that bursts into drops."""
    rng, spread, alpha = random.Random(seed), ease_out(t + 0.15), min(1, 2.6 * (1 - t))
    for _ in range(22):
        angle, reach = rng.uniform(0, 360), radius * rng.uniform(0.45, 0.92) * spread
        size = radius * rng.uniform(0.02, 0.07)
        stroke(c, [polar(0, 0, reach * t * t, angle), polar(0, 0, reach * 0.86, angle)],
               [radius * 0.34 * (1 - t), size * (1 - t), size * 0.6], colour, alpha)
        disc(c, *polar(0, 0, reach, angle + 3), size * (1 - t * 0.5), colour, alpha)
        disc(c, *polar(0, 0, reach * 0.35, angle), radius * 0.22 * (1 - t) ** 1.5, colour, alpha)


# The shapes for `rising`, beside `sparkle`.

def bubble(c, x, y, size, colour, alpha):
    glow(c, x, y, size * 1.6, colour, alpha * 0.8)
    circle(c, x, y, size * 0.7)
    outline(c, lighter(colour, 0.5), 1.5, alpha)


def flame(c, x, y, size, colour, alpha):
    streak(c, [(x, y + size), (x + size * 0.2, y), (x - size * 0.2, y - size), (x, y - size * 1.8)],
           [0, size, size * 0.4, 0], colour, alpha)


def chevron(c, x, y, size, colour, alpha):
    for side in (-1, 1):
        streak(c, [(x, y - size * 0.5), (x + side * size, y + size * 0.5)], [size * 0.5, 1], colour, alpha)


def rising(c, t, width, height, colour, shape=sparkle, count=10, size=10):
    """Lasting: shapes that float up through a box and fade."""
    rng = random.Random(count)
    for i in range(count):
        age = (t + i * 0.618) % 1
        shape(c, ((i + 0.5) / count - 0.5) * width, height * (0.5 - age), size * rng.uniform(0.6, 1),
              colour, swell(age))


def aura(c, t, radius, colour, squash=1, arms=3):
    """Lasting: arcs that chase each other round a circle."""
    for arm in range(arms):
        arc = [polar(0, 0, radius, (arm + t + step * 0.13) * 360 / arms) for step in range(7)]
        streak(c, [(x, y * squash) for x, y in arc], [0, 2, 4, 6, 0], colour)


def frame_light(c, t, width, height, colour):
    """Lasting: a shining border round a box, with two sparks running along it."""
    pulse = 0.75 + 0.25 * math.cos(t * math.tau)
    for weight, shade, cover in ((20, colour, 0.12), (13, colour, 0.22), (7, colour, 0.5),
                                 (2.4, lighter(colour, 0.7), 1)):
        rounded(c, -width / 2, -height / 2, width, height, 7)
        outline(c, shade, weight, cover * pulse)
    run = t * (width + height)
    x, y = min(run, width) - width / 2, max(run - width, 0) - height / 2
    for side in (-1, 1):
        sparkle(c, side * x, side * y, 15, colour)


def twinkle(c, t, radius, colour, count=5):
    """Lasting: stars that come and go."""
    for i in range(count):
        shine = swell((t + i * 2 / count) % 1)
        sparkle(c, *polar(0, 0, radius * (0.6 + i % 2 * 0.25), i * 360 / count - 50), 2 + radius * 0.24 * shine,
                colour, shine)


def pillar(c, width, height, colour, alpha):
    """A shaft of light that stands on the origin."""
    for share in (1, 0.7, 0.4, 0.15):
        fade(c, 0, 0, 0, -height, (0, lighter(colour, 1 - share), 0), (0.1, lighter(colour, 1 - share), alpha * 0.4),
             (1, colour, 0))
        c.rectangle(-width * share / 2, -height, width * share, height)
        c.fill()


def dart(c, x, y, size, turn, colour):
    """A throwing star."""
    glow(c, x, y, size * 1.5, colour, 0.8)
    with placed(c, x, y, turn=turn):
        star(c, 0, 0, size, 4, 0.3)
        fill(c, lighter(colour, 0.8))
        disc(c, 0, 0, size * 0.14, INK)
