"""The charts of the meridians screen: an adept in one posture for each meridian, and the beads on him.

Postures are given in the chart's own 460x520 points, in which layouts/cards/hero/eneygyItemLayer*.xml lay their paths.
"""
import dataclasses
import math

from art import ink
from art.ink import GOLD, INDIGO, INK, VERMILION

WIDTH, HEIGHT = 460, 520
ROBE = ink.mix(INDIGO, INK, 0.45)


@dataclasses.dataclass
class Posture:
    spine: tuple  # Head, chest, hips.
    arms: tuple  # Each: shoulder, elbow, wrist, fingertips.
    legs: tuple  # Each: knee, ankle, toes.
    build: float = 1
    girth: float = 1  # Of the trunk, which is slimmer from the side.
    seated: bool = False
    facing: int = 0  # -1 to the left, 1 to the right, 0 to the viewer.


def mirrored(limb):
    return limb, tuple((WIDTH - x, y) for x, y in limb)


POSTURES = {
    "lotus": Posture(((230, 92), (230, 210), (230, 420)),
                     mirrored(((180, 190), (128, 302), (88, 384), (56, 410))),
                     mirrored(((84, 452), (250, 480), (304, 470))), build=1.42, seated=True),
    "stillness": Posture(((214, 98), (236, 216), (252, 424)),
                         (((232, 186), (196, 300), (128, 262), (112, 212)),),
                         (((104, 440), (196, 478), (250, 486)),), build=1.42, girth=0.78, seated=True, facing=-1),
    "lifting-the-sky": Posture(((230, 104), (230, 182), (230, 300)),
                               mirrored(((192, 162), (140, 106), (172, 40), (208, 26))),
                               mirrored(((184, 392), (168, 484), (132, 498)))),
    "horse": Posture(((230, 104), (230, 186), (230, 318)),
                     mirrored(((190, 164), (122, 188), (56, 172), (44, 134))),
                     mirrored(((122, 372), (112, 482), (74, 496))), build=1.08),
    "crane": Posture(((230, 78), (230, 158), (232, 284)),
                     (((192, 138), (124, 116), (66, 66), (32, 74)), ((268, 138), (338, 152), (398, 122), (432, 138))),
                     (((220, 388), (226, 486), (190, 498)), ((330, 286), (306, 376), (322, 412)))),
    "bow": Posture(((270, 106), (258, 188), (236, 318)),
                   (((228, 170), (158, 170), (92, 146), (64, 168)), ((288, 168), (348, 190), (408, 176), (420, 138))),
                   (((148, 402), (66, 482), (34, 496)), ((340, 366), (344, 482), (386, 496))), build=1.05, facing=1),
}


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def limb(points, widths, build):
    """A stroke with round ends."""
    widths = [width * build for width in widths]
    return [ink.swath(points, widths), ink.oval(*points[0], widths[0] / 2), ink.oval(*points[-1], widths[-1] / 2)]


def head(posture):
    (x, y), size, facing = posture.spine[0], posture.build, posture.facing
    knot = x - facing * 12 * size, y - 34 * size
    shapes = [ink.oval(x, y, 23 * size, 28 * size), ink.oval(*knot, 11 * size),
              ink.swath([(knot[0] - 24 * size, knot[1] + 3), (knot[0] + 24 * size, knot[1] - 3)], [2, 4 * size])]
    if facing:
        shapes.append([(x + facing * dx * size, y + dy * size) for dx, dy in ((21, -8), (28, 8), (18, 26), (0, 20))])
    return shapes


