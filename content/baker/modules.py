"""Finds and imports the Python sources. They import each other from the top: `from art import ink`."""
import importlib
import sys

from .errors import blaming


def modules_in(root, folder, offering):
    """The modules in and below a folder that have a function named `offering`."""
    if str(root) not in sys.path:
        sys.path.insert(0, str(root))
    for file in sorted((root / folder).rglob("*.py")):
        name = ".".join(file.relative_to(root).with_suffix("").parts).removesuffix(".__init__")
        with blaming(root, f"{file}:1"):
            module = importlib.import_module(name)
        if callable(getattr(module, offering, None)):
            yield module
