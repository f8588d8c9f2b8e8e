"""The chess puzzle: its pieces and board, the pictures of its levels and rules, and the effects of a line."""
import random

from art import ink
from art.effects import kit
from art.ink import (FLAME, GOLD, INK, PALE_GOLD, PAPER, VERMILION, WHITE, WOOD, darker, lighter, placed, polar, rgb)

SIDE = 7
COLOURS = [rgb(code) for code in ("d8402f", "3fa86a", "e8b42c", "3f86d8", "9a5cd0")]
GLYPHS = "火木土水雷"
NUMERALS = "四 五 六 七 八 九 十 十一 十二 十三 十四".split()
TIMBER = rgb("c9a066")

# Shape and glyph tell the pieces apart as well as colour does.
SHAPES = [
    lambda c, r: ink.circle(c, 0, 0, r * 0.94),
    lambda c, r: ink.blob(c, [polar(0, 0, r * reach, turn) for turn, reach in
                              zip(range(0, 360, 45), (1.08, 0.8) * 4)]),
    lambda c, r: ink.rounded(c, -r * 0.82, -r * 0.82, r * 1.64, r * 1.64, r * 0.22),
    lambda c, r: ink.polygon(c, [polar(0, 0, r * 1.02, turn) for turn in range(30, 390, 60)]),
    lambda c, r: ink.blob(c, [polar(0, r * 0.05, r * reach, turn) for turn, reach in
                              zip(range(-90, 270, 36), (1.08, 0.7) * 5)]),
]


def piece(c, kind, radius=38):
    """Around the origin."""
    colour, shape = COLOURS[kind], SHAPES[kind]
    with placed(c, 0, radius * 0.08):
        shape(c, radius)
    ink.fill(c, INK, 0.4)
    shape(c, radius)
    ink.radial(c, -radius * 0.3, -radius * 0.4, radius * 1.6, (0, lighter(colour, 0.5), 1), (0.45, colour, 1),
               (1, darker(colour, 0.6), 1))
    c.fill_preserve()
    ink.outline(c, darker(colour, 0.75), radius * 0.05)
    shape(c, radius * 0.8)
    ink.outline(c, lighter(colour, 0.7), radius * 0.035, 0.7)
    if radius > 14:
        ink.text(c, GLYPHS[kind], 0, 0, radius * 0.86, PAPER, edge=darker(colour, 0.6))


def grid(c, columns, rows, pitch, margin=0):
    """Chequered timber, from the origin."""
    ink.rounded(c, 0, 0, columns * pitch + 2 * margin, rows * pitch + 2 * margin, pitch * 0.12)
    ink.fill(c, darker(WOOD, 0.45))
    for column in range(columns):
        for row in range(rows):
            x, y = margin + column * pitch, margin + row * pitch
            shade = darker(TIMBER, 0.12) if (column + row) % 2 else TIMBER
            ink.rounded(c, x + pitch * 0.025, y + pitch * 0.025, pitch * 0.95, pitch * 0.95, pitch * 0.08)
            ink.fade(c, 0, y, 0, y + pitch, (0, darker(shade, 0.1), 1), (0.15, shade, 1), (1, lighter(shade, 0.12), 1))
            c.fill()


def position(c, rows, pitch):
    """A part of a board, from the origin. A digit is a piece, "." a step of a path and "x" a cell out of reach."""
    grid(c, len(rows[0]), len(rows), pitch, pitch * 0.06)
    for row, marks in enumerate(rows):
        for column, mark in enumerate(marks):
            with placed(c, (column + 0.56) * pitch, (row + 0.56) * pitch):
                if mark.isdigit():
                    piece(c, int(mark), pitch * 0.42)
                elif mark == ".":
                    ink.disc(c, 0, 0, pitch * 0.11, COLOURS[0])
                elif mark == "x":
                    cross(c, pitch * 0.16)


def cross(c, reach):
    for side in (-1, 1):
        ink.stroke(c, [(-reach, -reach * side), (reach, reach * side)], [reach * 0.3, reach * 0.5, reach * 0.2], INK, 0.5)


