#!/usr/bin/env python3
"""Draws Scopewell's two pictures as .bmp files: Icon.bmp (16 x 16, 16 colours) and
Toolbox.bmp (16 x 15, 24-bit). Both show a console screen with a lens over its last line.
Run from this folder; the outputs are committed beside it."""

import struct

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
KEYS = {'.': 7, 'k': 0, 'g': 10, 'G': 2, 'w': 15, 'd': 8, 'b': 12, 'y': 11, 'c': 14}

# Top row first; '.' is the control's light grey.
IMAGE1 = [
    "................",
    ".dddddddddddd...",
    ".dkkkkkkkkkkd...",
    ".dkgggkgGkkkd...",
    ".dkkkkkkkkkkd...",
    ".dkggkgggkkkd...",
    ".dkkkkkkkkkkd...",
    ".dkgggggkkkkd...",
    ".dkkkkkkbbbbd...",
    ".dkggkkbccwwb...",
    ".dkkkkkbcwyyb...",
    ".ddddddbyyyyb...",
    ".......bbbbbbd..",
    "............ddd.",
    ".............ddd",
    "..............dd",
]


def bmp(width, height, bits, palette, rows):
    """rows: top first, each a list of palette indices (bits 4) or (r, g, b) (bits 24)."""
    stride = ((width * bits + 31) // 32) * 4
    pixels = b""
    for row in reversed(rows):  # bottom-up
        if bits == 4:
            data = bytes((row[i] << 4) | (row[i + 1] if i + 1 < width else 0) for i in range(0, width, 2))
        else:
            data = b"".join(bytes((b, g, r)) for (r, g, b) in row)
        pixels += data + b"\0" * (stride - len(data))
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    offset = 14 + 40 + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 3780, 3780,
                       len(palette), len(palette))
    return header + info + colours + pixels


def main():
    image1 = [[KEYS[c] for c in line] for line in IMAGE1]
    with open("Icon.bmp", "wb") as out:
        out.write(bmp(16, 16, 4, PALETTE, image1))
    # The toolbox picture: the same drawing without its top row.
    toolbox = [[PALETTE[KEYS[c]] for c in line] for line in IMAGE1[1:]]
    with open("Toolbox.bmp", "wb") as out:
        out.write(bmp(16, 15, 24, [], toolbox))


if __name__ == "__main__":
    main()
