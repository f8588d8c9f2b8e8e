"""The output folder: writes what has changed and removes what is no longer made."""
import hashlib
import json
import os
import re

# Large card pictures are fetched from the update server when first shown; the placeholder ships with the game.
PUBLISHED = re.compile(r"data/scene/images/cards/(?!11000000\.png)|data/version\.ini")


class Output:
    def __init__(self, folder):
        self.written = 0
        self._folder = folder
        self._record = folder / "record.json"
        self._now = {}
        try:
            self._before = json.loads(self._record.read_text())
        except (OSError, ValueError):
            self._before = {}

    def put(self, path, key, read):
        """Makes the file hold `read()`, which is not called when the file is still as it was written for this key."""
        name = ("published/" if PUBLISHED.match(path) else "package/") + path
        file = os.path.join(self._folder, name)
        if not os.path.exists(file) or self._before.get(name) != [key, os.stat(file).st_mtime_ns]:
            os.makedirs(os.path.dirname(file), exist_ok=True)
            draft = self._folder / "draft"
            draft.write_bytes(read())
            draft.replace(file)
            self.written += 1
        self._now[name] = [key, os.stat(file).st_mtime_ns]

    def put_bytes(self, path, data):
        self.put(path, hashlib.sha256(data).hexdigest()[:32], lambda: data)

    def _list_published(self):
        """Writes the list of digests that the game asks for at each start, which spares the server making it."""
        published = {name: stamp for name, stamp in sorted(self._now.items()) if name.startswith("published/")}

        def entry(name):
            path, digest = name.removeprefix("published/"), hashlib.md5((self._folder / name).read_bytes()).hexdigest()
            return f"url={path}\npath={path}\nmd5={digest}\n\n"

        key = hashlib.sha256(json.dumps(published).encode()).hexdigest()[:32]
        self.put("data/version.ini", key, lambda: "".join(map(entry, published)).encode())

    def finish(self):
        if any(name.startswith("published/") for name in self._now):
            self._list_published()
        for top in (self._folder / "package", self._folder / "published"):
            for folder, _, files in os.walk(top, topdown=False):
                prefix = os.path.relpath(folder, self._folder)
                for file in files:
                    if f"{prefix}/{file}" not in self._now:
                        os.remove(os.path.join(folder, file))
                if not os.listdir(folder):
                    os.rmdir(folder)
            top.mkdir(exist_ok=True)
        self._record.write_text(json.dumps(self._now))
