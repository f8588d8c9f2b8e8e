"""How everything grows: the player, the hero and its meridians, cards and books."""
from tables.common import INNER_ENERGY, STARS, repeated, spare, table

PLAYER_LEVELS = 50
HERO_LEVELS = 80
CARD_LEVELS = 75
BOOK_LEVELS = 40

# The two fights of the first chapter bring a player to level 4, where the rest of the guide takes place.
FIRST_LEVELS_EXPERIENCE = {1: 10, 2: 15, 3: 20}
TEAM_GROWS_AT = (3, 8, 14, 20, 28, 36)
STAR_EFFORT = dict(zip(STARS, (1, 1.2, 1.5, 1.9, 2.4, 3)))

# In the order of their columns.
MERIDIAN_EFFECTS = ("attack", "hp", "sword", "sabre", "palm", "staff", "qimen", "stamina", "book_slots", "level_cap",
                    "star")
MERIDIANS = {
    "任脉": "气海 book_slots, 关元 attack, 神阙 hp, 中脘 stamina, 巨阙 attack, 膻中 level_cap, 天突 hp, 承浆 star",
    "督脉": "长强 attack, 命门 hp, 至阳 palm, 灵台 book_slots, 大椎 attack, 风府 level_cap, 百会 hp, 神庭 star",
    "冲脉": "公孙 attack, 横骨 hp, 大赫 sabre, 四满 stamina, 商曲 sword, 石关 level_cap, 阴都 book_slots, 幽门 star",
    "带脉": "临泣 attack, 章门 hp, 京门 staff, 五枢 qimen, 维道 attack, 居髎 level_cap, 环跳 hp, 风市 star",
    "阴维": "筑宾 attack, 府舍 hp, 大横 book_slots, 腹哀 stamina, 期门 attack, 内关 level_cap, 廉泉 hp, 璇玑 star",
    "阳维": "金门 attack, 阳交 hp, 肩井 palm, 本神 stamina, 阳白 sword, 承灵 level_cap, 风池 hp, 哑门 attack",
}


def player_hp(level):
    return 800 + 200 * level


def team_size(level):
    """The hero included."""
    return 3 + sum(level >= step for step in TEAM_GROWS_AT)


def player_level(level):
    return dict(level=level, experience=FIRST_LEVELS_EXPERIENCE.get(level, 20 + 20 * level + level * level // 2),
                max_hp=player_hp(level), max_friends=20 + level // 5 * 2, team_size=team_size(level),
                strength=50 * level)


def effort(level):
    """The experience that leads a one-star card to this level. The first dozen come easily."""
    return 10 + 6 * level + 0.3 * level * level + max(0, level - 12) ** 3 / 8


def star_curves(levels):
    for level in range(1, levels + 1):
        experience = [(round(effort(level) * STAR_EFFORT[star]),) for star in STARS]
        yield dict(level=level, **repeated("star", len(STARS), "experience", experience))


def material(star):
    worth = 100 * 2 ** (star - 1)
    return dict(star=star, experience=worth, experience_factor=0.8, silver=worth // 2, silver_factor=0.4,
                item_id=INNER_ENERGY, item_count=worth // 10, item_count_factor=0.04)


def break_throughs():
    for star in STARS:
        for number in range(1, min(star, 5) + 1):
            yield dict(name=f"{star}星第{number}次", number=number, star=star, silver=1000 * star * number, **spare(6),
                       inner_energy=100 * star * number)


def meridian_points():
    points = [(group, name, *point.split()) for group, (name, path) in enumerate(MERIDIANS.items(), 1)
              for point in path.split(", ")]
    for id, (group, group_name, name, effect) in enumerate(points, 1):
        value = {"attack": 15 * group, "hp": 50 * group, "stamina": 5, "level_cap": 5}.get(effect, 1)
        yield dict(group=group, group_name=group_name, name=name, id=id, effect=MERIDIAN_EFFECTS.index(effect) + 1,
                   **{column: value if column == effect else 0 for column in MERIDIAN_EFFECTS},
                   cost_item_id=INNER_ENERGY, cost_count=50 * id + 5 * id * (id - 1), **spare(20))


def tables():
    hero_levels = (dict(level=level, experience=round(effort(level) * 1.5), **spare(4))
                   for level in range(1, HERO_LEVELS + 1))
    return {
        "level_user.csv": table("The player's levels.", map(player_level, range(1, PLAYER_LEVELS + 1))),
        "level_hero.csv": table("The hero's levels.", hero_levels),
        "level_cards.csv": table("The levels of cards by star.", star_curves(CARD_LEVELS)),
        "level_books.csv": table("The levels of books by quality.", star_curves(BOOK_LEVELS)),
        "cards_factor.csv": table("What a card is worth as material.", map(material, STARS)),
        "books_factor.csv": table("What a book is worth as material.", map(material, STARS)),
        "cards_breakthrough.csv": table("The price of each break-through.", break_throughs()),
        "meridians.csv": table("The meridian points in the order in which they open.", meridian_points()),
    }
