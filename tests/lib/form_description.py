"""The window description as data, for the scripts that drive or check the
window from outside, so that none of them types a place, a size or a caption
again:

    description = form_description.read()
    description.applicationTitle                  # the error boxes' caption
    description.window.caption, description.window.outer.width
    [control.name for control in description.controls if control.kind == "Edit"]
    description.controls[0].accelerator           # "k", the key of "&Kilép"; None when none
    description.window.contentExtent.width        # the client area the content needs

The build writes it (FormDescription.json, by form/tools) from the one table
the windows are built from; every field keeps its name there
(form/FormDescription.h). What the rules work out from the table, each
control's accelerator (form/Accelerator.h) and the content's extent in designed
pixels, the build writes too: no script works them out again.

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


def load(path):
    """The description in the JSON file PATH, its objects' fields as attributes."""
    return json.loads(Path(path).read_text(encoding="utf-8"), object_hook=lambda fields: SimpleNamespace(**fields))


def made():
    """The path of the description of this source, written afresh when it changed."""
    tree = build_preset("release", ["form_description_json"], tree=TREE, options=["-DKELBRIN_BUILD_APP=OFF"])
    return tree / "form" / "FormDescription.json"


def read():
    return load(made())


def check(description, caption):
    """What is wrong with DESCRIPTION, as the build wrote it for a window
    captioned CAPTION: a list of faults, empty when none."""
    faults = []
    if description.window.caption != caption:
        faults.append(f"the window's caption is {description.window.caption!r}, not {caption!r}")
    for control in description.controls:
        # A key of the caption's, as marked: one character that an "&" precedes.
        key = control.accelerator
        if key is not None and not (len(key) == 1 and ("&" + key.lower()) in control.text.lower()):
            faults.append(f"{control.name}: the accelerator {key!r} is not marked in {control.text!r}")
    if all(control.accelerator is None for control in description.controls):
        faults.append("no control has an accelerator")
    extent = description.window.contentExtent
    for control in description.controls:
        if control.parent != description.window.name:
            continue
        bounds = control.bounds
        if bounds.left + bounds.width > extent.width or bounds.top + bounds.height > extent.height:
            faults.append(f"{control.name} reaches beyond the content's extent {extent.width} x {extent.height}")
    return faults


if __name__ == "__main__":
    # The build's test of the file it wrote (form/tools): it is JSON, it holds
    # the caption the build made, accents and all, and what it says of the
    # accelerators and the content holds of its controls.
    import sys

    path, caption = sys.argv[1:]
    faults = check(load(path), caption)
    if faults:
        sys.exit("\n".join(f"{path}: {fault}" for fault in faults))
