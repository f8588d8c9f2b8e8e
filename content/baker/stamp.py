"""Tells quickly, without loading any drawing library, whether there is anything to bake."""
import hashlib
import os


def _files(folder):
    if not os.path.isdir(folder):
        return
    for entry in os.scandir(folder):
        if not entry.is_dir(follow_symlinks=False):
            yield entry
        elif entry.name != "__pycache__":
            yield from _files(entry.path)


def of(*folders):
    """A digest of the name, size and time of every file in the folders."""
    lines = []
    for folder in folders:
        for entry in _files(folder):
            status = entry.stat(follow_symlinks=False)
            lines.append(f"{entry.path} {status.st_size} {status.st_mtime_ns}")
    return hashlib.sha256(os.fsencode("\n".join(sorted(lines)))).hexdigest()
