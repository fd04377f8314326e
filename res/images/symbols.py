"""The program's symbols, each drawn at any square size.

Coordinates are on a 32-unit grid scaled to the size; even units fall on
pixel edges at 16 x 16. Every symbol shares one style: a soft vertical
gradient, a one-pixel outline a shade darker, white details.
"""
import math

from raster import (Image, arc_stroke, circle, hexcolor, inset, linear, polygon, rect, rrect, stroke)

C = hexcolor
WHITE = C("#ffffff")
INK = C("#5d6b7c")          # outlines of paper-like shapes
PAPER = (C("#ffffff"), C("#e9eef5"))
BLUE_LINE = C("#4f86d0")


class Pen:
    """Scales 32-grid coordinates to an s x s image."""

    def __init__(self, s):
        self.s = s
        self.k = s / 32.0
        self.img = Image(s, s)
        self.line = 1.0          # outline width in pixels at every size

    def u(self, v):
        return v * self.k

    def pts(self, points):
        return [(x * self.k, y * self.k) for x, y in points]

    def vgrad(self, top, bottom, y0=0, y1=32):
        return linear(0, self.u(y0), 0, self.u(y1), top, bottom)

    def outlined(self, contours, fill, outline, width=None):
        """Shape in the outline colour, then the inset shape in the fill."""
        width = self.line if width is None else width
        m = self.img.fill(contours, outline)
        self.img.fill([inset(c, width) for c in contours], fill)
        return m

    def gloss(self, contours, strength=0.28):
        """A white sheen fading out towards the middle of the shape."""
        ys = [y for c in contours for _, y in c]
        top, bottom = min(ys), max(ys)
        mid = top + (bottom - top) * 0.55
        self.img.fill([inset(c, self.line + 0.5) for c in contours],
                      linear(0, top, 0, mid, (1, 1, 1, strength), (1, 1, 1, 0.0)))


def open_folder(s):
    p = Pen(s)
    back = polygon(p.pts([(2, 6), (11, 6), (13.5, 9), (26, 9), (26, 26), (2, 26)]))
    p.outlined(back, p.vgrad(C("#f3b548"), C("#d98a1c")), C("#a8650f"))
    paper = rect(p.u(5), p.u(11), p.u(18), p.u(12))
    p.outlined(paper, WHITE, C("#b9c2cc"))
    front = polygon(p.pts([(7, 14), (31, 14), (26.5, 27), (1.5, 27)]))
    p.outlined(front, p.vgrad(C("#ffe08f"), C("#f5b23d"), 14, 27), C("#b8720f"))
    return p.img


def emblem(s, detail=None):
    """The product's mark: an orange tile holding a white contact figure."""
    p = Pen(s)
    detail = s >= 32 if detail is None else detail
    tile = rrect(p.u(1.5), p.u(1.5), p.u(29), p.u(29), p.u(6))
    p.outlined(tile, p.vgrad(C("#ffbe55"), C("#ec6f17")), C("#b9540f"))
    p.gloss(tile, 0.35)
    white = C("#ffffff")
    if detail:
        # A contact card: figure on the left, address lines on the right.
        p.img.fill(circle(p.u(11), p.u(12), p.u(4.2)), white)
        p.img.fill([_shoulders(p, 11, 25.5, 7.5, 7)[0]], white)
        for y, x1 in ((11, 26), (16, 24), (21, 26)):
            p.img.fill(stroke(p.pts([(19, y), (x1, y)]), p.u(2.4)), white)
    else:
        p.img.fill(circle(p.u(16), p.u(11.5), p.u(5)), white)
        p.img.fill(_shoulders(p, 16, 27, 10, 8.5), white)
    return p.img


def _shoulders(p, cx, base, rx, ry):
    pts = [(cx + rx * math.cos(a), base - ry * math.sin(a)) for a in
           [math.pi * i / 24 for i in range(25)]]
    return polygon(p.pts(pts))


def stop_sign(s):
    p = Pen(s)
    rot = math.pi / 8
    octo = [[(p.u(16 + 14.5 * math.cos(rot + i * math.pi / 4)), p.u(16 + 14.5 * math.sin(rot + i * math.pi / 4)))
             for i in range(8)]]
    p.outlined(octo, p.vgrad(C("#f4624f"), C("#c42a1b")), C("#8e1d12"))
    if s >= 24:
        ring = [[(p.u(16 + 12.3 * math.cos(rot + i * math.pi / 4)), p.u(16 + 12.3 * math.sin(rot + i * math.pi / 4)))
                 for i in range(8)]]
        p.img.fill(stroke(ring[0], 1.2, closed=True, round_joins=False), (1, 1, 1, 0.9))
    p.gloss(octo, 0.25)
    p.img.fill(rrect(p.u(8), p.u(13.5), p.u(16), p.u(5), p.u(1)), WHITE)
    return p.img


def disk(s):
    p = Pen(s)
    body = polygon(p.pts([(3, 3), (26, 3), (29, 6), (29, 29), (3, 29)]))
    p.outlined(body, p.vgrad(C("#4f82cc"), C("#2b5499")), C("#1d3c70"))
    shutter = rect(p.u(9), p.u(3), p.u(15), p.u(10))
    p.outlined(shutter, p.vgrad(C("#f1f4f8"), C("#b9c4d2"), 3, 13), C("#7c8796"))
    p.img.fill(rect(p.u(18), p.u(5), p.u(3), p.u(6)), C("#2b5499"))
    label = rrect(p.u(7), p.u(17), p.u(18), p.u(12), p.u(1))
    p.outlined(label, WHITE, C("#8996a8"))
    if s >= 24:
        for y in (21, 25):
            p.img.fill(stroke(p.pts([(10, y), (22, y)]), p.u(1.2)), C("#9fb3cf"))
    return p.img


