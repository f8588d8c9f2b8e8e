"""The palette and the drawing basics that every picture of the game is made with.

Colours are (red, green, blue) in 0..1. Every function draws on a cairo context `c`, whose y axis points down.
"""
import contextlib
import math

import cairo
import numpy as np
from PIL import Image, ImageFilter

FONT = "LXGW WenKai"


def rgb(code):
    return tuple(int(code[i:i + 2], 16) / 255 for i in (0, 2, 4))


PAPER, INK, LACQUER = rgb("efe6d2"), rgb("1b1917"), rgb("2a211c")
VERMILION, GOLD, JADE, INDIGO = rgb("b5322a"), rgb("d2ae66"), rgb("3f7d6b"), rgb("2f4a68")
WHITE, BLACK, SILVER, WOOD = rgb("ffffff"), rgb("000000"), rgb("c9d0d6"), rgb("7a5232")
PALE_GOLD, FLAME, VIOLET, AZURE, BLOSSOM = rgb("ffe9b0"), rgb("f07a2c"), rgb("7a4fa8"), rgb("5fb0e6"), rgb("e58a9b")
# By star, from one to six: grey, green, blue, purple, orange, red.
QUALITY = [rgb(code) for code in ("9a958a", "4f9a6a", "4a86c4", "9662c0", "e09a32", "d2432f")]


def mix(a, b, share):
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def lighter(colour, share):
    return mix(colour, WHITE, share)


def darker(colour, share):
    return mix(colour, INK, share)


def canvas(width, height):
    """A context on a new transparent picture; `c.get_target()` is the picture."""
    return cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height))


@contextlib.contextmanager
def placed(c, x=0, y=0, scale=1, turn=0, mirror=False):
    """Draws the block with its origin at (x, y), scaled and turned clockwise by degrees. Clips end with the block."""
    c.save()
    c.translate(x, y)
    c.rotate(math.radians(turn))
    c.scale(-scale if mirror else scale, scale)
    yield
    c.restore()


@contextlib.contextmanager
def translucent(c, alpha):
    """Draws the block as one layer, so that its overlapping parts do not show through each other."""
    c.push_group()
    yield
    c.pop_group_to_source()
    c.paint_with_alpha(alpha)


# Paints. A stop is (position, colour, alpha).

def tone(c, colour, alpha=1):
    c.set_source_rgba(*colour, alpha)


def fade(c, x0, y0, x1, y1, *stops):
    _use_gradient(c, cairo.LinearGradient(x0, y0, x1, y1), stops)


def radial(c, x, y, radius, *stops):
    _use_gradient(c, cairo.RadialGradient(x, y, 0, x, y, radius), stops)


def _use_gradient(c, gradient, stops):
    for position, colour, alpha in stops:
        gradient.add_color_stop_rgba(position, *colour, alpha)
    c.set_source(gradient)


def gilt(c, top, bottom, metal=GOLD):
    """Polished metal between two heights."""
    fade(c, 0, top, 0, bottom, (0, lighter(metal, 0.65), 1), (0.45, metal, 1), (1, darker(metal, 0.4), 1))


# Paths. They only add to the current path: fill, stroke or clip it afterwards.

def circle(c, x, y, radius):
    c.new_sub_path()
    c.arc(x, y, radius, 0, math.tau)


def ellipse(c, x, y, radius_x, radius_y):
    with placed(c, x, y):
        c.scale(radius_x, radius_y)
        circle(c, 0, 0, 1)


def polygon(c, points):
    c.new_sub_path()
    for x, y in points:
        c.line_to(x, y)
    c.close_path()


def rounded(c, x, y, width, height, radius):
    c.new_sub_path()
    right, bottom = x + width - radius, y + height - radius
    for turn, corner in enumerate(((right, bottom), (x + radius, bottom), (x + radius, y + radius),
                                   (right, y + radius))):
        c.arc(*corner, radius, turn * math.pi / 2, (turn + 1) * math.pi / 2)
    c.close_path()


def notched(c, x, y, width, height, radius):
    """A plaque: a rectangle with a quarter circle bitten out of each corner."""
    c.new_sub_path()
    for cx, cy, turn in ((x + width, y, 2), (x + width, y + height, 3), (x, y + height, 4), (x, y, 1)):
        c.arc_negative(cx, cy, radius, turn * math.pi / 2, (turn - 1) * math.pi / 2)
    c.close_path()


