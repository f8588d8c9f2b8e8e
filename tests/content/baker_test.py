"""Runs the baker, as the build does, on small source folders."""
import hashlib
import os
import pathlib
import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
from xml.etree import ElementTree

from PIL import Image

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
HEADER = "id,name\nint,text\n\n\n"
SQUARES = """
from art import shade

def square(c, w, h, *_):
    c.set_source_rgb(*shade.COLOUR)
    c.rectangle(2, 4, 6, 6)
    c.fill()

def declare(catalog):
    for row in catalog.table("cards.csv"):
        catalog.picture(f"images/cards/{row['id']}.png", 16, 16, square, row["name"])
    catalog.animation("fire.plist", 16, 12, 2, square)
"""


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory(prefix="墨 锋")))
        self.sources = self.root / "content"
        self.data = self.root / "out/package/data"

    def write(self, name, text):
        file = self.sources / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def run_baker(self, out="out"):
        command = [sys.executable, "-m", "baker", "--sources", self.sources, "--out", self.root / out,
                   "--cache", self.root / "cache", "--table-key", "0x21"]
        return subprocess.run(command, cwd=CONTENT, capture_output=True, text=True)

    def bake(self, out="out"):
        result = self.run_baker(out)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def faults(self):
        result = self.run_baker()
        self.assertEqual(result.returncode, 1)
        self.assertNotIn("Traceback", result.stderr)
        return result.stderr


class Package(BakerTest):
    def setUp(self):
        super().setUp()
        self.write("tables/cards.csv", HEADER + "11000000,无名\n7,侠\n")
        self.write("art/shade.py", "COLOUR = 1, 0, 0")
        self.write("art/squares.py", SQUARES)

    def test_tables_are_gbk_with_crlf_and_scrambled(self):
        self.write("tables/__init__.py", "")
        self.write("tables/more.py", "def tables(): return {'more.csv': [[1, '刀,剑']]}")
        self.bake()
        for name, text in (("cards.csv", HEADER + "11000000,无名\n7,侠\n"), ("more.csv", '1,"刀,剑"\n')):
            plain = text.replace("\n", "\r\n").encode("gbk")
            self.assertEqual((self.data / "config" / name).read_bytes(), b"CSVF" + bytes(byte ^ 0x21 for byte in plain))

    def test_animation_frames_are_trimmed_and_found_in_their_sheet(self):
        self.bake()
        sheet = plistlib.loads((self.data / "scene/fire.plist").read_bytes())
        frame = sheet["frames"]["fire-2.png"]
        self.assertEqual([frame[key] for key in ("left", "top", "width", "height", "fullWidth", "fullHeight")],
                         [2, 4, 6, 6, 16, 12])
        with Image.open(self.data / "scene" / sheet["texture"]) as texture:
            self.assertEqual(texture.getpixel((frame["x"], frame["y"])), (255, 0, 0, 255))
            self.assertEqual(texture.getpixel((frame["x"] - 1, frame["y"]))[3], 0)

    def test_only_what_changed_is_made_again(self):
        placeholder = self.data / "scene/images/cards/11000000.png"
        published = self.root / "out/published/data/scene/images/cards"
        self.assertIn("ran 3 of 3", self.bake())
        self.assertEqual(os.listdir(published), ["7.png"])
        self.assertEqual(self.bake(), "")
        self.assertIn("ran 0 of 3", self.bake("other-checkout"))

        self.write("tables/cards.csv", HEADER + "11000000,无名\n80,客\n")
        self.assertIn("ran 1 of 3 jobs, wrote 3 files", self.bake())
        digest = hashlib.md5((published / "80.png").read_bytes()).hexdigest()
        self.assertIn(f"cards/80.png\nmd5={digest}\n", (self.root / "out/published/data/version.ini").read_text())
        self.assertEqual(os.listdir(published), ["80.png"])

        self.write("art/shade.py", "COLOUR = 0, 0, 1.0")
        self.assertIn("ran 3 of 3", self.bake())
        with Image.open(placeholder) as picture:
            self.assertEqual(picture.getpixel((3, 5)), (0, 0, 255, 255))

    def test_damaged_outputs_and_cache_entries_are_mended(self):
        self.bake()
        picture = self.data / "scene/images/cards/11000000.png"
        intact = picture.read_bytes()
        for file in (picture, *(self.root / "cache").iterdir()):
            file.write_bytes(intact[:9])
        self.bake()
        self.assertEqual(picture.read_bytes(), intact)

    def test_faults_name_their_line(self):
        for name, text, complaint in (
                ("tables/bad.csv", HEADER + "1,😀\n", "bad.csv:5: GBK has no"),
                ("art/bad.py", "\ndef declare(:", "bad.py:2: "),
                ("art/bad.py", "def draw(*_):\n  1 / 0\ndef declare(k): k.picture('a.png', 1, 1, draw)", "bad.py:2: Zero"),
                ("art/bad.py", "def declare(k):\n  k.file('../../a', b'')", "bad.py:2: data/scene/../../a is not"),
                ("art/twin.py", "def declare(k):\n  k.file('fire.png', b'')", "twin.py:2: data/scene/fire.png is already")):
            with self.subTest(complaint):
                self.write(name, text)
                faults = self.faults()
                (self.sources / name).unlink()
                self.assertIn(complaint, faults)


