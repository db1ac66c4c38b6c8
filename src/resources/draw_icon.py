#!/usr/bin/env python3
"""Draws fielddef's icon and writes it as a Windows icon file.

The icon is a sheet of paper holding three field lines, each a coloured
type mark followed by its name and sample, as a definition file lists
them. It is drawn from shapes, not pixels, so every size is drawn afresh
(sampled 4 x 4 times a pixel for smooth edges) rather than scaled.

    draw_icon.py OUTPUT.ico
"""
import struct
import sys

SIZES = (16, 24, 32, 48)
SAMPLES = 4

PAPER = (255, 255, 255)
EDGE = (70, 84, 104)
FOLD = (208, 216, 228)
TEXT = (120, 132, 150)
# One mark per line: text, number, date.
MARKS = ((32, 108, 200), (36, 150, 84), (214, 120, 28))


def inside(x, y, left, top, right, bottom):
    return left <= x < right and top <= y < bottom


def colour_at(x, y):
    """The colour at (x, y) of the unit square, or None outside the sheet."""
    left, top, right, bottom, fold = 0.16, 0.06, 0.84, 0.94, 0.2
    if not inside(x, y, left, top, right, bottom):
        return None
    # The folded corner: cut off above the diagonal, the flap below it.
    corner_x = right - fold
    if x > corner_x and y < top + fold:
        beyond = (x - corner_x) - (y - top)
        if beyond > 0:
            return None
        if beyond > -0.035:
            return EDGE
        return FOLD
    edge = 0.045
    if not inside(x, y, left + edge, top + edge, right - edge, bottom - edge):
        return EDGE
    for line, mark in enumerate(MARKS):
        line_top = 0.32 + line * 0.2
        if inside(x, y, 0.27, line_top, 0.39, line_top + 0.11):
            return mark
        if inside(x, y, 0.45, line_top + 0.02, 0.73, line_top + 0.09):
            return TEXT
    return PAPER


def pixels(size):
    """The icon's pixels at `size`, bottom row first, as BGRA bytes."""
    rows = []
    for row in range(size - 1, -1, -1):
        line = bytearray()
        for column in range(size):
            red = green = blue = covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = colour_at((column + (sx + 0.5) / SAMPLES) / size, (row + (sy + 0.5) / SAMPLES) / size)
                    if colour is None:
                        continue
                    covered += 1
                    red, green, blue = red + colour[0], green + colour[1], blue + colour[2]
            if covered:
                line += bytes((blue // covered, green // covered, red // covered, 255 * covered // SAMPLES**2))
            else:
                line += bytes(4)
        rows.append(bytes(line))
    return b"".join(rows)


def image(size):
    """One icon image: a bitmap header, the colour pixels, and the AND mask
    (all zero: the alpha channel says what shows)."""
    mask_row = ((size + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + pixels(size) + bytes(mask_row * size)


def icon_file():
    images = [image(size) for size in SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def main():
    if len(sys.argv) != 2:
        print("usage: draw_icon.py OUTPUT.ico", file=sys.stderr)
        return 2
    try:
        with open(sys.argv[1], "wb") as out:
            out.write(icon_file())
    except OSError as error:
        print(f"draw_icon.py: {error}", file=sys.stderr)
        return 1
    print(f"draw_icon.py: wrote {sys.argv[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
