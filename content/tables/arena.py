"""The arena's ladder: the robots that fill it at the start, and what each rank earns."""
from tables.common import (BOOKS, BRONZE_CHEST, GOLD_CHEST, GOODS_NAMES, SECTS, SILVER_CHEST, cycle, fighters, repeated,
                           spare, table)
from tables.levels import team_size

HOMES = "江南 塞北 关西 岭南 蜀中 东海 洞庭 天山 洛阳 姑苏 长安 燕山 潇湘 云梦 金陵 雁门 昆仑 蓬莱 太行 秦淮".split()
STYLES = "夜雨 孤客 醉侠 飞鸿 狂生 散人 游龙 听风 铁衣 闲鹤".split()
ROBOTS = len(HOMES) * len(STYLES)
RANKS_WITH_POINTS = 1000
ROBOT_BOOKS = (("开山式", "吐纳术", "蛮牛劲"), ("回风斩", "回春手", "鹰眼诀"), ("落雪三叠", "铁衣功", "崩云劲"),
               ("长河落日", "云水禅心", "回澜劲"))

# The last rank of each range, with the gold and the chest of its daily gift.
RANK_GIFTS = [(1, 200, GOLD_CHEST), (2, 160, GOLD_CHEST), (3, 130, GOLD_CHEST), (10, 100, SILVER_CHEST),
              (30, 70, SILVER_CHEST), (60, 50, SILVER_CHEST), (100, 35, BRONZE_CHEST), (200, 20, BRONZE_CHEST),
              (999999, 10, BRONZE_CHEST)]


def robot_level(rank):
    """From 50 at the top to 8 at the bottom, where a player who has just come of level for the arena starts."""
    return round(8 + 42 * ((ROBOTS - rank) / (ROBOTS - 1)) ** 1.4)


def robot(rank):
    level = robot_level(rank)
    nick = cycle(HOMES, rank * 7) + cycle(STYLES, rank * 3 + (rank - 1) // len(HOMES))
    return dict(id=rank, note=f"第{rank}名", nick=nick, level=level, sect=cycle(SECTS, rank), sex=rank // 3 % 2,
                meridian=level * 4 // 5, hero_level=level * 4 // 5, cards_id=rank, books_id=min(level // 12, 3) + 1)


def robot_cards(rank):
    level = robot_level(rank)
    cards = []
    for place in range(team_size(level) - 1):
        star = min(5, 1 + (level + 6 * (place % 2)) // 11)
        cards.append((cycle(fighters(star), rank * 3 + rank // 10 + place).id, level * 4 // 5, 0, level // 25, 1 + level // 8))
    return dict(id=rank, note=f"第{rank}名", **repeated("card", 8, "id level experience breaks skill_level", cards))


def robot_books(tier):
    books = [(BOOKS[name], 3 * tier) for name in ROBOT_BOOKS[tier - 1][:tier]]
    return dict(id=tier, note=f"第{tier}档", **repeated("book", 4, "id level", books))


def rank_gifts():
    first = 1
    for last, gold, chest in RANK_GIFTS:
        silver, energy = gold * 200, gold * 10
        title = f"第{first}名" if first == last else f"第{first}名以后" if last > ROBOTS else f"第{first}至{last}名"
        yield dict(first_rank=first, last_rank=last, silver=silver, gold=gold, inner_energy=energy, item_id=chest,
                   item_count=1, title=title, text=f"元宝{gold} 银两{silver} 真气{energy} {GOODS_NAMES[chest]}",
                   **spare(11, 12, 13))
        first = last + 1


def tables():
    ranks = range(1, ROBOTS + 1)
    tiers = range(1, len(ROBOT_BOOKS) + 1)
    points = (dict(rank=rank, points=round(500 / rank ** 0.35)) for rank in range(1, RANKS_WITH_POINTS + 1))
    return {
        "robots.csv": table("The robots. An id is the rank at which the robot starts.", map(robot, ranks)),
        "robots_cards.csv": table("The teams of the robots.", map(robot_cards, ranks)),
        "robots_skills.csv": table("The books of the robots' heroes.", map(robot_books, tiers)),
        "athletics_integral.csv": table("The points that a rank earns with the daily gift.", points),
        "athletics_reward.csv": table("The daily gift of each range of ranks.", rank_gifts()),
    }
