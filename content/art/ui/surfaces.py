"""What things stand on: panels, wells, plates, banners and dividers.

Those that the kit shows as nine-slices keep all their ornament within their corners.
"""
import math

import cairo
import numpy as np

from art import ink
from art.ui import finish
from art.ui.finish import named


def _in_each_corner(c, w, h, margin, draw):
    for x, across in ((margin, 1), (w - margin, -1)):
        for y, down in ((margin, 1), (h - margin, -1)):
            with ink.placed(c, x, y):
                c.scale(across, down)
                draw(c)


def _fret(c, step):
    """The squared spiral of a lattice window, on both sides of a corner."""
    spiral = [(0, 7), (0, 2), (2, 2), (2, 0), (7, 0)], [(1, 5), (1, 3), (3, 3), (3, 1), (5, 1)]
    for line in spiral:
        c.new_sub_path()
        for x, y in line:
            c.line_to(x * step, y * step)
    c.rectangle(0, 0, step, step)
    ink.outline(c, ink.GOLD, 1.2, 0.6)


def _cloud_corner(c):
    """A brass corner piece that ends in curling clouds."""
    half = [(0, 0), (0, 0), (50, 0), (50, 0), (41, 4.5), (35, 6), (35, 6), (33, 13), (25, 15), (21, 11), (21, 11),
            (24, 19), (22, 22)]
    ink.blob(c, half + [(y, x) for x, y in reversed(half[2:-1])])
    finish.rim(c, ink.darker(ink.GOLD, 0.85), 2.4)
    ink.fade(c, 0, 0, 26, 26, (0, ink.lighter(ink.GOLD, 0.55), 1), (0.5, ink.GOLD, 1), (1, ink.darker(ink.GOLD, 0.35), 1))
    c.fill()
    for x, y, radius in ((10, 10, 4.2), (28, 7, 2.3), (7, 28, 2.3)):
        ink.disc(c, x, y, radius, ink.darker(ink.GOLD, 0.7))
    ink.disc(c, 10, 10, 2.8, ink.VERMILION)


def panel(c, w, h, color="lacquer"):
    ink.notched(c, 3, 2, w - 6, h - 7, 9)
    finish.lacquer(c, named(color), 0.97, shine=0.07)
    ink.grain(c, 0.8)
    ink.notched(c, 7.5, 6.5, w - 15, h - 16, 9)
    finish.trim(c, 1.3, alpha=0.9)
    _in_each_corner(c, w, h - 3, 15.5, lambda c: _fret(c, 3))


def frame(c, w, h, color="lacquer"):
    """The heavier panel of a dialog box."""
    ink.rounded(c, 4, 3, w - 8, h - 9, 5)
    finish.lacquer(c, ink.mix(ink.VERMILION, ink.LACQUER, 0.62))
    ink.rounded(c, 14, 13, w - 28, h - 29, 3)
    ink.fade(c, 0, 0, 0, h, (0, ink.mix(named(color), ink.PALE_GOLD, 0.08), 1), (1, ink.darker(named(color), 0.3), 1))
    c.fill_preserve()
    finish.inner_shadow(c, 8, 2, 0.6)
    finish.trim(c, 1.6)
    ink.grain(c, 0.8)
    ink.rounded(c, 5, 4, w - 10, h - 11, 4)
    finish.trim(c, 1.2, alpha=0.8)
    _in_each_corner(c, w, h - 3, 2, _cloud_corner)


def plate(c, w, h, color="lacquer"):
    """The lighter ground of a list row."""
    ink.notched(c, 3, 2, w - 6, h - 7, 7)
    finish.lacquer(c, ink.mix(named(color), ink.GOLD, 0.07), 0.97, shine=0.07)
    ink.grain(c, 0.8)
    ink.notched(c, 6.5, 5.5, w - 13, h - 14, 7)
    finish.trim(c, 1, alpha=0.6)


