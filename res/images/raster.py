"""A small anti-aliased rasteriser over straight-alpha RGBA float pixels.

Shapes are lists of contours (lists of (x, y) points in pixel units, y down).
Coverage is exact across each row and sampled on sub-rows, which keeps
edges clean at 16 x 16 without a general-purpose graphics library.
"""
import math

SUBROWS = 5


def _span(row, w, x0, x1, weight):
    if x1 <= 0 or x0 >= w or x1 <= x0:
        return
    x0 = max(x0, 0.0)
    x1 = min(x1, float(w))
    i0 = int(x0)
    i1 = int(x1)
    if i0 == i1:
        row[i0] += (x1 - x0) * weight
        return
    row[i0] += (i0 + 1 - x0) * weight
    for i in range(i0 + 1, i1):
        row[i] += weight
    if i1 < w:
        row[i1] += (x1 - i1) * weight


class Mask:
    """Coverage in 0..1 for each pixel of a w x h area."""

    def __init__(self, w, h, data=None):
        self.w, self.h = w, h
        self.data = data if data is not None else [0.0] * (w * h)

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.data[y * self.w + x]
        return 0.0

    def union(self, other):
        return Mask(self.w, self.h, [a + b - a * b for a, b in zip(self.data, other.data)])

    def subtract(self, other):
        return Mask(self.w, self.h, [a * (1.0 - b) for a, b in zip(self.data, other.data)])

    def intersect(self, other):
        return Mask(self.w, self.h, [a * b for a, b in zip(self.data, other.data)])

    def scaled(self, k):
        return Mask(self.w, self.h, [a * k for a in self.data])

    def shifted(self, dx, dy):
        out = [0.0] * (self.w * self.h)
        for y in range(self.h):
            sy = y - dy
            if not 0 <= sy < self.h:
                continue
            for x in range(self.w):
                sx = x - dx
                if 0 <= sx < self.w:
                    out[y * self.w + x] = self.data[sy * self.w + sx]
        return Mask(self.w, self.h, out)

    def blurred(self, radius, passes=3):
        """Box blur repeated: close to a Gaussian, cheap in pure Python."""
        w, h = self.w, self.h
        d = list(self.data)
        r = int(radius)
        if r <= 0:
            return Mask(w, h, d)
        n = 2 * r + 1
        for _ in range(passes):
            out = [0.0] * (w * h)
            for y in range(h):
                base = y * w
                acc = 0.0
                for x in range(-r, r + 1):
                    if 0 <= x < w:
                        acc += d[base + x]
                for x in range(w):
                    out[base + x] = acc / n
                    xo, xi = x - r, x + r + 1
                    if 0 <= xo < w:
                        acc -= d[base + xo]
                    if 0 <= xi < w:
                        acc += d[base + xi]
            d = out
            out = [0.0] * (w * h)
            for x in range(w):
                acc = 0.0
                for y in range(-r, r + 1):
                    if 0 <= y < h:
                        acc += d[y * w + x]
                for y in range(h):
                    out[y * w + x] = acc / n
                    yo, yi = y - r, y + r + 1
                    if 0 <= yo < h:
                        acc -= d[yo * w + x]
                    if 0 <= yi < h:
                        acc += d[yi * w + x]
            d = out
        return Mask(w, h, d)


def fill_mask(contours, w, h, rule="nonzero"):
    """Coverage of the contours under the nonzero or even-odd rule."""
    edges = []
    ymin, ymax = float(h), 0.0
    for c in contours:
        n = len(c)
        for i in range(n):
            x0, y0 = c[i]
            x1, y1 = c[(i + 1) % n]
            if y0 == y1:
                continue
            d = 1
            if y0 > y1:
                x0, y0, x1, y1 = x1, y1, x0, y0
                d = -1
            edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), d))
            ymin = min(ymin, y0)
            ymax = max(ymax, y1)
    m = Mask(w, h)
    if not edges:
        return m
    edges.sort()
    weight = 1.0 / SUBROWS
    for py in range(max(0, int(math.floor(ymin))), min(h, int(math.ceil(ymax)))):
        row = [0.0] * w
        active = [e for e in edges if e[0] < py + 1 and e[1] > py]
        for s in range(SUBROWS):
            sy = py + (s + 0.5) / SUBROWS
            xs = sorted((e[2] + (sy - e[0]) * e[3], e[4]) for e in active if e[0] <= sy < e[1])
            wind = 0
            start = 0.0
            for x, d in xs:
                before = wind
                wind += d
                if rule == "evenodd":
                    inside_before, inside_after = before % 2 != 0, wind % 2 != 0
                else:
                    inside_before, inside_after = before != 0, wind != 0
                if not inside_before and inside_after:
                    start = x
                elif inside_before and not inside_after:
                    _span(row, w, start, x, weight)
        base = py * w
        for x in range(w):
            v = row[x]
            if v:
                m.data[base + x] = 1.0 if v > 1.0 else v
    return m


