"""What the window's session tests (tests/app/*_session_test.py,
wayland_test.py) share: their end as ctest reads it, the tools they need, the
keys the description gives its buttons, and the error box's round trip.

    session.run(main)                  # main() raises Failure or Skipped, or passes
    session.needs("Xvfb", "openbox")   # Skipped, naming the first that is missing
    session.wait_equal("frame", lambda: desktop.frame_geometry(window), stored)  # fails with the last answer
"""

import shutil
import sys

from checks import Failure, wait_for

SKIPPED = 77  # the status ctest counts as a skip (SKIP_RETURN_CODE)
SECONDS = 10  # for every effect of an input to show


class Skipped(Exception):
    """A tool the test needs is not installed; the message names it."""


def run(main):
    """Runs MAIN and exits as ctest expects: 0 with PASS, 1 with what failed, 77 when skipped."""
    try:
        main()
    except Skipped as skipped:
        print(f"{skipped}: skipped")
        sys.exit(SKIPPED)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")


def needs(*tools):
    for tool in tools:
        if shutil.which(tool) is None:
            raise Skipped(f"no {tool}")


def accelerator_of(description, action, page=None):
    """The key of the button whose click runs ACTION (its onClick kind), on PAGE
    when given: what Alt is pressed with to click it."""
    for control in description.controls:
        if control.kind == "Button" and control.onClick.kind == action and page in (None, control.parent):
            return control.accelerator
    raise Failure(f"no button runs {action}" + (f" on {page}" if page else ""))


def expect(what, found, wanted):
    if found != wanted:
        raise Failure(f"{what}: {found!r}, not {wanted!r}")


def wait_equal(what, found, wanted):
    """Waits for FOUND() to answer WANTED; fails with what it answered last."""
    answers = []
    try:
        wait_for(what, lambda: answers.append(found()) or answers[-1] == wanted, SECONDS)
    except Failure as failure:
        expect(str(failure), answers[-1], wanted)


def alt(key):
    """How a user names Alt with KEY, for the messages."""
    return f"Alt+{key.upper()}"


def press(desktop, key, effect, condition):
    """Presses Alt+KEY once and returns CONDITION's first true answer, the
    key's EFFECT; fails naming both when it does not show."""
    desktop.key(["Alt_L"], key)
    return wait_for(f"{effect} after {alt(key)}", condition, SECONDS)


def end_with_alt_key(desktop, description, program):
    """Alt with the close button's key ends PROGRAM with status 0."""
    key = accelerator_of(description, "CloseWindow")
    desktop.key(["Alt_L"], key)
    program.expect_exit(alt(key))


def check_error_box(desktop, description, main):
    """With the focus in MAIN, the solve button of the page that shows first
    opens the error box (that page's inputs being empty), transient for MAIN and
    modal; Return closes it and gives MAIN the focus back."""
    title = description.applicationTitle
    key = accelerator_of(description, "SolvePuzzle", description.window.activePage)
    box = next(iter(press(desktop, key, "error box", lambda: desktop.shown_titled(title))))
    if desktop.transient_for(box) != main:
        raise Failure(f"the box belongs to {desktop.transient_for(box)}, not to the window {main}")
    if "_NET_WM_STATE_MODAL" not in desktop.states(box):
        raise Failure(f"the box is not modal: {sorted(desktop.states(box))}")
    desktop.key([], "Return")
    wait_for("close of the error box after Return", lambda: not desktop.shown_titled(title), SECONDS)
    wait_for("focus back in the window after the box closed", lambda: desktop.focused_window() == main, SECONDS)
