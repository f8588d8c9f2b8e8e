"""What the table scripts share: the shape of a table, the catalogues, and the goods that rewards are made of."""
import csv
import dataclasses
import pathlib

SWORD, STAFF, PALM, SABRE, QIMEN = SECTS = range(1, 6)
STARS = range(1, 7)

INNER_ENERGY = 9000001
COMBINE_PILL = 11006
REFRESH_PILL = 11013
ROAST_CHICKEN = 20001
BRONZE_CHEST, SILVER_CHEST, GOLD_CHEST = 30001, 30002, 30003
CHESS_PIECES = range(100102, 100107)


def table(about, rows, note="Made by a script in content/tables."):
    """The lines of a table from one dict for each row, whose keys name the columns from the second on."""
    rows = [{"row": number, **row} for number, row in enumerate(rows, 1)]
    types = [{int: "int", float: "float", str: "text"}[type(cell)] for cell in rows[0].values()]
    return [list(rows[0]), types, [about], [note], *(list(row.values()) for row in rows)]


def spare(*columns):
    """The columns with these numbers, which the format has and the game does not use."""
    return {f"spare{column}": 0 for column in columns}


def repeated(name, count, fields, entries):
    """`count` groups of columns, such as member1_card, member1_level, member2_card. Groups beyond `entries` hold 0."""
    fields = fields.split()
    entries = list(entries)
    if len(entries) > count:
        raise ValueError(f"{len(entries)} entries do not fit {count} {name} columns")
    entries += [(0,) * len(fields)] * (count - len(entries))
    return {f"{name}{number}_{field}": cell
            for number, entry in enumerate(entries, 1) for field, cell in zip(fields, entry, strict=True)}


def numeral(number):
    """1 to 99 in Chinese."""
    digits = " 一二三四五六七八九"
    tens, ones = divmod(number, 10)
    return ((digits[tens] if tens > 1 else "") + ("十" if tens else "") + digits[ones]).strip()


def _catalogue(file):
    lines = list(csv.reader((pathlib.Path(__file__).parent / file).read_text(encoding="utf-8").splitlines()))
    return [dict(zip(lines[0], line)) for line in lines[4:]]


@dataclasses.dataclass(frozen=True)
class Card:
    id: int
    name: str
    epithet: str
    sect: int
    star: int
    description: str


_CARD_ROWS = _catalogue("cards.csv")
CARDS = {row["name"]: Card(int(row["id"]), row["name"], row["epithet"], int(row["sect"]), int(row["star"]),
                           row["description"]) for row in _CARD_ROWS}
FIGHTERS = [CARDS[row["name"]] for row in _CARD_ROWS if row["fights"] == "1"]
BOOKS = {row["name"]: int(row["id"]) for row in _catalogue("books.csv")}
GOODS_NAMES = {int(row["id"]): row["name"] for row in _catalogue("goods.csv")}


def fighters(star, sect=None):
    return [card for card in FIGHTERS if card.star == star and sect in (None, card.sect)]


def cycle(choices, turn):
    return choices[turn % len(choices)]
