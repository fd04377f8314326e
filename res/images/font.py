"""Reads glyph outlines from a TrueType font so the images can carry text.

Only what the images need: the format-4 character map, horizontal metrics and
quadratic glyph outlines (simple and composite). No hinting, no kerning.
"""
import struct


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        num_tables = struct.unpack_from(">H", self.data, 4)[0]
        self.tables = {}
        for i in range(num_tables):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.long_loca = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack_from(">hh", self.data, hhea + 4)
        self.num_hmetrics = struct.unpack_from(">H", self.data, hhea + 34)[0]
        self.num_glyphs = struct.unpack_from(">H", self.data, self.tables["maxp"][0] + 4)[0]
        self.cmap = self._read_cmap()
        self._cache = {}

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            sub = base + offset
            if platform == 3 and encoding == 1 and struct.unpack_from(">H", self.data, sub)[0] == 4:
                return self._read_format4(sub)
        raise ValueError("font has no Unicode BMP character map")

    def _read_format4(self, sub):
        segx2 = struct.unpack_from(">H", self.data, sub + 6)[0]
        seg = segx2 // 2
        ends = struct.unpack_from(">%dH" % seg, self.data, sub + 14)
        starts = struct.unpack_from(">%dH" % seg, self.data, sub + 16 + segx2)
        deltas = struct.unpack_from(">%dh" % seg, self.data, sub + 16 + 2 * segx2)
        range_at = sub + 16 + 3 * segx2
        offsets = struct.unpack_from(">%dH" % seg, self.data, range_at)
        cmap = {}
        for i in range(seg):
            for c in range(starts[i], ends[i] + 1):
                if c == 0xFFFF:
                    continue
                if offsets[i] == 0:
                    g = (c + deltas[i]) & 0xFFFF
                else:
                    at = range_at + 2 * i + offsets[i] + 2 * (c - starts[i])
                    g = struct.unpack_from(">H", self.data, at)[0]
                    if g:
                        g = (g + deltas[i]) & 0xFFFF
                if g:
                    cmap[c] = g
        return cmap

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        i = min(glyph, self.num_hmetrics - 1)
        return struct.unpack_from(">H", self.data, hmtx + 4 * i)[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            a, b = struct.unpack_from(">HH", self.data, loca + 2 * glyph)
            a, b = a * 2, b * 2
        return self.tables["glyf"][0] + a, b - a

    def outline(self, glyph):
        """Contours of (x, y, on_curve) points in font units, y up."""
        if glyph in self._cache:
            return self._cache[glyph]
        at, length = self._glyph_range(glyph)
        contours = []
        if length > 0:
            n = struct.unpack_from(">h", self.data, at)[0]
            contours = self._simple(at, n) if n >= 0 else self._composite(at)
        self._cache[glyph] = contours
        return contours

    def _simple(self, at, n):
        ends = struct.unpack_from(">%dH" % n, self.data, at + 10)
        count = ends[-1] + 1 if n else 0
        p = at + 10 + 2 * n
        ins = struct.unpack_from(">H", self.data, p)[0]
        p += 2 + ins
        flags = []
        while len(flags) < count:
            f = self.data[p]
            p += 1
            flags.append(f)
            if f & 8:
                rep = self.data[p]
                p += 1
                flags += [f] * rep
        coords = []
        for short, same in ((2, 16), (4, 32)):
            v = 0
            vals = []
            for f in flags:
                if f & short:
                    d = self.data[p]
                    p += 1
                    v += d if f & same else -d
                elif not f & same:
                    v += struct.unpack_from(">h", self.data, p)[0]
                    p += 2
                vals.append(v)
            coords.append(vals)
        pts = [(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(count)]
        out, start = [], 0
        for e in ends:
            out.append(pts[start:e + 1])
            start = e + 1
        return out

    def _composite(self, at):
        p = at + 10
        out = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, p)
            p += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, p)
                p += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, p)
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack_from(">h", self.data, p)[0] / 16384.0
                p += 2
            elif flags & 0x40:
                a, d = (v / 16384.0 for v in struct.unpack_from(">hh", self.data, p))
                p += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384.0 for v in struct.unpack_from(">hhhh", self.data, p))
                p += 8
            for contour in self.outline(glyph):
                out.append([(x * a + y * c + dx, x * b + y * d + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                break
        return out

    def glyph(self, ch):
        return self.cmap.get(ord(ch), 0)

    def text_width(self, text, size):
        return sum(self.advance(self.glyph(ch)) for ch in text) * size / self.units_per_em

    def text_contours(self, text, size, x, baseline, tracking=0.0):
        """Pixel contours of a line of text starting at x on the baseline."""
        k = size / self.units_per_em
        out = []
        pen = x
        for ch in text:
            g = self.glyph(ch)
            for contour in self.outline(g):
                out.append(_flatten(contour, k, pen, baseline))
            pen += self.advance(g) * k + tracking
        return out


def _flatten(contour, k, ox, baseline, steps=6):
    pts = [(ox + x * k, baseline - y * k, on) for x, y, on in contour]
    n = len(pts)
    if n == 0:
        return []
    # Start at an on-curve point; insert the implied midpoints between two off-curve ones.
    first = next((i for i, p in enumerate(pts) if p[2]), None)
    if first is None:
        a, b = pts[0], pts[1]
        pts.insert(0, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True))
        first = 0
        n += 1
    pts = pts[first:] + pts[:first]
    full = []
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        full.append(p)
        if not p[2] and not q[2]:
            full.append(((p[0] + q[0]) / 2, (p[1] + q[1]) / 2, True))
    out = [(full[0][0], full[0][1])]
    i = 1
    m = len(full)
    while i <= m:
        p = full[i % m]
        if p[2]:
            out.append((p[0], p[1]))
            i += 1
        else:
            s = out[-1]
            e = full[(i + 1) % m]
            for t in range(1, steps + 1):
                t /= steps
                u = 1 - t
                out.append((u * u * s[0] + 2 * u * t * p[0] + t * t * e[0],
                            u * u * s[1] + 2 * u * t * p[1] + t * t * e[1]))
            i += 2
    return out[:-1] if out and out[0] == out[-1] else out
