"""Runs jobs on all cores and keeps their results by fingerprint, for every checkout of this user."""
import concurrent.futures
import contextlib
import multiprocessing
import os
import pickle
import time

from .errors import SourceError, blaming

UNUSED_LIFETIME = 30 * 24 * 3600

_inherited = None  # The workers get their jobs by forking, so a job need not be picklable.


def _work(key):
    cache, jobs, root = _inherited
    if key in cache:  # Another checkout was quicker.
        return None
    try:
        with blaming(root, jobs[key].where):
            cache.store(key, jobs[key].make(*jobs[key].args))
    except SourceError as error:
        return str(error)
    return None


class Cache:
    def __init__(self, folder):
        self._folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def __contains__(self, key):
        return (self._folder / key).exists()

    def load(self, key, job):
        try:
            os.utime(self._folder / key)
            return pickle.loads((self._folder / key).read_bytes())
        except (OSError, EOFError, pickle.UnpicklingError):  # Cut short by a crash, or cleared away meanwhile.
            files = job.make(*job.args)
            self.store(key, files)
            return files

    def store(self, key, files):
        draft = self._folder / f"{key}.{os.getpid()}"
        draft.write_bytes(pickle.dumps(files))
        draft.replace(self._folder / key)

    def fill(self, jobs, root):
        """Runs those of the jobs, given by key, whose results are not there yet. Returns how many that were."""
        global _inherited
        missing = [key for key in jobs if key not in self]
        if not missing:
            return 0
        self._forget_unused(keep=jobs)
        _inherited = self, jobs, root
        workers = min(len(missing), len(os.sched_getaffinity(0)))
        with concurrent.futures.ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
            faults = dict.fromkeys(filter(None, pool.map(_work, missing)))
        if faults:
            raise SourceError("\n".join(faults))
        return len(missing)

    def _forget_unused(self, keep):
        for entry in os.scandir(self._folder):
            with contextlib.suppress(FileNotFoundError):
                if entry.name not in keep and entry.stat().st_mtime < time.time() - UNUSED_LIFETIME:
                    os.remove(entry.path)
