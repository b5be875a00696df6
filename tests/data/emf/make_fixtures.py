#!/usr/bin/env python3
"""Makes the metafile fixtures from label.svg, a small label with two lines of text.

    soffice --headless --convert-to emf label.svg      (needs LibreOffice Draw; writes label.emf)
    python3 make_fixtures.py label.emf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

writes
- glyph-text.emf: the first line as glyph numbers of its font (ETO_GLYPH_INDEX), as Windows programs write
  text; the second line ("中文", in no font of the test machine) stays Unicode text.
- zero-height-text.emf: every font of the label with height 0 (the reference device's default size).
"""
import struct
import sys

EMR_EXTCREATEFONTINDIRECTW = 82
EMR_EXTTEXTOUTW = 84
ETO_GLYPH_INDEX = 0x10


def glyph_map(font_path):
    """The glyph number of each character, from the font's Windows Unicode (3, 1) format 4 cmap."""
    font = open(font_path, 'rb').read()
    tables = struct.unpack_from('>H', font, 4)[0]
    cmap = next(offset for tag, _, offset, _ in (struct.unpack_from('>4sIII', font, 12 + 16 * i)
                                                 for i in range(tables)) if tag == b'cmap')
    subtables = struct.unpack_from('>H', font, cmap + 2)[0]
    table = next(cmap + offset for platform, encoding, offset in
                 (struct.unpack_from('>HHI', font, cmap + 4 + 8 * i) for i in range(subtables))
                 if (platform, encoding) == (3, 1))
    segments = struct.unpack_from('>H', font, table + 6)[0] // 2
    ends = table + 14
    starts = ends + 2 * segments + 2
    deltas = starts + 2 * segments
    ranges = deltas + 2 * segments

    def glyph(char):
        for s in range(segments):
            end, start = struct.unpack_from('>H', font, ends + 2 * s)[0], struct.unpack_from('>H', font, starts + 2 * s)[0]
            if start <= char <= end:
                delta = struct.unpack_from('>h', font, deltas + 2 * s)[0]
                range_offset = struct.unpack_from('>H', font, ranges + 2 * s)[0]
                if range_offset == 0:
                    return (char + delta) & 0xFFFF
                index = struct.unpack_from('>H', font, ranges + 2 * s + range_offset + 2 * (char - start))[0]
                return (index + delta) & 0xFFFF if index else 0
        return 0

    return glyph


def records(data):
    offset = 0
    while offset + 8 <= len(data):
        kind, size = struct.unpack_from('<II', data, offset)
        yield kind, offset
        offset += size


def glyph_text(emf, glyph):
    data = bytearray(emf)
    for kind, offset in records(data):
        if kind == EMR_EXTTEXTOUTW:
            text = offset + 36  # the EMRTEXT after type, size, bounds, graphics mode and scales
            count, string, options = struct.unpack_from('<III', data, text + 8)
            chars = data[offset + string:offset + string + 2 * count].decode('utf-16le')
            struct.pack_into('<%dH' % count, data, offset + string, *(glyph(ord(c)) for c in chars))
            struct.pack_into('<I', data, text + 16, options | ETO_GLYPH_INDEX)
            break
    return bytes(data)


def zero_height(emf):
    data = bytearray(emf)
    for kind, offset in records(data):
        if kind == EMR_EXTCREATEFONTINDIRECTW:
            struct.pack_into('<i', data, offset + 12, 0)  # lfHeight, after type, size and handle
    return bytes(data)


def main():
    emf = open(sys.argv[1], 'rb').read()
    open('glyph-text.emf', 'wb').write(glyph_text(emf, glyph_map(sys.argv[2])))
    open('zero-height-text.emf', 'wb').write(zero_height(emf))


if __name__ == '__main__':
    main()
