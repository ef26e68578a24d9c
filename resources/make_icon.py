#!/usr/bin/env python3
"""Draws the program's icon, oltero.ico: one 32x32 image in 16 colours.

A blue tile with a white "10" in its upper left and a yellow "2" in its
lower right, parted by a light slash: a number passing from one base to
another. Run it from any folder; it rewrites oltero.ico next to itself.
Only the Python standard library is used.
"""
import os
import struct

SIZE = 32

# The 16-colour palette (red, green, blue); only the first few are drawn with.
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 64, 160), (40, 100, 200),
    (255, 255, 255), (255, 220, 0), (170, 200, 240), (128, 128, 128),
    (192, 192, 192), (255, 0, 0), (0, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (128, 0, 0), (0, 128, 0),
]
EDGE, DARK, TILE, WHITE, YELLOW, SLASH = 1, 2, 3, 4, 5, 6

# Digits on a 3x5 grid, drawn with 2x2-pixel cells.
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
}


def draw():
    """Returns the picture as rows of palette indices, top row first."""
    pixels = [[None] * SIZE for _ in range(SIZE)]  # None: transparent
    for y in range(1, SIZE - 1):
        for x in range(1, SIZE - 1):
            corner = (x in (1, SIZE - 2)) and (y in (1, SIZE - 2))
            if corner:
                continue
            edge = x in (1, SIZE - 2) or y in (1, SIZE - 2)
            pixels[y][x] = EDGE if edge else (TILE if x + y < SIZE else DARK)

    def digit(char, left, top, colour):
        for row, line in enumerate(DIGITS[char]):
            for col, cell in enumerate(line):
                if cell == "#":
                    for dy in range(2):
                        for dx in range(2):
                            pixels[top + 2 * row + dy][left + 2 * col + dx] = colour

    digit("1", 4, 4, WHITE)
    digit("0", 12, 4, WHITE)
    digit("2", 20, 18, YELLOW)
    for step in range(16):
        x, y = 9 + step, 25 - step
        pixels[y][x] = pixels[y][x + 1] = SLASH
    return pixels


def ico(pixels):
    """Packs the picture as a .ico file with one 4-bit image and its mask."""
    colour_rows = []
    mask_rows = []
    for row in reversed(pixels):  # a DIB is stored bottom row first
        indices = [0 if p is None else p for p in row]
        colour_rows.append(bytes((indices[i] << 4) | indices[i + 1] for i in range(0, SIZE, 2)))
        bits = 0
        for p in row:
            bits = (bits << 1) | (p is None)
        mask_rows.append(bits.to_bytes(SIZE // 8, "big"))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                         0, 0, 0, 16, 0)
    image = header + palette + b"".join(colour_rows) + b"".join(mask_rows)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "oltero.ico")
    with open(path, "wb") as out:
        out.write(ico(draw()))


if __name__ == "__main__":
    main()
