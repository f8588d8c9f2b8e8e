"""Finds the pictures that layouts name, and orders those that they ask for inline, as in "seal(已领取, jade)"."""
import dataclasses
import hashlib
import inspect
import re

from ..errors import fail, suggestion
from .values import literal

MOTIF = re.compile(r"([\w-]+)\((.*)\)", re.DOTALL)


class Pictures:
    def __init__(self, catalog):
        self._catalog = catalog
        self._motifs = {}  # By reference and size: layouts ask for the same few again and again.

    def size(self, reference, where):
        drawing = self._motif(reference, where) or self._file(reference, where)
        return drawing.width, drawing.height

    @staticmethod
    def is_motif(reference):
        return bool(MOTIF.fullmatch(reference))

    def name(self, reference, size, where):
        """The file to show. A motif is drawn at `size` when that is given."""
        drawing = self._motif(reference, where, size)
        if not drawing:
            self._file(reference, where)
            return reference
        digest = hashlib.sha256(repr(drawing.args).encode()).hexdigest()[:8]
        name = f"ui/{reference.partition('(')[0]}-{drawing.width}x{drawing.height}-{digest}.png"
        if name not in self._catalog:
            self._catalog.add_drawing(name, drawing, where)
        return name

    def check_file(self, name, where):
        if name not in self._catalog:
            fail(where, f"nothing makes {name}{suggestion(name, self._catalog.names())}")

    def declare(self, element):
        """A <picture>: a motif under the name by which the game's code loads it."""
        if unknown := element.attributes.keys() - {"file", "image", "w", "h"}:
            fail(element.where, f"<picture> has no attribute {min(unknown)}")
        image = element.require("image")
        size = [literal(element.attributes.get(key, str(length)))
                for key, length in zip("wh", self.size(image, element.where))]
        if not self.is_motif(image) or not all(isinstance(length, int) for length in size):
            fail(element.where, "a <picture> takes a motif as its image, and whole numbers as w and h")
        self._catalog.add_drawing(element.require("file"), self._motif(image, element.where, size), element.where)

    def _file(self, name, where):
        self.check_file(name, where)
        return self._catalog.drawing(name) or fail(where, f"{name} is not a picture")

    def _motif(self, reference, where, size=None):
        key = reference, size and tuple(size)
        if key not in self._motifs:
            self._motifs[key] = self._read_motif(reference, where, size)
        return self._motifs[key]

    def _read_motif(self, reference, where, size):
        match = MOTIF.fullmatch(reference)
        if not match:
            return None
        motif = self._catalog.motifs.get(match[1])
        if not motif:
            fail(where, f"there is no motif {match[1]}{suggestion(match[1], self._catalog.motifs)}")
        arguments = tuple(argument.strip() for argument in match[2].split(",")) if match[2].strip() else ()
        parameters = list(inspect.signature(motif.draw).parameters.values())[3:]
        if not sum(each.default is each.empty for each in parameters) <= len(arguments) <= len(parameters):
            fail(where, f"{reference} does not fit {match[1]}({', '.join(map(str, parameters))})")
        width, height = size or (motif.width, motif.height)
        return dataclasses.replace(motif, width=max(1, round(width)), height=max(1, round(height)), args=arguments)
