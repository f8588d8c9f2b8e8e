"""The game's name as the login screens show it, and the mist that drifts below it."""
import numpy as np

from art import ink, scenery
from art.ink import INK, PAPER, VERMILION

FOLDER = "lyoResources/login"


def declare(catalog):
    catalog.picture(f"{FOLDER}/title.png", 640, 380, title)
    catalog.picture(f"{FOLDER}/mist.png", 640, 200, mist)


def title(c, width, height):
    rng = np.random.default_rng(8)
    sword_cut(c, rng)
    with ink.haloed(c, INK, 14, 0.3) as layer:
        for character, x, y, size, turn in (("墨", 188, 150, 262, -3), ("锋", 432, 176, 244, -5)):
            with ink.placed(layer, x, y, turn=turn):
                ink.text_path(layer, character, 0, 0, size)
                ink.fade(layer, 0, -size / 2, 0, size / 2, (0, INK, 1), (0.6, INK, 1), (1, ink.rgb("1d4148"), 1))
                layer.set_line_width(size * 0.006)
                layer.stroke_preserve()
                layer.fill()
        spatter(layer, rng, 66, 226, 24, 16)
        spatter(layer, rng, 556, 96, 28, 12)
        dry_brush(layer, rng, 0.22)
    with ink.placed(c, 578, 262, turn=3):
        ink.seal(c, "侠", 0, 0, 54)
    ink.text(c, "一笔入江湖", 190, 338, 30, ink.mix(INK, PAPER, 0.2))


def sword_cut(c, rng):
    """One vermilion sweep behind the name, made of bristles that run dry at different places."""
    spine = ink.spline([(14, 292), (200, 262), (430, 178), (630, 40)], 40)
    along = np.linspace(0, 1, len(spine))
    breadth = 30 * np.sin(np.pi * along ** 0.62)
    for share in np.linspace(-1, 1, 46):
        start, end = (int(len(spine) * rng.uniform(0, 0.34) * abs(share)) for _ in range(2))
        bristle = spine + np.column_stack([breadth * share * 0.35, breadth * share])
        ink.stroke(c, bristle[start:len(spine) - end:4], (0.2, 2.2, 2, 0.2), VERMILION, rng.uniform(0.6, 1))


def spatter(c, rng, x, y, spread, count):
    for _ in range(count):
        ink.disc(c, *rng.normal((x, y), spread * 0.6), 0.8 + 5 * rng.random() ** 4, INK)


def dry_brush(c, rng, share):
    """Lets the paper show through the ink in fine streaks, as under a brush that is running dry."""
    surface = c.get_target()
    size = surface.get_width(), surface.get_height()
    streaks = ink.noise(rng, *size, 34, 1.6) + 0.8 * ink.noise(rng, *size, 60, 46)
    kept = np.clip((np.quantile(streaks, 1 - share) - streaks) * 0.9 + 1, 0.1, 1)
    data = ink.pixels(surface)
    data[...] = data * kept[..., None]
    surface.mark_dirty()


def mist(c, width, height):
    for x, y, reach in ((260, 85, 250), (420, 125, 210)):
        scenery.mist(c, x, y, reach, 70, PAPER, 0.7)
