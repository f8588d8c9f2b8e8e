"""What is seen in a fight: weapon hits, skills and the marks of lasting effects. A fighting card is 138 by 176."""
from art import scenery, trigrams
from art.effects import kit
from art.effects.kit import during, ease_out, swell
from art.ink import (AZURE, FLAME, GOLD, INK, PALE_GOLD, SILVER, circle, disc, gilt_text, glow, lighter, outline,
                     placed, polar, polygon, rgb, sparkle, stroke, translucent)

BLOOD, VENOM, LIFE, HEX, TEAL = rgb("f0402f"), rgb("8ad838"), rgb("5fe6a0"), rgb("b06cf0"), rgb("48d8d0")


def plain_hit(c, t):
    kit.flash(c, t, 110, PALE_GOLD)
    kit.burst(c, t, 120, GOLD)


def sword_hit(c, t):
    kit.flash(c, during(t, 0.15, 0.8), 110, AZURE)
    for start, angle in ((0, -90), (0.12, -62), (0.24, -118)):
        kit.slash(c, during(t, start, start + 0.7), 270, angle, AZURE, bend=0, width=15)
    kit.sparks(c, during(t, 0.25, 1), 120, AZURE)


def staff_hit(c, t):
    if t < 0.6:
        with translucent(c, min(1, 4 * (0.6 - t))):
            kit.aura(c, t * 3, 70 + t * 80, GOLD, arms=2)
    kit.flash(c, during(t, 0.1, 0.8), 130, FLAME)
    kit.burst(c, during(t, 0.1, 0.9), 135, GOLD, 9)
    kit.ring(c, during(t, 0.2, 1), 135, GOLD)


def palm_hit(c, t, colour=TEAL):
    kit.flash(c, t, 135, colour)
    for start in (0, 0.25):
        kit.ring(c, during(t, start, start + 0.75), 135, colour)
    with translucent(c, min(1, 2.2 * (1 - t))), placed(c, 0, 8, 0.7 + 0.5 * ease_out(t * 2)):
        for angle, length in ((-168, 58), (-114, 74), (-94, 82), (-75, 76), (-54, 62)):
            kit.streak(c, [polar(0, 14, 10, angle), polar(0, 10, length, angle)], [13, 16, 14, 12, 5], colour)
        disc(c, 0, 16, 29, lighter(colour, 0.85))


def sabre_hit(c, t):
    kit.splash(c, during(t, 0.2, 1), 110, seed=4)
    kit.flash(c, during(t, 0.1, 0.7), 110, BLOOD)
    kit.slash(c, during(t, 0, 0.85), 270, 35, BLOOD, bend=0.24, width=36)
    kit.sparks(c, during(t, 0.25, 1), 125, FLAME)


def darts_thrown(c, t):
    kit.ring(c, t, 110, HEX)
    with translucent(c, min(1, 4 * (1 - t))):
        for angle in (-118, -90, -62):
            spot = polar(0, 60, 20 + t * 160, angle)
            kit.streak(c, [polar(0, 60, t * 70, angle), spot], [0, 9], HEX, 0.7)
            kit.dart(c, *spot, 26, t * 500, HEX)


def darts_landing(c, t):
    for start, x, y in ((0, -30, -35), (0.15, 34, 0), (0.3, -12, 42)):
        age = during(t, start, start + 0.7)
        with placed(c, x, y):
            kit.burst(c, age, 80, HEX, 8)
            if 0 <= age < 0.7:
                kit.dart(c, 0, 0, 20, x, HEX)


def gathering(c, t):
    glow(c, 0, 0, 125, GOLD, swell(t) * 0.8)
    kit.ring(c, 0.95 - t * 0.9, 125, PALE_GOLD)
    kit.sparks(c, t, 125, GOLD, 18, inward=True)


def death(c, t):
    # The flash goes under the ink: over it, it would turn the blot grey.
    kit.flash(c, t * 2.5, 100, SILVER)
    kit.splash(c, t, 116, BLOOD, 8)
    kit.splash(c, t, 108)


def flurry(c, t):
    kit.flash(c, during(t, 0.3, 1), 125, AZURE)
    for cut, angle in enumerate((40, 140, -10, 95)):
        kit.slash(c, during(t, cut * 0.13, cut * 0.13 + 0.55), 245, angle, AZURE, bend=0.1)
    kit.sparks(c, during(t, 0.4, 1), 125, AZURE)


def quake(c, t):
    with placed(c, 0, 55):
        for start in (0, 0.25):
            kit.ring(c, during(t, start, start + 0.75), 128, FLAME, 0.4)
        for x, tall in ((-70, 90), (68, 100), (-34, 140), (36, 130), (0, 175)):
            kit.streak(c, [(x * 0.6, 8), (x, -tall * ease_out(t * 2 + 0.1))], [0, 26 * (1 - t), 9 * (1 - t), 0], FLAME,
                       min(1, 3 * (1 - t)))
    kit.splash(c, during(t, 0.2, 1), 105, rgb("4a3020"), 6)


def ink_storm(c, t):
    glow(c, 0, 0, 128, BLOOD, swell(t))
    for turn in range(0, 360, 72):
        stroke(c, [polar(0, 0, (14 + step * 21) * ease_out(t * 2 + 0.2), turn + t * 300 - step * 30)
                   for step in range(6)],
               [0, 30, 18, 0], INK, min(1, 3 * (1 - t)))
    kit.splash(c, during(t, 0.3, 1), 126)
    kit.slash(c, during(t, 0.35, 1), 250, 125, BLOOD, bend=0.05, width=24)


