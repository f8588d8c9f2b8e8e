"""The command line. From content/: python3 -m baker --out ../build/content"""
import argparse
import fcntl
import os
import pathlib
import sys

from . import stamp
from .errors import SourceError


def parse_options():
    cache_home = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache")
    content = pathlib.Path(__file__).parent.parent
    parser = argparse.ArgumentParser(prog="baker", description="Bakes the game's content.")
    parser.add_argument("--sources", type=pathlib.Path, default=content)
    parser.add_argument("--out", type=pathlib.Path, default=content.parent / "build/content",
                        help="the folder that gets package/ and published/")
    parser.add_argument("--cache", type=pathlib.Path, default=cache_home / "inkblade/baker")
    parser.add_argument("--table-key", type=lambda text: int(text, 0) & 0xFF, default=0x5A)
    return parser.parse_args()


def main():
    options = parse_options()
    sources, out = options.sources.resolve(), options.out.resolve()
    out.mkdir(parents=True, exist_ok=True)
    with open(out / "stamp", "a+") as last_run:
        fcntl.flock(last_run, fcntl.LOCK_EX)  # All presets bake into one folder.
        inputs = f"{options.table_key} {stamp.of(sources)}"
        outputs = out / "package", out / "published"
        last_run.seek(0)
        if last_run.read() == f"{inputs} {stamp.of(*outputs)}":
            return 0
        last_run.truncate(0)

        os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")  # The jobs already fill every core.
        from .bake import bake  # Slow to import, so only now.
        try:
            print(bake(sources, out, options.cache, options.table_key))
        except SourceError as error:
            print(error, file=sys.stderr)
            return 1
        last_run.write(f"{inputs} {stamp.of(*outputs)}")
    return 0


sys.exit(main())