def body_parts(posture):
    """From the back to the front; each part gets a rim of its own."""
    (top, chest, hips), build = posture.spine, posture.build
    thighs, shins = [], []
    for knee, ankle, toes in posture.legs:
        thighs += limb([between(hips, knee, 0.14), knee], [62, 50], build)
        shins.append([*limb([knee, ankle], [50, 44, 20], build), *limb([ankle, toes], [20, 10], build)])
    collar = between(chest, top, 0.42)
    trunk = [*limb([top, chest], [22, 26], build), *head(posture),
             ink.swath([collar, chest, between(chest, hips, 0.7), between(chest, hips, 1.12)],
                       [width * build * posture.girth for width in (50, 96, 84, 68, 72, 96)])]
    arms = []
    for shoulder, elbow, wrist, fingertips in posture.arms:
        cuff = between(elbow, wrist, 0.78)
        trunk += limb([between(collar, chest, 0.3), shoulder], [34, 38], build)
        arms += [*limb([shoulder, elbow], [38, 36], build), ink.swath([elbow, cuff], [36 * build, 48 * build]),
                 *limb([cuff, wrist], [16, 13], build), *limb([wrist, fingertips], [14, 17, 7], build)]
    if posture.seated:
        return [trunk + thighs, *shins, arms] if posture.facing else [trunk + thighs + arms, *shins]
    return [trunk + thighs + sum(shins, []) + arms]


def draw_part(c, shapes):
    for shape in shapes:
        ink.polygon(c, shape)
    ink.outline(c, GOLD, 4)
    ink.fade(c, 0, 0, 0, HEIGHT, (0, ink.lighter(ROBE, 0.08), 1), (1, ink.darker(ROBE, 0.55), 1))
    for shape in shapes:
        ink.polygon(c, shape)
        c.fill()


def draw_dress(c, posture):
    (top, chest, hips), build = posture.spine, posture.build
    x, y = between(chest, hips, 0.76)
    half = 35 * build * posture.girth
    neck_x, neck_y = between(chest, top, 0.42)
    for side, reach in ((1, 1), (-1, 0.42)):
        start = neck_x + side * 17 * build, neck_y
        end = between(start, (x - side * half * 0.6, y), reach)
        ink.stroke(c, [start, between(start, end, 0.5), end], [4, 3, 1], GOLD, 0.4)
    ink.stroke(c, [(x - half, y - 2), (x, y + 2), (x + half, y - 2)], [15 * build] * 2, ink.darker(VERMILION, 0.25))
    wind = -posture.facing or 1
    for drop in (18, 46):
        tail = [(x + wind * dx, y + dy) for dx, dy in ((half - 4, 0), (half + 34, drop * 0.7), (half + 66, drop * 0.6),
                                                       (half + 100, drop))]
        ink.stroke(c, tail, [8, 13, 8, 1], VERMILION, 0.9)


def adept(c, w, h, name):
    posture = POSTURES[name]
    with ink.haloed(c, ink.AZURE, 22, 0.8) as layer, ink.placed(layer, scale=w / WIDTH):
        body, *in_front = body_parts(posture)
        draw_part(layer, body)
        draw_dress(layer, posture)
        for part in in_front:
            draw_part(layer, part)


def bead(c, w, h, state="dark"):
    """A point of a meridian, or a drop of the channel between two points."""
    colour = {"dark": ink.rgb("6f7f90"), "next": ink.lighter(ink.JADE, 0.35), "lit": ink.rgb("ffd270")}[state]
    with ink.placed(c, w / 2, h / 2, w / 100):
        if state != "dark":
            ink.glow(c, 0, 0, 50, colour)
        ink.disc(c, 0, 0, 25, INK, 0.8)
        ink.radial(c, -6, -7, 28, (0, ink.lighter(colour, 0.8), 1), (0.5, colour, 1), (1, ink.darker(colour, 0.4), 1))
        ink.circle(c, 0, 0, 21)
        c.fill()


def reticle(c, w, h):
    with ink.placed(c, w / 2, h / 2, w / 100):
        for quarter in range(4):
            c.new_sub_path()
            c.arc(0, 0, 44, math.radians(quarter * 90 + 14), math.radians(quarter * 90 + 76))
        ink.outline(c, ink.PALE_GOLD, 5)


def declare(catalog):
    for draw, width, height in ((adept, WIDTH, HEIGHT), (bead, 56, 56), (reticle, 60, 60)):
        catalog.motif(draw.__name__, width, height, draw)
