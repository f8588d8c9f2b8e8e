"""One run of the baker: gather what the sources declare, make what the cache lacks, bring the output up to date."""
import pathlib
import subprocess
import time

from .cache import Cache
from .catalog import Catalog
from .errors import blaming, fail
from .fingerprint import Fingerprints
from .layouts import declare_layouts
from .modules import modules_in
from .output import Output
from .tables import declare_tables, load_tables

FONT_FAMILY = "LXGW WenKai"


def find_font():
    found = subprocess.run(["fc-match", "--format=%{family[0]}\n%{file}", f"{FONT_FAMILY}:style=Bold"],
                           capture_output=True, text=True).stdout
    family, _, file = found.partition("\n")
    if family != FONT_FAMILY:
        fail("baker", f"the font {FONT_FAMILY} is missing: install fonts-lxgw-wenkai")
    return pathlib.Path(file)


def gather(root, table_key):
    tables = load_tables(root)
    catalog = Catalog(tables)
    declare_tables(catalog, tables, root, table_key)
    for folder in ("art", "sounds"):
        for module in modules_in(root, folder, offering="declare"):
            with blaming(root, f"{module.__file__}:1"):
                module.declare(catalog)
    declare_layouts(catalog, root)
    return catalog


def bake(root, out, cache_folder, table_key):
    """Returns a line that says what was done."""
    started = time.monotonic()
    font = find_font()
    catalog = gather(root, table_key)

    fingerprints, keyed_jobs = Fingerprints(root), []
    for job in catalog.jobs:
        with blaming(root, job.where):
            keyed_jobs.append((fingerprints.of((job.make, job.args)), job))
    cache = Cache(cache_folder)
    made = cache.fill(dict(keyed_jobs), root)

    output = Output(out)
    output.put("data/fonts/main.ttf", f"{font} {font.stat().st_size}", font.read_bytes)
    for path, data in catalog.files.items():
        output.put_bytes(path, data)
    for key, job in keyed_jobs:
        for index, path in enumerate(job.paths):
            output.put(path, key, lambda: cache.load(key, job)[index])
    output.finish()
    return (f"Baked the content in {time.monotonic() - started:.1f} s: "
            f"ran {made} of {len(keyed_jobs)} jobs, wrote {output.written} files")
