"""The built-in elements, and the baked nodes they become."""
import dataclasses

from .geometry import PLACEMENT, Rect, Transform
from .values import spelled

NUMBER, WHOLE, FLAG, TEXT, COLOR, PICTURE, FILE = "number", "whole", "flag", "text", "color", "picture", "file"

COMMON = {"tag": WHOLE, "z": WHOLE, "scale": NUMBER, "scale-x": NUMBER, "scale-y": NUMBER, "rotation": NUMBER,
          "visible": FLAG, "color": COLOR, "opacity": WHOLE}
ESCAPES = {ord(character): f"&#{ord(character)};" for character in '&<"\n\t'}


class Kind:
    """`attributes` maps each to its type, or to the words it may be. What `fills` is as large as its parent unless told
    otherwise."""

    def __init__(self, anchor, attributes=None, needs=(), fills=False, by_corner=False, also=()):
        self.anchor, self.needs, self.fills, self.by_corner = anchor, needs, fills, by_corner
        self.attributes = COMMON | (attributes or {})
        self.keys = {*self.attributes, *PLACEMENT, "ax", "ay", *also}


KINDS = {
    "node": Kind(0),
    "layer": Kind(0, fills=True, by_corner=True),
    "menu": Kind(0, fills=True, by_corner=True),
    "color-layer": Kind(0, fills=True, by_corner=True, needs=["color"]),
    "sprite": Kind(0.5, {"image": PICTURE, "flip-x": FLAG, "flip-y": FLAG, "blend": ("add",)}, needs=["image"]),
    "nine-slice": Kind(0.5, {"image": PICTURE, "inset": TEXT}, needs=["image", "inset"], fills=True),
    "label": Kind(0.5, {"text": TEXT, "size": WHOLE, "outline": COLOR, "align": ("left", "center", "right"),
                        "valign": ("top", "center", "bottom")}),
    "bitmap-label": Kind(0.5, {"text": TEXT, "font": FILE}, needs=["font"]),
    "touch": Kind(0.5, {"image": PICTURE, "pressed": PICTURE, "disabled": PICTURE, "inset": TEXT, "enabled": FLAG,
                        "text": TEXT, "size": WHOLE, "text-color": COLOR}, fills=True, also=["menu"]),
    "scroll-view": Kind(0, {"direction": ("horizontal", "vertical", "both")}, fills=True),
    "particles": Kind(0, {"file": FILE}, needs=["file"]),
}
LABELS = {"label", "bitmap-label"}

# These only arrange their children, and leave no node of their own.
ARRANGEMENTS = {"group": PLACEMENT, "row": {*PLACEMENT, "gap"}, "column": {*PLACEMENT, "gap"},
                "grid": {*PLACEMENT, "gap", "row-gap", "columns"}}


@dataclasses.dataclass
class Node:
    name: str
    attributes: dict
    where: str = ""
    children: list = dataclasses.field(default_factory=list)
    area: Rect = None  # Its own space, in which its children are placed.
    transform: Transform = Transform()

    def child(self, tag):
        return next((child for child in self.children if child.attributes.get("tag") == tag), None)

    def xml(self, indent=""):
        attributes = "".join(f' {key}="{spelled(value).translate(ESCAPES)}"' for key, value in self.attributes.items())
        if not self.children:
            return f"{indent}<{self.name}{attributes}/>\n"
        inside = "".join(child.xml(indent + "  ") for child in self.children)
        return f"{indent}<{self.name}{attributes}>\n{inside}{indent}</{self.name}>\n"
