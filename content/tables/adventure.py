"""The tables of the world map, made from the story: chapters, stages, opponents, dialogues and towers.

One number, the depth, sets how hard a fight is and what it pays. It is the chapter's number, with a fraction for the
fights within it.
"""
from tables import story
from tables.common import CARDS, cycle, fighters, numeral, repeated, spare, table
from tables.levels import PLAYER_LEVELS, player_hp, team_size
from tables.rewards import page_gift_id, stage_gift_id, tower_gift_id

FIGHT, BOX, REWARD, ELITE = 3, 4, 5, 7
CHESS, ACTIVITIES, TRAVEL, TOWER = 1, 2, 3, 4
SLOTS_PER_PAGE = 6
FIRST_LOOT = 50001
SPEAKERS = {"你": 0, "师父": 1} | {name: card.id for name, card in CARDS.items()}

# The slots of the map that are no chapters, by their key: what they open, which one, a name and a story.
TOWER_KEYS = (11, 17, 23, 29)
SPECIAL_SLOTS = {
    2: (CHESS, 0, "五色棋局", "烂柯山人摆下的棋局。四子连珠，便有真气入体。"),
    5: (TRAVEL, 0, "云游四海", "读万卷书，不如走六处山水。每到一处都有所得。"),
    8: (ACTIVITIES, 0, "悦来酒家", "江湖消息最灵通的地方，到了饭点还管一顿饱。"),
} | {key: (TOWER, id, *story.TOWERS[id - 1][:2]) for id, key in enumerate(TOWER_KEYS, 1)}
CHAPTER_KEYS = [key for key in range(1, len(story.CHAPTERS) + len(SPECIAL_SLOTS) + 1) if key not in SPECIAL_SLOTS]


def expected_level(depth):
    """The level of a player who has come this far."""
    return min(PLAYER_LEVELS, max(1, round(1.55 * depth + 1 if depth >= 2 else depth)))


