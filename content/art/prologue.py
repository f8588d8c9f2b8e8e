"""The night of the ink rain and the morning after it, and the scrolls on which the player's hero is chosen."""
import random

import numpy as np

from art import backgrounds, buildings, creatures, scenery
from art.backgrounds import HEIGHT, WIDTH
from art.ink import (GOLD, INK, LACQUER, PALE_GOLD, PAPER, VERMILION, WOOD, darker, disc, ellipse, fade, fill, gilt,
                     glow, grain, lighter, mix, outline, placed, rgb, rounded, stroke, translucent)
from art.title import dry_brush

BLOOD_MOON = scenery.Light(rgb("1a0c12"), rgb("8a4640"), rgb("24121a"))
DAYBREAK = scenery.Light(rgb("1b2338"), rgb("5b6480"), rgb("1d2740"))
STROKE_FRAMES = 40


def ink_night(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, BLOOD_MOON)
    scenery.sun(c, 400, 330, 150, rgb("d8452f"))
    for x, y, reach in ((120, 230, 300), (560, 190, 260), (470, 420, 280), (60, 470, 220)):
        scenery.mist(c, x, y, reach, 46, INK, 0.75)
    scenery.ranges(c, rng, WIDTH, 780, BLOOD_MOON, 300, 3, 140)
    buildings.pagoda(c, 110, 1010, 700, rgb("140b0f"), rgb("3a1c1e"), 9)
    scenery.mist(c, 420, 900, 380, 60, BLOOD_MOON.mist, 0.6)
    scenery.crag(c, rng, [(-10, 1000), (190, 1000), (470, 1040), (650, 990)], HEIGHT, rgb("0e080b"))


def ink_dawn(c, rng):
    scenery.sky(c, WIDTH, HEIGHT, DAYBREAK)
    scenery.specks(c, rng, WIDTH, 380, 40, 1.4, PAPER)
    glow(c, 430, 800, 480, rgb("f2a868"), 0.95)
    scenery.sun(c, 455, 745, 52, PALE_GOLD)
    scenery.ranges(c, rng, WIDTH, 870, DAYBREAK._replace(mist=rgb("c79a82")), 170, 2, 60)
    creatures.flock(c, rng, 400, 250, 5, rgb("10141f"))
    scenery.pine(c, rng, -10, 950, 250, rgb("0c0e14"))
    scenery.crag(c, rng, [(-10, 930), (150, 905), (320, 896), (480, 908), (650, 965)], HEIGHT, rgb("14161f"))
    scenery.reeds(c, rng, 600, 1060, 220, rgb("0c0e14"))


def raindrop(c, w, h):
    stroke(c, [(w * 0.58, 1), (w * 0.5, h * 0.5), (w * 0.42, h - 3)], [0.4, 1.6, 3.4], PAPER)


def scroll(c, w, h, state="on"):
    """A hanging scroll with room for a figure. It is lit when "on"."""
    lit = state == "on"
    silk, paper = (VERMILION, PAPER) if lit else (LACQUER, mix(PAPER, DAYBREAK.wash, 0.72))
    c.rectangle(12, 14, w - 24, h - 28)
    fill(c, darker(silk, 0.2))
    with placed(c):
        c.rectangle(24, 40, w - 48, h - 80)
        c.clip()
        light = scenery.Light(darker(paper, 0.08), paper, DAYBREAK.wash)
        scenery.sky(c, w, h, light)
        if lit:
            scenery.sun(c, w / 2, h * 0.3, w * 0.27)
        with translucent(c, 0.55):
            scenery.ranges(c, random.Random(7), w, h * 0.78, light, h * 0.26, 2, h * 0.1)
        grain(c)
    c.rectangle(24, 40, w - 48, h - 80)
    outline(c, GOLD, 1.5, 1 if lit else 0.4)
    for y in (4, h - 22):
        rounded(c, 0, y + 2, w, 14, 5)
        gilt(c, y, y + 18, GOLD if lit else darker(GOLD, 0.5))
        c.fill()
        rounded(c, 10, y, w - 20, 18, 3)
        fade(c, 0, y, 0, y + 18, (0, lighter(WOOD, 0.15), 1), (1, darker(WOOD, 0.7), 1))
        c.fill()


def ink_stroke(c, w, h, t):
    """A brush stroke that zigzags down the picture, and swells until little else is left."""
    rng = random.Random(1)
    path = [(w * (0.08 if turn % 2 else 0.92), h * (0.12 + turn * 0.125)) for turn in range(7)]
    reached = min(1.0, 0.04 + t * 1.3) * (len(path) - 1)
    for turn, (start, end) in enumerate(zip(path, path[1:])):
        share = min(1, reached - turn)
        if share <= 0:
            break
        tip = mix(start, end, share)
        width = 50 + 150 * t
        stroke(c, [start, mix(start, tip, 0.5), tip], [width * 0.7, width, width * 0.35], INK)
        ellipse(c, *start, width * 0.35, width * 0.35)
        fill(c, INK)
        for _ in range(round(26 * share)):
            x, y = mix(start, end, rng.random() * share)
            disc(c, x + rng.gauss(0, 30), y + rng.gauss(0, 55), 1 + 9 * rng.random() ** 4, INK)
    dry_brush(c, np.random.default_rng(1), 0.16)


def declare(catalog):
    for landscape in (ink_night, ink_dawn):
        name = landscape.__name__.replace("_", "-")
        catalog.picture(f"lyoResources/background/{name}.jpg", WIDTH, HEIGHT, backgrounds.paint, landscape)
    for frame in range(1, STROKE_FRAMES + 1):
        catalog.picture(f"lyoResources/background/ult-{frame}.png", WIDTH, 960, ink_stroke, frame / STROKE_FRAMES)
    catalog.motif("scroll", 280, 500, scroll)
    catalog.particles("lyoResources/prologue/inkRain.plist", 64, raindrop, count=150, duration=-1, additive=False,
                      spreadX=480, spreadY=560, startColor="0a0608e0", endColor="0a060860", life=0.6, lifeVariance=0.2,
                      speed=1100, speedVariance=200, angle=260.5, startSize=90, startSizeVariance=40, endSize=90)