def well(c, w, h):
    ink.rounded(c, 1, 1, w - 2, h - 2, 7)
    ink.tone(c, ink.rgb("0e0b09"), 0.62)
    c.fill_preserve()
    finish.inner_shadow(c, 3, 3, 0.7)
    ink.fade(c, 0, 0, 0, h, (0, ink.GOLD, 0.12), (1, ink.GOLD, 0.38))
    c.set_line_width(1.2)
    c.stroke()


def field(c, w, h):
    """The ground of an edit box."""
    ink.rounded(c, 1.5, 1.5, w - 3, h - 3, 7)
    ink.tone(c, ink.rgb("14100d"), 0.94)
    c.fill_preserve()
    finish.inner_shadow(c, 3, 3, 0.8)
    finish.trim(c, 1.3, alpha=0.75)


def parchment(c, w, h):
    ink.rounded(c, 3, 2, w - 6, h - 7, 4)
    finish.shadow(c)
    ink.tone(c, ink.PAPER)
    c.fill_preserve()
    finish.inner_shadow(c, 9, 0, 0.5, ink.WOOD)
    ink.outline(c, ink.WOOD, 1, 0.8)
    ink.grain(c, 0.7)
    c.rectangle(12.5, 11.5, w - 25, h - 26)
    ink.outline(c, ink.VERMILION, 1, 0.5)


def plaque(c, w, h, color="lacquer"):
    """A small name plate."""
    ink.notched(c, 1.5, 1, w - 3, h - 4, 4)
    finish.lacquer(c, named(color), 0.96)
    ink.notched(c, 3.5, 3, w - 7, h - 8, 4)
    finish.trim(c, 1, alpha=0.8)


def _bracketed(c, x, y, w, h):
    """A tablet whose ends swell to a point, like a pair of braces."""
    end = [(0.46, 0), (0.46, 0), (0.3, 0.07), (0.26, 0.2), (0.26, 0.2), (0.13, 0.29), (0.09, 0.42), (0, 0.5), (0, 0.5)]
    end += [(across, 1 - down) for across, down in reversed(end[:-2])]
    ink.blob(c, [(x + across * h, y + down * h) for across, down in end]
             + [(x + w - across * h, y + down * h) for across, down in reversed(end)])


def banner(c, w, h, color="vermilion"):
    _bracketed(c, 3, 3, w - 6, h - 9)
    finish.lacquer(c, named(color), shine=0.16)
    with ink.placed(c):
        _bracketed(c, 3, 3, w - 6, h - 9)
        c.clip()
        c.scale(w / h / 1.6, 1)
        ink.glow(c, h * 0.8, h * 0.3, h * 0.8, ink.PALE_GOLD, 0.14)
    ink.grain(c, 1.4)
    _bracketed(c, 3.5, 3.5, w - 7, h - 10)
    finish.trim(c, 2)
    _bracketed(c, 11, 8.5, w - 22, h - 20)
    finish.trim(c, 0.9, alpha=0.55)
    for x in (h * 0.48, w - h * 0.48):
        finish.lozenge(c, x, h / 2 - 1.5, h * 0.07, h * 0.07)
        finish.cast(c)


def beam(c, w, h, edge="bottom"):
    """A bar across the screen, with a gilt moulding along its bottom or its top."""
    ink.fade(c, 0, 0, 0, h, (0, ink.mix(ink.LACQUER, ink.PALE_GOLD, 0.1), 1), (1, ink.darker(ink.LACQUER, 0.5), 1))
    c.paint()
    ink.grain(c, 2)
    if edge == "bottom":
        c.translate(0, h)
        c.scale(1, -1)
    c.rectangle(0, 0, w, 12)
    ink.fill(c, ink.mix(ink.VERMILION, ink.INK, 0.68))
    for x in range(0, w, 14):
        c.new_sub_path()
        for across, down in ((0, 9), (10, 9), (10, 4), (3, 4), (3, 6.5), (7, 6.5)):
            c.line_to(x + across + 0.5, down + 0.5)
    ink.outline(c, ink.GOLD, 0.9, 0.42)
    for y, width in ((1, 2), (12.5, 1)):
        c.move_to(0, y)
        c.line_to(w, y)
        finish.trim(c, width)


