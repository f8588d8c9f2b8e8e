"""The training dummies, from wood to gold, on the scale of `body`."""
from art.ink import GOLD, PAPER, SILVER, VERMILION, box, darker, disc, loop, oval, rgb, solid, stroke, swath, text

MATERIALS = (rgb("b08450"), rgb("8f958f"), rgb("b8703c"), SILVER, rgb("eabb48"))
HEAD_CENTRE = 0, -88


def draw(c, star):
    material = MATERIALS[star - 1]
    groove = darker(material, 0.7)
    solid(c, darker(material, 0.3), box(-4, -40, 8, 38), box(-16, -5, 32, 5))
    for side, y, rise in ((-1, -72, -12), (1, -72, -9), (-1, -57, 5), (1, -55, 3)):
        solid(c, material, swath([(0, y), (side * 20, y + 1), (side * 31, y + rise)], [5.4, 4.6, 3.6]),
              oval(side * 31, y + rise, 3))
        solid(c, darker(material, 0.2), oval(side * 20, y + 1, 3.1))
    solid(c, material, loop([(-11, -78), (0, -80), (11, -78), (12, -60), (10, -34), (0, -32), (-10, -34), (-12, -60)]))
    solid(c, material, oval(*HEAD_CENTRE, 9, 9.6))
    solid(c, VERMILION, box(-9, -94.4, 18, 3), swath([(-8, -93), (-16, -91), (-25, -96)], [2, 2.6, 0]),
          box(-11.6, -48, 23.2, 4), line=0.25)
    for side in (-1, 1):
        stroke(c, [(side * 1.8, -87.4), (side * 6, -88.8)], [1.3, 0.7], groove)
        for y in range(-76, -50, 5):
            disc(c, side * 9, y, 0.6, groove)
    stroke(c, [(-2.6, -83), (0, -82.4), (2.6, -83)], [0.4, 0.8, 0.4], groove)
    solid(c, GOLD if star >= 4 else PAPER, oval(0, -64, 7), line=0.25)
    text(c, "木石铜银金"[star - 1], 0, -64, 10, VERMILION)
