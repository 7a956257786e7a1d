#!/usr/bin/python3
"""The program on a desktop with a decorating window manager: Xvfb and openbox.
From outside: the outer frame is the stored place and size, at a font density
of 144 too; the error box is transient for the window and modal, and OK gives
the focus back; Alt+K ends the program with status 0. Then WINDOW_TEST
(wm_window_test) checks the frame, colours, the hidden selection and the keys
with scroll bars showing from inside, on the same desktop, and the frame and
the controls again at other densities, and GROUPBOX_TEST (wm_groupbox_test) the
group boxes as the screen shows them. Nothing of all that may make the window
manager start a program.

Usage: wm_session_test.py PROGRAM WINDOW_TEST DESCRIPTION GROUPBOX_TEST,
DESCRIPTION being the window description the build wrote. Exit status 77
(skipped) without Xvfb, openbox or xprop."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "lib"))
import form_description  # noqa: E402
import session  # noqa: E402
from checks import Failure, wait_for  # noqa: E402
from desktop import Desktop  # noqa: E402
from private_display import PrivateDisplay  # noqa: E402
from program import Program  # noqa: E402

# A font density of 144 at a device pixel ratio of 1: the controls grow, the window does not.
DENSE_FONT = {"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_FONT_DPI": "144"}


def check_frame(desktop, window, outer, density):
    """The frame the window manager drew is the stored outer geometry, and the
    client area is that less the frame's edges."""
    stored = (outer.left, outer.top, outer.width, outer.height)
    session.wait_equal(f"frame at {density}", lambda: desktop.frame_geometry(window), stored)
    left, right, top, bottom = desktop.cardinals(window, "_NET_FRAME_EXTENTS")
    inside = (outer.left + left, outer.top + top, outer.width - left - right, outer.height - top - bottom)
    session.expect(f"client inside a frame of {left, right, top, bottom} ({density})", desktop.geometry(window), inside)


def start(desktop, display, description, log, extra=None):
    return Program(desktop, [sys.argv[1]], dict(display.environment(), **(extra or {})), description.window.caption,
                   seconds=session.SECONDS, log=log)


def activate(desktop, window):
    desktop.activate(window)
    wait_for("active window", lambda: desktop.active_window() == window and desktop.focused_window() == window,
             session.SECONDS)


def check_from_outside(desktop, display, description, log):
    with start(desktop, display, description, log) as kelbrin:
        check_frame(desktop, kelbrin.window, description.window.outer, "96 dpi")
        activate(desktop, kelbrin.window)
        session.check_error_box(desktop, description, kelbrin.window)
        session.end_with_alt_key(desktop, description, kelbrin)
    with start(desktop, display, description, log, DENSE_FONT) as kelbrin:
        check_frame(desktop, kelbrin.window, description.window.outer, "144 dpi")
        activate(desktop, kelbrin.window)
        session.end_with_alt_key(desktop, description, kelbrin)


def check_from_inside(display, test, arguments=(), extra=None):
    """Runs the Qt Test program TEST on the desktop; fails unless it passes."""
    status = subprocess.run([test, *arguments], env=dict(display.environment(), **(extra or {}))).returncode
    if status != 0:
        settings = " ".join(f"{name}={value}" for name, value in (extra or {}).items())
        raise Failure(f"{' '.join([Path(test).name, *arguments])} {settings} exited with {status}")


def main():
    window_test, description, groupbox_test = sys.argv[2], form_description.load(sys.argv[3]), sys.argv[4]
    session.needs("Xvfb", "openbox", "xprop")
    with PrivateDisplay(window_manager=True) as display, Desktop(display.name) as desktop:
        check_from_outside(desktop, display, description, display.dir / "kelbrin.log")

        check_from_inside(display, window_test)
        check_from_inside(display, window_test, ["outerFrameIsTheStoredGeometry"], {"QT_SCALE_FACTOR": "1.5"})
        check_from_inside(display, window_test, ["densityScalesTheControlsNotTheWindow"], DENSE_FONT)
        # The group boxes as the screen shows them, at both densities.
        check_from_inside(display, groupbox_test)
        check_from_inside(display, groupbox_test, extra=DENSE_FONT)

        # No key or click of the session may have made the window manager start a program.
        started = display.wm_children()
        if started:
            raise Failure(f"openbox started: {started}")


session.run(main)
