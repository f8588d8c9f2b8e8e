"""The animations and particles of the screens outside a fight."""
import math

from art import scenery
from art.effects import kit
from art.effects.kit import during, ease_out, swell
from art.figures import body, cast
from art.figures.settings import rays
from art.ink import (AZURE, BLOSSOM, FLAME, GOLD, INK, JADE, PALE_GOLD, PAPER, QUALITY, VERMILION, WHITE, ellipse, gilt,
                     gilt_text, glow, lighter, outline, placed, polar, sparkle, star, stroke, translucent)

PROCLAMATIONS = {"player": ("等级提升", VERMILION), "xl-wz": ("修炼成功", JADE), "hc-wz": ("合成成功", QUALITY[3]),
                 "tp-wz": ("突破成功", FLAME), "jm-cx": ("冲穴成功", AZURE), "jm-wz": ("经脉贯通", GOLD),
                 "wugongLvUp": ("武功精进", QUALITY[2])}


def proclamation(c, t, words, colour):
    """A stroke of ink on which the words are stamped one by one."""
    with translucent(c, min(1, 5 * (1 - t))):
        scenery.mist(c, 0, 0, 225, 75, colour, 0.95)
        stroke(c, [(-205, 8), (0, 0), (-20 + 240 * ease_out(t * 4 + 0.2), -6)], [26, 92, 96, 84, 0], INK, 0.88)
        for i, character in enumerate(words):
            age = during(t, i * 0.07 - 0.08, i * 0.07 + 0.14)
            if age > 0:
                with placed(c, (i + 0.5 - len(words) / 2) * 82, 0, 1.7 - 0.7 * ease_out(age)):
                    gilt_text(c, character, 0, 0, 76, PALE_GOLD)
                    kit.sparks(c, age / 3.4, 68, PALE_GOLD, 5 + i)


def fanfare(c, t, radius, colour):
    rays(c, 0, 0, radius, colour, swell(0.1 + t * 0.9), turn=t * 40)
    kit.flash(c, t, radius, colour)
    kit.ring(c, t, radius, colour)
    kit.sparks(c, t, radius, colour)


def good_luck(c, t):
    fanfare(c, t, 120, GOLD)
    with translucent(c, min(1, 6 * (1 - t))), placed(c, scale=0.4 + 0.6 * ease_out(t * 2.5)):
        gilt_text(c, "缘", 0, 0, 120, PALE_GOLD, VERMILION)


def star_won(c, t):
    fanfare(c, during(t, 0.4, 1), 75, GOLD)
    falling = 1 - ease_out(t * 2)
    with placed(c, scale=1 + 3 * falling, turn=-120 * falling):
        star(c, 0, 0, 17)
        gilt(c, -17, 17)
        c.fill()


def wind(c, t):
    """Petals that blow across the hub, each to where the one before it was."""
    for lane in range(4):
        for petal in range(5):
            along = (petal + (t + lane * 0.37) % 1) / 5
            x, y = 215 - along * 430, lane * 30 - 45 + 16 * math.sin(along * 8 + lane * 2)
            with placed(c, x, y, 0.7 + lane % 2 * 0.4, along * 700 + lane * 60):
                stroke(c, [(-8, 0), (0, -2), (8, 0)], [0, 7, 5, 0], lighter(BLOSSOM, lane * 0.12),
                       min(1, 2 * swell(along)))


