"""Faults in the sources, each with the file and line to look at."""
import contextlib
import pathlib
import sys
import traceback

BAKER = pathlib.Path(__file__).parent


class SourceError(Exception):
    """Its text is one or more lines of the form "file:line: what is wrong"."""


def fail(where, message):
    raise SourceError(f"{where}: {message}")


def caller():
    """The file and line of the nearest call from outside the baker."""
    frame = sys._getframe()
    while frame.f_back and frame.f_code.co_filename.startswith(str(BAKER)):
        frame = frame.f_back
    return f"{frame.f_code.co_filename}:{frame.f_lineno}"


@contextlib.contextmanager
def blaming(root, where):
    """Reports any exception as a fault of the innermost source line under `root` that it passed, or else of `where`."""
    try:
        yield
    except SourceError:
        raise
    except SyntaxError as error:
        fail(f"{error.filename}:{error.lineno}", error.msg)
    except Exception as error:
        lines = [f"{frame.filename}:{frame.lineno}" for frame in traceback.extract_tb(error.__traceback__)
                 if frame.filename.startswith(str(root)) and not frame.filename.startswith(str(BAKER))]
        first, *rest = dict.fromkeys([*reversed(lines), where])
        fail(first, f"{type(error).__name__}: {error}" + "".join(f"\n  from {line}" for line in rest))
