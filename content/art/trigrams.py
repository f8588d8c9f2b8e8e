"""The eight trigrams, and the circle of them that stands behind whatever grows stronger."""
from art.ink import GOLD, PALE_GOLD, circle, fill, glow, outline, placed, polar, star

# Clockwise from the top, each from its inner line outwards; 1 is a whole line.
TRIGRAMS = ("111", "011", "010", "001", "000", "100", "101", "110")


def ring(c, radius, width, colour, alpha=1):
    """Around the origin, with the inner lines at the radius."""
    for place, lines in enumerate(TRIGRAMS):
        with placed(c, turn=45 * place):
            for level, whole in enumerate(lines):
                for left, length in ((-0.5, 1),) if whole == "1" else ((-0.5, 0.4), (0.1, 0.4)):
                    c.rectangle(left * width, -radius - level * width / 4, length * width, -width / 9)
            fill(c, colour, alpha)


def trigram_circle(c, w, h):
    with placed(c, w / 2, h / 2, min(w, h) / 200):
        glow(c, 0, 0, 100, GOLD, 0.35)
        for radius, width in ((98, 1.2), (95, 0.4), (72, 0.4), (69, 0.9)):
            circle(c, 0, 0, radius)
            outline(c, PALE_GOLD, width, 0.8)
        star(c, 0, 0, 69, 8, 0.765)
        outline(c, PALE_GOLD, 0.5, 0.6)
        ring(c, 77, 22, PALE_GOLD, 0.85)
        for place in range(len(TRIGRAMS)):
            star(c, *polar(0, 0, 83.5, 45 * place + 22.5), 4, 4)
            outline(c, PALE_GOLD, 0.7, 0.8)


def declare(catalog):
    catalog.motif("trigram-circle", 300, 300, trigram_circle)
