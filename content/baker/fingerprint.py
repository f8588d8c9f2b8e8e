"""Names a piece of work by everything that decides its result: its arguments and the code that does it."""
import ast
import dataclasses
import enum
import functools
import hashlib
import importlib.util
import pathlib
import sys
import types

import numpy as np

from .errors import BAKER


class Fingerprints:
    """A function stands for the text of its module and of all the source modules which that one imports."""

    def __init__(self, root):
        self._roots = str(root), str(BAKER)
        self._module_digest = functools.cache(self._module_digest)
        self._read = functools.cache(self._read)

    def of(self, value):
        return hashlib.sha256(self._describe(value).encode()).hexdigest()[:32]

    def _describe(self, value):
        describe = self._describe
        if value is None or isinstance(value, (str, int, float, bytes, range, enum.Enum, np.generic)):
            return repr(value)
        if isinstance(value, (tuple, list)):
            return f"[{','.join(map(describe, value))}]"
        if isinstance(value, (set, frozenset)):
            return describe(sorted(map(describe, value)))
        if isinstance(value, dict):
            return describe(list(value.items()))
        if isinstance(value, np.ndarray):
            return describe((value.shape, hashlib.sha256(value.tobytes()).hexdigest()))
        if isinstance(value, functools.partial):
            return describe((value.func, value.args, value.keywords))
        if isinstance(value, types.MethodType):
            return describe((value.__func__, value.__self__))
        if isinstance(value, types.FunctionType):
            captured = [cell.cell_contents for cell in value.__closure__ or () if cell.cell_contents is not value]
            place = list(value.__code__.co_positions())[-1]  # Tells lambdas apart.
            return describe((self._module_digest(value.__module__), value.__qualname__, place, captured,
                             value.__defaults__, value.__kwdefaults__))
        if isinstance(value, type):
            return describe((self._module_digest(value.__module__), value.__qualname__))
        if dataclasses.is_dataclass(value):
            return describe((type(value), [getattr(value, field.name) for field in dataclasses.fields(value)]))
        raise TypeError(f"a {type(value).__name__} cannot be part of a job; pass plain values, such as a seed")

    def _module_digest(self, name):
        texts, waiting = {}, [name]
        while waiting:
            name = waiting.pop()
            if name not in texts and (source := self._read(name)):
                texts[name], imports = source
                waiting += imports
        return hashlib.sha256(repr(sorted(texts.items())).encode()).hexdigest()

    def _read(self, name):
        """The digest of a source module and the names it imports; None for a library."""
        module = sys.modules.get(name)
        file = getattr(module, "__file__", None)
        if not file or not file.startswith(self._roots):
            return None
        text = pathlib.Path(file).read_bytes()
        imports = []
        for node in ast.parse(text).body:
            if isinstance(node, ast.Import):
                imports += [alias.name for alias in node.names]
            elif isinstance(node, ast.ImportFrom):
                base = importlib.util.resolve_name("." * node.level + (node.module or ""), module.__package__)
                imports += [base, *(f"{base}.{alias.name}" for alias in node.names)]
        return hashlib.sha256(text).hexdigest(), imports
