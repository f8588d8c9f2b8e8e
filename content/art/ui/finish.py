"""The colours that layouts name, and the finishes that make the interface look like lacquer and brass."""
import cairo

from art import ink

COLORS = {
    # Grounds.
    "lacquer": ink.LACQUER, "vermilion": ink.VERMILION, "jade": ink.JADE, "indigo": ink.INDIGO, "violet": ink.VIOLET,
    "wood": ink.WOOD, "ink": ink.INK, "black": ink.BLACK, "stone": ink.rgb("6b665e"),
    # Writing on dark grounds.
    "paper": ink.PAPER, "white": ink.WHITE, "gold": ink.GOLD, "pale-gold": ink.PALE_GOLD, "silver": ink.SILVER,
    "muted": ink.rgb("b0a48e"), "mint": ink.rgb("9fd8b4"), "coral": ink.rgb("ff8f73"), "azure": ink.AZURE,
    "flame": ink.FLAME, "blossom": ink.BLOSSOM,
    **{f"quality{star}": colour for star, colour in enumerate(ink.QUALITY, 1)},
}


def named(color):
    """A colour given by name or as "rrggbb"."""
    if color in COLORS:
        return COLORS[color]
    try:
        if len(color) == 6:
            return ink.rgb(color)
    except ValueError:
        pass
    raise ValueError(f"{color} is neither rrggbb nor one of {', '.join(COLORS)}")


def _soft(c, path, blur, drop, inverted=False):
    """Paints the current source through a blurred, lowered copy of a path, or of all that lies outside it."""
    target = c.get_target()
    shape = ink.canvas(target.get_width(), target.get_height())
    if inverted:
        shape.paint()
        shape.set_operator(cairo.OPERATOR_CLEAR)
    shape.translate(0, drop)
    shape.transform(c.get_matrix())
    shape.append_path(path)
    shape.fill()
    c.save()
    c.identity_matrix()
    c.mask_surface(ink.blurred(shape.get_target(), blur))
    c.restore()


# Each finish works on the current path and leaves it in place for the next.

def shadow(c, blur=1.6, drop=2, alpha=0.6, colour=ink.BLACK):
    ink.tone(c, colour, alpha)
    _soft(c, c.copy_path(), blur, drop)


def inner_shadow(c, blur, drop=0, alpha=0.6, colour=ink.BLACK):
    c.save()
    c.clip_preserve()
    ink.tone(c, colour, alpha)
    _soft(c, c.copy_path(), blur, drop, inverted=True)
    c.restore()


def bevel(c, light=0.3, dark=0.5):
    inner_shadow(c, 0.5, 1.6, light, ink.PALE_GOLD)
    inner_shadow(c, 0.8, -2, dark)


def rim(c, colour, width, alpha=1):
    path = c.copy_path()
    ink.outline(c, colour, width, alpha)
    c.append_path(path)


def lacquer(c, colour, alpha=1, shine=0.11):
    """A raised piece of lacquered wood. This finish uses the path up."""
    _, top, _, bottom = c.path_extents()
    shadow(c)
    ink.fade(c, 0, top, 0, bottom, (0, ink.mix(colour, ink.PALE_GOLD, shine), alpha), (0.45, colour, alpha),
             (1, ink.darker(colour, 0.42), alpha))
    c.fill_preserve()
    bevel(c)
    ink.outline(c, ink.BLACK, 1, 0.55)


def trim(c, width=1.4, metal=ink.GOLD, alpha=1):
    """A line of inlaid metal. This finish uses the path up."""
    left, top, right, bottom = c.path_extents()
    rim(c, ink.BLACK, width + 1.4, 0.35 * alpha)
    ink.fade(c, left, top, left + (right - left) * 0.3, bottom + 1, (0, ink.lighter(metal, 0.5), alpha),
             (0.35, metal, alpha), (0.7, ink.darker(metal, 0.28), alpha), (1, metal, alpha))
    c.set_line_width(width)
    c.stroke()


def cast(c, metal=ink.GOLD):
    """A solid piece of metal. This finish uses the path up."""
    _, top, _, bottom = c.path_extents()
    shadow(c, 1, 1.5)
    rim(c, ink.darker(metal, 0.8), 1.8)
    ink.gilt(c, top, bottom, metal)
    c.fill()


def lozenge(c, x, y, half_width, half_height):
    ink.polygon(c, [(x - half_width, y), (x, y - half_height), (x + half_width, y), (x, y + half_height)])


def fitted(words, size, width):
    """The largest size up to `size` at which a line fits a width."""
    return min(size, width / max(1, sum(0.6 if character.isascii() else 1 for character in words)))


def declare(catalog):
    catalog.colors.update(COLORS)
