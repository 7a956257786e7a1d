#!/usr/bin/env python3
"""Draws the program's icon, a wedge of cheese, from one list of shapes: a
32 x 32 PNG with a 16-colour palette (the window and taskbar icon) and an SVG
of the same picture for the desktop's scalable icon theme.

Usage: draw_icon.py OUT.png OUT.svg
"""
import struct
import sys
import zlib

SIZE = 32
OUTLINE = "#5a3a00"

# Painted in order, later shapes over earlier ones: (kind, colour, geometry).
SHAPES = [
    ("polygon", "#ffe15a", [(3, 17), (27, 17), (27, 5)]),    # top face
    ("polygon", "#f2b705", [(3, 17), (27, 17), (27, 28), (3, 28)]),  # front face
    ("polygon", "#d99a00", [(27, 5), (30, 8), (30, 26), (27, 28)]),  # cut end
    ("circle", "#b87400", (9, 22, 2.5)),
    ("circle", "#b87400", (18, 24, 2)),
    ("circle", "#b87400", (22, 20, 1.5)),
    ("circle", "#b87400", (13, 19, 1)),
    ("circle", "#e0b000", (22, 12, 1.5)),
]


def inside_polygon(x, y, points):
    crossings = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            crossings = not crossings
    return crossings


def covers(shape, x, y):
    kind, _, geometry = shape
    if kind == "polygon":
        return inside_polygon(x, y, geometry)
    cx, cy, r = geometry
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def raster():
    """Each pixel's colour, sampled at its centre; None where transparent."""
    pixels = [[None] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            for shape in SHAPES:
                if covers(shape, x + 0.5, y + 0.5):
                    pixels[y][x] = shape[1]
    # The rim: painted pixels beside a transparent one or the border.
    rim = [(x, y) for y in range(SIZE) for x in range(SIZE) if pixels[y][x] and any(
        not (0 <= x + dx < SIZE and 0 <= y + dy < SIZE) or pixels[y + dy][x + dx] is None
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    for x, y in rim:
        pixels[y][x] = OUTLINE
    return pixels


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png(path, pixels):
    palette = [None] + sorted({c for row in pixels for c in row if c})
    assert len(palette) <= 16, "the icon must stay within 16 colours"
    index = {c: i for i, c in enumerate(palette)}
    rows = b""
    for row in pixels:
        nibbles = [index[c] for c in row]
        rows += b"\0" + bytes((a << 4) | b for a, b in zip(nibbles[0::2], nibbles[1::2]))
    rgb = b"".join(bytes.fromhex(c[1:]) if c else b"\0\0\0" for c in palette)
    alpha = b"\0" + b"\xff" * (len(palette) - 1)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(png_chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)))
        out.write(png_chunk(b"PLTE", rgb))
        out.write(png_chunk(b"tRNS", alpha))
        out.write(png_chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(png_chunk(b"IEND", b""))


def svg_element(shape):
    kind, colour, geometry = shape
    if kind == "polygon":
        points = " ".join(f"{x},{y}" for x, y in geometry)
        return f'  <polygon points="{points}" fill="{colour}"/>'
    cx, cy, r = geometry
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>'


def write_svg(path):
    outline = [s for s in SHAPES if s[0] == "polygon"]
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
             f'viewBox="0 0 {SIZE} {SIZE}">']
    # The rim goes under the fills, so only its outer half shows, as in the PNG.
    lines += [f'  <polygon points="{" ".join(f"{x},{y}" for x, y in s[2])}" fill="none" '
              f'stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>' for s in outline]
    lines += [svg_element(s) for s in SHAPES]
    lines.append("</svg>")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    write_png(sys.argv[1], raster())
    write_svg(sys.argv[2])
