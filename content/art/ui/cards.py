"""What surrounds a card's painting: its frame by stars, the shade under its numbers, and its back."""
import math
import random

import cairo

from art import ink
from art.ui import finish
from art.ui.finish import named


def _each_corner(c, w, h, draw):
    for x, across in ((0, 1), (w, -1)):
        for y, down in ((0, 1), (h, -1)):
            with ink.placed(c, x, y):
                c.scale(across, down)
                draw()


def _corner_piece(c, reach, metal, jewel):
    """A cloud of metal over the frame's corner, set with a stone."""
    half = [(1, 1), (1, 1), (50, 1), (50, 1), (43, 7), (36, 9), (36, 9), (34, 16), (26, 18), (22, 14), (22, 14),
            (25, 21), (23, 23)]
    outline = half + [(y, x) for x, y in reversed(half[2:-1])]
    unit = reach / 50
    ink.blob(c, [(x * unit, y * unit) for x, y in outline])
    finish.cast(c, metal)
    ink.disc(c, 11 * unit, 11 * unit, 5.4 * unit, ink.darker(metal, 0.7))
    ink.disc(c, 11 * unit, 11 * unit, 4 * unit, jewel)
    ink.disc(c, 9.8 * unit, 9.8 * unit, 1.2 * unit, ink.WHITE, 0.8)


def frame(c, w, h, stars):
    """A card shows the frames of all its stars on top of each other, so each covers the one before it."""
    stars = int(stars)
    colour = named(f"quality{stars}")
    metal = ink.GOLD if stars > 3 else ink.SILVER
    border = max(6, w * 0.028)
    c.rectangle(0.5, 0.5, w - 1, h - 1)
    c.rectangle(border, border, w - 2 * border, h - 2 * border)
    c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ink.fade(c, 0, 0, w * 0.6, h, (0, ink.lighter(colour, 0.3), 1), (0.3, colour, 1), (0.6, ink.darker(colour, 0.4), 1),
             (1, colour, 1))
    c.fill_preserve()
    ink.outline(c, ink.INK, 1.2)
    c.set_fill_rule(cairo.FILL_RULE_WINDING)
    if border > 10:
        for inset in (2.5, border - 2):
            c.rectangle(inset, inset, w - 2 * inset, h - 2 * inset)
            finish.trim(c, 1.6, metal)
    if stars > 4:
        for x, y, half_width, half_height in ((w / 2, border / 2, 2, 0.5), (w / 2, h - border / 2, 2, 0.5),
                                              (border / 2, h / 2, 0.5, 2), (w - border / 2, h / 2, 0.5, 2)):
            finish.lozenge(c, x, y, half_width * border, half_height * border)
            finish.cast(c, metal)
    if stars > 2:
        _each_corner(c, w, h, lambda: _corner_piece(c, w * (0.05 + 0.014 * stars), metal, colour))


def foot(c, w, h):
    ink.fade(c, 0, 0, 0, h, (0, ink.INK, 0), (0.45, ink.INK, 0.6), (1, ink.INK, 0.85))
    c.paint()


def back(c, w, h):
    ink.radial(c, w / 2, h / 2, h * 0.7, (0, ink.VERMILION, 1), (1, ink.darker(ink.VERMILION, 0.75), 1))
    c.paint()
    for row in range(int(h / 20) + 2):
        for column in range(int(w / 80) + 2):
            for radius in (38, 26, 14):
                c.new_sub_path()
                c.arc_negative(column * 80 + row % 2 * 40, row * 40, radius, 0, -math.pi)
    ink.outline(c, ink.GOLD, 1.4, 0.2)
    ink.circle(c, w / 2, h / 2, w * 0.3)
    finish.lacquer(c, ink.LACQUER)
    for radius, width in ((0.3, 6), (0.27, 2)):
        ink.circle(c, w / 2, h / 2, w * radius)
        finish.trim(c, width)
    ink.text_path(c, "侠", w / 2, h / 2, w * 0.36)
    finish.cast(c)
    frame(c, w, h, 5)


def speed_band(c, w, h, color="vermilion"):
    """The streaked ground of a cut-in."""
    colour, chance = named(color), random.Random(3)
    ink.fade(c, 0, 0, 0, h, (0, ink.darker(colour, 0.7), 1), (0.5, colour, 1), (1, ink.darker(colour, 0.7), 1))
    c.paint()
    for _ in range(70):
        x, y, length = chance.uniform(-100, w), chance.uniform(8, h - 8), chance.uniform(120, 380)
        ink.stroke(c, [(x, y), (x + length / 2, y), (x + length, y)], [0, chance.uniform(1, 5), 0],
                   chance.choice((ink.PALE_GOLD, ink.INK)), chance.uniform(0.15, 0.5))
    for y in (3, h - 3):
        c.move_to(0, y)
        c.line_to(w, y)
        finish.trim(c, 5)


def declare(catalog):
    catalog.motif("card-frame", 560, 700, frame)
    catalog.motif("card-foot", 560, 170, foot)
    catalog.motif("card-back", 560, 700, back)
    catalog.motif("speed-band", 800, 340, speed_band)
