"""Gathers the <animate> and <timeline> elements of one layout into timelines."""
from ..errors import fail
from .nodes import Node
from .values import spelled

EASES = {"linear", "in", "out", "in-out", "back-out", "step"}
# How many numbers a key of each property may hold. "move" is an offset from where the node was placed.
NUMBERS = {"move": (2,), "position": (2,), "scale": (1, 2), "rotation": (1,), "opacity": (1,), "visible": (1,)}
PROPERTIES = {*NUMBERS, "color", "image"}


class Timelines:
    def __init__(self, color, picture):
        self.autoplay = None
        self._readers = {"color": color, "image": picture}
        self._timelines = {}
        self._targets = 0

    def animate(self, use, node, sizes):
        """<animate timeline="open" scale="0: 0.6 back-out; 0.25: 1"/>, inside the node that it moves."""
        use.allow({"timeline", *PROPERTIES})
        timeline = self._timeline(use.require("timeline").text(sizes), use.where)
        if "id" not in node.attributes:
            self._targets += 1
            node.attributes["id"] = f"animated-{self._targets}"
        for name, value in use.values.items():
            if name != "timeline":
                keys = [self._key(name, value._replace(source=key), node, sizes)
                        for key in value.text(sizes).split(";") if key.strip()]
                times = [key.attributes["t"] for key in keys]
                if not times or times != sorted(times):
                    fail(value.where, f"the keys of {name} must be in order of time")
                track = {"target": node.attributes["id"], "property": "position" if name == "move" else name}
                timeline.children.append(Node("track", track, children=keys))
                self._last_until(timeline, times[-1])

    def configure(self, use, callbacks, sizes):
        use.allow({"name", "length", "next", "loop", "autoplay"})
        name = use.require("name").text(sizes)
        timeline = self._timeline(name, use.where)
        self._last_until(timeline, use.number("length", sizes, 0))
        if following := name if use.number("loop", sizes) else use.text("next", sizes):
            timeline.attributes["next"] = following
        if use.number("autoplay", sizes):
            if self.autoplay not in (None, name):
                fail(use.where, f"{self.autoplay} already plays by itself")
            self.autoplay = name
        for callback in callbacks:
            if callback.name != "callback":
                fail(callback.where, "a <timeline> holds only <callback>; put <animate> inside the node it moves")
            callback.allow({"t", "name"})
            time = callback.require("t").number(sizes)
            timeline.children.append(Node("callback", {"t": time, "name": callback.require("name").text(sizes)}))
            self._last_until(timeline, time)

    def finish(self):
        for name, timeline in self._timelines.items():
            if timeline.attributes.get("next", name) not in self._timelines:
                fail(timeline.where, f"there is no timeline {timeline.attributes['next']}")
        return list(self._timelines.values())

    def _timeline(self, name, where):
        return self._timelines.setdefault(name, Node("timeline", {"name": name, "length": 0}, where))

    @staticmethod
    def _last_until(timeline, time):
        timeline.attributes["length"] = max(timeline.attributes["length"], time)

    def _key(self, name, key, node, sizes):
        def number(word):
            return key._replace(source=word).number(sizes)

        time, _, rest = key.source.partition(":")
        words = rest.split()
        ease = {"ease": words.pop()} if len(words) > 1 and words[-1] in EASES else {}
        if not words or name in NUMBERS and len(words) not in NUMBERS[name]:
            fail(key.where, f'"{key.source.strip()}" is not a key of {name}: write "time: value ease; ..."')
        if name in self._readers:
            value = self._readers[name](" ".join(words), key.where)
        else:
            numbers = [number(word) for word in words]
            if name == "move":
                numbers = [numbers[0] + node.attributes["x"], numbers[1] + node.attributes["y"]]
            value = " ".join(map(spelled, numbers))
        return Node("key", {"t": number(time), "value": value, **ease})
