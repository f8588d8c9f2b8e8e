"""What the player presses: buttons, tabs, medallions, check boxes, and the guide's pointers."""
import cairo

from art import ink
from art.ui import finish
from art.ui.finish import named

# Strokes within a unit circle.
SIGNS = {
    "close": [[(-0.7, -0.7), (0.7, 0.7)], [(-0.7, 0.7), (0.7, -0.7)]],
    "plus": [[(-0.9, 0), (0.9, 0)], [(0, -0.9), (0, 0.9)]],
    "minus": [[(-0.9, 0), (0.9, 0)]],
    "back": [[(-0.3, -0.95), (-0.9, -0.35), (-0.3, 0.25)],
             ink.spline([(-0.8, -0.35), (0.3, -0.35), (0.85, 0.2), (0.4, 0.8), (-0.2, 0.85)]).tolist()],
    "left": [[(0.3, -0.8), (-0.5, 0), (0.3, 0.8)]],
    "right": [[(-0.3, -0.8), (0.5, 0), (-0.3, 0.8)]],
    "up": [[(-0.8, 0.3), (0, -0.5), (0.8, 0.3)]],
    "down": [[(-0.8, -0.3), (0, 0.5), (0.8, -0.3)]],
}


def button(c, w, h, color="vermilion"):
    notch = min(8, h * 0.12)
    ink.notched(c, 2.5, 1.5, w - 5, h - 6, notch)
    finish.lacquer(c, ink.mix(named(color), ink.GOLD, 0.1) if color == "lacquer" else named(color), shine=0.2)
    with ink.placed(c):
        ink.notched(c, 6, 5, w - 12, h - 13, notch)
        c.clip()
        ink.ellipse(c, w / 2, 0, w * 0.75, h * 0.47)
        ink.fade(c, 0, 0, 0, h * 0.47, (0, ink.WHITE, 0.16), (1, ink.WHITE, 0.03))
        c.fill()
    ink.grain(c, 1.2)
    ink.notched(c, 6, 5, w - 12, h - 13, notch)
    finish.trim(c, 1.4)


def tab(c, w, h, text="", state="off"):
    chosen = state == "on"
    top = 2 if chosen else 8
    ink.notched(c, 2.5, top, w - 5, h + 20, 9)
    finish.lacquer(c, ink.VERMILION if chosen else ink.mix(ink.LACQUER, ink.GOLD, 0.08), shine=0.18 if chosen else 0.1)
    ink.grain(c, 1.2)
    ink.notched(c, 6.5, top + 4, w - 13, h + 20, 9)
    finish.trim(c, 1.4 if chosen else 1, alpha=1 if chosen else 0.5)
    ink.fade(c, 0, h - 10, 0, h, (0, ink.BLACK, 0), (1, ink.BLACK, 0.15 if chosen else 0.5))
    c.rectangle(2.5, h - 10, w - 5, 10)
    c.fill()
    size, y = finish.fitted(text, h * (0.44 if chosen else 0.41), w - 26), (h + top + 2) / 2
    ink.text(c, text, w / 2, y + 1.5, size, ink.darker(ink.LACQUER, 0.5))
    ink.text(c, text, w / 2, y, size, ink.PALE_GOLD if chosen else named("muted"))


def _boss(c, w, h, colour):
    """A lacquered disc in a brass ring. Returns its centre and radius."""
    x, y, radius = w / 2, h / 2 - 1, min(w, h) / 2 - 3
    ink.circle(c, x, y, radius)
    finish.cast(c, ink.darker(ink.GOLD, 0.08))
    inner = radius - max(1.6, radius * 0.075)
    ink.circle(c, x, y, inner)
    ink.radial(c, x - inner * 0.2, y - inner * 0.55, inner * 1.7, (0, ink.mix(colour, ink.PALE_GOLD, 0.2), 1),
               (0.5, colour, 1), (1, ink.darker(colour, 0.6), 1))
    c.fill_preserve()
    finish.inner_shadow(c, radius * 0.05, 1, 0.6)
    ink.outline(c, ink.INK, 1, 0.8)
    ink.grain(c, 1.2)
    return x, y, radius