def piece_motif(c, w, h, kind):
    with placed(c, w / 2, h / 2):
        piece(c, int(kind), w * 0.44)


def dot_motif(c, w, h, kind):
    ink.glow(c, w / 2, h / 2, w / 2, WHITE, 0.7)
    ink.disc(c, w / 2, h / 2, w * 0.3, COLOURS[int(kind)])


def cross_motif(c, w, h):
    with placed(c, w / 2, h / 2):
        cross(c, w * 0.36)


def board_motif(c, w, h):
    grid(c, SIDE, SIDE, (w - 6) / SIDE, 3)
    ink.grain(c, 0.8)


def level_picture(c, w, h, level):
    """A corner of a game, the fuller and more colourful the later the level."""
    rng, side = random.Random(level), 3 + level // 5
    colours = min(5, 3 + level // 3)
    rows = [[str(rng.randrange(colours)) if rng.random() < 0.3 + level * 0.03 else " " for _ in range(side)]
            for _ in range(side)]
    for step in range(side):
        rows[step if level % 2 else 1][step] = str(level % colours)
    position(c, rows, w / (side + 0.12))


RULES = [
    ("移子", ["点一枚棋子，再点空格，或直接拖过去。", "棋子只能沿相邻的空格走，被围住便动不了。"],
     ["0..2  3x", " 1. 4  2", " 3...0  "]),
    ("连珠", ["四枚或更多同色棋子连成一线即可消去，", "横、竖、斜都算，得积分与真气。"],
     ["3  1   2", "3 1   2 ", "31   2  ", "30000  4"]),
    ("落子", ["一手没有消子，便会落下新的棋子。", "接连消子得分更高；每晚八点至九点真气翻倍。"],
     ["  2  4  ", "1 2   0 ", "  2 3 33"]),
    ("胜负", ["积分达到目标即过关，余子多另有奖励。", "棋盘落满，或棋子用尽后步数走完，便是输了。"],
     ["01243102", "4310 241", "12034310"]),
]


def rule_picture(c, w, h, number, title, lines, rows):
    ink.gilt_text(c, f"其{'一二三四'[number]} · {title}", w / 2, 28, 38)
    pitch = 62
    with placed(c, (w - pitch * (len(rows[0]) + 0.12)) / 2, 196 - pitch * len(rows) / 2):
        position(c, rows, pitch)
    for index, line in enumerate(lines):
        ink.text(c, line, w / 2, h - 66 + index * 38, 25, PAPER)


def erasing(c, t, count):
    colour = (PALE_GOLD, GOLD, FLAME, VERMILION, COLOURS[4])[count - 4]
    kit.flash(c, t, 62, colour)
    kit.ring(c, t, 66, colour)
    kit.sparks(c, t, 70, colour, 2 * count)


def chain(c, t, count):
    kit.ring(c, t, 170, FLAME, 0.45)
    kit.sparks(c, t, 88, PALE_GOLD, 16)
    with ink.translucent(c, min(1, 4 * (1 - t))), placed(c, scale=0.7 + 0.3 * kit.ease_out(t * 3)):
        ink.gilt_text(c, NUMERALS[count - 4] + "子连珠", 0, 0, 62, FLAME if count > 6 else GOLD)


def declare(catalog):
    catalog.motif("piece", 86, 86, piece_motif)
    catalog.motif("step", 30, 30, dot_motif)
    catalog.motif("barred", 36, 36, cross_motif)
    catalog.motif("chessboard", 636, 636, board_motif)
    for level in range(1, 13):
        catalog.picture(f"lyoResources/chess.plist#{level}.png", 116, 116, level_picture, level)
    for number, rule in enumerate(RULES):
        catalog.picture(f"images/chess_rule/{number + 1}.png", 560, 430, rule_picture, number, *rule)
    for count in range(4, 9):
        catalog.animation(f"images/skills/qj-show{count}.plist", 144, 144, 7, kit.centred, erasing, count)
    for count in range(5, 15):
        catalog.animation(f"images/skills/qj-lj{count}.plist", 360, 180, 7, kit.centred, chain, count)
