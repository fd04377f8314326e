#!/usr/bin/env python3
"""The rows that the result grid shows on the screen, read from two
screenshots: one of the empty grid and one after a scan.

    grid_rows.py EMPTY.png NOW.png LEFT TOP WIDTH HEIGHT

LEFT TOP WIDTH HEIGHT: the grid's client area on the screen. Prints JSON:
  lines      y of each row's bottom line (from the grid's top), top to bottom
  step       the distance between them (the row height), or 0
  even       every line one step below the one before
  full       the rows reach the bottom: no room for another whole row
  first_ink  pixels of the first row's cells that changed (its texts)

A drawn row has a one-pixel line along its bottom across the row header; the
empty grid shows there only the row header's face. So, in the row header,
the pixels that changed are the rows' lines.
"""
import json
import subprocess
import sys

ROW_HEADER_X = 15  # inside the 30-pixel row header


def read_area(png, left, top, width, height):
    ppm = subprocess.run(
        ["convert", png, "-crop", f"{width}x{height}+{left}+{top}", "+repage", "-depth", "8", "ppm:-"],
        check=True, capture_output=True).stdout
    # P6, width, height, maxval, then the pixels.
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        end = at
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[at:end])
        at = end
    at += 1
    w, h = int(fields[1]), int(fields[2])
    data = ppm[at:at + w * h * 3]
    return w, h, lambda x, y: data[(y * w + x) * 3:(y * w + x) * 3 + 3]


def main():
    empty, now = sys.argv[1], sys.argv[2]
    left, top, width, height = (int(v) for v in sys.argv[3:7])
    w, h, before = read_area(empty, left, top, width, height)
    _, _, after = read_area(now, left, top, width, height)
    lines = [y for y in range(h) if before(ROW_HEADER_X, y) != after(ROW_HEADER_X, y)]
    step = lines[1] - lines[0] if len(lines) >= 2 else 0
    even = step > 0 and all(b - a == step for a, b in zip(lines, lines[1:]))
    full = even and lines[-1] + step >= h
    first_ink = 0
    if step:
        for y in range(max(0, lines[0] - step + 1), lines[0]):
            first_ink += sum(1 for x in range(ROW_HEADER_X * 2, w) if before(x, y) != after(x, y))
    print(json.dumps({"lines": lines, "step": step, "even": even, "full": full, "first_ink": first_ink}))


if __name__ == "__main__":
    main()
