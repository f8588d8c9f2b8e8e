"""Compiles the layout sources, as docs/content.md describes them, into the form of docs/layouts.md."""
from ..errors import SourceError, fail
from .builder import Builder
from .kit import Kit
from .pictures import Pictures
from .source import parse

SCREENS = {"lyo": (640, 960), "lyo_i5": (640, 1136)}


def declare_layouts(catalog, root):
    kit, pictures, layouts, faults = Kit(), Pictures(catalog), {}, []
    for file in sorted(root.glob("layouts/**/*.xml")):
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
        pictures.declare(picture)

    for name, document in layouts.items():
        try:
            for folder, screen in SCREENS.items():
                baked = Builder(kit, pictures, catalog.colors, screen).build(document)
                catalog.file(f"lyoResources/{folder}/{name}.lyoi", baked.encode(), document.where)
        except SourceError as error:
            faults.append(str(error))
    if faults:
        raise SourceError("\n".join(faults))
