"""What the game gives away: gift packs, the rewards of the activities, and the VIP levels with their packages."""
import calendar

from tables import story
from tables.common import (BOOKS, BRONZE_CHEST, CARDS, CHESS_PIECES, COMBINE_PILL, GOLD_CHEST, GOODS_NAMES,
                           INNER_ENERGY, REFRESH_PILL, ROAST_CHICKEN, SILVER_CHEST, cycle, fighters, numeral,
                           repeated, spare, table)

NEW_PLAYER_GIFT = 100
DUMMIES = ("木人桩", "石人桩", "铜人桩", "银人桩", "金人桩")
VIP_RECHARGE = (0, 60, 300, 600, 1000, 2000, 3000, 5000, 7000, 10000, 15000, 20000, 30000, 40000, 50000, 65000, 80000,
                100000, 125000, 150000, 200000)

# For each condition of the grow-up gifts: its number, a name and the targets.
GROW_UP = [
    (1, "初窥门径", (5, 10, 15, 20, 30, 40)), (11, "过关斩将", (2, 10, 30, 60, 110)), (12, "精益求精", (2, 10, 30, 60)),
    (13, "周天运转", (2, 8, 24, 48)), (14, "棋高一着", (1, 4, 8, 12)), (15, "广交豪杰", (8, 20, 35, 50)),
    (16, "博览群书", (3, 10, 25)), (17, "小有所成", (1, 4)), (18, "登堂入室", (3,)), (19, "炉火纯青", (3,)),
    (20, "出神入化", (3,)), (21, "一代宗师", (3,)), (22, "求贤若渴", (5, 30, 100)), (23, "以武会友", (1, 20, 100)),
    (24, "名动江湖", (150, 50, 10, 1)),
]


def stage_gift_id(chapter):
    return 1000 + chapter


def page_gift_id(page):
    return 2000 + page


def tower_gift_id(tower):
    return 3000 + tower


def pieces(count):
    return [(piece, count) for piece in CHESS_PIECES]


def gift(id, name, *, silver=0, gold=0, book=None, items=(), cards=()):
    """The rows of this table differ in length: each list is a count and that many (id, count) pairs."""
    card_pairs = [(CARDS[card].id, 1) for card in cards]
    return dict(id=id, name=name, silver=silver, gold=gold, stamina=0, book_id=BOOKS[book] if book else 0,
                item_kinds=len(items), **repeated("item", len(items), "id count", items),
                card_kinds=len(cards), **repeated("card", len(cards), "id count", card_pairs))


def gifts():
    # Enough for every step of the guide: a partner, a chess level, a meridian point, a book and a training.
    yield gift(NEW_PLAYER_GIFT, "初入江湖", silver=5000, gold=200, book="开山式",
               items=[(INNER_ENERGY, 300), *pieces(40)], cards=["燕小霜", "陆小满", "木人桩"])
    yield gift(1, "江湖礼包", silver=5000, items=[(INNER_ENERGY, 1000), *pieces(20)])
    yield gift(2, "五色棋篓", items=pieces(30))
    yield gift(3, "侠客行囊", silver=10000, gold=100, items=[(SILVER_CHEST, 1), (ROAST_CHICKEN, 2)])
    for chapter in range(1, len(story.CHAPTERS) + 1):
        yield gift(stage_gift_id(chapter), "路旁宝箱", silver=500 * chapter, gold=20,
                   items=[(INNER_ENERGY, 100 * chapter), (cycle([ROAST_CHICKEN, BRONZE_CHEST], chapter), 1)])
    page_books = ("回风斩", "落雪三叠", "杏林春雨", "长河落日", "泼墨断江", "墨锋天书")
    for page, ((_, title, _), book) in enumerate(zip(story.VISITORS, page_books, strict=True), 1):
        yield gift(page_gift_id(page), title, silver=5000 * page, gold=100 * page, book=book)
    for tower, (name, *_) in enumerate(story.TOWERS, 1):
        yield gift(tower_gift_id(tower), f"{name}登顶", gold=10 * tower, cards=[DUMMIES[tower]],
                   items=[(SILVER_CHEST if tower < 3 else GOLD_CHEST, 1)])


