"""The chess puzzle: its levels, what is said after them, and what a line of pieces earns."""
from tables.common import repeated, spare, table

PLAYER, MASTER = 0, 1
POINTS_PER_PIECE = 10
LONGEST_COMBO = 16
MOST_PIECES_AT_ONCE = 25  # Four full lines through one cell of the 7 by 7 board.

# A name, a description, and what the master says after a win.
LEVELS = [
    ("初识连珠", "三色棋子，四子成线即可消去。", "四子连珠，真气自生。你悟得很快。"),
    ("小桥流水", "留出通路，棋子才走得过去。", "给棋子留路，也是给自己留路。"),
    ("曲径通幽", "第四种颜色入局，同色更难凑齐。", "多一种颜色，便多一分变数。你应付得来。"),
    ("双燕归巢", "同时经营两条线，不必吊死一处。", "一心二用而不乱，难得。"),
    ("步步生莲", "接连消子，得分更高。", "一气呵成，正是流云掌的要诀。"),
    ("五色迷目", "五色俱全，先看清下一手落什么。", "五色令人目盲，你却看得分明。"),
    ("十字穿心", "一子落下，两线齐消。", "一子两用，这便叫作妙手。"),
    ("寒江独钓", "棋子渐多，要耐得住性子。", "等得起的人，才钓得到大鱼。"),
    ("围城打援", "先清中腹，再收边角。", "懂得取舍，你已不是初出谷的孩子了。"),
    ("七星拱月", "长线难成，成则一本万利。", "这一局，为师当年下了三天。"),
    ("风卷残云", "每一手都不能浪费。", "落子无悔，出掌无回。好。"),
    ("烂柯一梦", "烂柯山人毕生未解的残局。", "山中一局，世上千年。你把它解开了。"),
]
FAIL_DIALOGUE = 100
GOSSIP = ("四子连珠，气走周天。", "五子同心，好棋！", "六合归一，妙手！", "七星连环，神乎其技！")


def level(id, name, description):
    colours = 3 + (id >= 3) + (id >= 6)
    each = 12 + id
    supply = colours * each
    lines_to_win = round(supply * (0.3 + 0.057 * id) / 4)
    return dict(id=id, picture=id, name=name, description=description,
                **repeated("colour", 5, "pieces", [(each,)] * colours), goal_text="目标积分：", **spare(12, 13, 14, 15),
                target_points=lines_to_win * 4 * POINTS_PER_PIECE, bonus_supply=supply // 6, win_energy=100 + 100 * id,
                bonus_energy=50 * id, drop_groups=1, drop_group_size=3 + (id >= 8) + (id >= 11), extra_moves=10, **spare(23), win_dialogue_id=id,
                fail_dialogue_id=FAIL_DIALOGUE, idle_bonus=1 + (id - 1) * 0.25)


def line_reward(combo, pieces):
    """A longer line and a longer run of lines are both worth more for each piece."""
    points = POINTS_PER_PIECE * pieces + 5 * (pieces - 4) + 10 * (combo - 1)
    gossip = f"{combo}连消，一气呵成！" if combo > 1 else GOSSIP[min(pieces - 4, len(GOSSIP) - 1)]
    return dict(id=combo * 100 + pieces, combo=combo, pieces=pieces, **spare(5), inner_energy=points // 4,
                points=points, **spare(8, 9, 10), gossip=gossip)


def dialogue(id, *lines):
    return dict(id=id, **repeated("line", 5, "speaker text", lines))


def tables():
    dialogues = [dialogue(id, (MASTER, praise), (PLAYER, "弟子记下了。")) for id, (*_, praise) in enumerate(LEVELS, 1)]
    dialogues.append(dialogue(FAIL_DIALOGUE, (PLAYER, "只差一点……"), (MASTER, "胜负是常事。先看清下一手，再落子。")))
    lines = (line_reward(combo, pieces)
             for combo in range(1, LONGEST_COMBO + 1) for pieces in range(4, MOST_PIECES_AT_ONCE + 1))
    return {
        "chessnode.csv": table("The chess levels.", (level(id, *entry[:2]) for id, entry in enumerate(LEVELS, 1))),
        "chessreward.csv": table("What a line earns, by the lines in a row so far and its pieces.", lines),
        "chessdialog.csv": table("What is said after a chess level.", dialogues),
    }
