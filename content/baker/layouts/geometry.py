"""Works out rectangles from edges, centres and sizes. The y axis points up."""
import typing

from ..errors import fail


class Rect(typing.NamedTuple):
    x: float
    y: float
    w: float
    h: float

    def sizes(self):
        """The variables that an element placed in this rectangle can use."""
        return {"X": self.x, "Y": self.y, "W": self.w, "H": self.h}


class Transform(typing.NamedTuple):
    """From a node's own space to the root's."""
    x: float = 0
    y: float = 0
    scale: float = 1

    def outward(self, rect):
        x, y, scale = self
        return Rect(x + rect.x * scale, y + rect.y * scale, rect.w * scale, rect.h * scale)

    def inward(self, rect):
        x, y, scale = self
        return Rect((rect.x - x) / scale, (rect.y - y) / scale, rect.w / scale, rect.h / scale)


class Axis(typing.NamedTuple):
    """The names of the attributes along one axis."""
    position: str
    offset: str
    near: str
    far: str
    size: str
    anchor: str
    room: str

    def length(self, use, sizes, scale=1):
        """The size that the attributes ask for, before scaling, or None."""
        if self.near in use and self.far in use:
            if self.size in use:
                fail(use.where, f"{self.near} and {self.far} already decide {self.size}")
            length = (sizes[self.room] - use.number(self.near, sizes) - use.number(self.far, sizes)) / (scale or 1)
        else:
            length = use.number(self.size, sizes)
        if length is not None and length < 0:
            fail(use.where, f"{self.size} comes out as {length:g}")
        return length

    def remaining(self, use, sizes):
        """The size of something that reaches to the parent's edge wherever it names no edge of its own."""
        return sizes[self.room] - use.number(self.near, sizes, 0) - use.number(self.far, sizes, 0)

    def start(self, use, sizes, length, anchor):
        """Where something of this length begins."""
        shift = use.number(self.offset, sizes, 0)
        if self.position in use:
            if self.near in use or self.far in use:
                fail(use.where, f"give either {self.position} or {self.near}/{self.far}")
            return use.number(self.position, sizes) - length * anchor + shift
        if self.near in use:
            return use.number(self.near, sizes) + shift
        if self.far in use:
            return sizes[self.room] - use.number(self.far, sizes) - length + shift
        return (sizes[self.room] - length) / 2 + shift


AXES = ACROSS, UP = (Axis("x", "dx", "left", "right", "w", "ax", "W"), Axis("y", "dy", "bottom", "top", "h", "ay", "H"))
PLACEMENT = {"id", "over", *(key for axis in AXES for key in axis[:5])}


def place(use, frame, size, anchor):
    sizes = frame.sizes()
    return Rect(frame.x + ACROSS.start(use, sizes, size[0], anchor[0]),
                frame.y + UP.start(use, sizes, size[1], anchor[1]), *size)


def lanes(lengths, gap, total):
    """The (start, length) of columns or rows. Without a gap to keep, they share what `total` leaves over."""
    spare = (total - sum(lengths)) / len(lengths) if gap is None or len(lengths) == 1 else 0
    start, result = 0, []
    for length in lengths:
        result.append((start, length + spare))
        start += length + spare + (gap or 0)
    return result
