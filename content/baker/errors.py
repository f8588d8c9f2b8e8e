"""Faults in the sources, each with the file and line to look at."""
import contextlib
import difflib
import pathlib
import sys
import traceback

BAKER = pathlib.Path(__file__).parent


class SourceError(Exception):
    """Its text is one or more lines of the form "file:line: what is wrong"."""


def fail(where, message):
    raise SourceError(f"{where}: {message}")


def suggestion(word, known):
    """An ending for a complaint about an unknown word."""
    close = difflib.get_close_matches(word, list(known), 1)
    return f" (did you mean {close[0]}?)" if close else ""


def caller():
    """The file and line of the nearest call from outside the baker."""
    frame = sys._getframe()
    while frame.f_back and frame.f_code.co_filename.startswith(str(BAKER)):
        frame = frame.f_back
    return f"{frame.f_code.co_filename}:{frame.f_lineno}"


@contextlib.contextmanager
def blaming(root, where):
    """Reports any exception as a fault of the layout line `where`, or else of the innermost source line it passed."""
    try:
        yield
    except SourceError:
        raise
    except SyntaxError as error:
        fail(f"{error.filename}:{error.lineno}", error.msg)
    except Exception as error:
        lines = [f"{frame.filename}:{frame.lineno}" for frame in traceback.extract_tb(error.__traceback__)
                 if frame.filename.startswith(str(root)) and not frame.filename.startswith(str(BAKER))]
        first, *rest = dict.fromkeys([where, *reversed(lines)] if ".xml:" in where else [*reversed(lines), where])
        fail(first, f"{type(error).__name__}: {error}" + "".join(f"\n  from {line}" for line in rest))
