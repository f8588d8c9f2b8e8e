"""The digit sheets and bitmap fonts."""
from art import ink
from art.ui import marks
from art.ui.finish import named

DIGITS = "0123456789"
FONTS = "images/font/"
PRICE_COLUMNS = {"price", "gold_price"}
BATTLE_WORDS = {"back": "格挡", "run": "闪避", "beat": "暴击", "jian": "克剑", "gun": "克棍", "zhang": "克掌", "dao": "克刀",
                "qimen": "克奇"}


def glyph(c, w, h, character, color, size):
    """A rimmed character, narrowed where its cell is too tight for it."""
    ink.text_path(c, character, 0, 0, size)
    left, _, right, _ = c.path_extents()
    c.new_path()
    c.translate(w / 2, h / 2)
    c.scale(min(1, w / (right - left + size * 0.18)), 1)
    ink.text_path(c, character, 0, 0, size)
    ink.outline(c, ink.INK, size * 0.2)
    ink.text_path(c, character, 0, 0, size)
    colour = named(color)
    ink.fade(c, 0, -size * 0.4, 0, size * 0.4, (0, ink.lighter(colour, 0.65), 1), (0.6, colour, 1),
             (1, ink.darker(colour, 0.15), 1))
    c.set_line_width(size * 0.04)
    c.stroke_preserve()
    c.fill()


def battle_word(c, w, h, word, color):
    """Written downward, since a number may start 50 to its right."""
    for character in word:
        with ink.placed(c):
            glyph(c, w, h / len(word), character, color, w * 0.82)
        c.translate(0, h / len(word))


def name_width(character):
    return 22 if character.isascii() else 33


def declare(catalog):
    big, small, battle = FONTS + "battleBigNum.plist#", FONTS + "battleSmallNum.plist#", FONTS + "battlenum.plist#"
    for pattern, characters, width, height, color, size in (
            (big + "cardB-{}.png", DIGITS, 28, 48, "pale-gold", 46),
            (big + "cardS-{}.png", DIGITS, 24, 40, "azure", 38),
            (small + "cardsB-{}.png", DIGITS, 11, 20, "paper", 19),
            (small + "cardB-blue-{}.png", DIGITS, 11, 20, "azure", 19),
            (small + "cardB-yellow-{}.png", DIGITS, 11, 20, "ffd24a", 19),
            (small + "cardB-red-{}.png", DIGITS, 11, 20, "ff5a40", 19),
            (small + "cardsS-{}.png", DIGITS, 10, 18, "azure", 17),
            # The game lets these overlap by 12, and the sign-in days by 10.
            (battle + "bg-{}.png", DIGITS + "+-", 42, 60, "62d98a", 52),
            (battle + "br-{}.png", DIGITS + "+-", 42, 60, "ff5a40", 52),
            (battle + "pg-{}.png", DIGITS + "+", 32, 54, "flame", 48),
            (FONTS + "chessnum.plist#jf-{}.png", DIGITS + "+", 26, 44, "ffd24a", 40),
            ("lyoResources/activityNew.plist#activitySpNum_{}.png", DIGITS, 32, 44, "gold", 38)):
        catalog.glyphs(pattern, characters, width, height, glyph, color, size)
    for name, text in BATTLE_WORDS.items():
        color = {"back": "azure", "run": "mint", "beat": "flame"}.get(name, "gold")
        catalog.picture(f"{battle}bg-{name}.png", 56, 108, battle_word, text, color)
    catalog.picture(battle + "qj-lianji-1.png", 104, 60, marks.words, "连击", "flame")

    catalog.bitmap_font("lyoResources/MainNewVipCount.fnt", DIGITS, 22, 36, glyph, "ffd24a", 32, overlap=3)
    names = "".join(row.get("name", "") for row in catalog.rows() if row.keys() & PRICE_COLUMNS)
    catalog.bitmap_font(FONTS + "name.fnt", sorted({*names, *DIGITS, *"VIP "}), name_width, 38, glyph, "gold", 27, overlap=5)