def star(c, x, y, radius, points=5, waist=0.45):
    reaches = [radius, radius * waist] * points
    polygon(c, [polar(x, y, reach, i * 180 / points - 90) for i, reach in enumerate(reaches)])


def polar(x, y, distance, degrees):
    """The point at a distance from (x, y); 0 degrees is to the right and 90 is down."""
    return x + distance * math.cos(math.radians(degrees)), y + distance * math.sin(math.radians(degrees))


def spline(points, steps=8):
    """A smooth line through the points, as an array of many. A point given twice becomes a corner."""
    knots = np.array([points[0], *points, points[-1]], float)
    before, start, end, after = (knots[i:len(knots) - 3 + i, None] for i in range(4))
    t = np.linspace(0, 1, steps, endpoint=False)[None, :, None]
    line = start + 0.5 * t * (end - before + t * (2 * before - 5 * start + 4 * end - after
                                                  + t * (3 * (start - end) + after - before)))
    moves = np.any(start != end, axis=(1, 2))
    return np.vstack([line[moves].reshape(-1, knots.shape[1]), knots[-1]])


def blob(c, points):
    """A closed smooth outline through the points."""
    polygon(c, loop(points))


def loop(points):
    """The corners of a closed smooth outline through the points."""
    return spline([*points, points[0]]).tolist()


def brush(c, points, widths):
    """The outline of a brush stroke through the points, whose width runs through `widths` from end to end."""
    polygon(c, swath(points, widths))


def swath(points, widths):
    """The corners of the polygon that a brush stroke covers."""
    line = spline(points)
    along = np.gradient(line, axis=0)
    across = along[:, ::-1] * (1, -1) / np.maximum(np.hypot(*along.T), 1e-9)[:, None]
    half = np.interp(np.linspace(0, 1, len(line)), np.linspace(0, 1, len(widths)), widths)[:, None] / 2
    return np.vstack([line + across * half, (line - across * half)[::-1]]).tolist()


# Marks. These paint at once.

def fill(c, colour, alpha=1):
    tone(c, colour, alpha)
    c.fill()


def outline(c, colour, width, alpha=1):
    tone(c, colour, alpha)
    c.set_line_width(width)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.stroke()


def stroke(c, points, widths, colour, alpha=1):
    brush(c, points, widths)
    fill(c, colour, alpha)


def patch(c, points, colour, alpha=1):
    blob(c, points)
    fill(c, colour, alpha)


def solid(c, colour, *shapes, line=0.45):
    """Fills polygons as one body with an ink rim, lit from the upper right."""
    (left, top), (right, bottom) = np.vstack(shapes).min(axis=0), np.vstack(shapes).max(axis=0)
    for shape in shapes:
        polygon(c, shape)
    outline(c, darker(colour, 0.85), line * 2)
    fade(c, right, top, left, bottom, (0, lighter(colour, 0.22), 1), (0.45, colour, 1), (1, darker(colour, 0.42), 1))
    for shape in shapes:
        polygon(c, shape)
        c.fill()


def oval(x, y, radius_x, radius_y=None):
    """The corners of an ellipse, for `solid`."""
    turns = np.linspace(0, math.tau, 36)
    return np.column_stack([x + radius_x * np.cos(turns), y + (radius_y or radius_x) * np.sin(turns)]).tolist()


def box(x, y, width, height):
    """The corners of a rectangle, for `solid`."""
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def disc(c, x, y, radius, colour, alpha=1):
    circle(c, x, y, radius)
    fill(c, colour, alpha)


def glow(c, x, y, radius, colour, alpha=1):
    radial(c, x, y, radius, (0, colour, alpha), (0.35, colour, alpha * 0.5), (0.7, colour, alpha * 0.13),
           (1, colour, 0))
    circle(c, x, y, radius)
    c.fill()


def sparkle(c, x, y, radius, colour, alpha=1):
    glow(c, x, y, radius * 0.9, colour, alpha * 0.8)
    star(c, x, y, radius, 4, 0.16)
    fill(c, lighter(colour, 0.7), alpha)


# Writing.

