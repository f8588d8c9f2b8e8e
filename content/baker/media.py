"""Encodes pictures, sheets, bitmap fonts and sounds. Each function returns the bytes of the files it makes."""
import dataclasses
import io
import math
import plistlib
import subprocess
import tempfile
import typing
import wave

import cairo
import numpy as np
from PIL import Image

SAMPLE_RATE = 44100
GUTTER = 2  # Clear pixels between the frames of a sheet, so that filtering never reaches a neighbour.
LARGEST_SHEET = 4096


@dataclasses.dataclass(frozen=True)
class Drawing:
    """A picture still to be drawn, by `draw(context, width, height, *args, **options)`."""
    width: int
    height: int
    draw: typing.Callable
    args: tuple = ()
    options: dict = dataclasses.field(default_factory=dict)

    def render(self):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.width, self.height)
        self.draw(cairo.Context(surface), self.width, self.height, *self.args, **self.options)
        surface.flush()
        return Image.frombytes("RGBA", (self.width, self.height), bytes(surface.get_data()), "raw", "BGRa")


def _encode(image, jpeg=False):
    out = io.BytesIO()
    if jpeg:
        image.convert("RGB").save(out, "JPEG", quality=92)
    else:
        image.save(out, "PNG", compress_level=3)
    return out.getvalue()


def _pack(images):
    """Lays images out on shelves, tallest first. Returns the sheet and each image's top-left corner."""
    area = sum((image.width + GUTTER) * (image.height + GUTTER) for image in images)
    width = max(math.isqrt(area) * 9 // 8, *(image.width + 2 * GUTTER for image in images))
    corners = [None] * len(images)
    x = y = bottom = GUTTER
    for index, image in sorted(enumerate(images), key=lambda entry: -entry[1].height):
        if x + image.width + GUTTER > width:
            x, y = GUTTER, bottom
        corners[index] = x, y
        x += image.width + GUTTER
        bottom = max(bottom, y + image.height + GUTTER)
    if max(width, bottom) > LARGEST_SHEET:
        raise ValueError(f"the sheet would be {width}x{bottom}, more than {LARGEST_SHEET} a side")
    sheet = Image.new("RGBA", (width, bottom))
    for image, corner in zip(images, corners):
        sheet.paste(image, corner)
    return sheet, corners


def _opaque_box(image):
    return image.getchannel("A").getbbox() or (0, 0, 1, 1)


def picture(drawing, jpeg):
    return [_encode(drawing.render(), jpeg)]


def sheet(texture, drawings, trimmed):
    """The property list and the texture. The frames named in `trimmed` are cut down to their opaque pixels."""
    frames, images = {}, []
    for name, drawing in drawings.items():
        image = drawing.render()
        frames[name] = {}
        if name in trimmed:
            box = _opaque_box(image)
            frames[name] = {"left": box[0], "top": box[1], "fullWidth": image.width, "fullHeight": image.height}
            image = image.crop(box)
        images.append(image)
    packed, corners = _pack(images)
    for frame, image, (x, y) in zip(frames.values(), images, corners):
        frame.update(x=x, y=y, width=image.width, height=image.height)
    return [plistlib.dumps({"frames": frames, "texture": texture}), _encode(packed)]


def bitmap_font(texture, glyphs, overlap):
    """The text description and its one page."""
    images = [drawing.render() for drawing in glyphs.values()]
    packed, corners = _pack(images)
    height = max(image.height for image in images)
    lines = [f'info face="{texture}" size={height}',
             f"common lineHeight={height} base={height} scaleW={packed.width} scaleH={packed.height} pages=1",
             f'page id=0 file="{texture}"',
             f"chars count={len(glyphs)}"]
    for character, image, (x, y) in zip(glyphs, images, corners):
        lines.append(f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} "
                     f"xoffset=0 yoffset=0 xadvance={image.width - overlap} page=0")
    return ["\n".join([*lines, ""]).encode(), _encode(packed)]


def sound(synthesise, args, options, mp3):
    samples = np.asarray(synthesise(*args, **options))
    plain = io.BytesIO()
    with wave.open(plain, "wb") as recording:
        recording.setparams((samples.ndim, 2, SAMPLE_RATE, len(samples), "NONE", ""))
        recording.writeframes((np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())
    if not mp3:
        return [plain.getvalue()]
    # Only into a file can lame write the header that lets a player drop the padding, and so loop without a gap.
    with tempfile.NamedTemporaryFile(suffix=".mp3") as file:
        subprocess.run(["lame", "--quiet", "-b", "128", "-", file.name], input=plain.getvalue(), check=True)
        return [file.read()]
