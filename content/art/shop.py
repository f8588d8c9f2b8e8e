"""The shop's own pictures: the wrappings of the VIP packages, and the treasure of the month and season cards."""
from art import goods, objects
from art.ink import AZURE, INDIGO, JADE, VERMILION, VIOLET, glow, placed, sparkle
from art.objects import BRIGHT_GOLD

WRAPPINGS = [(objects.pouch, JADE, "礼"), (objects.parcel, JADE), (objects.parcel, AZURE), (objects.parcel, VIOLET, "尊"),
             (objects.chest, BRIGHT_GOLD, VERMILION)]
CARDS = {"monthTreasure": (INDIGO, "月"), "seasonTreasure": (VIOLET, "季")}


def treasure(c, w, h, colour, character):
    """A card's token, standing between two heaps of gold."""
    glow(c, w / 2, h / 2, h / 2, BRIGHT_GOLD, 0.5)
    with placed(c, w / 2, h / 2 - 4, 1.75, -6):
        objects.token(c, colour, character)
    for side in (-1, 1):
        with placed(c, w / 2 + side * 62, h - 50, 0.95):
            objects.hoard(c)
    for x, y, radius in ((0.2, 0.3, 11), (0.78, 0.2, 8), (0.85, 0.48, 6)):
        sparkle(c, w * x, h * y, radius, BRIGHT_GOLD)


def declare(catalog):
    for grade, drawing in enumerate(WRAPPINGS, 1):
        catalog.picture(f"lyoResources/shopVIP.plist#gift_v{grade}.png", goods.SIZE, goods.SIZE, goods.icon, *drawing)
    for name, look in CARDS.items():
        catalog.picture(f"lyoResources/huodongfuli.plist#{name}.png", 230, 190, treasure, *look)
