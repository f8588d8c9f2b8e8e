"""What all layouts share: the components, styles, constants and named pictures of the <kit> files."""
from ..errors import fail
from .expansion import STATEMENTS
from .nodes import ARRANGEMENTS, KINDS
from .values import Value


def add_definition(definitions, element):
    name = element.require("name")
    if name in definitions:
        fail(element.where, f"{name} is already defined at {definitions[name].where}")
    if element.name == "define" and (name in KINDS or name in ARRANGEMENTS or name in STATEMENTS):
        fail(element.where, f"<{name}> is built in")
    if element.name == "define" and not element.children:
        fail(element.where, f"<{name}> is empty")
    definitions[name] = element


class Kit:
    def __init__(self):
        self.components = {}
        self.styles = {}
        self.constants = {}
        self.pictures = []

    def add(self, document):
        for element in document.children:
            if element.name == "define":
                add_definition(self.components, element)
            elif element.name == "style":
                add_definition(self.styles, element)
            elif element.name == "picture":
                self.pictures.append(element)
            elif element.name == "let":
                self._add_constants(element)
            else:
                fail(element.where, "a kit holds only <define>, <style>, <let> and <picture>")

    def _add_constants(self, element):
        for name, source in element.attributes.items():
            if name in self.constants:
                fail(element.where, f"{name} is already defined")
            self.constants[name] = Value(source, self.constants, element.where).result({})
