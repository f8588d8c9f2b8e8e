"""The data tables: written in UTF-8, by hand or by a script, and packaged in GBK and scrambled."""
import csv
import dataclasses
import io

from .errors import blaming, fail
from .modules import modules_in

SCRAMBLE_MARK = b"CSVF"
HEADER_LINES = 4  # The first names the columns.


@dataclasses.dataclass
class Table:
    text: str
    file: str  # The CSV file, or the script that made the table.

    def records(self):
        rows = list(csv.reader(io.StringIO(self.text)))
        return [dict(zip(rows[0], row)) for row in rows[HEADER_LINES:] if row]

    def packaged(self, key):
        text = self.text.replace("\n", "\r\n")
        try:
            plain = text.encode("gbk")
        except UnicodeEncodeError as error:
            line = text.count("\n", 0, error.start) + 1
            fail(f"{self.file}:{line}", f"GBK has no {text[error.start]!r}")
        return SCRAMBLE_MARK + plain.translate(bytes(byte ^ key for byte in range(256)))


def _read(file):
    try:
        text = file.read_text(encoding="utf-8-sig")
    except UnicodeDecodeError as error:
        line = error.object.count(b"\n", 0, error.start) + 1
        fail(f"{file}:{line}", "not UTF-8")
    return Table(text if text.endswith("\n") else text + "\n", str(file))


def _from_rows(rows, script):
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(rows)
    return Table(text.getvalue(), script)


def load_tables(root):
    """Every table by its file name: tables/*.csv, and what the `tables()` of each script there returns."""
    tables = {file.name: _read(file) for file in sorted(root.glob("tables/*.csv"))}
    for script in modules_in(root, "tables", offering="tables"):
        where = f"{script.__file__}:{script.tables.__code__.co_firstlineno}"
        with blaming(root, where):
            for name, rows in script.tables().items():
                if name in tables:
                    fail(where, f"{name} is already made by {tables[name].file}")
                tables[name] = _from_rows(rows, script.__file__)
    return tables


def declare_tables(catalog, tables, root, key):
    for name, table in tables.items():
        catalog.file(f"data/config/{name}", table.packaged(key), f"{table.file}:1")
    for file in sorted(root.glob("tables/*")):
        if file.is_file() and file.suffix not in (".csv", ".py", ".md"):
            catalog.file(f"data/config/{file.name}", file.read_bytes(), f"{file}:1")