def medallion(c, w, h, glyph="", color="lacquer"):
    x, y, radius = _boss(c, w, h, named(color))
    if radius > 26:
        for turn in range(0, 360, 10):
            ink.disc(c, *ink.polar(x, y, radius * 0.82, turn), radius * 0.017, ink.GOLD, 0.55)
    if glyph:
        size = finish.fitted(glyph, radius * (1.12 if radius > 26 else 1.32), radius * 1.45)
        ink.text_path(c, glyph, x, y, size)
        finish.shadow(c, 0.9, 1.5, 0.95)
        ink.gilt(c, y - size * 0.5, y + size * 1.1, ink.mix(ink.GOLD, ink.PALE_GOLD, 0.4 if radius > 26 else 1))
        c.fill()


def sign(c, w, h, shape, color="lacquer"):
    if shape not in SIGNS:
        raise ValueError(f"{shape} is not one of {', '.join(SIGNS)}")
    x, y, radius = _boss(c, w, h, named(color))
    for line in SIGNS[shape]:
        c.new_sub_path()
        for across, down in line:
            c.line_to(x + across * radius * 0.46, y + down * radius * 0.46)
    finish.rim(c, ink.darker(named(color), 0.7), radius * 0.27)
    ink.gilt(c, y - radius * 0.5, y + radius, ink.lighter(ink.GOLD, 0.3))
    c.set_line_width(radius * 0.17)
    c.stroke()


def checkbox(c, w, h):
    ink.rounded(c, 3, 3, w - 6, h - 6, w * 0.13)
    ink.tone(c, ink.rgb("14100d"), 0.94)
    c.fill_preserve()
    finish.inner_shadow(c, 2, 2, 0.8)
    finish.trim(c, 2)


def tick(c, w, h, color="mint"):
    ink.brush(c, [(w * 0.14, h * 0.48), (w * 0.38, h * 0.77), (w * 0.44, h * 0.72), (w * 0.64, h * 0.38),
                  (w * 0.93, h * 0.1)], [w * 0.09, w * 0.17, w * 0.17, w * 0.12, w * 0.03])
    finish.cast(c, named(color))


def arrow(c, w, h, color="gold"):
    """Points to the right."""
    outline = [(0.06, 0.3), (0.52, 0.37), (0.44, 0.09), (0.95, 0.48), (0.44, 0.87), (0.52, 0.59), (0.06, 0.66), (0.17, 0.48)]
    ink.polygon(c, [(x * w, y * h) for x, y in outline])
    finish.cast(c, named(color))


def pointer(c, w, h, to="right"):
    """The guide's arrow: the plain one, lit from behind and inlaid with red."""
    if to == "up":
        c.transform(cairo.Matrix(0, -1, 1, 0, 0, h))
        w, h = h, w
    ink.glow(c, w / 2, h / 2, min(w, h) / 2, ink.PALE_GOLD, 0.6)
    arrow(c, w, h)
    inlay = [(0.2, 0.39), (0.6, 0.44), (0.55, 0.26), (0.84, 0.48), (0.55, 0.7), (0.6, 0.52), (0.2, 0.57), (0.26, 0.48)]
    ink.polygon(c, [(x * w, y * h) for x, y in inlay])
    ink.fill(c, ink.VERMILION)


def highlight(c, w, h, color="pale-gold"):
    """A shining border around what is chosen, or should be."""
    ink.rounded(c, 2, 2, w - 4, h - 4, 9)
    finish.inner_shadow(c, 6, 0, 0.9, named(color))
    ink.outline(c, named(color), 3)


def declare(catalog):
    for draw, width, height in ((button, 168, 64), (tab, 148, 60), (medallion, 84, 84), (sign, 64, 64), (checkbox, 44, 44),
                                (tick, 44, 44), (arrow, 56, 44), (pointer, 96, 84), (highlight, 110, 110)):
        catalog.motif(draw.__name__, width, height, draw)
