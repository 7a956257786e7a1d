"""The web page's floor: the page the build writes from the window description,
as the browser shows it once the page's script has started, but with no script
and no WebAssembly at all. The start-up benchmark loads it beside the page.

    write_floor(PAGE, FLOOR)

FLOOR gets PAGE's index.html without its script elements and with the form
taking input, as the script's start leaves it (the page writes the form and its
active page shown already); and PAGE's style sheets and fonts as they are. The page's own texts,
places and look are then the floor's, with nothing typed twice."""

import re
import shutil
from pathlib import Path

# What only the page's script uses.
SCRIPT_SUFFIXES = (".js", ".wasm")


def replace_once(pattern, replacement, html, what):
    html, count = re.subn(pattern, replacement, html)
    if count != 1:
        raise ValueError(f"the page's index.html has {count} {what}, not one: the floor needs to follow it")
    return html


def floor_html(html):
    html, scripts = re.subn(r'<script src="[^"]*"[^>]*></script>\n', "", html)
    if scripts == 0:
        raise ValueError("the page's index.html loads no script: the floor needs to follow it")
    return replace_once(r'(class="Form" [^>]*) inert>', r"\1>", html, "inert forms")


def write_floor(page, floor):
    """FLOOR (made anew) from the page folder PAGE."""
    page, floor = Path(page), Path(floor)
    shutil.rmtree(floor, ignore_errors=True)
    floor.mkdir(parents=True)
    for path in sorted(page.iterdir()):
        if path.name == "index.html":
            (floor / path.name).write_text(floor_html(path.read_text(encoding="utf-8")), encoding="utf-8")
        elif path.suffix not in SCRIPT_SUFFIXES:
            shutil.copy(path, floor / path.name)
