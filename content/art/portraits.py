"""Every picture of a card or of a player's hero: large, small, head, name, cut-in, talking and standing."""
import dataclasses

import cairo

from art import scenery
from art.figures import body, cast, dummy, settings
from art.ink import (INK, LACQUER, PALE_GOLD, PAPER, QUALITY, WHITE, darker, fade, gilt, gilt_text, glow, haloed,
                     lighter, mix, notched, placed, polygon, seal, text)

PLACEHOLDER = 11000000
DUMMIES = range(1009101, 1009106)
STANDING_SIZE, FEET_MARGIN = (560, 600), 20
SECT_SEALS = "剑棍掌刀奇"


def _figure(c, look, x, y, scale):
    """Draws the figure with its face at (x, y)."""
    is_dummy = look.picture in DUMMIES
    face_x, face_y = dummy.HEAD_CENTRE if is_dummy else body.head_centre(look)
    with placed(c, x - face_x * scale, y - face_y * scale, scale):
        if is_dummy:
            dummy.draw(c, look.star)
        else:
            body.draw(c, look)


def _aura(look):
    return PALE_GOLD if look.star >= 5 else lighter(look.accent, 0.6) if look.star == 4 else PAPER


def _painting(c, w, h, look, zoom, shade_height):
    scale = h / settings.HEIGHT
    room_for_prop = -14 if body.POSES[look.pose].grip == "right" and look.picture not in DUMMIES else 0
    with placed(c, scale=scale):
        settings.draw_behind(c, look)
        with haloed(c, _aura(look), (8 + look.star * 4) * scale, 0.5 + look.star * 0.17) as layer:
            _figure(layer, look, settings.FOCUS[0] + room_for_prop,
                    settings.FOCUS[1] + (30 if look.build == "child" else 0), zoom)
        settings.draw_before(c, look)
    fade(c, 0, h - shade_height * 1.5, 0, h, (0, INK, 0), (0.45, INK, 0.75), (1, INK, 0.95))
    c.paint()


def large(c, w, h, look):
    _painting(c, w, h, look, 7.3, 110)


def small(c, w, h, look):
    _painting(c, w, h, look, 8.1, 30)


def head(c, w, h, look):
    tint = QUALITY[look.star - 1]
    fade(c, 0, 0, 0, h, (0, mix(tint, PAPER, 0.45), 1), (1, darker(tint, 0.25), 1))
    c.paint()
    glow(c, w / 2, h * 0.42, w * 0.62, _aura(look), 0.9)
    if look.star >= 5:
        settings.rays(c, w / 2, h * 0.42, w, WHITE, 0.6)
    _figure(c, look, w * 0.5, h * 0.49, w * 0.031)


def shard(c, w, h, look):
    polygon(c, [(x * w, y * h)
                for x, y in ((0.1, 0.14), (0.62, 0), (0.96, 0.3), (0.84, 0.56), (1, 0.84), (0.42, 1), (0, 0.7))])
    c.clip()
    head(c, w, h, look)


def _dissolve_edges(c, w, h, sides=0.05):
    """Rubs out the edges, the sides over `sides` of the width, gently, so that a cut sleeve fades into the scene."""
    c.set_operator(cairo.OPERATOR_DEST_OUT)
    for x, y, near, far in ((w, 0, sides, 1 - sides), (0, h, 0.05, 0.87)):
        rubbed = (1, 0.55, 0.2, 0)
        fade(c, 0, 0, x, y, *[(near * i / 3, INK, alpha) for i, alpha in enumerate(rubbed)],
             *[(far + (1 - far) * i / 3, INK, alpha) for i, alpha in enumerate(reversed(rubbed))])
        c.paint()


def cut_in(c, w, h, look):
    with haloed(c, lighter(look.accent, 0.5), 22, 1.4) as layer:
        _figure(layer, look, w / 2, 190, 6.4)
    _dissolve_edges(c, w, h)


def talking(c, w, h, look):
    with haloed(c, PAPER, 9, 0.7) as layer:
        _figure(layer, look, w * 0.52, 160, 5.4)
    _dissolve_edges(c, w, h, sides=0.16)


def standing(c, w, h, look):
    scenery.mist(c, w / 2, h - FEET_MARGIN, 150, 16, INK, 0.6)
    with haloed(c, _aura(look), 14, 0.3 + look.star * 0.15) as layer, placed(layer, w / 2, h - FEET_MARGIN, 4.6):
        body.draw(layer, look)


def name_plaque(c, w, h, name, sect, star):
    size = min(56, (h - 104) / len(name) / 1.04)
    bottom = 96 + len(name) * size * 1.04
    notched(c, 2, 2, w - 4, bottom, 10)
    fade(c, 0, 0, 0, bottom, (0, mix(LACQUER, QUALITY[star - 1], 0.45), 0.96), (0.6, LACQUER, 0.96))
    c.fill()
    notched(c, 7, 7, w - 14, bottom - 10, 10)
    gilt(c, 0, bottom)
    c.set_line_width(2)
    c.stroke()
    for i, character in enumerate(name):
        y = 24 + (i + 0.5) * size * 1.04
        if star >= 5:
            gilt_text(c, character, w / 2, y, size, PALE_GOLD)
        else:
            text(c, character, w / 2, y, size, PAPER)
    seal(c, SECT_SEALS[sect - 1], w / 2, bottom - 40, 40)


def _declare_look(catalog, look):
    for folder, width, height, draw in (("cards", 560, 700, large), ("cardsmall", 138, 176, small),
                                        ("hero", 100, 100, head),
                                        ("skillcard", 640, 480, cut_in), ("npc", 400, 520, talking)):
        catalog.picture(f"images/{folder}/{look.picture}.png", width, height, draw, look)


def declare(catalog):
    _declare_look(catalog, cast.stranger(PLACEHOLDER))
    looks = {}
    for card in catalog.table("cards.csv"):
        picture, sect, star = int(card["picture"]), int(card["sect"]), int(card["star"])
        looks[picture] = cast.of_card(picture, sect, star, card["sex"] == "1")
        if picture in DUMMIES:
            looks[picture] = dataclasses.replace(looks[picture], setting="temple", companion="-")
        catalog.picture(f"images/cardBigName/{card['id']}.png", 84, 320, name_plaque, card["name"], sect, star)
        for prefix, draw in (("card", head), ("debris", shard)):
            catalog.picture(f"images/reward.plist#{prefix}{card['id']}.png", 56, 56, draw, looks[picture])
    heroes = {}
    for hero in catalog.table("mastercard_base.csv"):
        for female, picture in enumerate((int(hero["male_picture"]), int(hero["female_picture"]))):
            heroes.setdefault(picture, cast.of_sect(picture, int(hero["sect"]), int(hero["star"]), bool(female)))
    for look in (looks | heroes).values():
        _declare_look(catalog, look)
    for picture, look in heroes.items():
        catalog.picture(f"images/figure/{picture}.png", *STANDING_SIZE, standing, look)
