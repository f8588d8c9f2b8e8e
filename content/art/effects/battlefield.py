"""The stage of a fight: the gate that opens on it, its controls, and the flourishes of a victory."""
from art import ink
from art.effects import kit
from art.figures.settings import rays
from art.ink import GOLD, INK, PALE_GOLD, VERMILION
from art.ui import controls, finish


def _stud(c, x, y, radius):
    ink.disc(c, x + 2, y + 4, radius, ink.BLACK, 0.3)
    ink.circle(c, x, y, radius)
    finish.cast(c)
    ink.glow(c, x - radius * 0.3, y - radius * 0.35, radius * 0.6, ink.WHITE, 0.7)


def _knocker(c, x, y):
    ink.star(c, x, y, 50, 8, 0.76)
    finish.cast(c)
    ink.circle(c, x, y, 31)
    ink.outline(c, ink.darker(GOLD, 0.55), 2)
    for drop, colour, width, alpha in ((6, ink.BLACK, 12, 0.35), (0, ink.darker(GOLD, 0.7), 13, 1), (0, GOLD, 9, 1),
                                       (-1, PALE_GOLD, 3, 0.8)):
        ink.circle(c, x, y + 46 + drop, 42)
        ink.outline(c, colour, width, alpha)
    _stud(c, x, y, 16)


def gate_leaf(c, w, h):
    """The left leaf of a studded gate."""
    c.rectangle(0, 0, w, h)
    ink.fade(c, 0, 0, w, 0, (0, ink.darker(VERMILION, 0.6), 1), (1, ink.darker(VERMILION, 0.14), 1))
    c.fill()
    for plank in range(1, 5):
        c.rectangle(plank * w / 5 - 6, 0, 2, h)
        ink.fill(c, INK, 0.22)
    ink.grain(c, 1.6)
    for away in (-1, 1):
        ink.rounded(c, -10, h / 2 + away * 178 - 14, w + 20, 28, 2)
        finish.lacquer(c, ink.darker(VERMILION, 0.82))
        ink.rounded(c, -10, h / 2 + away * 178 - 8, w + 20, 16, 2)
        finish.trim(c)
        for row in range(4):
            for column in range(4):
                _stud(c, w / 5 * (column + 0.9) - 6, h / 2 + away * (250 + row * 92), 14)
    _knocker(c, w * 0.36, h / 2 - 24)
    c.rectangle(0, 0, w, h)
    ink.fade(c, 0, 0, 0, h, (0, INK, 0.55), (0.35, INK, 0), (0.65, INK, 0), (1, INK, 0.55))
    c.fill()
    c.rectangle(w - 10, -4, 8, h + 8)
    finish.cast(c)


def waiting_button(c, w, h, text):
    controls.button(c, w, h, "lacquer")
    ink.text(c, text, w / 2, h / 2 - 2, h * 0.42, finish.named("muted"))


def button_glaze(c, w, h):
    ink.notched(c, 7, 6, w - 14, h - 15, 7)
    ink.fill(c, GOLD, 0.4)


def soul(c, w, h):
    """The flame that a fallen card leaves."""
    ink.glow(c, w / 2, h / 2, w / 2, ink.AZURE, 0.9)
    kit.flame(c, w / 2, h * 0.55, w * 0.2, ink.AZURE, 1)


def sunburst(c, t):
    ink.glow(c, 0, 0, 130, VERMILION, 0.75)
    rays(c, 0, 0, 150, PALE_GOLD, 0.7, turn=t * 40)


def petals(c, t):
    for side in (-1, 1):
        with ink.placed(c, side * 112, 0):
            kit.rising(c, t, 70, 130, GOLD, count=5 + side, size=7)


def declare(catalog):
    for draw, width, height in ((gate_leaf, 320, 1136), (waiting_button, 132, 64), (button_glaze, 132, 64),
                                (soul, 72, 72)):
        catalog.motif(draw.__name__.replace("_", "-"), width, height, draw)
    catalog.animation("images/skills/qj-end-end.plist", 300, 300, 16, kit.centred, sunburst)
    catalog.animation("images/skills/qj-end-mid.plist", 320, 170, 16, kit.centred, petals)
    catalog.animation("images/skills/qj-end-fir.plist", 240, 240, 12, kit.centred, kit.twinkle, 110, PALE_GOLD, 7)
