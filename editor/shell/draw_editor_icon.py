#!/usr/bin/env python3
"""Draws the Editor's 32 x 32 icon (a stage: sky, a row of blocks, the hero
and a pencil) and writes it as an icon file: python3 draw_editor_icon.py OUT"""
import struct
import sys

W = H = 32
SKY, BLOCK, MORTAR, HERO, FACE, PENCIL, TIP, EDGE = (
    (110, 180, 250), (170, 90, 40), (90, 45, 20), (220, 40, 40),
    (250, 220, 180), (250, 200, 40), (60, 60, 60), (20, 40, 90))


def colour(x, y):
    if x in (0, W - 1) or y in (0, H - 1):
        return EDGE
    if y >= 24:  # two rows of blocks with staggered mortar
        row = (y - 24) // 4
        if (y - 24) % 4 == 3 or (x + row * 4) % 8 == 0:
            return MORTAR
        return BLOCK
    if 8 <= x < 16 and 12 <= y < 24:  # the hero
        return FACE if y < 16 else HERO
    d = x - (31 - y)  # a pencil across the top right corner
    if 18 <= x <= 29 and 2 <= y <= 13 and abs(d) <= 1:
        return TIP if x <= 19 else PENCIL
    return SKY


def main(out):
    pixels = bytearray()
    for y in range(H - 1, -1, -1):  # bottom-up rows
        for x in range(W):
            r, g, b = colour(x, y)
            pixels += bytes((b, g, r, 255))
    mask = bytes(4 * H)  # every pixel opaque
    header = struct.pack('<IiiHHIIiiII', 40, W, 2 * H, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    directory = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', W, H, 0, 0, 1, 32, len(image), 22)
    with open(out, 'wb') as f:
        f.write(directory + image)


if __name__ == '__main__':
    main(sys.argv[1])