def standing_aura(c, t, rank):
    """The ring under a hero's feet, richer with every star."""
    colour = lighter(QUALITY[rank - 1], 0.2)
    scenery.mist(c, 0, 0, 165, 44, colour, 0.35 + rank * 0.08)
    kit.aura(c, t, 140, colour, 0.22, 2 + rank // 2)
    if rank >= 4:
        ellipse(c, 0, 0, 105, 22)
        outline(c, PALE_GOLD, 2, 0.7)
    with placed(c, 0, -58):
        kit.rising(c, t, 290, 120, colour, kit.flame if rank == 6 else sparkle, 2 + rank * 2, 7 + rank)


def chosen(c, t):
    glow(c, 0, 0, 150, PALE_GOLD, 0.25 + 0.1 * math.cos(t * math.tau))
    rays(c, 0, 0, 150, PALE_GOLD, 0.4, turn=t * 40)


def arrival(c, t, look):
    """The companion steps out of a splash of ink; the last frame stays on the screen."""
    kit.splash(c, t * 1.15, 130)
    with translucent(c, ease_out(during(t, 0.15, 0.85))), placed(c, 12, 148, 2.6):
        scenery.mist(c, 0, -52, 48, 58, PALE_GOLD, 0.6)
        body.draw(c, look)
    kit.sparks(c, during(t, 0.3, 0.88), 130, PALE_GOLD)


def traveller(c, t, look, hurry):
    """The token of the travel board, on its cloud."""
    with placed(c, 6, 50 + 2.5 * math.sin(t * math.tau), 1.08, 10 if hurry else 0):
        body.draw(c, look)
        scenery.cloud(c, 6, 4, 52, PAPER, GOLD)
    for line in range(4 if hurry else 0):
        x, y = polar(-18, line * 22 - 26, (t + line * 0.37) % 1 * 26, 180)
        stroke(c, [(x, y), (x - 24, y)], [0, 3, 0], WHITE, 0.8)


def spark_texture(c, w, h):
    sparkle(c, w / 2, h / 2, w / 2, WHITE)


def declare(catalog):
    def sheet(name, width, height, count, *drawing):
        catalog.animation(f"images/skills/{name}.plist", width, height, count, kit.centred, *drawing)

    for name, (words, colour) in PROCLAMATIONS.items():
        sheet(name, 450, 150, 12, proclamation, words, colour)
    for name, quality in (("sanwugong", 3), ("siwugong", 4), ("wuwugong", 5)):
        sheet(name, 184, 184, 12, kit.frame_light, 152, 152, lighter(QUALITY[quality - 1], 0.2))
    for rank in range(1, 7):
        sheet(f"achievement{rank}", 340, 290, 8, standing_aura, rank)
    sheet("mainBg", 450, 150, 12, wind)
    sheet("jm-xg", 180, 180, 8, fanfare, 88, AZURE)
    sheet("renpin", 244, 244, 14, good_luck)
    sheet("star", 156, 156, 12, star_won)
    sheet("selBox", 144, 144, 7, kit.frame_light, 112, 112, GOLD)
    sheet("shopitemlight", 120, 120, 12, kit.twinkle, 52, PALE_GOLD, 3)
    sheet("yuanbao", 120, 120, 12, kit.twinkle, 52, GOLD)
    sheet("guideSkillMain", 300, 300, 9, chosen)
    sheet("guideSkillYellow", 240, 320, 10, kit.rising, 200, 280, GOLD, sparkle, 12, 13)
    sheet("guideSkillPurple", 130, 130, 10, kit.twinkle, 56, lighter(QUALITY[3], 0.2))
    sheet("companionCome", 270, 320, 9, arrival, cast.of_card(1004201, 4, 3, True))
    for name, hurry in (("energystop", False), ("energyrun", True)):
        sheet(name, 140, 150, 8, traveller, cast.traveller(), hurry)
    catalog.animation("images/effect/reward.plist", 230, 230, 10, kit.centred, fanfare, 112, GOLD)
    catalog.particles("images/effect/Plist/NewParticle_1.plist", 32, spark_texture, count=36, duration=0.25,
                      additive=True,
                      gravityY=-160, spreadX=24, spreadY=24, startColor="ffe9b0ff", endColor="f07a2c00", life=0.6,
                      lifeVariance=0.2,
                      speed=190, speedVariance=70, angle=90, angleVariance=180, spinVariance=180, startSize=30,
                      startSizeVariance=10, endSize=8)
