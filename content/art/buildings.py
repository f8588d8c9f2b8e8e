"""What people have built in the landscapes. Each stands with the middle of its foot at (x, y)."""
from art.ink import (FLAME, GOLD, INK, PALE_GOLD, PAPER, VERMILION, box, darker, disc, ellipse, fade, fill, glow,
                     lighter, mix, outline, oval, patch, placed, polygon, solid, stroke, text)


def roof(c, y, width, height, colour):
    """Tiles with upturned eaves at the height y."""
    half = width / 2
    eave = [(half * 0.5, y - height), (half * 0.5, y - height), (half * 0.72, y - height * 0.4),
            (half * 1.08, y - height * 0.38), (half * 1.08, y - height * 0.38), (half * 0.8, y)]
    patch(c, [*eave, *[(-px, py) for px, py in reversed(eave)]], colour)
    for tile in range(-8, 9):
        stroke(c, [(tile * half * 0.058, y - height * 0.9), (tile * half * 0.07, y - height * 0.4),
                   (tile * half * 0.095, y - 1)],
               [0.3, width / 150], lighter(colour, 0.4), 0.4)
    stroke(c, [(-half * 0.58, y - height * 1.2), (-half * 0.44, y - height), (half * 0.44, y - height),
               (half * 0.58, y - height * 1.2)], [0, height * 0.16, height * 0.16, height * 0.16, 0], colour)


def storey(c, y, width, height, colour, window):
    c.rectangle(-width / 2, y - height, width, height)
    fill(c, mix(colour, VERMILION, 0.3))
    for bay in (-1, 0, 1):
        c.rectangle((bay * 0.29 - 0.08) * width, y - height * 0.72, width * 0.16, height * 0.52)
    fill(c, window, 0.9)


def pagoda(c, x, y, size, colour, window=PAPER, floors=5):
    with placed(c, x, y, size / (floors * 40 + 40)):
        for floor in range(floors):
            width = 76 - floor * 36 / floors
            storey(c, -floor * 40, width, 30, colour, window)
            roof(c, -floor * 40 - 25, width * 1.7, 16, colour)
        stroke(c, [(0, -floors * 40), (0, -floors * 40 - 42)], [7, 3, 0], colour)
        for ring in range(3):
            ellipse(c, 0, -floors * 40 - 9 - ring * 7, 7 - ring * 1.6, 2)
        fill(c, colour)


def hall(c, x, y, width, colour, window=PAPER):
    with placed(c, x, y, width / 160):
        storey(c, 0, 112, 48, colour, window)
        roof(c, -42, 160, 34, colour)


def pavilion(c, x, y, width, colour):
    with placed(c, x, y, width / 120):
        for pillar in (-34, -14, 14, 34):
            stroke(c, [(pillar, 0), (pillar, -54)], [4, 4], mix(colour, VERMILION, 0.6))
        c.rectangle(-46, -3, 92, 7)
        c.rectangle(-36, -16, 72, 2)
        fill(c, colour)
        roof(c, -50, 120, 20, colour)
        roof(c, -72, 66, 18, colour)


def boat(c, x, y, length, colour=INK):
    """A sampan with its boatman."""
    with placed(c, x, y, length / 200):
        ellipse(c, 0, 12, 92, 7)
        fill(c, colour, 0.18)
        patch(c, [(-100, -18), (-50, -6), (50, -6), (104, -22), (104, -22), (60, 7), (-60, 7)], colour)
        patch(c, [(-52, -6), (-44, -32), (-10, -37), (18, -32), (24, -6), (24, -6)], mix(colour, GOLD, 0.3))
        for rib in range(-38, 20, 11):
            stroke(c, [(rib, -7), (rib + 1, -24), (rib + 5, -34)], [1.4, 1], colour)
        stroke(c, [(62, -8), (61, -30), (65, -50)], [17, 13, 8], colour)
        polygon(c, [(48, -50), (66, -63), (83, -52)])
        fill(c, colour)
        stroke(c, [(92, -84), (48, 22)], [1.6, 2], colour)


def lantern(c, x, y, radius):
    """A paper lantern centred on (x, y)."""
    glow(c, x, y, radius * 3.4, FLAME, 0.5)
    with placed(c, x, y, radius / 20):
        stroke(c, [(0, -34), (0, 22)], [1.2, 1.2], INK)
        stroke(c, [(0, 20), (-1, 44)], [2, 6], VERMILION)
        solid(c, GOLD, box(-8, -20, 16, 40))
        solid(c, mix(VERMILION, FLAME, 0.4), oval(0, 0, 20, 17))
        glow(c, 0, 0, 18, PALE_GOLD, 0.8)
        for rib in (6, 14):
            ellipse(c, 0, 0, rib, 17)
        outline(c, VERMILION, 0.9, 0.7)


def banner(c, x, y, height, character, colour=VERMILION, mirror=False):
    side = -1 if mirror else 1
    with placed(c, x, y, height / 400):
        with placed(c, mirror=mirror):
            patch(c, [(4, -380), (4, -380), (76, -380), (76, -380), (84, -300), (76, -230), (92, -160),
                      (92, -160), (52, -184),
                      (52, -184), (14, -156), (14, -156), (8, -260)], colour)
            stroke(c, [(0, 0), (0, -400)], [8, 6], INK)
            stroke(c, [(-8, -380), (86, -380)], [5, 4], INK)
            stroke(c, [(0, -398), (0, -430)], [4, 12, 0], GOLD)
        disc(c, side * 44, -310, 29, PAPER, 0.92)
        text(c, character, side * 44, -310, 42, INK)


def stage(c, x, y, width, depth, colour):
    """A round floor of stone, centred on (x, y)."""
    for step in (2, 1, 0):
        ellipse(c, x, y + step * 26, width / 2 + step * 30, depth / 2 + step * 6)
        fade(c, 0, y - depth / 2, 0, y + depth / 2, (0, lighter(colour, 0.3), 1), (1, darker(colour, step * 0.2), 1))
        c.fill_preserve()
        outline(c, darker(colour, 0.6), 2)
    for ring, weight in ((0.44, 2), (0.41, 5), (0.22, 2)):
        ellipse(c, x, y, width * ring, depth * ring)
        outline(c, VERMILION, weight, 0.45)
