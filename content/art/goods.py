"""The icons of goods, currencies, shop tabs and rewards."""
from art import chess, objects
from art.ink import AZURE, INDIGO, INK, JADE, QUALITY, SILVER, VERMILION, VIOLET, darker, haloed, placed
from art.objects import BRIGHT_GOLD, BRONZE, STONE_COLOURS

SIZE = 100

# Each icon is an object and its arguments.
BY_ID = {
    **{star: (objects.trainer, star) for star in range(1, 6)},
    **{5 + star: (objects.volume, darker(QUALITY[star - 1], 0.2), "悟") for star in range(1, 6)},
    10006: (objects.hoard, SILVER),
    10012: (objects.parcel,),
    11006: (objects.pill, VERMILION),
    11013: (objects.pill, AZURE),
    20001: (objects.roast,),
    20002: (objects.buns,),
    30001: (objects.chest, BRONZE, darker(BRONZE, 0.5)),
    30002: (objects.chest, SILVER, INDIGO),
    30003: (objects.chest, BRIGHT_GOLD),
    40001: (objects.letter, JADE, "侠"),
    40002: (objects.letter, VIOLET, "豪"),
    40003: (objects.letter, VERMILION, "宗"),
    **{50001 + grade: (objects.pouch, QUALITY[grade + 1]) for grade in range(4)},
    **{100102 + kind: (chess.piece, kind) for kind in range(5)},
    100107: (objects.casket, STONE_COLOURS[4]),
    100109: (objects.gourd,),
    100112: (objects.stones,),
    100113: (objects.token, VERMILION, "侠"),
    6000001: (objects.token, VIOLET, "季"),
    7000001: (objects.token, INDIGO, "月"),
    9000001: (objects.energy,),
}

BY_NAME = {
    "yinliang": (objects.silver,),
    "yuanbao": (objects.ingot,),
    "shop0": BY_ID[10006],
    "shop1": (objects.hoard,),
    "shopRun-coins": (objects.silver,),
    "shopRun-diamond": (objects.ingot,),
    "shopRun-mana": (objects.energy,),
    "monthCar": BY_ID[7000001],
    "quarterCar": BY_ID[6000001],
    "shopTab1": (objects.hoard,),
    "shopTab2": BY_ID[40003],
    "shopTab3": (objects.gourd,),
    "shopTab4": BY_ID[30003],
    "shopTab5": (objects.token, VERMILION, "尊"),
    "shopTab6": (objects.parcel, VIOLET, "尊"),
    "shopTab7": (objects.parcel, JADE, "日"),
    **{f"meridian{state}": (objects.acupoint, colour) for state, colour in enumerate((QUALITY[0], JADE, BRIGHT_GOLD))},
}

REWARDS = {"coins": (objects.silver,), "diamond": (objects.ingot,), "exp": (objects.scroll, "历")}


def icon(c, w, h, draw, *args):
    with haloed(c, INK, 6, 0.55) as layer, placed(layer, w / 2, h / 2, w / 100):
        draw(layer, *args)


def declare(catalog):
    for name, drawing in BY_NAME.items():
        catalog.picture(f"images/produce/{name}.png", SIZE, SIZE, icon, *drawing)
    for name, drawing in REWARDS.items():
        catalog.picture(f"images/reward.plist#{name}.png", SIZE, SIZE, icon, *drawing)
    for goods in catalog.table("goods.csv"):
        pouch = (objects.pouch, QUALITY[int(goods["quality"]) - 1], goods["name"][0])
        drawing = BY_ID.get(int(goods["id"])) or BY_ID.get(int(goods["grant_id"]), pouch)
        for name in {goods["id"], goods["picture"]} - BY_NAME.keys():
            catalog.picture(f"images/produce/{name}.png", SIZE, SIZE, icon, *drawing)
        if int(goods["box_id"]):
            catalog.picture(f"images/box/{goods['id']}.png", SIZE, SIZE, icon, *drawing)
