"""Small signs: seals, stars, currencies, quality frames, sect marks and bars."""
import cairo
import numpy as np

from art import ink
from art.ui import controls, finish
from art.ui.finish import named

SECTS = {"1": ("剑", "indigo"), "2": ("棍", "wood"), "3": ("掌", "jade"), "4": ("刀", "vermilion"), "5": ("奇", "violet")}
INGOTS = {"silver": ink.SILVER, "gold": ink.rgb("f0bf4c")}
TOKENS = {"stamina": ("体", "vermilion"), "energy": ("气", "indigo"), "exp": ("历", "jade"), "attack": ("攻", "vermilion"),
          "health": ("血", "jade"), "leadership": ("统", "violet"), "honor": ("誉", "wood")}


def _wear(c, w, h):
    """Takes ink away in specks, as an uneven stamp would."""
    rng = np.random.default_rng(w * h)
    c.set_operator(cairo.OPERATOR_DEST_OUT)
    for x, y, radius, alpha in rng.random((w * h // 60, 4)):
        ink.disc(c, x * w, y * h, 0.3 + radius ** 3 * 1.2, ink.INK, alpha * 0.6)


def seal(c, w, h, text, color="vermilion"):
    """Pale writing cut into a block of colour: in a line, downward when tall, or two by two when square."""
    side = min(w, h)
    ink.rounded(c, 1, 1, w - 2, h - 2, side * 0.14)
    ink.fill(c, named(color))
    ink.rounded(c, side * 0.09, side * 0.09, w - side * 0.18, h - side * 0.18, side * 0.08)
    ink.outline(c, ink.PAPER, max(1, side * 0.025), 0.75)
    if h > w * 1.3:
        size = min(w * 0.64, (h - side * 0.3) / len(text) / 1.06)
        ink.column(c, text, w / 2, h / 2 - (len(text) - 1) * size * 0.53, size, ink.PAPER)
    elif len(text) == 4 and w < h * 1.3:
        for line, y in ((text[:2], 0.32), (text[2:], 0.68)):
            ink.text(c, line, w / 2, h * y, side * 0.35, ink.PAPER)
    else:
        ink.text(c, text, w / 2, h / 2, finish.fitted(text, h * 0.64, w - side * 0.3), ink.PAPER)
    ink.grain(c, 2.5)


def stamp(c, w, h, text, color="coral"):
    """Writing in a double border, stamped over something."""
    ink.rounded(c, 3, 3, w - 6, h - 6, h * 0.14)
    ink.tone(c, ink.INK, 0.4)
    c.fill_preserve()
    ink.outline(c, named(color), 3.2)
    ink.rounded(c, 8, 8, w - 16, h - 16, h * 0.07)
    ink.outline(c, named(color), 1)
    ink.text(c, text, w / 2, h / 2, finish.fitted(text, h * 0.52, w - 26), named(color))
    _wear(c, w, h)


def words(c, w, h, text, color="gold"):
    """Display writing in metal, as large as fits."""
    size = finish.fitted(text, h * 0.76, w - h * 0.25)
    ink.text_path(c, text, w / 2, h / 2, size)
    finish.shadow(c, size * 0.05, size * 0.07, 0.8)
    c.new_path()
    ink.gilt_text(c, text, w / 2, h / 2, size, named(color))


def dot(c, w, h, text=""):
    """The red mark of something new."""
    radius = min(w, h) / 2 - 2.5
    ink.circle(c, w / 2, h / 2 - 0.5, radius)
    finish.shadow(c, 1, 1.5)
    ink.radial(c, w * 0.42, h * 0.3, radius * 1.5, (0, ink.rgb("ff8a6a"), 1), (0.5, ink.rgb("e23524"), 1),
               (1, ink.rgb("8f1a12"), 1))
    c.fill_preserve()
    ink.outline(c, ink.PALE_GOLD, 1.5)
    ink.text(c, text, w / 2, h / 2 - 0.5, finish.fitted(text, radius * 1.35, radius * 1.6), ink.WHITE)


def lock(c, w, h):
    c.scale(w / 48, h / 48)
    for x, y in ((15, 24), *(ink.polar(24, 15, 9, turn) for turn in range(180, 361, 15)), (33, 24)):
        c.line_to(x, y)
    finish.rim(c, ink.INK, 6.5)
    ink.outline(c, ink.SILVER, 4)
    ink.rounded(c, 8, 20, 32, 24, 5)
    finish.cast(c)
    ink.disc(c, 24, 29.5, 3.4, ink.INK)
    ink.polygon(c, [(23, 30), (25, 30), (26.2, 38.5), (21.8, 38.5)])
    ink.fill(c, ink.INK)


def star(c, w, h, state="on"):
    x, y, radius = w / 2, h * 0.52, min(w, h) * 0.47
    ink.star(c, x, y, radius, waist=0.5)
    if state == "off":
        finish.rim(c, ink.GOLD, 1.6, 0.65)
        ink.fill(c, ink.INK, 0.7)
        return
    finish.cast(c, INGOTS["gold"])
    for turn in range(-90, 270, 72):
        ink.polygon(c, [(x, y), ink.polar(x, y, radius, turn), ink.polar(x, y, radius * 0.5, turn + 36)])
    ink.fill(c, ink.WOOD, 0.3)


def currency(c, w, h, kind):
    if kind in TOKENS:
        controls.medallion(c, w, h, *TOKENS[kind])
        return
    if kind not in INGOTS:
        raise ValueError(f"{kind} is not one of {', '.join([*INGOTS, *TOKENS])}")
    c.scale(w / 40, h / 40)
    ink.ellipse(c, 20, 17.5, 16, 4.5)
    finish.cast(c, ink.darker(INGOTS[kind], 0.35))
    ink.ellipse(c, 20, 17, 8.5, 9)
    finish.cast(c, INGOTS[kind])
    ink.blob(c, [(2, 13), (2, 13), (10, 19), (20, 21), (30, 19), (38, 13), (38, 13), (35, 24), (29, 32), (20, 33), (11, 32),
                 (5, 24), (2, 13)])
    finish.cast(c, INGOTS[kind])
    ink.stroke(c, [(7, 21), (13, 24), (21, 24.6)], [0.3, 1.8, 0.3], ink.WHITE, 0.7)


def quality(c, w, h, stars):
    """An open frame in the colour of one to six stars."""
    colour, width = named(f"quality{stars}"), float(np.clip(min(w, h) * 0.05, 3, 9))
    ink.rounded(c, width, width, w - 2 * width, h - 2 * width, 2)
    finish.inner_shadow(c, width * 0.9, 0, 0.65, colour)
    c.new_path()
    ink.rounded(c, width / 2 + 1, width / 2 + 1, w - width - 2, h - width - 2, width)
    finish.rim(c, ink.INK, width + 2)
    finish.trim(c, width, colour)
    if int(stars) < 3:
        return
    reach = width * 3.6
    for x, across in ((1, 1), (w - 1, -1)):
        for y, down in ((1, 1), (h - 1, -1)):
            corner = [(0, 0), (reach, 0), (reach - width, width), (width * 1.5, width), (width, width * 1.5),
                      (width, reach - width), (0, reach)]
            ink.polygon(c, [(x + a * across, y + b * down) for a, b in corner])
            finish.cast(c, ink.GOLD if int(stars) > 3 else ink.SILVER)


def socket(c, w, h):
    """The ground of an icon, and what is left when there is none."""
    ink.rounded(c, 2, 2, w - 4, h - 4, min(w, h) * 0.06)
    ink.radial(c, w / 2, h * 0.45, max(w, h) * 0.7, (0, ink.rgb("45382d"), 1), (1, ink.rgb("15110e"), 1))
    c.fill_preserve()
    finish.inner_shadow(c, 3, 2, 0.7)
    finish.trim(c, 1.2, alpha=0.5)


def crack(c, w, h):
    """Laid over a portrait, it makes it a fragment."""
    c.scale(w / 100, h / 100)
    ink.polygon(c, [(100, 58), (86, 66), (84, 78), (70, 84), (62, 100), (100, 100)])
    ink.fill(c, ink.INK, 0.85)
    for line in ([(100, 58), (86, 66), (84, 78), (70, 84), (62, 100)], [(86, 66), (76, 56), (78, 44), (70, 34)],
                 [(70, 84), (54, 78), (44, 84), (30, 78)], [(0, 26), (12, 22), (16, 12), (28, 0)], [(12, 22), (20, 32)]):
        c.new_sub_path()
        for point in line:
            c.line_to(*point)
    finish.rim(c, ink.INK, 3.6, 0.8)
    ink.outline(c, ink.PALE_GOLD, 1.5)
    ink.text(c, "残", 86, 87, 17, ink.PALE_GOLD)


def sect(c, w, h, number):
    controls.medallion(c, w, h, *SECTS[number])


def track(c, w, h):
    ink.rounded(c, 1, 1, w - 2, h - 2, (h - 2) / 2)
    ink.tone(c, ink.rgb("0e0b09"), 0.9)
    c.fill_preserve()
    finish.trim(c, 1, alpha=0.65)


def gauge(c, w, h, color="jade"):
    colour = named(color)
    ink.rounded(c, 0, 0, w, h, min(w, h) / 2)
    ink.fade(c, 0, 0, 0, h, (0, ink.lighter(colour, 0.5), 1), (0.42, ink.lighter(colour, 0.16), 1), (0.5, colour, 1),
             (1, ink.darker(colour, 0.25), 1))
    c.fill()


def declare(catalog):
    for draw, width, height in ((seal, 56, 56), (stamp, 132, 58), (words, 320, 80), (dot, 28, 28), (lock, 44, 44),
                                (star, 28, 28), (currency, 36, 36), (quality, 110, 110), (socket, 110, 110),
                                (crack, 100, 100), (sect, 44, 44), (track, 240, 22), (gauge, 234, 16)):
        catalog.motif(draw.__name__, width, height, draw)
