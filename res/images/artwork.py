"""The two pictures: the splash screen (500 x 280) and the about box (280 x 180)."""
import symbols as sy
from raster import Image, Mask, circle, hexcolor, linear, radial, rect, rrect, stroke

C = hexcolor
NAVY_GLOW = C("#2c609f")
NAVY_DEEP = C("#0a1d3a")
ORANGE = (C("#ffbe55"), C("#ec6f17"))
PRODUCT = "Nestorel"
VERSION = "Version 1.0"
COPYRIGHT = "\u00a9 2026 Veskarin"


def _alpha_mask(img, ox, oy, w, h):
    m = Mask(w, h)
    for y in range(img.h):
        for x in range(img.w):
            tx, ty = x + ox, y + oy
            if 0 <= tx < w and 0 <= ty < h:
                m.data[ty * w + tx] = img.px[y * img.w + x][3]
    return m


def _emblem_with_shadow(canvas, size, ox, oy, blur, offset, opacity):
    mark = sy.emblem(size)
    canvas.shadow(_alpha_mask(mark, ox, oy, canvas.w, canvas.h), offset // 2, offset, blur, opacity=opacity)
    canvas.blit(mark, ox, oy)


def _text(canvas, font, text, size, x, baseline, colour, align="left", tracking=0.0):
    if align == "right":
        x -= font.text_width(text, size) + tracking * (len(text) - 1)
    elif align == "center":
        x -= (font.text_width(text, size) + tracking * (len(text) - 1)) / 2
    canvas.fill(font.text_contours(text, size, x, baseline, tracking), colour)


def _fit(font, text, size, width):
    while font.text_width(text, size) > width and size > 8:
        size -= 1
    return size


def splash(fonts):
    w, h = 500, 280
    img = Image(w, h, NAVY_DEEP)
    img.fill(rect(0, 0, w, h), radial(130, 120, 420, NAVY_GLOW, C("#143563"), NAVY_DEEP))
    # Rings around the mark: the nest the name comes from.
    cx, cy = 110, 140
    for i, r in enumerate((78, 104, 132, 162, 194, 228)):
        img.fill(stroke(circle(cx, cy, r)[0], 1.4, closed=True, round_joins=False), (1, 1, 1, 0.075 - 0.01 * i))
    _emblem_with_shadow(img, 116, cx - 58, cy - 58, 5, 6, 0.5)

    bold, regular = fonts["bold"], fonts["regular"]
    size = _fit(bold, PRODUCT, 58, 268)
    _text(img, bold, PRODUCT, size, 202, 146, C("#ffffff"), tracking=0.5)
    img.fill(rrect(204, 162, 58, 5, 2.5), linear(204, 0, 262, 0, *ORANGE))
    _text(img, regular, "Outlook nickname cache recovery", 15.5, 203, 196, C("#bcd3f2"))

    img.fill(rect(24, 238, w - 48, 1), (1, 1, 1, 0.14))
    _text(img, regular, VERSION, 11.5, 24, 260, C("#93acd0"))
    _text(img, regular, COPYRIGHT, 11.5, w - 24, 260, C("#93acd0"), align="right")
    # A hairline frame: the window has no border of its own.
    edge = [(0.5, 0.5), (w - 0.5, 0.5), (w - 0.5, h - 0.5), (0.5, h - 0.5)]
    img.fill(stroke(edge, 1.0, closed=True, round_joins=False), (1, 1, 1, 0.18))
    return img


def about_box(fonts):
    w, h = 280, 180
    img = Image(w, h, C("#f5f7fa"))
    band = 64
    img.fill(rect(0, 0, w, band), radial(40, 20, 300, NAVY_GLOW, C("#143563"), NAVY_DEEP))
    for i, r in enumerate((30, 44, 60)):
        img.fill(stroke(circle(36, 32, r)[0], 1.1, closed=True, round_joins=False), (1, 1, 1, 0.07 - 0.015 * i))
    _emblem_with_shadow(img, 40, 16, 12, 2, 2, 0.45)
    bold, regular = fonts["bold"], fonts["regular"]
    _text(img, bold, PRODUCT, 24, 68, 37, C("#ffffff"), tracking=0.3)
    _text(img, regular, VERSION, 11, 69, 53, C("#bcd3f2"))
    img.fill(rect(0, band, w, 3), linear(0, 0, w, 0, *ORANGE))

    ink = C("#2f3b4a")
    _text(img, regular, "Recovers the entries of an Outlook", 11.5, 18, 90, ink)
    _text(img, regular, "nickname cache (.nk2) file and saves", 11.5, 18, 106, ink)
    _text(img, regular, "them as vCards and a CSV table.", 11.5, 18, 122, ink)
    # The dialog's OK button sits in the band below the text.
    img.fill(rect(0, h - 44, w, 44), linear(0, h - 44, 0, h, C("#eef2f7"), C("#e2e8f0")))
    img.fill(rect(0, h - 44, w, 1), C("#d5dce6"))
    _text(img, regular, COPYRIGHT, 9.5, 10, h - 7, C("#7a8696"))
    return img
