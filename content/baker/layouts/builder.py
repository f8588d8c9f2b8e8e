"""Builds the baked tree of one layout for one screen size."""
import re

from ..errors import fail, suggestion
from . import nodes
from .expansion import Expander, Scope, Use
from .geometry import ACROSS, AXES, UP, Rect, Transform, lanes, place
from .kit import add_definition
from .nodes import ARRANGEMENTS, KINDS, LABELS, Node
from .timelines import Timelines
from .values import Value, ems

DEFAULT_STYLE = "body"
LINE_HEIGHT = 1.25


class Builder:
    def __init__(self, kit, pictures, colors, screen):
        self._kit, self._pictures, self._colors = kit, pictures, colors
        self._screen = Rect(0, 0, *screen)
        self._constants = kit.constants | {"SCREEN_W": screen[0], "SCREEN_H": screen[1]}
        self._components = dict(kit.components)
        self._expand = Expander(self._components, self._constants).expand
        self._timelines = Timelines(self._color, lambda image, where: pictures.name(image, None, where))
        self._named = {}  # Id to rectangle, in the root's space.

    def build(self, document):
        for element in document.children:
            if element.name == "define":
                add_definition(self._components, element)
        root = Use.of(document, Scope(self._constants))
        root.name = root.values.pop("as").source if "as" in root else "layer"
        if root.name not in ("layer", "node"):
            fail(root.where, 'a layout is as="layer" or as="node"')
        for key, default in (("x", "0"), ("y", "0"), ("w", "W"), ("h", "H")):
            root.values.setdefault(key, Value(default, {}, root.where))

        layout = Node("layout", {}, area=self._screen)
        self._add(root, layout, self._screen)
        layout.children += self._timelines.finish()
        if self._timelines.autoplay:
            layout.attributes["autoplay"] = self._timelines.autoplay
        return layout.xml()

    def _fill(self, content, parent, frame):
        for use in self._expand(content, frame.sizes()):
            self._add(use, parent, frame)

    def _add(self, use, parent, frame):
        """Adds what an element stands for to `parent`, placing it within `frame`."""
        sizes = frame.sizes()
        if use.name == "animate":
            self._timelines.animate(use, parent, sizes)
        elif use.name == "timeline":
            self._timelines.configure(use, self._expand(use.content, sizes), sizes)
        else:
            self._check(use, sizes)
            if "over" in use:
                frame = self._frame_of(use.values["over"], parent, sizes)
            add = self._add_node if use.name in KINDS else self._arrange
            add(use, parent, frame)

    def _check(self, use, sizes):
        if use.name in ARRANGEMENTS:
            if "tag" in use:
                fail(use.values["tag"].where, f"this is a <{use.name}>, which leaves no node to carry a tag")
            use.allow(ARRANGEMENTS[use.name])
            return
        if use.name not in KINDS:
            known = [*KINDS, *ARRANGEMENTS, *self._components]
            fail(use.where, f"there is no element <{use.name}>{suggestion(use.name, known)}")
        if "style" in use:
            style = use.values.pop("style")
            self._apply_style(use, style.text(sizes), style.where)
        if use.name == "label":
            self._apply_style(use, DEFAULT_STYLE, use.where)
        use.allow(KINDS[use.name].keys)
        for key in KINDS[use.name].needs:
            use.require(key)

    def _apply_style(self, use, name, where):
        if name not in self._kit.styles:
            fail(where, f"there is no style {name}{suggestion(name, self._kit.styles)}")
        for key, source in self._kit.styles[name].attributes.items():
            if key != "name":
                use.values.setdefault(key, Value(source, self._constants, where))

    def _frame_of(self, over, parent, sizes):
        name = over.text(sizes)
        if name == "parent":
            return parent.area
        if name not in self._named:
            fail(over.where, f"no element before this one has the id {name}{suggestion(name, self._named)}")
        return parent.transform.inward(self._named[name])

    def _remember(self, use, parent, rect):
        if "id" in use:
            name = use.text("id", rect.sizes())
            if name in self._named:
                fail(use.values["id"].where, f"the id {name} is used twice")
            self._named[name] = parent.transform.outward(rect)

    # Groups, rows, columns and grids.

    def _arrange(self, use, parent, frame):
        size, cells = self._plan(use, frame.sizes())
        area = place(use, frame, size, (0.5, 0.5))
        self._remember(use, parent, area)
        if use.name == "group":
            self._fill(use.content, parent, area)
        for child, cell in cells:
            self._add(child, parent, cell._replace(x=area.x + cell.x, y=area.y + cell.y))

    def _plan(self, use, sizes):
        """The size of an arrangement, and each child of a row, column or grid with its cell."""
        given = [axis.length(use, sizes) for axis in AXES]
        room = [axis.remaining(use, sizes) if length is None else length for axis, length in zip(AXES, given)]
        inner = Rect(0, 0, *room).sizes()
        children = [] if use.name == "group" else list(self._expand(use.content, inner))
        if not children:
            return room, []

        count = {"row": len(children), "column": 1}.get(use.name) or max(1, int(use.require("columns").number(sizes)))
        extents = [self._extent(child, inner) for child in children]
        widths = [max(w for w, _ in extents[column::count]) for column in range(min(count, len(children)))]
        heights = [max(h for _, h in extents[first:first + count]) for first in range(0, len(children), count)]
        gaps = use.number("gap", sizes), use.number("row-gap", sizes, use.number("gap", sizes))
        size = [sum(lengths) + (gap or 0) * (len(lengths) - 1) if length is None else length
                for lengths, gap, length in zip((widths, heights), gaps, given)]
        cells = [Rect(x, size[1] - y - h, w, h)
                 for y, h in lanes(heights, gaps[1], size[1]) for x, w in lanes(widths, gaps[0], size[0])]
        return size, list(zip(children, cells))

    def _extent(self, use, sizes):
        """The room that a child of a row, column or grid takes, with the margins that its edges ask for."""
        self._check(use, sizes)
        if use.name in ARRANGEMENTS:
            size, _ = self._plan(use, sizes)
        else:
            scales = self._scales(use, sizes)
            size = [length * scale for length, scale in zip(self._size(use, sizes, scales, guess=True), scales)]
        return [length + use.number(axis.near, sizes, 0) + use.number(axis.far, sizes, 0)
                for axis, length in zip(AXES, size)]

    # Nodes.

    @staticmethod
    def _scales(use, sizes):
        if KINDS[use.name].by_corner:
            return 1, 1
        both = use.number("scale", sizes, 1)
        return abs(use.number("scale-x", sizes, both)), abs(use.number("scale-y", sizes, both))

    def _size(self, use, sizes, scales, guess=False):
        """A node's size before scaling. A label that takes its size from its text has none, unless it is guessed."""
        w, h = given = [axis.length(use, sizes, scale) for axis, scale in zip(AXES, scales)]
        image = use.text("image", sizes)
        if image and "inset" not in use:
            natural = self._pictures.size(image, use.values["image"].where)
            if (w is None) != (h is None) and not self._pictures.is_motif(image):
                factor = h / natural[1] if w is None else w / natural[0]
                natural = natural[0] * factor, natural[1] * factor
        elif KINDS[use.name].fills:
            natural = [axis.remaining(use, sizes) for axis in AXES]
        elif guess and use.name == "label":
            text, size = use.text("text", sizes).replace("\\n", "\n"), use.number("size", sizes)
            if w is None and not text:
                fail(use.where, "in a row, column or grid a label needs w or a text")
            natural = ems(text) * size, (text.count("\n") + 1) * size * LINE_HEIGHT
        else:
            natural = 0, 0
        return [fallback if length is None else length for length, fallback in zip(given, natural)]

    def _add_node(self, use, parent, frame):
        kind, sizes = KINDS[use.name], frame.sizes()
        scales = self._scales(use, sizes)
        size = self._size(use, sizes, scales)
        usual = [self._edge_anchor(use, axis) if use.name in LABELS else kind.anchor for axis in AXES]
        anchor = [use.number(axis.anchor, sizes, default) for axis, default in zip(AXES, usual)]
        pivot = (0, 0) if kind.by_corner else anchor
        rect = place(use, frame, (size[0] * scales[0], size[1] * scales[1]), pivot)
        self._remember(use, parent, rect)

        attributes = self._attributes(use, sizes | {"w": size[0], "h": size[1]}, size)
        attributes |= {"x": rect.x + rect.w * pivot[0], "y": rect.y + rect.h * pivot[1]}
        is_own_size = use.name == "sprite" and self._pictures.is_motif(use.text("image", sizes))
        for axis, length, share in zip(AXES, size, anchor):
            if length and not is_own_size:
                attributes[axis.size] = length
            if share != kind.anchor or axis.anchor in use:
                attributes[axis.anchor] = share
        if use.name == "label":
            attributes.setdefault("align", {0: "left", 1: "right"}.get(anchor[0], "center"))
            attributes.setdefault("valign", {0: "bottom", 1: "top"}.get(anchor[1], "center"))

        corner = parent.transform.outward(rect)
        transform = Transform(corner.x, corner.y, parent.transform.scale * (scales[0] or 1))
        node = Node(use.name, attributes, use.where, area=Rect(0, 0, *size), transform=transform)
        if (menu_tag := use.number("menu", sizes, -1)) >= 0:
            parent = self._menu(menu_tag, parent, use.where)
            for axis in "xy":
                attributes[axis] -= parent.attributes[axis]
        self._attach(node, parent)
        self._fill(use.content, node, node.area)

    @staticmethod
    def _edge_anchor(use, axis):
        """A text grows away from the edge it is held by; between two edges it starts at the left and the top."""
        edges = {ACROSS: ((axis.near, 0), (axis.far, 1)), UP: ((axis.far, 1), (axis.near, 0))}[axis]
        return next((anchor for edge, anchor in edges if edge in use), 0.5)

    @staticmethod
    def _menu(tag, parent, where):
        """The menu that an item names, made at the first such item unless it is there already."""
        menu = parent.child(tag)
        if not menu:
            menu = Node("menu", {"tag": tag, "x": 0, "y": 0, "w": parent.area.w, "h": parent.area.h}, where)
            parent.children.append(menu)
        if menu.name != "menu":
            fail(where, f"tag {tag} is not a menu")
        return menu

    @staticmethod
    def _attach(node, parent):
        if node.name == "touch":
            node.name = "item" if parent.name == "menu" else "button"
        if "tag" in node.attributes and (twin := parent.child(node.attributes["tag"])):
            fail(node.where, f"tag {node.attributes['tag']} is already taken in this parent, at {twin.where}")
        parent.children.append(node)

    def _attributes(self, use, sizes, size):
        """All but the geometry. An empty picture or colour and a negative tag count as not given."""
        attributes = {}
        for key, form in KINDS[use.name].attributes.items():
            value = use.values.get(key)
            if not value:
                continue
            if form in (nodes.NUMBER, nodes.WHOLE, nodes.FLAG):
                convert = {nodes.NUMBER: float, nodes.WHOLE: round, nodes.FLAG: bool}[form]
                attributes[key] = convert(value.number(sizes))
            elif text := value.text(sizes):
                attributes[key] = self._word(text, form, None if "inset" in use else size, value.where)
        if attributes.get("tag", 0) < 0:
            del attributes["tag"]
        if not 0 <= attributes.get("opacity", 0) <= 255:
            fail(use.values["opacity"].where, "opacity runs from 0 to 255")
        return attributes

    def _word(self, text, form, picture_size, where):
        if form == nodes.TEXT:
            return text.replace("\\n", "\n")
        if form == nodes.COLOR:
            return self._color(text, where)
        if form == nodes.PICTURE:
            return self._pictures.name(text, picture_size, where)
        if form == nodes.FILE:
            self._pictures.check_file(text, where)
        elif text not in form:
            fail(where, f"{text} is not one of {', '.join(form)}")
        return text

    def _color(self, name, where):
        if name in self._colors:
            return "".join(f"{round(part * 255):02x}" for part in self._colors[name])
        if not re.fullmatch("[0-9a-fA-F]{6}", name):
            fail(where, f"{name} is neither rrggbb nor the name of a colour{suggestion(name, self._colors)}")
        return name.lower()