class Layouts(BakerTest):
    def setUp(self):
        super().setUp()
        shutil.copytree(CONTENT / "art/ui", self.sources / "art/ui", ignore=shutil.ignore_patterns("lettering.py"))
        shutil.copy(CONTENT / "art/ink.py", self.sources / "art")
        shutil.copytree(CONTENT / "layouts/kit", self.sources / "layouts/kit")

    def compile(self, body):
        self.write("layouts/area/sample.xml", f"<layout>{body}</layout>")
        self.bake()
        return [ElementTree.parse(self.data / f"scene/lyoResources/{folder}/sample.lyoi") for folder in ("lyo", "lyo_i5")]

    def assert_numbers(self, layout, tags, **expected):
        node = layout.find("layer" + "".join(f"/*[@tag='{tag}']" for tag in tags))
        self.assertIsNotNone(node, tags)
        self.assertEqual({key: float(node.get(key)) for key in expected}, expected, tags)

    def test_placing_follows_the_screen_and_adds_no_level(self):
        short, tall = self.compile("""
            <page>
              <layer tag="1" left="10" right="30"/>
              <sprite tag="2" image="lock()" scale="2" right="0" top="0"/>
              <label tag="3" right="20" y="H / 4"/>
              <menu tag="100"/>
              <grid columns="2" gap="10" left="100" bottom="0">
                <repeat count="3"><button menu="100" tag="1000 + i" w="100" h="50"/></repeat>
              </grid>
            </page>
            <row left="0" right="0"><node tag="4"/><node tag="5"/></row>""")
        self.assert_numbers(short, [1], x=10, y=124, w=600, h=732)
        self.assert_numbers(tall, [1], h=908)
        self.assert_numbers(tall, [2], x=596, y=988)
        self.assert_numbers(short, [3], x=620, y=307, ax=1)
        self.assert_numbers(short, [100, 1001], x=260, y=85)
        self.assert_numbers(short, [100, 1002], x=150, y=25)
        self.assert_numbers(short, [5], x=480, y=480)
        self.assertEqual(len(short.findall("layer/menu/item")), 3)

    def test_components_take_parameters_attributes_and_children(self):
        layout, _ = self.compile("""
            <define name="pair" first="?number" word="甲">
              <layer w="100" h="40" left="5"><label tag="first" text="{word}{first + 1}"/><children/></layer>
            </define>
            <let first="7"/>
            <pair tag="1" first="first * 2" word="乙&amp;\\n" right="0"><node tag="first"/></pair>""")
        self.assert_numbers(layout, [1], x=540)
        self.assert_numbers(layout, [1, 7], x=50, y=20)
        self.assertEqual(layout.find("layer/layer/label[@tag='14']").get("text"), "乙&\n15")

    def test_a_guide_surrounds_a_target_deep_in_the_tree(self):
        layout, _ = self.compile("""
            <box w="400" h="300"><menu><button id="ok" left="20" bottom="20" w="100" h="50"/></menu></box>
            <spotlight-guide over="ok" hint="点击"/>""")
        self.assert_numbers(layout, [2000, 2], x=134, y=344, w=112, h=62, ax=0, ay=0)
        self.assert_numbers(layout, [2000, 6], x=246, y=344, w=394, h=62)
        self.assertEqual(layout.find("timeline[@name='scale']/track").get("target"), layout.find("layer/nine-slice").get("id"))

    def test_a_move_is_an_offset_from_the_place(self):
        _, layout = self.compile("""<node top="36"><animate timeline="in" move="0: 0 -40 out; 0.5: 0 0"/></node>
                                    <timeline name="in" autoplay="true" loop="true"/>""")
        self.assertEqual(layout.getroot().get("autoplay"), "in")
        self.assertEqual(layout.find("timeline").attrib, {"name": "in", "length": "0.5", "next": "in"})
        self.assertEqual([key.get("value") for key in layout.iter("key")], ["320 1060", "320 1100"])

    def test_every_faulty_layout_is_reported_with_its_line(self):
        cases = {
            '<label txet="a"/>': "did you mean text",
            "<buton/>": "did you mean button",
            '<button colour="jade"/>': "no attribute colour",
            '<sprite image="gone.png"/>': "nothing makes gone.png",
            '<sprite image="seal()"/>': "does not fit seal",
            '<label color="glod"/>': "did you mean gold",
            '<node x="W / 0"/>': "cannot work out",
            '<node x="1" left="2"/>': "either x or left/right",
            '<layer left="400" right="400"/>': "w comes out as -160",
            '<stars/><node tag="202"/>': "tag 202 is already taken",
            '<row tag="1"/>': "no node to carry a tag",
            '<node over="nobody"/>': "has the id nobody",
            "<medallion/>": "needs glyph",
            '<define name="ring"><ring/></define><ring/>': "contains itself",
            '<animate timeline="a" scale="1: 1; 0: 2"/>': "order of time",
            '<node tag="1e999"/>': "not a number",
            "<node>": "mismatched tag",
        }
        for number, body in enumerate(cases):
            self.write(f"layouts/area/case{number}.xml", f"<layout>\n{body}</layout>")
        faults = self.faults()
        for number, complaint in enumerate(cases.values()):
            self.assertRegex(faults, f"case{number}.xml:2: .*{complaint}")


if __name__ == "__main__":
    unittest.main()
