"""The letters of the mailbox: sealed or opened, with or without a gift."""
from art import goods, objects
from art.ink import INK, JADE, PAPER, VERMILION, box, darker, disc, mix, placed, rgb, seal, solid, stroke, text

SIZE = 96
ENVELOPE = rgb("d9b98a")


def sealed(c):
    with placed(c, turn=-6):
        solid(c, ENVELOPE, box(-42, -28, 84, 58), line=0.8)
        solid(c, mix(ENVELOPE, PAPER, 0.6), [(-42, -28), (42, -28), (0, 8)], line=0.6)
        seal(c, "信", 0, 6, 30)


def opened(c):
    faded = mix(ENVELOPE, rgb("8d8578"), 0.45)
    solid(c, darker(faded, 0.3), [(-40, -8), (0, -42), (40, -8), (40, 38), (-40, 38)], line=0.8)
    solid(c, PAPER, box(-29, -32, 58, 62), line=0.5)
    for x, length in ((18, 26), (6, 34), (-6, 30), (-18, 16)):
        stroke(c, [(x, -25), (x, -25 + length)], [3, 1.5], INK, 0.7)
    solid(c, faded, [(-40, -8), (0, 18), (40, -8), (40, 38), (-40, 38)], line=0.7)


def with_gift(c):
    with placed(c, -4, -10, 0.92):
        sealed(c)
    with placed(c, 24, 22, 0.56):
        objects.parcel(c, VERMILION)


def emptied(c):
    opened(c)
    disc(c, 28, 27, 17, JADE)
    text(c, "讫", 28, 27, 22, PAPER)


def declare(catalog):
    for number, draw in enumerate((sealed, opened, with_gift, emptied), 1):
        catalog.picture(f"lyoResources/mailNew.plist#mailItemIcon{number:05}.png", SIZE, SIZE, goods.icon, draw)
