#!/usr/bin/env python3
"""Writes Moxtrel.ico: the program's icon, a 16 x 16 and a 32 x 32 image of 256 colours.

The picture is the window itself in small: a black square with a pale blue frame and
title strip, and a bright "M" below. Run it again after changing the drawing and commit
both files: python3 draw_icon.py Moxtrel.ico
"""

import struct
import sys

BLACK, NORMAL, HIGHLIGHT = 0, 1, 2
# Palette entries are blue, green, red, reserved; the rest of the 256 stay black.
PALETTE = [(0, 0, 0), (255, 128, 128), (255, 192, 192)]


def draw(size):
    """The picture as rows of palette indexes, top row first."""
    pixels = [[BLACK] * size for _ in range(size)]
    last = size - 1
    strip = size // 4
    for i in range(size):
        for x, y in ((i, 0), (i, last), (0, i), (last, i), (i, strip)):
            pixels[y][x] = NORMAL
    # The "M": two uprights and a V between them, under the title strip.
    top, bottom = strip + 2, last - 2
    left, right = 2, last - 2
    middle = (left + right) / 2
    for y in range(top, bottom + 1):
        pixels[y][left] = pixels[y][right] = HIGHLIGHT
        if size >= 32:
            pixels[y][left + 1] = pixels[y][right - 1] = HIGHLIGHT
    depth = (bottom - top) // 2
    for step in range(depth + 1):
        y = top + step
        x = left + int(step * (middle - left) / depth)
        pixels[y][x] = pixels[y][right - (x - left)] = HIGHLIGHT
    return pixels


def image(size):
    """One icon image: header, palette, 8-bit colour rows and the 1-bit mask, bottom-up."""
    pixels = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, 0, 0, 0, 256, 0)
    palette = b"".join(bytes(entry) + b"\0" for entry in PALETTE) + b"\0" * 4 * (256 - len(PALETTE))
    colour_row = (size + 3) // 4 * 4
    colours = b"".join(bytes(row) + b"\0" * (colour_row - size) for row in reversed(pixels))
    mask_row = ((size + 31) // 32) * 4
    mask = b"\0" * mask_row * size  # every pixel opaque
    return header + palette + colours + mask


def icon_file(sizes):
    images = [image(size) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


if __name__ == "__main__":
    with open(sys.argv[1] if len(sys.argv) > 1 else "Moxtrel.ico", "wb") as f:
        f.write(icon_file([16, 32]))
