#!/usr/bin/env python3
# Rewrites PNG files with every row unfiltered (filter type 0), the pixels and every other chunk
# kept. Qt saves with libpng's adaptive filters, whose Paeth rows make decoding several times as dear;
# the program decodes its ribbon and tree pictures at every start. Run after each drawing tool:
#   python3 src/res/tools/unfilter_png.py src/res/*.png
import struct
import sys
import zlib

SIGNATURE = b'\x89PNG\r\n\x1a\n'


def chunks(data):
    if data[:8] != SIGNATURE:
        raise ValueError('not a PNG')
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack('>I', data[pos:pos + 4])
        yield data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfiltered_rows(raw, height, stride, bpp):
    out = bytearray()
    prev = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                line[i] = (line[i] + paeth(a, b, c)) & 255
        out += b'\x00' + line
        prev = line
    return bytes(out)


def unfilter(path):
    data = open(path, 'rb').read()
    parts = list(chunks(data))
    width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', dict(parts)[b'IHDR'])
    if interlace:
        raise ValueError(path + ': interlaced pictures are not handled')
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    bpp = max(1, channels * depth // 8)
    stride = (width * channels * depth + 7) // 8
    raw = zlib.decompress(b''.join(body for kind, body in parts if kind == b'IDAT'))
    idat = zlib.compress(unfiltered_rows(raw, height, stride, bpp), 9)
    out = bytearray(SIGNATURE)
    written = False
    for kind, body in parts:
        if kind == b'IDAT':
            if written:
                continue
            body, written = idat, True
        out += struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
    open(path, 'wb').write(out)


for name in sys.argv[1:]:
    unfilter(name)
