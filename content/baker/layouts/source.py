"""Reads a source file into elements that remember their line."""
import dataclasses
from xml.parsers import expat

from ..errors import fail


@dataclasses.dataclass
class Element:
    name: str
    attributes: dict
    where: str
    children: list = dataclasses.field(default_factory=list)

    def contains(self, name):
        return any(child.name == name or child.contains(name) for child in self.children)

    def require(self, key):
        if key not in self.attributes:
            fail(self.where, f"<{self.name}> needs {key}")
        return self.attributes[key]


def parse(file):
    parser = expat.ParserCreate()
    open_elements = [Element("", {}, "")]

    def start(name, attributes):
        element = Element(name, attributes, f"{file}:{parser.CurrentLineNumber}")
        open_elements[-1].children.append(element)
        open_elements.append(element)

    def text(words):
        if words.strip():
            fail(f"{file}:{parser.CurrentLineNumber}", f'stray text "{words.strip()}"; a label takes text="..."')

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda name: open_elements.pop()
    parser.CharacterDataHandler = text
    try:
        parser.Parse(file.read_bytes(), True)
    except expat.ExpatError as error:
        fail(f"{file}:{error.lineno}", expat.ErrorString(error.code))
    return open_elements[0].children[0]