def divider(c, w, h, color="gold"):
    colour = named(color)
    ink.fade(c, 0, 0, w, 0, (0, colour, 0), (0.25, colour, 0.6), (0.75, colour, 0.6), (1, colour, 0))
    for x in (0, w / 2 + 12):
        c.rectangle(x, h // 2 - 0.5, w / 2 - 12, 1.2)
    c.fill()
    finish.lozenge(c, w / 2, h // 2, 7, min(4, h / 2))
    ink.fill(c, colour, 0.9)


def band(c, w, h, color="black"):
    """A strip that fades out at both ends, to set writing off from a picture."""
    colour = named(color)
    ink.fade(c, 0, 0, w, 0, (0, colour, 0), (0.2, colour, 0.72), (0.8, colour, 0.72), (1, colour, 0))
    c.paint()
    ink.fade(c, 0, 0, w, 0, (0, ink.GOLD, 0), (0.5, ink.GOLD, 0.8), (1, ink.GOLD, 0))
    c.rectangle(0, 0, w, 1)
    c.rectangle(0, h - 1, w, 1)
    c.fill()


def swash(c, w, h, color="ink"):
    """One broad stroke of a drying brush."""
    rng = np.random.default_rng(3)
    for y in np.linspace(0.1, 0.9, 46):
        edge = abs(y - 0.5) * 2
        start, end = 0.015 + 0.07 * edge ** 2 + rng.uniform(0, 0.015), 0.99 - rng.uniform(0, 0.13) - 0.07 * edge ** 2
        line = [(x * w, (y + 0.025 * math.sin(x * 5)) * h) for x in np.linspace(start, end, 6)]
        ink.stroke(c, line, np.array([0.5, 1, 1, 1, 1, 0.8, 0.1]) * h * 0.06, named(color), 0.75)


def hills(c, w, h):
    """Faint gilt mountains, for the foot of a panel."""
    rng, xs = np.random.default_rng(5), np.linspace(0, 1, 120)
    for rise in (0.95, 0.66, 0.4):
        peaks = [rng.uniform(0.45, 1) * np.exp(-abs((xs - at) / rng.uniform(0.05, 0.11)) ** 1.7) for at in rng.random(6)]
        ink.polygon(c, [(0, h), *zip(xs * w, h - np.max(peaks, axis=0) * rise * h), (w, h)])
        ink.fade(c, 0, h * (1 - rise), 0, h, (0, ink.GOLD, 0.1), (1, ink.GOLD, 0.005))
        c.fill()
    c.set_operator(cairo.OPERATOR_DEST_IN)
    ink.fade(c, 0, 0, w, 0, (0, ink.INK, 0), (0.08, ink.INK, 1), (0.92, ink.INK, 1), (1, ink.INK, 0))
    c.paint()


def glow(c, w, h, color="pale-gold"):
    c.scale(w, h)
    ink.glow(c, 0.5, 0.5, 0.5, named(color))


def rays(c, w, h, color="pale-gold"):
    c.scale(w, h)
    for turn in range(0, 360, 20):
        spread = 5 if turn % 40 else 2.5
        ink.polygon(c, [(0.5, 0.5), ink.polar(0.5, 0.5, 0.5, turn - spread), ink.polar(0.5, 0.5, 0.5, turn + spread)])
    ink.radial(c, 0.5, 0.5, 0.5, (0, named(color), 0.9), (1, named(color), 0))
    c.fill()
    ink.glow(c, 0.5, 0.5, 0.36, named(color), 0.7)


def declare(catalog):
    for draw, width, height in ((panel, 256, 192), (frame, 256, 256), (plate, 256, 128), (well, 64, 64), (field, 64, 56),
                                (parchment, 256, 256), (plaque, 96, 32), (banner, 380, 72), (beam, 640, 104),
                                (divider, 480, 12), (band, 480, 44), (swash, 420, 90), (hills, 520, 150),
                                (glow, 200, 200), (rays, 480, 480)):
        catalog.motif(draw.__name__, width, height, draw)