def needles(c, t):
    for needle in range(7):
        with placed(c, needle * 37 % 100 - 50, needle * 23 % 60 - 30):
            kit.slash(c, during(t, needle * 0.06, needle * 0.06 + 0.4), 170, 110, VENOM, bend=0, width=6)
    cloud_of(c, during(t, 0.25, 1), VENOM, kit.bubble)


@kit.passing
def cloud_of(c, t, colour, shape):
    with translucent(c, swell(0.1 + t * 0.9)):
        glow(c, 0, 0, 112, colour, 0.75)
        kit.rising(c, t, 140, 160, colour, shape, 13, 16)


def healing(c, t):
    cloud_of(c, t, LIFE, sparkle)
    with translucent(c, swell(0.1 + t * 0.9)):
        scenery.lotus(c, 0, 70, 60 + 80 * ease_out(t), LIFE)


def _octagon(c, radius, colour, turn=0):
    for weight, shade, cover in ((12, colour, 0.3), (3, lighter(colour, 0.6), 1)):
        polygon(c, [polar(0, 0, radius, turn + 22.5 + corner * 45) for corner in range(8)])
        outline(c, shade, weight, cover)


def ward(c, t, colour=GOLD):
    with translucent(c, swell(0.1 + t * 0.9)), placed(c, scale=0.6 + 0.4 * ease_out(t * 1.5)):
        glow(c, 0, 0, 125, colour, 0.7)
        _octagon(c, 112, colour, t * 45)
        circle(c, 0, 0, 56)
        outline(c, lighter(colour, 0.6), 3)
        with placed(c, turn=t * 45):
            trigrams.ring(c, 66, 38, lighter(colour, 0.7))


def rebound(c, t, colour):
    ward(c, t, colour)
    kit.burst(c, during(t, 0.3, 1), 128, colour)


def rally(c, t):
    cloud_of(c, t, FLAME, kit.chevron)
    with placed(c, 0, 70):
        kit.ring(c, t, 120, FLAME, 0.35)


def revival(c, t):
    with placed(c, 0, 95):
        kit.pillar(c, 150, 220, PALE_GOLD, swell(0.1 + t * 0.9))
        kit.ring(c, t, 115, PALE_GOLD, 0.25)
    cloud_of(c, t, GOLD, sparkle)


def draining(c, t):
    glow(c, 0, 0, 110, BLOOD, swell(t) * 0.8)
    kit.sparks(c, t, 120, BLOOD, 20, inward=True)
    kit.ring(c, 0.95 - t * 0.9, 115, BLOOD)


def lasting(c, t, colour, shape, sinking=False):
    """Shapes drift over the card, or arcs circle it."""
    if shape:
        with placed(c, turn=180 if sinking else 0):
            kit.rising(c, t, 116, 120, colour, shape, 6, 11)
    else:
        kit.aura(c, t, 66, colour, 1.2, 2)


def badge(c, w, h, character, colour):
    """Names a lasting effect."""
    disc(c, w / 2, h / 2, 13, INK, 0.9)
    circle(c, w / 2, h / 2, 13)
    outline(c, colour, 2)
    gilt_text(c, character, w / 2, h / 2, 18, lighter(colour, 0.5))


HITS = {"att-jian": sword_hit, "att-gun": staff_hit, "att-zhang": palm_hit, "att-dao": sabre_hit,
        "att-qimen": darts_thrown,
        "attacked-qimen": darts_landing, "publicatt": plain_hit}

SKILLS = {2: (cloud_of, VENOM, kit.bubble), 10: (draining,), 14: (rebound, AZURE), 15: (rebound, HEX),
          11000004: (gathering,),
          10120101: (flurry,), 10120201: (quake,), 10120301: (palm_hit, GOLD), 10120401: (ink_storm,),
          10120501: (needles,),
          10120601: (healing,), 10120701: (ward,), 10120801: (rally,), 10120901: (revival,)}

BUFFS = {1: ("昂", FLAME, kit.chevron), 2: ("毒", VENOM, kit.bubble), 3: ("弱", HEX, kit.chevron, True),
         4: ("强", LIFE, sparkle), 5: ("轻", TEAL, None), 6: ("壁", GOLD, None), 7: ("会", PALE_GOLD, sparkle),
         9: ("封", SILVER, None), 10: ("嗜", BLOOD, kit.bubble), 12: ("灼", FLAME, kit.flame), 14: ("弹", AZURE, None),
         15: ("震", HEX, None)}


def declare(catalog):
    for name, draw in HITS.items():
        catalog.animation(f"images/skills/{name}.plist", 290, 290, 9, kit.centred, draw)
    for number, drawing in SKILLS.items():
        catalog.animation(f"images/skills/{number}.plist", 260, 260, 11, kit.centred, *drawing)
    catalog.animation("images/skills/11000011.plist", 232, 232, 16, kit.centred, death)
    catalog.animation("images/skills/handcard.plist", 128, 154, 20, kit.centred, kit.frame_light, 96, 122, PALE_GOLD)
    for number, (character, colour, *drift) in BUFFS.items():
        catalog.animation(f"images/effect/buff-{number}.plist", 150, 180, 16, kit.centred, lasting, colour, *drift)
        catalog.picture(f"images/effect/badges.plist#badge-{number}.png", 28, 28, badge, character, colour)
