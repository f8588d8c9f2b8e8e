"""Compiles the layout sources, as docs/content.md describes them, into the form of docs/layouts.md."""
import contextlib

from ..errors import SourceError, blaming, fail
from .builder import Builder
from .kit import Kit
from .pictures import Pictures
from .source import parse

SCREENS = {"lyo": (640, 960), "lyo_i5": (640, 1136)}


@contextlib.contextmanager
def _noting(faults):
    """Carries on after a fault, so that one run reports every broken file."""
    try:
        yield
    except SourceError as error:
        faults.append(str(error))


def declare_layouts(catalog, root):
    kit, pictures, layouts, faults = Kit(), Pictures(catalog), {}, []
    for file in sorted(root.glob("layouts/**/*.xml")):
        with _noting(faults):
            document = parse(file)
            if document.name == "kit":
                kit.add(document)
            elif document.name != "layout":
                fail(document.where, "a file holds either a <layout> or a <kit>")
            elif file.stem in layouts:
                fail(document.where, f"there is another layout of this name: {layouts[file.stem].where}")
            else:
                layouts[file.stem] = document
    for picture in kit.pictures:
        with _noting(faults):
            pictures.declare(picture)

    for name, document in layouts.items():
        with _noting(faults), blaming(root, document.where):
            for folder, screen in SCREENS.items():
                baked = Builder(kit, pictures, catalog.colors, screen).build(document)
                catalog.file(f"lyoResources/{folder}/{name}.lyoi", baked.encode(), document.where)
    if faults:
        raise SourceError("\n".join(faults))