# ---- shapes -------------------------------------------------------------

def _arc_points(cx, cy, rx, ry, a0, a1, steps=None):
    if steps is None:
        steps = max(4, int(abs(a1 - a0) / (2 * math.pi) * max(16, 2.2 * math.pi * max(rx, ry))))
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / steps),
             cy + ry * math.sin(a0 + (a1 - a0) * i / steps)) for i in range(steps + 1)]


def positive(contour):
    """Clockwise on screen (y down), so that unions add up under nonzero."""
    area = 0.0
    n = len(contour)
    for i in range(n):
        x0, y0 = contour[i]
        x1, y1 = contour[(i + 1) % n]
        area += x0 * y1 - x1 * y0
    return contour if area >= 0 else contour[::-1]


def rect(x, y, w, h):
    return [[(x, y), (x + w, y), (x + w, y + h), (x, y + h)]]


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return rect(x, y, w, h)
    pts = []
    pts += _arc_points(x + w - r, y + r, r, r, -math.pi / 2, 0)
    pts += _arc_points(x + w - r, y + h - r, r, r, 0, math.pi / 2)
    pts += _arc_points(x + r, y + h - r, r, r, math.pi / 2, math.pi)
    pts += _arc_points(x + r, y + r, r, r, math.pi, 1.5 * math.pi)
    return [pts]


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return [_arc_points(cx, cy, rx, ry, 0, 2 * math.pi)[:-1]]


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def polygon(points):
    return [positive(list(points))]


def regular_polygon(cx, cy, r, n, rotation=0.0):
    return [[(cx + r * math.cos(rotation + 2 * math.pi * i / n),
              cy + r * math.sin(rotation + 2 * math.pi * i / n)) for i in range(n)]]


def stroke(points, width, closed=False, round_joins=True):
    """Contours covering a polyline of the given width (round caps and joins)."""
    half = width / 2.0
    out = []
    pts = list(points) + ([points[0]] if closed else [])
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            continue
        nx, ny = -dy / length * half, dx / length * half
        out.append(positive([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]))
    if round_joins:
        for x, y in pts:
            out.append(positive(circle(x, y, half)[0]))
    return out


def arc_stroke(cx, cy, r, a0, a1, width):
    """A thick circular arc with square ends, as one contour."""
    outer = _arc_points(cx, cy, r + width / 2, r + width / 2, a0, a1)
    inner = _arc_points(cx, cy, r - width / 2, r - width / 2, a1, a0)
    return [positive(outer + inner)]


def transform(contours, scale=1.0, dx=0.0, dy=0.0):
    return [[(x * scale + dx, y * scale + dy) for x, y in c] for c in contours]


# ---- paints -------------------------------------------------------------

def hexcolor(s, a=1.0):
    s = s.lstrip("#")
    return (int(s[0:2], 16) / 255.0, int(s[2:4], 16) / 255.0, int(s[4:6], 16) / 255.0, a)


def _mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def _stops(stops, t):
    t = 0.0 if t < 0 else 1.0 if t > 1 else t
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return _mix(c0, c1, 0.0 if t1 == t0 else (t - t0) / (t1 - t0))
    return stops[-1][1]


def linear(x0, y0, x1, y1, *stops):
    """A linear gradient; stops are colours spread evenly or (t, colour) pairs."""
    if not isinstance(stops[0][0], (int, float)) or len(stops[0]) != 2:
        n = len(stops)
        stops = [(i / (n - 1), c) for i, c in enumerate(stops)]
    dx, dy = x1 - x0, y1 - y0
    dd = dx * dx + dy * dy or 1.0
    return lambda x, y: _stops(stops, ((x - x0) * dx + (y - y0) * dy) / dd)


def radial(cx, cy, r, *stops):
    if not isinstance(stops[0][0], (int, float)) or len(stops[0]) != 2:
        n = len(stops)
        stops = [(i / (n - 1), c) for i, c in enumerate(stops)]
    return lambda x, y: _stops(stops, math.hypot(x - cx, y - cy) / r)


# ---- the image ----------------------------------------------------------

