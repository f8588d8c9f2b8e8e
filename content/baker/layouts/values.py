"""Attribute values: arithmetic for numbers and flags, and {expressions} inside texts."""
import functools
import math
import re
import typing

from ..errors import fail, suggestion

PLACEHOLDER = re.compile(r"\{([^{}]+)\}")


def ems(text):
    """Roughly how wide the longest line of a text is, in multiples of its size."""
    return max(sum(0.6 if character.isascii() else 1 for character in line) for line in text.split("\n"))


BUILT_INS = {"__builtins__": {}, "true": True, "false": False, "min": min, "max": max, "abs": abs, "len": len,
             "round": round, "int": int, "dict": dict, "ems": ems,
             "clamp": lambda value, low, high: max(low, min(value, high)),
             "sin": lambda degrees: math.sin(math.radians(degrees)),
             "cos": lambda degrees: math.cos(math.radians(degrees))}


@functools.cache
def _compiled(expression):
    return compile(expression.strip(), "", "eval")


@functools.cache
def literal(text):
    """The number or flag that a text spells, or else the text."""
    if re.fullmatch(r"-?\d+(\.\d+)?", text):
        return float(text) if "." in text else int(text)
    return {"true": True, "false": False}.get(text, text)


def spelled(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        return f"{round(value, 3) + 0:.3f}".rstrip("0").rstrip(".")
    return str(value)


class Value(typing.NamedTuple):
    """An attribute as written, with the variables of the place where it was written.

    It is worked out only when its element is placed, and then also knows `sizes`, such as W and H.
    """
    source: str
    variables: dict
    where: str

    def text(self, sizes):
        if "{" not in self.source:
            return self.source
        return PLACEHOLDER.sub(lambda match: spelled(self._evaluate(match[1], sizes)), self.source)

    def result(self, sizes):
        text = self.text(sizes)
        value = literal(text)
        return self._evaluate(text, sizes) if isinstance(value, str) else value

    def number(self, sizes):
        value = self.result(sizes)
        if not isinstance(value, (int, float)) or not math.isfinite(value):
            fail(self.where, f'"{self.source}" is not a number')
        return value

    def _evaluate(self, expression, sizes):
        variables = sizes | self.variables
        try:
            return eval(_compiled(expression), BUILT_INS, variables)
        except NameError as error:
            fail(self.where, f'"{expression}" uses the unknown name {error.name}{suggestion(error.name, variables)}')
        except (SyntaxError, ArithmeticError, LookupError, TypeError, ValueError, AttributeError) as error:
            fail(self.where, f'cannot work out "{expression}": {error.args[0]}')
