#!/usr/bin/env python3
"""Draws the game's icons: the first weight, the pink dumbbell, on the game's sky.

    make-icons.py WEIGHTS_JSON OUT_DIR

The colours come from the weight catalog and the game's sky blue; written as PNG files
icon-192.png and icon-512.png with nothing but the standard library.
"""
import json
import struct
import sys
import zlib

SKY_TOP = (0.45, 0.72, 0.95)
SKY_LOW = tuple(c + (1.0 - c) * 0.6 for c in SKY_TOP)


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def png(path, size, pixel):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(round(c * 255) for c in pixel(x + 0.5, y + 0.5))
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n')
        out.write(chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)))
        out.write(chunk(b'IDAT', zlib.compress(bytes(rows), 9)))
        out.write(chunk(b'IEND', b''))


def icon(weight, size):
    # The model's parts seen from the front: capsules along x, sized in the model's units.
    parts = weight['model']
    span = max(abs(p['offset'][0]) + p['size'][0] / 2 for p in parts)
    # The dumbbell fills the middle 70%, inside a maskable icon's safe circle.
    scale = 0.35 * size / span
    centre = size / 2

    def pixel(x, y):
        t = y / size
        colour = tuple(a + (b - a) * t for a, b in zip(SKY_TOP, SKY_LOW))
        for part in parts:
            half_w = part['size'][0] / 2 * scale
            half_h = part['size'][1] / 2 * scale
            dx = abs(x - (centre + part['offset'][0] * scale))
            dy = abs(y - centre)
            # A capsule's outline: a box with round ends of its height.
            radius = min(half_w, half_h)
            qx, qy = max(dx - (half_w - radius), 0.0), max(dy - (half_h - radius), 0.0)
            if qx * qx + qy * qy <= radius * radius:
                colour = hex_colour(part['color'])
        return colour

    return pixel


def main():
    weights_json, out_dir = sys.argv[1:3]
    with open(weights_json) as source:
        first = json.load(source)['weight'][0]
    for size in (192, 512):
        png(f'{out_dir}/icon-{size}.png', size, icon(first, size))


if __name__ == '__main__':
    main()
