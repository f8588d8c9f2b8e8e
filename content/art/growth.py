"""The pictures of training and recruitment: the painted stages."""
import random

from art import buildings, creatures, scenery
from art.figures import body, cast
from art.ink import FLAME, GOLD, INK, PALE_GOLD, PAPER, darker, fade, glow, grain, haloed, outline, placed, rgb, rounded
from art.scenery import DAWN, DUSK, NIGHT, SPRING, Light

EMBERS = Light(rgb("2a1014"), rgb("a8482c"), rgb("2b1216"))
GROVE = Light(rgb("0d1f22"), rgb("3f6b62"), rgb("10282a"))
SPLENDOUR = Light(rgb("8c2a24"), rgb("f3c476"), rgb("5a2420"))
LAMP = rgb("f2c877")


def moonlit(c, rng, w, h):
    scenery.sky(c, w, h * 1.5, NIGHT)
    scenery.specks(c, rng, w, h * 0.6, 50, 1.3, PALE_GOLD)
    if h > 400:  # Only then is there sky above what stands on the stage.
        scenery.moon(c, w * 0.8, 36, 22)
    scenery.ranges(c, rng, w, h * 0.78, NIGHT, h * 0.45, 3, h * 0.12)


def forge(c, rng, w, h):
    scenery.sky(c, w, h * 1.7, EMBERS)
    scenery.ranges(c, rng, w, h * 0.8, EMBERS, h * 0.45, 3, h * 0.11)
    glow(c, w / 2, h, h * 0.7, FLAME, 0.6)
    scenery.specks(c, rng, w, h, 60, 2, LAMP)


def summit(c, rng, w, h):
    scenery.sky(c, w, h * 1.4, DUSK)
    scenery.sun(c, w / 2, h * 0.42, 54, GOLD)
    scenery.ranges(c, rng, w, h * 0.74, DUSK, h * 0.4, 3, h * 0.13)
    creatures.flock(c, rng, w * 0.45, h * 0.1, 5)


def grove(c, rng, w, h):
    scenery.sky(c, w, h * 1.5, GROVE)
    scenery.ranges(c, rng, w, h * 0.8, GROVE, h * 0.4, 2, h * 0.14)
    for x in (14, 52, w - 70, w - 24):
        scenery.bamboo(c, rng, x, h, h, 10, darker(GROVE.wash, 0.4))
    scenery.specks(c, rng, w, h, 24, 1.8, LAMP)


def _land(c, rng, w, h, light):
    scenery.sky(c, w, h, light)
    scenery.ranges(c, rng, w, h * 0.5, light, h * 0.25, 3, h * 0.13)


def _guest(c, w, h, look):
    """Someone who may answer the call, with their face below the name of the recruitment."""
    scale = 3.4 if h > 400 else 2.5
    face_x, face_y = body.head_centre(look)
    with haloed(c, PAPER, 12, 0.9) as layer, placed(layer, w / 2 - face_x * scale, h * 0.38 - face_y * scale, scale):
        body.draw(layer, look)


def wayside(c, rng, w, h):
    _land(c, rng, w, h, SPRING)
    scenery.willow(c, rng, w * 0.6, w * 1.1, h * 0.35, SPRING.wash)
    _guest(c, w, h, cast.of_card(1004103, 4, 2, False))


def manor(c, rng, w, h):
    _land(c, rng, w, h, DAWN._replace(zenith=rgb("8fa9cc")))
    buildings.pagoda(c, w * 0.8, h * 0.5, h * 0.3, darker(DAWN.wash, 0.4), LAMP)
    _guest(c, w, h, cast.of_card(1001301, 1, 4, True))


def heavens(c, rng, w, h):
    _land(c, rng, w, h, SPLENDOUR)
    scenery.sun(c, w * 0.55, h * 0.36, w * 0.3, PALE_GOLD)
    creatures.crane(c, w * 0.76, h * 0.22, 54)
    _guest(c, w, h, cast.of_card(1001401, 1, 5, False))


SCENES = {scene.__name__: scene for scene in (moonlit, forge, summit, grove, wayside, manor, heavens)}


def painting(c, w, h, scene):
    """A landscape in a thin frame, darkened towards its foot so that writing reads there."""
    with placed(c):
        rounded(c, 1, 1, w - 2, h - 2, 8)
        c.clip()
        SCENES[scene](c, random.Random(scene), w, h)
        fade(c, 0, h * 0.7, 0, h, (0, INK, 0), (1, INK, 0.6))
        c.paint()
        grain(c, 0.6)
    rounded(c, 1, 1, w - 2, h - 2, 8)
    outline(c, GOLD, 1.5, 0.7)


def declare(catalog):
    catalog.motif("painting", 576, 340, painting)