class Image:
    """Straight-alpha RGBA, channels as floats in 0..1."""

    def __init__(self, w, h, background=(0.0, 0.0, 0.0, 0.0)):
        self.w, self.h = w, h
        self.px = [list(background) for _ in range(w * h)]

    def mask(self, contours, rule="nonzero"):
        return fill_mask(contours, self.w, self.h, rule)

    def paint(self, mask, paint, opacity=1.0):
        """Composites paint (a colour or a function of the pixel centre) through mask."""
        solid = not callable(paint)
        w = self.w
        for i, cov in enumerate(mask.data):
            if cov <= 0.0:
                continue
            if solid:
                sr, sg, sb, sa = paint
            else:
                sr, sg, sb, sa = paint(i % w + 0.5, i // w + 0.5)
            sa *= cov * opacity
            if sa <= 0.0:
                continue
            d = self.px[i]
            da = d[3] * (1.0 - sa)
            oa = sa + da
            d[0] = (sr * sa + d[0] * da) / oa
            d[1] = (sg * sa + d[1] * da) / oa
            d[2] = (sb * sa + d[2] * da) / oa
            d[3] = oa

    def fill(self, contours, paint, opacity=1.0, rule="nonzero"):
        m = self.mask(contours, rule)
        self.paint(m, paint, opacity)
        return m

    def shadow(self, mask, dx, dy, blur, color=(0, 0, 0, 1), opacity=0.35):
        self.paint(mask.shifted(dx, dy).blurred(blur), color, opacity)

    def blit(self, other, ox, oy):
        """Composites another image over this one at (ox, oy)."""
        for y in range(other.h):
            ty = y + oy
            if not 0 <= ty < self.h:
                continue
            for x in range(other.w):
                tx = x + ox
                if not 0 <= tx < self.w:
                    continue
                sr, sg, sb, sa = other.px[y * other.w + x]
                if sa <= 0.0:
                    continue
                d = self.px[ty * self.w + tx]
                da = d[3] * (1.0 - sa)
                oa = sa + da
                d[0] = (sr * sa + d[0] * da) / oa
                d[1] = (sg * sa + d[1] * da) / oa
                d[2] = (sb * sa + d[2] * da) / oa
                d[3] = oa

    def greyed(self, opacity=0.5):
        """A disabled look: luminance only, lightened and faded."""
        out = Image(self.w, self.h)
        for i, (r, g, b, a) in enumerate(self.px):
            lum = 0.299 * r + 0.587 * g + 0.114 * b
            lum = 0.35 + 0.6 * lum
            out.px[i] = [lum, lum, lum, a * opacity]
        return out

    def bytes_rgba(self):
        out = bytearray()
        for r, g, b, a in self.px:
            out += bytes((_b(r), _b(g), _b(b), _b(a)))
        return out

    def flattened(self, background):
        """Opaque copy over a background colour."""
        out = Image(self.w, self.h)
        br, bg, bb, _ = background
        for i, (r, g, b, a) in enumerate(self.px):
            out.px[i] = [r * a + br * (1 - a), g * a + bg * (1 - a), b * a + bb * (1 - a), 1.0]
        return out


def _b(v):
    v = int(round(v * 255.0))
    return 0 if v < 0 else 255 if v > 255 else v


def row_strip(images):
    """Images of equal height side by side, left to right."""
    h = images[0].h
    out = Image(sum(i.w for i in images), h)
    x = 0
    for img in images:
        for y in range(h):
            out.px[y * out.w + x:y * out.w + x + img.w] = [list(p) for p in img.px[y * img.w:(y + 1) * img.w]]
        x += img.w
    return out


def inset(contour, d):
    """A simple polygon moved inward by d pixels (mitred corners)."""
    c = positive(contour)
    n = len(c)
    lines = []
    for i in range(n):
        x0, y0 = c[i]
        x1, y1 = c[(i + 1) % n]
        length = math.hypot(x1 - x0, y1 - y0)
        if length == 0:
            continue
        nx, ny = -(y1 - y0) / length * d, (x1 - x0) / length * d
        lines.append(((x0 + nx, y0 + ny), (x1 - x0, y1 - y0)))
    out = []
    m = len(lines)
    for i in range(m):
        (px, py), (dx, dy) = lines[i - 1]
        (qx, qy), (ex, ey) = lines[i]
        den = dx * ey - dy * ex
        if abs(den) < 1e-9:
            out.append((qx, qy))
            continue
        t = ((qx - px) * ey - (qy - py) * ex) / den
        out.append((px + dx * t, py + dy * t))
    return out
