#!/usr/bin/env python3
"""The window as an X screen shows it, read from xwd screenshots of its three
pages at 96 dpi: the edit boxes sit at their designed places, every label that
names an edit box is as wide as designed in the font the system gave the
window, and each group box's caption sits on its frame's top line.

The places, sizes and captions are the window description's, as the build
wrote it (FormDescription.json, tests/lib/form_description.py), so that they
are written down once.

Usage: window_on_screen.py FormDescription.json PAGE1.xwd PAGE2.xwd PAGE3.xwd
(TabSheet1, TabSheet2 and TabSheet3 shown in turn). Exits 1 with the reasons.
"""

import collections
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "lib"))
import form_description  # noqa: E402

WHITE = (255, 255, 255)


class Screen:
    """An xwd dump of a TrueColor root window, 24 or 32 bits per pixel."""

    def __init__(self, path):
        with open(path, "rb") as dump:
            data = dump.read()
        fields = struct.unpack(">25I", data[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, self.stride, colours = fields[7], fields[11], fields[12], fields[19]
        if bits_per_pixel not in (24, 32):
            raise SystemExit(f"{path}: {bits_per_pixel} bits per pixel")
        self.size = bits_per_pixel // 8
        self.masks = fields[14:17]
        self.order = "little" if byte_order == 0 else "big"
        start = header_size + colours * 12
        self.pixels = data[start:start + self.stride * self.height]

    def rgb(self, x, y):
        offset = y * self.stride + x * self.size
        value = int.from_bytes(self.pixels[offset:offset + self.size], self.order)
        return tuple((value & mask) >> (mask & -mask).bit_length() - 1 for mask in self.masks)

    def is_ink(self, x, y):
        r, g, b = self.rgb(x, y)
        return (r * 11 + g * 16 + b * 5) // 32 < 96  # text is black on the light face colour

    def ink(self, left, top, right, bottom):
        """The bounding box (left, top, right, bottom) of the ink in the area, or None."""
        found = [(x, y) for y in range(top, bottom + 1) for x in range(left, right + 1) if self.is_ink(x, y)]
        if not found:
            return None
        xs, ys = [x for x, _ in found], [y for _, y in found]
        return min(xs), min(ys), max(xs), max(ys)

    def white_tops(self):
        """(left, top, width) of each white run at least 40 wide with no white
        above its left end: the top row of an edit box's inside, among others."""
        tops = []
        for y in range(1, self.height):
            x = 0
            while x < self.width:
                if self.rgb(x, y) != WHITE:
                    x += 1
                    continue
                start = x
                while x < self.width and self.rgb(x, y) == WHITE:
                    x += 1
                if x - start >= 40 and self.rgb(start, y - 1) != WHITE:
                    tops.append((start, y, x - start))
        return tops


def read_form(path):
    """The labels that name an edit box, (name, parent, bounds, caption, edit
    box), the edit boxes, {name: (parent, bounds)}, and the group boxes, (name,
    parent, bounds); bounds as (left, top, width, height)."""
    controls = form_description.load(path).controls
    bounds = lambda control: (control.bounds.left, control.bounds.top, control.bounds.width, control.bounds.height)
    of_kind = lambda kind: [control for control in controls if control.kind == kind]
    labels = [(c.name, c.parent, bounds(c), c.text, c.labelFor) for c in of_kind("Label") if c.labelFor]
    edits = {c.name: (c.parent, bounds(c)) for c in of_kind("Edit")}
    boxes = [(c.name, c.parent, bounds(c)) for c in of_kind("GroupBox")]
    if not labels or not edits or not boxes:
        raise SystemExit(f"{path}: no labels, edit boxes or group boxes found")
    return labels, edits, boxes


def page_origin(screen, edits, page):
    """Where the page's designed (0, 0) is on the screen, give or take the edit
    boxes' frame, found from where their white insides are."""
    designed = [bounds for parent, bounds in edits.values() if parent == page]
    found = screen.white_tops()
    votes = collections.Counter((box[0] - d[0], box[1] - d[1]) for box in found for d in designed
                                if abs(box[2] - d[2]) <= 6)
    if not votes:
        return None, f"{page}: no edit box on the screen"
    origin = votes.most_common(1)[0][0]
    missing = [d for d in designed if not any((b[0] - d[0], b[1] - d[1]) == origin for b in found)]
    if missing:
        return None, f"{page}: edit boxes not at their designed places: {missing}"
    return origin, None


def check_label(screen, origin, name, bounds, caption):
    left, top, width, _ = bounds
    x, y = origin[0] + left, origin[1] + top
    ink = screen.ink(x - 3, y - 2, x + width * 3 // 2, y + 12)
    if ink is None:
        return f"{name} \"{caption}\": no text on the screen"
    shown = ink[2] - ink[0] + 1
    tolerance = max(2, width * 8 // 100)
    # The ink is narrower than the label by the side bearings of its first and last letters.
    if not width - tolerance - 4 <= shown <= width + tolerance:
        return f"{name} \"{caption}\": text {shown} pixels wide, designed {width} (±{tolerance})"
    return None


def check_group_box(screen, origin, name, bounds):
    left, top, width, _ = bounds
    x, y = origin[0] + left, origin[1] + top
    caption = screen.ink(x + 4, y - 3, x + width - 8, y + 12)
    if caption is None:
        return f"{name}: no caption on the screen"
    face = screen.rgb(x + width // 2, y - 5)
    before, after = range(x + 1, caption[0] - 4), range(caption[2] + 5, x + width - 5)
    for row in range(caption[1] + 1, caption[3]):
        line = screen.rgb(x + 1, row)
        if line == face or any(screen.rgb(c, row) != line for c in [*before, *after]):
            continue
        under = [screen.rgb(c, row) == line for c in range(caption[0], caption[2] + 1)]
        if any(all(under[i:i + 3]) for i in range(len(under) - 2)):
            return f"{name}: the frame's top line runs under the caption (row {row - y})"
        return None
    return f"{name}: no frame line left and right of the caption, through its text"


def main():
    labels, edits, boxes = read_form(sys.argv[1])
    problems = []
    for number, path in enumerate(sys.argv[2:5], start=1):
        page = f"TabSheet{number}"
        screen = Screen(path)
        origin, problem = page_origin(screen, edits, page)
        if problem:
            problems.append(problem)
            continue
        for name, parent, bounds, caption, named in labels:
            if parent == page and named in edits:
                problems.append(check_label(screen, origin, name, bounds, caption))
        for name, parent, bounds in boxes:
            if parent == page:
                problems.append(check_group_box(screen, origin, name, bounds))
    problems = [p for p in problems if p]
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    checked = sum(1 for label in labels if label[4] in edits) + len(boxes)
    print(f"window_on_screen: {checked - len(problems)} of {checked} labels and group boxes as designed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
