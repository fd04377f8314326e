#!/usr/bin/env python3
"""Draws every image resource of Nestorel.

usage: make_images.py OUTDIR [--font-dir DIR] [--preview DIR]

Writes into OUTDIR the files that res/Nestorel.rc names. With --preview it
also writes enlarged PNG copies for looking at them.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import formats  # noqa: E402
import symbols as sy  # noqa: E402
from font import Font  # noqa: E402
from raster import Image, hexcolor, row_strip  # noqa: E402
from artwork import about_box, splash  # noqa: E402

MAGENTA = (1.0, 0.0, 1.0, 1.0)
TREE_BACKGROUND = hexcolor("#ffffff")
PANE_BACKGROUND = hexcolor("#eef1f5")


def command_symbols(s, fonts):
    """The six command images in ribbon order: Open, Stop, Save, Log, Help, About."""
    return [sy.open_folder(s), sy.stop_sign(s), sy.disk(s), sy.log_sheet(s),
            sy.help_mark(s, fonts["bold"]), sy.info_mark(s, fonts["bold"])]


def panel_images(fonts):
    """Bitmap 113: 28 images; image 1 is the panel's folded icon (the product mark)."""
    base = [sy.open_folder(16), sy.emblem(16), sy.stop_sign(16), sy.disk(16), sy.log_sheet(16),
            sy.help_mark(16, fonts["bold"]), sy.info_mark(16, fonts["bold"]), sy.contact(16),
            sy.contacts(16), sy.envelope(16), sy.card(16), sy.table(16), sy.magnifier(16), sy.recover(16)]
    return row_strip(base + [i.greyed() for i in base])


def small_images(fonts):
    """Bitmap 115: the six commands, their greyed forms, four more symbols."""
    cmds = command_symbols(16, fonts)
    extra = [sy.emblem(16), sy.contact(16), sy.contacts(16), sy.envelope(16)]
    return row_strip(cmds + [i.greyed() for i in cmds] + extra)


def on_key_colour(img, background, key=MAGENTA, cut=0.3):
    """Opaque image for a colour-keyed strip: faint pixels become the key colour,
    soft edges are blended with the background the strip is shown on."""
    out = img.flattened(background)
    for src, dst in zip(img.px, out.px):
        if src[3] < cut:
            dst[:] = list(key)
        elif tuple(round(v * 255) for v in dst[:3]) == (255, 0, 255):
            dst[1] = 1.0 / 255          # never the key colour by accident
    return out


def low_colour(img, background):
    """Icon entry without alpha: opaque where at least half covered."""
    out = Image(img.w, img.h)
    flat = img.flattened(background)
    for i, p in enumerate(img.px):
        out.px[i] = flat.px[i] if p[3] >= 0.5 else [0.0, 0.0, 0.0, 0.0]
    return out


def tree_images():
    """Bitmap 350: emblem, a pair of contacts, one contact, on magenta."""
    strip = row_strip([sy.emblem(16), sy.contacts(16), sy.contact(16)])
    return on_key_colour(strip, TREE_BACKGROUND)


def build(fonts):
    """name -> (bytes, preview image, preview scale)."""
    out = {}

    def put(name, data, img, scale):
        out[name] = (data, img, scale)

    app = [sy.emblem(n) for n in (16, 24, 32, 48)] + [sy.emblem(256)]
    put("app.ico", formats.ico(app), app[3], 4)
    log = [sy.log_sheet(16), sy.log_sheet(24), sy.log_sheet(32)]
    put("log_pane.ico", formats.ico(log), log[0], 8)
    put("log_pane_low.ico", formats.ico([low_colour(i, PANE_BACKGROUND) for i in log], bpp=24), log[0], 8)
    img = panel_images(fonts)
    put("panel_images.bmp", formats.bmp(img, 32), img, 4)
    img = small_images(fonts)
    put("ribbon_small.bmp", formats.bmp(img, 32), img, 4)
    img = row_strip(command_symbols(32, fonts))
    put("ribbon_large.png", formats.png(img), img, 3)
    img = sy.emblem(42)
    put("app_button.png", formats.png(img), img, 4)
    img = tree_images()
    put("tree_images.bmp", formats.bmp(img, 24), img, 8)
    img = splash(fonts)
    put("splash.bmp", formats.bmp(img, 24), img, 1)
    img = about_box(fonts)
    put("about.bmp", formats.bmp(img, 24), img, 2)
    return out


def enlarged(img, k, backdrop=hexcolor("#c8ccd2")):
    flat = img.flattened(backdrop)
    out = Image(img.w * k, img.h * k)
    for y in range(out.h):
        for x in range(out.w):
            out.px[y * out.w + x] = flat.px[(y // k) * img.w + x // k]
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("outdir")
    ap.add_argument("--font-dir", default="/usr/share/fonts/truetype/dejavu")
    ap.add_argument("--preview")
    args = ap.parse_args()
    fonts = {"regular": Font(os.path.join(args.font_dir, "DejaVuSans.ttf")),
             "bold": Font(os.path.join(args.font_dir, "DejaVuSans-Bold.ttf"))}
    os.makedirs(args.outdir, exist_ok=True)
    for name, (data, img, scale) in build(fonts).items():
        path = os.path.join(args.outdir, name)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            with open(os.path.join(args.preview, os.path.splitext(name)[0] + ".png"), "wb") as f:
                f.write(formats.png(enlarged(img, scale)))


if __name__ == "__main__":
    main()
