"""The icons of the martial-art books, and their names as the great moves announce them."""
import random

from art import objects, scenery
from art.figures.settings import rays
from art.ink import (INDIGO, INK, JADE, PALE_GOLD, QUALITY, VERMILION, VIOLET, circle, darker, fade, gilt_text, glow,
                     haloed, lighter, outline, placed, polar, rgb, sparkle, stroke)

FALLBACK = 10000000


def _slashes(c, rng, colour):
    for shift in (-26, 0, 30):
        stroke(c, [(-70 + shift, 75), (-10 + shift, -5), (75 + shift, -66)], [0, 13, 0], colour, 0.8)


def _lotus(c, rng, colour):
    scenery.lotus(c, 0, 62, 135, colour)


def _rings(c, rng, colour):
    for radius, width in ((56, 2), (64, 6), (76, 2), (90, 3)):
        circle(c, 0, 0, radius)
        outline(c, colour, width, 0.7)


def _fumes(c, rng, colour):
    for turn in range(0, 360, 45):
        stroke(c, [polar(0, 0, 30 + step * 13, turn + step * 20) for step in range(6)], [0, 13, 0], colour, 0.6)


def _clouds(c, rng, colour):
    for x, y in ((-42, -48), (52, -10), (-40, 44), (50, 58)):
        scenery.cloud(c, x, y, 62, colour, darker(colour, 0.5), 0.8)


# By kind: attack, healing, inner force, poison, secret.
KINDS = ((VERMILION, _slashes), (JADE, _lotus), (INDIGO, _rings), (VIOLET, _fumes), (rgb("b07a26"), _clouds))


def icon(c, w, h, character, kind, quality):
    cover, emblem = KINDS[kind - 1]
    tint, rng = QUALITY[quality - 1], random.Random(character)
    fade(c, 0, 0, 0, h, (0, darker(tint, 0.45), 1), (1, darker(tint, 0.8), 1))
    c.paint()
    with placed(c, w / 2, h / 2, w / 150):
        glow(c, 0, 0, 112, lighter(tint, 0.3), 0.45 + quality * 0.1)
        if quality >= 4:
            rays(c, 0, 0, 120, PALE_GOLD, 0.9)
        emblem(c, rng, lighter(tint, 0.45))
        with haloed(c, INK, 10, 0.8) as layer, placed(layer, scale=1.32):
            objects.volume(layer, cover, character)
        for _ in range(max(quality - 2, 0) * 2):
            sparkle(c, *polar(0, 0, rng.uniform(56, 70), rng.uniform(0, 360)), rng.uniform(6, 12), PALE_GOLD)


def title(c, w, h, name, kind):
    rng = random.Random(name)
    stroke(c, [(14, h * 0.58), (w / 2, h * 0.5), (w - 8, h * 0.46)], [30, 100, 104, 92, 0], INK, 0.9)
    for _ in range(22):
        y = rng.uniform(0.12, 0.88) * h
        stroke(c, [(rng.uniform(0, 90), y + 6), (w - rng.uniform(0, 90), y - 6)], [0, rng.uniform(2, 9), 0], INK, 0.7)
    with haloed(c, lighter(KINDS[kind - 1][0], 0.15), 20, 1.6) as layer:
        gilt_text(layer, name, w / 2, h / 2, min(92, (w - 100) / len(name)), PALE_GOLD)


def declare(catalog):
    catalog.picture(f"images/skill/{FALLBACK}.png", 150, 150, icon, "武", 3, 1)
    for book in catalog.table("books.csv"):
        kind = int(book["kind"])
        for pattern, size in (("skill/{}.png", 150), ("reward.plist#book{}.png", 56), ("reward.plist#skill{}.png", 56)):
            catalog.picture("images/" + pattern.format(book["id"]), size, size, icon, book["glyph"], kind,
                            int(book["quality"]))
        if int(book["animation"]):
            catalog.picture(f"images/skillname/{book['id']}.png", 520, 130, title, book["name"], kind)
