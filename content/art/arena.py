"""The medals of the arena's ranks, for image="medal(gold, 壹)"."""
from art.ink import INDIGO, JADE, SILVER, VERMILION, circle, darker, gilt_text, placed, solid, star
from art.objects import BRIGHT_GOLD, BRONZE
from art.ui import finish

SIZE = 92
# Each with the colour of its ribbon.
METALS = {"gold": (BRIGHT_GOLD, VERMILION), "silver": (SILVER, INDIGO), "bronze": (BRONZE, JADE)}


def medal(c, w, h, name, glyph):
    metal, ribbon = METALS[name]
    with placed(c, w / 2, h * 0.45, min(w, h) / SIZE):
        for side in (-1, 1):
            solid(c, ribbon, [(side * x, y) for x, y in ((2, 18), (20, 12), (34, 42), (23, 39), (17, 49))], line=0.8)
        star(c, 0, 0, 38, 16, 0.86)
        finish.cast(c, metal)
        circle(c, 0, 0, 27)
        finish.lacquer(c, darker(ribbon, 0.2))
        finish.trim(c, 1.6, metal)
        gilt_text(c, glyph, 0, 0, 34, metal)


def declare(catalog):
    catalog.motif("medal", SIZE, SIZE, medal)