def members(leader, depth, stars_won):
    """The leader and followers of its sect. A card of more stars than is usual at this depth has fewer levels."""
    usual_star = min(5, 1 + depth / 4.5)
    # After the first chapters a team that is never trained must fall behind.
    training = min(max(0, 1.2 * (depth - 3)), 12)
    level = expected_level(depth) * 0.75 + training + 3 * stars_won
    followers = team_size(expected_level(depth)) - 3 + (1 < depth < 2) + (stars_won + 1) // 2
    team = [leader] + [cycle(fighters(int(usual_star + place % 2 / 2), leader.sect), place // 2)
                       for place in range(followers)]
    return [(card.id, max(1, round(level * (1 - 0.15 * (card.star - usual_star)))), 1) for card in team]


def opponent(leader, depth, stars_won=0):
    level = min(PLAYER_LEVELS, expected_level(depth) + stars_won)
    whole = int(depth)
    return dict(card_id=leader.id, level=level, hp=int(player_hp(level) * min(0.9, 0.4 + depth / 30)) // 10 * 10,
                silver=200 + 100 * whole + 50 * stars_won, experience=25 if whole == 1 else 24 + 5 * whole,
                chess_pieces=3 + whole // 5, inner_energy=15 + 5 * whole, drop_item_id=FIRST_LOOT + min(3, whole // 8),
                members=repeated("member", 10, "card level count", members(leader, depth, stars_won)))


def picked(record, names):
    return {name: record[name] for name in names.split()}


def spoken(script):
    """The (speaker, text) of each line of a dialogue."""
    lines = (line.strip().split("：", 1) for line in script.splitlines())
    return [(SPEAKERS[name], text) for name, text in lines]


def dialogue(id, script):
    return dict(id=id, **repeated("line", 11, "speaker text", spoken(script)))


def opening_dialogue(id, script):
    """The villain stands on the right, everyone else on the left."""
    lines = [(int(speaker == SPEAKERS["厉无书"]), speaker, text) for speaker, text in spoken(script)]
    return dict(id=id, **repeated("line", 8, "side speaker text", lines))


class Map:
    """Collects the rows that the chapters and towers add to four tables."""

    def __init__(self):
        self.stages = []
        self.opponents = []
        self.floors = []
        self.dialogues = [dialogue(id, script) for id, script in story.GUIDE_DIALOGUES.items()]

    def add_dialogue(self, id, script):
        self.dialogues.append(dialogue(id, script))
        return id

    def add_stage(self, chapter, type, name, description, *, opponents=(), stamina=0, before=0, after=0, gift_id=0):
        id = len(self.stages) + 1
        self.stages.append(dict(
            chapter=chapter, chapter_name=story.CHAPTERS[chapter - 1].name, type=type, id=id, name=name,
            unlock_stage=id - 1, **spare(8), **repeated("opponent", 3, "id", opponents), **spare(12),
            description=description, daily_income=10 + 2 * chapter if opponents else 0,
            daily_limit={FIGHT: 30, ELITE: 10}.get(type, 0), stamina=stamina, dialogue_id=before,
            win_dialogue_id=after, gift_id=gift_id))

    def add_opponents(self, leader, depth):
        """One for each number of stars already won on the next stage."""
        for stars_won in range(3):
            side = opponent(leader, depth, stars_won)
            id = (len(self.stages) + 1) * 10 + stars_won
            self.opponents.append(dict(
                id=id, **picked(side, "card_id hp level silver experience chess_pieces inner_energy drop_item_id"),
                **spare(11), **side["members"]))
            yield (id,)

    def add_chapter(self, number, chapter):
        last = len(chapter.fights) - 1
        for place, fight in enumerate(chapter.fights):
            if place == len(chapter.fights) // 2:
                self.add_stage(number, BOX, "路旁宝箱", "不知是谁落下的箱子。", gift_id=stage_gift_id(number))
            name, leader, description = fight.split("|")
            is_elite = place == last and number > 1
            opens_talk = place == (last if number > 1 else 0)
            self.add_stage(number, ELITE if is_elite else FIGHT, name, description, stamina=8 if is_elite else 5,
                           opponents=list(self.add_opponents(CARDS[leader], number + place / 4)),
                           before=self.add_dialogue(number * 100 + 1, chapter.before) if opens_talk else 0,
                           after=self.add_dialogue(number * 100 + 2, chapter.after) if place == last else 0)
        self.add_stage(number, REWARD, "通关奖励", "有侠客愿与你同行。")

    def add_tower(self, id, name, guardians, challenge):
        first_depth = sum(key < TOWER_KEYS[id - 1] for key in CHAPTER_KEYS)
        for floor, guardian in enumerate(map(CARDS.get, guardians), 1):
            side = opponent(guardian, first_depth + floor / 2)
            talk = self.add_dialogue(9000 + id, f"{guardian.name}：{challenge}") if floor == len(guardians) else 0
            self.floors.append(dict(
                tower_id=id, floor=floor, tower_name=name, name=f"第{numeral(floor)}层 {guardian.name}",
                description=guardian.description, card_id=guardian.id, dialogue_id=talk,
                **picked(side, "level hp chess_pieces inner_energy silver experience"), **spare(15),
                drop_item_id=side["drop_item_id"], stamina=5, **side["members"]))


def slot(key, number, type, label, name, story_text, *, texts, icons=(), cards=(0, 0), stamina=0):
    return dict(key=key, number=number, type=type, **spare(5), label=label, name=name, break_reward_text=texts[1],
                pass_reward_text=texts[0], story=story_text, **repeated("reward", 5, "icon", icons),
                pass_card_id=cards[0], break_card_id=cards[1], pass_stamina=stamina)


def slots():
    """A special slot's module has the slot's key as its id."""
    for key in range(1, len(CHAPTER_KEYS) + len(SPECIAL_SLOTS) + 1):
        if key in SPECIAL_SLOTS:
            kind, _, name, story_text = SPECIAL_SLOTS[key]
            texts = ("登顶可得宝箱与元宝", "每日可重置再战") if kind == TOWER else ("可得真气与银两", "每日皆可前往")
            yield slot(key, key, 2, name, name, story_text, texts=texts)
            continue
        number = CHAPTER_KEYS.index(key) + 1
        chapter = story.CHAPTERS[number - 1]
        passed, broken = (CARDS[name] for name in chapter.rewards.split())
        yield slot(key, number, 1, f"第{numeral(number)}回", chapter.name, chapter.story,
                   texts=(f"通关可得：{passed.name}", f"满星可得：{broken.name}"), cards=(passed.id, broken.id),
                   icons=[("coins",), ("exp",)], stamina=10 if number > 1 else 0)


def page_rewards():
    for page, (visitor, title, speech) in enumerate(story.VISITORS, 1):
        last_chapter = sum(key <= page * SLOTS_PER_PAGE for key in CHAPTER_KEYS)
        yield dict(id=page, gift_id=page_gift_id(page), chapter=last_chapter, **spare(5), speech=speech, title=title,
                   card_id=CARDS[visitor].id, **spare(9))


def tables():
    world = Map()
    for number, chapter in enumerate(story.CHAPTERS, 1):
        world.add_chapter(number, chapter)
    towers = []
    for id, (name, _, guardians, challenge) in enumerate(story.TOWERS, 1):
        world.add_tower(id, name, guardians.split(), challenge)
        towers.append(dict(id=id, clear_gift_id=tower_gift_id(id), name=name, reset_limit=3, reset_price=20 * id,
                           reset_price_step=20.0, reset_price_cap=100))
    modules = (dict(id=key, kind=kind, target_id=target, start_time="0:0:0", end_time="23:59:59", start_date="1/1/2020",
                    end_date="12/31/2099") for key, (kind, target, *_) in SPECIAL_SLOTS.items())
    return {
        "map_tittles.csv": table("The slots of the world map, six to a page.", slots()),
        "sect_maps.csv": table("The stages. Types: 3 fight, 4 box, 5 reward, 7 elite fight.", world.stages),
        "sect_npcs.csv": table("The opponents. An id is ten times the stage plus the stars won.", world.opponents),
        "dialog.csv": table("The dialogues of the stages, the towers and the guide.", world.dialogues),
        "opening_dialogue.csv": table("The dialogues of the prologue.",
                                      (opening_dialogue(*entry) for entry in story.OPENING_DIALOGUES.items())),
        "pvefirstmsg.csv": table("The reward for finishing each page of the map.", page_rewards()),
        "actionmodule.csv": table("What the special slots open: 1 chess, 2 activities, 3 travel, 4 a tower.", modules),
        "tower_title.csv": table("The towers.", towers),
        "tower_node.csv": table("The floors of the towers.", world.floors),
    }