def text_path(c, words, x, y, size, align=0.5):
    """The outline of a line of text, centred on y; `align` 0 starts it at x and 1 ends it there."""
    c.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    c.set_font_size(size)
    c.move_to(x - c.text_extents(words).x_advance * align, y + size * 0.35)
    c.text_path(words)


def text(c, words, x, y, size, colour, align=0.5, edge=None):
    """Writes a line, with a rim of the colour `edge` if one is given."""
    if edge:
        text_path(c, words, x, y, size, align)
        outline(c, edge, size * 0.16)
    text_path(c, words, x, y, size, align)
    fill(c, colour)


def column(c, words, x, y, size, colour, edge=None):
    """Writes downward; (x, y) is the centre of the first character."""
    for i, character in enumerate(words):
        text(c, character, x, y + i * size * 1.06, size, colour, edge=edge)


def gilt_text(c, words, x, y, size, metal=GOLD, edge=INK):
    """A centred title in thick strokes of metal."""
    text_path(c, words, x, y, size)
    outline(c, edge, size * 0.17)
    text_path(c, words, x, y, size)
    gilt(c, y - size * 0.5, y + size * 0.7, metal)
    c.set_line_width(size * 0.03)
    c.stroke_preserve()
    c.fill()


def seal(c, character, x, y, size, colour=VERMILION):
    """A square stamp of one character."""
    rounded(c, x - size / 2, y - size / 2, size, size, size * 0.14)
    fill(c, colour)
    rounded(c, x - size * 0.43, y - size * 0.43, size * 0.86, size * 0.86, size * 0.09)
    outline(c, PAPER, size * 0.03, 0.7)
    text(c, character, x, y, size * 0.72, PAPER)


# Whole pictures.

def pixels(surface):
    """The surface's own memory as rows of premultiplied (blue, green, red, alpha); mark it dirty after a change."""
    surface.flush()
    return np.ndarray((surface.get_height(), surface.get_width(), 4), np.uint8, surface.get_data())


def blurred(surface, radius):
    """A soft copy of a picture, for halos and shadows."""
    soft = Image.fromarray(pixels(surface), "RGBA").filter(ImageFilter.GaussianBlur(radius))
    return cairo.ImageSurface.create_for_data(np.array(soft), cairo.FORMAT_ARGB32, soft.width, soft.height)


@contextlib.contextmanager
def haloed(c, colour, radius, strength=1):
    """Gives the block, drawn on the context that it yields, a halo of the colour that reaches about `radius` pixels."""
    target = c.get_target()
    layer = canvas(target.get_width(), target.get_height())
    layer.set_matrix(c.get_matrix())
    yield layer
    shrink = 3  # A halo has no detail, so it is blurred small.
    small = canvas(target.get_width() // shrink + 1, target.get_height() // shrink + 1)
    small.scale(1 / shrink, 1 / shrink)
    small.set_source_surface(layer.get_target())
    small.paint()
    halo = blurred(small.get_target(), radius / shrink / 2)
    with placed(c):
        c.set_matrix(cairo.Matrix(shrink, 0, 0, shrink))
        for remaining in np.arange(strength, 0, -1):
            tone(c, colour, min(remaining, 1))
            c.mask_surface(halo)
        c.identity_matrix()
        c.set_source_surface(layer.get_target())
        c.paint()


def noise(rng, width, height, cell_width, cell_height):
    """Smooth noise around zero, as rows, whose blotches are about one cell large."""
    coarse = rng.standard_normal((int(height / cell_height) + 2, int(width / cell_width) + 2), np.float32)
    return np.asarray(Image.fromarray(coarse, "F").resize((width, height), Image.BILINEAR))


def grain(c, strength=1, seed=0):
    """Gives all that was drawn the blotches and fibres of rice paper."""
    surface, rng = c.get_target(), np.random.default_rng(seed)
    size = surface.get_width(), surface.get_height()
    texture = 0.012 * noise(rng, *size, 70, 70) + 0.009 * noise(rng, *size, 9, 2) + 0.011 * noise(rng, *size, 1.5, 1.5)
    data = pixels(surface)
    data[..., :3] = np.clip(data[..., :3] * (1 + strength * texture[..., None]), 0, data[..., 3:])
    surface.mark_dirty()
