"""Unfolds components, repeats, conditions and variables, leaving only built-in elements."""
import dataclasses

from ..errors import fail, suggestion
from .values import Value, literal

STATEMENTS = {"layout", "define", "children", "repeat", "let", "animate", "timeline", "callback"}
REQUIRED_TEXT, REQUIRED_NUMBER = "?", "?number"
DEEPEST_NESTING = 40

# Whoever uses a component and places it along an axis replaces the component's own place along that axis.
PLACES = ({"x", "dx", "left", "right"}, {"y", "dy", "top", "bottom"})
STRETCHES = (("left", "right", "w"), ("top", "bottom", "h"))


@dataclasses.dataclass
class Scope:
    variables: dict
    children: list = ()  # What <children/> stands for.
    trail: str = ""  # Inside a component: where it was used.
    depth: int = 0

    def plus(self, variables):
        return Scope(self.variables | variables, self.children, self.trail, self.depth)


@dataclasses.dataclass
class Use:
    """An element at one place in the tree. Its `content` is a list of (elements, scope)."""
    name: str
    values: dict
    content: list
    where: str

    @staticmethod
    def of(element, scope):
        where = scope.trail + element.where
        values = {key: Value(source, scope.variables, where) for key, source in element.attributes.items()}
        return Use(element.name, values, [(element.children, scope)], where)

    def __contains__(self, key):
        return key in self.values

    def number(self, key, sizes, default=None):
        return self.values[key].number(sizes) if key in self.values else default

    def text(self, key, sizes, default=""):
        return self.values[key].text(sizes) if key in self.values else default

    def require(self, key):
        if key not in self.values:
            fail(self.where, f"<{self.name}> needs {key}")
        return self.values[key]

    def allow(self, keys):
        for key in self.values.keys() - keys:
            fail(self.values[key].where, f"<{self.name}> has no attribute {key}{suggestion(key, keys)}")

    def override(self, outer):
        """Takes on the attributes and children that the use of a component did not spend on its parameters."""
        replaced = {key for keys in PLACES if keys & outer.values.keys() for key in keys}
        for near, far, size in STRETCHES:
            if near in outer and far in outer:
                replaced.add(size)
            elif size in outer and near in self and far in self:
                replaced |= {near, far}
        self.values = {key: value for key, value in self.values.items() if key not in replaced} | outer.values
        self.content = self.content + outer.content


class Expander:
    def __init__(self, components, constants):
        self._components = components
        self._constants = constants

    def expand(self, content, sizes):
        for elements, scope in content:
            yield from self._expand_block(elements, scope, sizes)

    def _expand_block(self, elements, scope, sizes, outer=None):
        for element in elements:
            if element.name == "define":
                continue
            use = Use.of(element, scope)
            if "if" in use and not use.values.pop("if").result(sizes):
                continue
            if outer and element is elements[-1]:
                use.override(outer)

            if use.name == "let":
                if element.children:
                    fail(use.where, "<let> has no children; its names hold for the elements after it")
                for name, value in use.values.items():
                    scope = scope.plus({name: value._replace(variables=scope.variables).result(sizes)})
            elif use.name == "children":
                yield from self.expand(scope.children, sizes)
            elif use.name == "repeat":
                for variables in self._rounds(use, sizes):
                    yield from self._expand_block(element.children, scope.plus(variables), sizes)
            elif use.name in self._components:
                yield from self._expand_component(use, scope.depth + 1, sizes)
            else:
                yield use

    @staticmethod
    def _rounds(repeat, sizes):
        repeat.allow({"count", "each", "as", "index"})
        index = repeat.text("index", sizes, "i")
        if "each" not in repeat:
            return [{index: i} for i in range(int(repeat.require("count").number(sizes)))]
        names, rounds = repeat.text("as", sizes, "it").split(), []
        for i, entry in enumerate(repeat.text("each", sizes).split(",")):
            fields = entry.strip().split(None, len(names) - 1)
            if len(fields) != len(names):
                fail(repeat.where, f'"{entry.strip()}" does not fill {" ".join(names)}')
            rounds.append({index: i, **dict(zip(names, map(literal, fields)))})
        return rounds

    def _expand_component(self, use, depth, sizes):
        if depth > DEEPEST_NESTING:
            fail(use.where.partition(": ")[0], f"<{use.name}> contains itself")
        definition = self._components[use.name]
        variables = dict(self._constants)
        for key, default in definition.attributes.items():
            if key == "name":
                continue
            if default in (REQUIRED_TEXT, REQUIRED_NUMBER):
                use.require(key)
            argument = literal(default)
            if given := use.values.pop(key, None):
                is_text = isinstance(argument, str) and default != REQUIRED_NUMBER
                argument = given.text(sizes) if is_text else given.number(sizes)
            variables[key.replace("-", "_")] = argument
        scope = Scope(variables, use.content, f"{use.where}: in <{use.name}>, ", depth)
        if definition.contains("children"):
            use.content = []
        yield from self._expand_block(definition.children, scope, sizes, use)