def rewards(*, silver=0, gold=0, items=(), box=None, card=None, book=None, shards=(0, 0), item_pairs=1):
    """The reward columns. Only some tables have the one for a box."""
    return dict(silver=silver, gold=gold, experience=0, **repeated("item", item_pairs, "id count", items),
                **({} if box is None else {"box_id": box}), card_id=CARDS[card].id if card else 0,
                book_id=BOOKS[book] if book else 0, shard_card_id=shards[0], shard_count=shards[1])


def milestone(id, name, number, type, description, reward):
    return dict(id=id, name=name, **spare(4), milestone=number, type=type, **spare(7), description=description,
                **spare(9), **reward)


def first_recharge_rewards():
    """Each row holds one reward and bears its name."""
    daily, extra = 12, 13
    for day in range(1, 16):
        goods = [(INNER_ENERGY, 500 * day), (SILVER_CHEST, 1 + day // 5), (COMBINE_PILL, 1 + day // 3)]
        item, count = cycle(goods, day)
        name, reward = (("元宝", rewards(gold=20 * day)) if day % 5 == 0 else
                        ("银两", rewards(silver=10000 * day)) if day % 5 == 1 else
                        (GOODS_NAMES[item], rewards(items=[(item, count)])))
        yield milestone(day, name, day, daily, f"第{day}天充值", reward)
    for days, kind, name in ((3, "book", "崩云劲"), (7, "card", "苏青砚"), (11, "book", "千山暮雪"), (15, "card", "梅照影")):
        yield milestone(100 + days, name, days, extra, f"累计{days}天充值", rewards(**{kind: name}))


def seven_day_rewards():
    specials = [dict(card="石人桩"), dict(book="回春手"), dict(card="江浸月"), dict(book="扫叶腿"), dict(card="铜人桩"),
                dict(book="崩云劲"), dict(card="楚排云")]
    for day, special in enumerate(specials, 1):
        reward = rewards(silver=3000 * day, gold=30 * day, items=[(INNER_ENERGY, 300 * day)], item_pairs=6, **special)
        yield milestone(day, f"第{numeral(day)}日", day, 0, f"登录第{day}天可领", reward)


def newbie_rewards():
    for id, level in enumerate((1, 6, 12, 18), 1):
        reward = rewards(silver=2000 * id, gold=50, items=[(ROAST_CHICKEN, id), (BRONZE_CHEST, id)], item_pairs=6)
        yield milestone(id, f"{level}级新秀礼", level, 0, f"等级达到{level}级可领", reward)


def grow_up_rewards():
    for condition, name, targets in GROW_UP:
        for step, target in enumerate(targets, 1):
            chest = (0, BRONZE_CHEST, SILVER_CHEST, GOLD_CHEST)[min(step - 1, 3)]
            yield dict(id=condition * 100 + step, name=name, condition=condition, target=target, **spare(6, 7),
                       description=f"{name}第{numeral(step)}重", **spare(9),
                       **rewards(silver=2000 * step, gold=20 * step, items=[(INNER_ENERGY, 200 * step)], box=chest))


def month_days(month):
    return calendar.monthrange(2024, month)[1]  # A leap year, so that February has a row for its 29th.


def month_card(month):
    return cycle(fighters(4), month)


def sign_in_rewards():
    for month in range(1, 13):
        for day in range(1, month_days(month) + 1):
            goods = [(INNER_ENERGY, 200 + 20 * day), (ROAST_CHICKEN, 1), (REFRESH_PILL, 2), (COMBINE_PILL, 1)]
            reward = rewards(silver=1000 + 200 * day, gold=30 if day % 3 == 0 else 0, items=[cycle(goods, day)],
                             box=SILVER_CHEST if day % 7 == 0 else 0,
                             shards=(month_card(month).id, 6) if day % 5 == 0 else (0, 0))
            yield dict(id=month * 100 + day, name=f"第{day}天", month=month, **spare(5), day=day, **spare(7, 8),
                       description=f"{month}月签到{day}天", **spare(10), **reward)


def sign_in_month(month):
    return dict(name=f"{numeral(month)}月", month=month, days=month_days(month), first_reward_id=month * 100 + 1,
                last_reward_id=month * 100 + month_days(month), card_id=month_card(month).id, **spare(8))


def vip_level(level):
    skips_pve, sweeps_ten, skips_tower = level >= 1, level >= 2, level >= 4
    bought_fights, stamina, silver, sweeps = 2 + level, 2 + level, 3 + 2 * level, 20 + 10 * level
    privileges = [f"每日可购买体力{stamina}次", f"每日可兑换银两{silver}次", f"每日可扫荡{sweeps}次",
                  f"每日可购买竞技次数{bought_fights}次"]
    privileges += ["可跳过闯关战斗"] * skips_pve + ["可连续扫荡十次"] * sweeps_ten + ["可一键扫荡高塔"] * skips_tower
    return dict(**spare(2), level=level, recharge=VIP_RECHARGE[level], **spare(5, 6), skips_pve=int(skips_pve),
                sweeps_ten=int(sweeps_ten), skips_tower=int(skips_tower), free_arena_fights=5 + level // 4,
                bought_arena_fights=bought_fights, stamina_additions=level, **spare(13, 14), stamina_purchases=stamina,
                **spare(16), silver_purchases=silver, privileges="。".join(privileges) + "。", sweeps=sweeps)


def vip_package(kind, level, name, price, description, **contents):
    return dict(id=kind * 100 + level, name=f"VIP{level}{name}", **spare(4), vip_level=level, gold_price=price,
                kind=kind, **spare(8, 9), description=description, **spare(11),
                **rewards(item_pairs=6, box=0, **contents), **spare(32))


def vip_packages():
    privilege, daily = 6, 7
    for level in range(1, len(VIP_RECHARGE)):
        card = cycle(fighters(3 + (level >= 3) + (level >= 9) + (level >= 17)), level * 3)
        yield vip_package(privilege, level, "尊享礼包", 50 * level, f"内含侠客{card.name}，限购一次。", card=card.name,
                          silver=10000 * level, items=[(INNER_ENERGY, 1000 * level), (COMBINE_PILL, level)])
        yield vip_package(daily, level, "每日礼包", 10 + 5 * level, "银两、真气与叫花鸡，每日限购一次。",
                          silver=3000 * level, items=[(INNER_ENERGY, 500 * level), (ROAST_CHICKEN, 1 + level // 5)])


def tables():
    return {
        "libao.csv": table("The gift packs. Gift 100 is what a new role starts with.", gifts(),
                           "Each list is a count and that many pairs, so the names above fit the first row only."),
        "meirishouchong.csv": table("First recharges. Types: 12 daily, 13 total.", first_recharge_rewards()),
        "newserver_login.csv": table("The rewards of the first seven days.", seven_day_rewards()),
        "newhands.csv": table("What the reward centre holds for a new player, by level.", newbie_rewards()),
        "growup_reward.csv": table("The grow-up gifts.", grow_up_rewards()),
        "loginnum_reward.csv": table("The sign-in rewards.", sign_in_rewards()),
        "login_title.csv": table("The months of the sign-in.", map(sign_in_month, range(1, 13))),
        "level_vip.csv": table("The VIP levels.", map(vip_level, range(len(VIP_RECHARGE)))),
        "vip_reward.csv": table("The VIP packages. Kinds: 6 once, 7 daily.", vip_packages()),
    }