def log_sheet(s):
    p = Pen(s)
    sheet = polygon(p.pts([(6, 2), (20, 2), (28, 10), (28, 30), (6, 30)]))
    p.outlined(sheet, p.vgrad(*PAPER), INK)
    fold = polygon(p.pts([(20, 2), (20, 10), (28, 10)]))
    p.outlined(fold, C("#d9e0ea"), INK)
    width = max(1.0, p.u(2))
    for y, x1 in ((14, 18), (18, 24), (22, 24), (26, 21)):
        yy = (math.floor(p.u(y)) + 0.5) if s < 24 else p.u(y)
        p.img.fill(stroke([(p.u(10), yy), (p.u(x1), yy)], width, round_joins=False), BLUE_LINE)
    return p.img


def _mark(s, glyph, top, bottom, edge, font):
    p = Pen(s)
    disc = circle(p.u(16), p.u(16), p.u(14.5))
    p.outlined(disc, p.vgrad(top, bottom), edge)
    p.gloss(disc, 0.3)
    size = p.u(22)
    w = font.text_width(glyph, size)
    p.img.fill(font.text_contours(glyph, size, p.u(16) - w / 2, p.u(16) + size * 0.36), WHITE)
    return p.img


def help_mark(s, font):
    return _mark(s, "?", C("#5aa9f5"), C("#1f66c9"), C("#164f9e"), font)


def info_mark(s, font):
    return _mark(s, "i", C("#3fcfae"), C("#12907a"), C("#0c6e5d"), font)


def contact(s, body=("#6f95c2", "#3f6496"), edge="#2d4a72", dx=0, dy=0, scale=1.0, img=None):
    p = Pen(s)
    if img is not None:
        p.img = img
    k = scale

    def at(x, y):
        return (16 + (x - 16) * k + dx, 16 + (y - 16) * k + dy)

    hx, hy = at(16, 10)
    head = circle(p.u(hx), p.u(hy), p.u(6 * k))
    bx, by = at(16, 30)
    torso = _shoulders(p, bx, by, 11 * k, 12 * k)
    grad = p.vgrad(C(body[0]), C(body[1]))
    p.outlined(torso, grad, C(edge))
    p.outlined(head, grad, C(edge))
    return p.img


def contacts(s):
    img = contact(s, ("#a9c0dc", "#7593bb"), "#4d6a91", dx=5, dy=-2, scale=0.85)
    return contact(s, dx=-4, dy=1, scale=0.9, img=img)


def envelope(s):
    p = Pen(s)
    body = rect(p.u(2), p.u(7), p.u(28), p.u(19))
    p.outlined(body, p.vgrad(*PAPER), INK)
    p.img.fill(stroke(p.pts([(3, 8), (16, 18), (29, 8)]), max(1.0, p.u(1.6))), INK)
    return p.img


def card(s):
    p = Pen(s)
    body = rrect(p.u(1.5), p.u(5.5), p.u(29), p.u(21), p.u(2.5))
    p.outlined(body, p.vgrad(*PAPER), INK)
    grad = p.vgrad(C("#6f95c2"), C("#3f6496"))
    p.img.fill(circle(p.u(9.5), p.u(13), p.u(3.2)), grad)
    p.img.fill(_shoulders(p, 9.5, 22.5, 5.5, 5.5), grad)
    for y, x1 in ((12, 27), (16, 25), (20, 27)):
        p.img.fill(stroke(p.pts([(17, y), (x1, y)]), max(1.0, p.u(1.8))), BLUE_LINE)
    return p.img


def table(s):
    p = Pen(s)
    body = rect(p.u(2), p.u(4), p.u(28), p.u(24))
    p.outlined(body, WHITE, C("#3f7a34"))
    p.img.fill(rect(p.u(2) + 1, p.u(4) + 1, p.u(28) - 2, p.u(6)), p.vgrad(C("#7fc46a"), C("#4f9a3f"), 4, 10))
    grid = C("#9cc28f")
    for x in (11.5, 20.5):
        p.img.fill(rect(p.u(x), p.u(10), 1, p.u(17.5)), grid)
    for y in (15.5, 21):
        p.img.fill(rect(p.u(2) + 1, p.u(y), p.u(28) - 2, 1), grid)
    return p.img


def magnifier(s):
    p = Pen(s)
    p.img.fill(stroke(p.pts([(19.5, 19.5), (28, 28)]), p.u(5.5)), C("#4b3b2a"))
    p.img.fill(circle(p.u(13), p.u(13), p.u(9.5)), C("#3b4a5c"))
    p.img.fill(circle(p.u(13), p.u(13), p.u(9.5) - max(1.5, p.u(3))), linear(0, 0, p.u(26), p.u(26), C("#e3f1ff"), C("#9cc7f0")))
    return p.img


def recover(s):
    p = Pen(s)
    green = C("#2f9e5a")
    a0, a1 = math.radians(-50), math.radians(215)
    p.img.fill(arc_stroke(p.u(16), p.u(16), p.u(10.5), a0, a1, p.u(5)), p.vgrad(C("#4cc47b"), C("#237a45")))
    ex, ey = 16 + 10.5 * math.cos(a0), 16 + 10.5 * math.sin(a0)
    tx, ty = math.cos(a0 - math.pi / 2), math.sin(a0 - math.pi / 2)      # travel direction at the end
    nx, ny = -ty, tx
    head = [(ex + nx * 6, ey + ny * 6), (ex - nx * 6, ey - ny * 6), (ex + tx * 6.5, ey + ty * 6.5)]
    p.img.fill(polygon(p.pts(head)), green)
    return p.img
