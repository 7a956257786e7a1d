"""The window description as data, for the scripts that drive or check the
window from outside, so that none of them types a place, a size or a caption
again:

    description = form_description.read()
    description.applicationTitle                  # the error boxes' caption
    description.window.caption, description.window.outer.width
    [control.name for control in description.controls if control.kind == "Edit"]
    accelerator(description.controls[0].text)    # "k", the key of "&Kilép"

The build writes it (FormDescription.json, by form/tools) from the one table
the windows are built from; every field keeps its name there
(form/FormDescription.h).

`read` takes it from a native build of that generator alone,
build/form-description, whichever build a script drives: the Windows builds are
cross builds whose programs run only under wine, and building the Windows
programs or their packages must need no wine. That one small build needs
neither Qt nor wine, and bringing it up to date costs a second or two once it
exists. A script that runs where nothing can be built is handed the file and
uses `load`."""

import json
from pathlib import Path
from types import SimpleNamespace

from build import ROOT, build_preset

TREE = ROOT / "build" / "form-description"


def accelerator(caption):
    """The key of the character that "&" marks in CAPTION, in lower case, or
    None: "&&" is a literal "&", an "&" at the end marks nothing, and of
    several marks the last counts."""
    marked, at = None, 0
    while at < len(caption) - 1:
        if caption[at] == "&":
            if caption[at + 1] != "&":
                marked = caption[at + 1].lower()
            at += 2
        else:
            at += 1
    return marked


def load(path):
    """The description in the JSON file PATH, its objects' fields as attributes."""
    return json.loads(Path(path).read_text(encoding="utf-8"), object_hook=lambda fields: SimpleNamespace(**fields))


def made():
    """The path of the description of this source, written afresh when it changed."""
    tree = build_preset("release", ["form_description_json"], tree=TREE, options=["-DKELBRIN_BUILD_APP=OFF"])
    return tree / "form" / "FormDescription.json"


def read():
    return load(made())


if __name__ == "__main__":
    # The build's test of the file it wrote (form/tools): it is JSON, and it
    # holds the caption the build made, accents and all.
    import sys

    path, caption = sys.argv[1:]
    shown = load(path).window.caption
    if shown != caption:
        sys.exit(f"{path}: the window's caption is {shown!r}, not {caption!r}")
