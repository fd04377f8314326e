"""Writes images as Windows BMP (24- and 32-bit), PNG (8-bit RGBA) and ICO."""
import struct
import zlib

from raster import _b


def _bmp_info(w, h, bpp, image_size, height_factor=1):
    # BITMAPINFOHEADER, BI_RGB, bottom-up rows.
    return struct.pack("<IiiHHIIiiII", 40, w, h * height_factor, 1, bpp, 0, image_size, 2835, 2835, 0, 0)


def _rows_bgr(img, bpp):
    stride = ((img.w * bpp // 8) + 3) & ~3
    out = bytearray()
    for y in range(img.h - 1, -1, -1):
        row = bytearray()
        for x in range(img.w):
            r, g, b, a = img.px[y * img.w + x]
            if bpp == 24:
                row += bytes((_b(b), _b(g), _b(r)))
            else:
                # Straight alpha; fully transparent pixels carry black.
                if _b(a) == 0:
                    row += b"\0\0\0\0"
                else:
                    row += bytes((_b(b), _b(g), _b(r), _b(a)))
        row += b"\0" * (stride - len(row))
        out += row
    return out


def bmp(img, bpp):
    """A BMP file; 24-bit ignores alpha, 32-bit keeps it in the fourth byte."""
    pixels = _rows_bgr(img, bpp)
    info = _bmp_info(img.w, img.h, bpp, len(pixels))
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def png(img):
    raw = bytearray()
    data = img.bytes_rgba()
    stride = img.w * 4
    for y in range(img.h):
        raw.append(0)
        raw += data[y * stride:(y + 1) * stride]

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", img.w, img.h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def _and_mask(img, threshold):
    stride = ((img.w + 31) // 32) * 4
    out = bytearray()
    for y in range(img.h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(img.w):
            if img.px[y * img.w + x][3] < threshold:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return out


def _icon_entry(img, bpp):
    if img.w >= 256:
        return png(img)
    if bpp == 32:
        pixels = _rows_bgr(img, 32)
        mask = _and_mask(img, 1.0 / 255)
    else:
        # No alpha: edges are already blended, the mask cuts at half coverage.
        pixels = _rows_bgr(img, 24)
        mask = _and_mask(img, 0.5)
    return _bmp_info(img.w, img.h, bpp, len(pixels) + len(mask), 2) + pixels + mask


def ico(images, bpp=32):
    """An icon file with one entry per image (256 x 256 stored as PNG)."""
    entries = [_icon_entry(i, bpp) for i in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for img, data in zip(images, entries):
        out += struct.pack("<BBBBHHII", img.w & 0xFF, img.h & 0xFF, 0, 0, 1, bpp, len(data), offset)
        offset += len(data)
    return out + b"".join(entries)
