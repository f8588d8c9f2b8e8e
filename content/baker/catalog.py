"""What the package is to hold. Every module under art/ and sounds/ that has a `declare(catalog)` adds to it:

    def draw_coin(c, w, h, glyph): ...          # c is a cairo context on a clear w x h picture

    def declare(catalog):
        catalog.picture("images/produce/yinliang.png", 96, 96, draw_coin, "银")

Names are relative to data/scene/ unless they begin with "data/". Declaring is cheap: a function runs later, in another
process, and only when its arguments or its code have changed. So all that it needs from a table must come through its
arguments, and those must be plain values, dataclasses or functions.
"""
import dataclasses
import plistlib
import posixpath
import typing

from . import media
from .errors import caller, fail
from .media import Drawing

PARTICLE_RANGES = ("life", "speed", "angle", "spin", "startSize", "endSize")
PARTICLE_KEYS = {"count", "duration", "additive", "gravityX", "gravityY", "spreadX", "spreadY", "startColor",
                 "endColor", *PARTICLE_RANGES, *(name + "Variance" for name in PARTICLE_RANGES)}


@dataclasses.dataclass
class Job:
    """`make(*args)` returns the bytes of each of `paths`."""
    paths: list
    make: typing.Callable
    args: tuple
    where: str


def package_path(name):
    return name if name.startswith("data/") else "data/scene/" + name


def _texture_of(path):
    return posixpath.splitext(path)[0] + ".png"


class Catalog:
    def __init__(self, tables):
        self.jobs = []
        self.files = {}  # Path to bytes, for what is too cheap to be a job.
        self.motifs = {}
        self.colors = {}  # By the names that layouts use: (red, green, blue) in 0..1.
        self._tables = tables
        self._origins = {}
        self._drawings = {}
        self._sheets = {}

    def table(self, name):
        """The rows of a table, such as "card.csv": dictionaries from column name to text."""
        if name not in self._tables:
            fail(caller(), f"there is no table {name}")
        return self._tables[name].records()

    def rows(self):
        """The rows of all tables."""
        return [row for table in self._tables.values() for row in table.records()]

    def picture(self, name, width, height, draw, /, *args, **options):
        """A picture by `draw(c, width, height, *args, **options)`.

        A name such as "mailNew.plist#icon.png" makes it a frame of that sheet, to which any module may add.
        """
        self.add_drawing(name, Drawing(width, height, draw, args, options), caller())

    def animation(self, name, width, height, count, draw, /, *args, **options):
        """The sheet "fire.plist" with the frames "fire-1.png" to "fire-<count>.png".

        Each is drawn by `draw(c, width, height, t, *args, **options)`, where t is 0, 1/count, ... and stays below 1.
        """
        base = posixpath.splitext(posixpath.basename(name))[0]
        for index in range(count):
            drawing = Drawing(width, height, draw, (index / count, *args), options)
            self.add_drawing(f"{name}#{base}-{index + 1}.png", drawing, caller(), trim=True)

    def glyphs(self, pattern, characters, width, height, draw, /, *args, **options):
        """One picture or frame per character, named by a pattern such as "images/font/chessnum.plist#jf-{}.png".

        Each is drawn by `draw(c, width, height, character, *args, **options)`.
        """
        for character in characters:
            self.picture(pattern.format(character), width, height, draw, character, *args, **options)

    def bitmap_font(self, name, characters, width, height, draw, /, *args, overlap=0, **options):
        """A ".fnt" font, drawn as `glyphs` are. Neighbouring characters share `overlap` pixels.

        `width` is a number, or a function from character to number.
        """
        path = package_path(name)
        width_of = width if callable(width) else lambda _: width
        glyphs = {each: Drawing(width_of(each), height, draw, (each, *args), options) for each in characters}
        texture = _texture_of(path)
        self._add_job([path, texture], media.bitmap_font, (posixpath.basename(texture), glyphs, overlap), caller())

    def particles(self, name, size, draw, /, *args, **settings):
        """A particle file with the settings of docs/layouts.md, and its texture by `draw(c, size, size, *args)`."""
        if unknown := settings.keys() - PARTICLE_KEYS:
            fail(caller(), f"unknown particle settings: {', '.join(sorted(unknown))}")
        texture = _texture_of(name)
        self.picture(texture, size, size, draw, *args)
        self.file(name, plistlib.dumps({**settings, "texture": posixpath.basename(texture)}))

    def sound(self, name, synthesise, /, *args, **options):
        """An mp3 or wav of `synthesise(*args, **options)`: 44100 samples a second in -1..1, shaped (n,) or (n, 2)."""
        self._add_job([package_path(name)], media.sound, (synthesise, args, options, name.endswith(".mp3")), caller())

    def file(self, name, data, where=None):
        """A file with the given bytes."""
        path = package_path(name)
        self._claim(path, where or caller())
        self.files[path] = data

    def motif(self, name, width, height, draw):
        """A picture that layouts ask for with arguments, as in image="seal(已领取, jade)".

        It is drawn by `draw(c, w, h, *arguments)` at the size of the node that shows it: by default width x height.
        """
        if name in self.motifs:
            fail(caller(), f"there is already a motif {name}")
        self.motifs[name] = Drawing(width, height, draw)

    # The rest serves the baker itself.

    def add_drawing(self, name, drawing, where, trim=False):
        name = package_path(name)
        self._claim(name, where)
        self._drawings[name] = drawing
        path, _, frame = name.partition("#")
        if not frame:
            self.jobs.append(Job([path], media.picture, (drawing, path.endswith(".jpg")), where))
            return
        if path not in self._sheets:
            texture = _texture_of(path)
            self._sheets[path] = {}, set()
            self._add_job([path, texture], media.sheet, (posixpath.basename(texture), *self._sheets[path]), where)
        drawings, trimmed = self._sheets[path]
        drawings[frame] = drawing
        if trim:
            trimmed.add(frame)

    def drawing(self, name):
        return self._drawings.get(package_path(name))

    def names(self):
        return [path.removeprefix(package_path("")) for path in self._origins]

    def __contains__(self, name):
        return package_path(name) in self._origins

    def _add_job(self, paths, make, args, where):
        for path in paths:
            self._claim(path, where)
        self.jobs.append(Job(paths, make, args, where))

    def _claim(self, path, where):
        if posixpath.normpath(path) != path:
            fail(where, f"{path} is not a plain path inside the package")
        if path in self._origins:
            fail(where, f"{path} is already made by {self._origins[path]}")
        self._origins[path] = where
