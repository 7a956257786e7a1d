#!/usr/bin/python3
"""The program as a user meets it under a real X server (Xvfb, no window
manager): its title, window class, taskbar name, icon and place; the solve
button of the empty page that shows first opens the error box over the window;
OK returns to the window; Alt+K ends the program with status 0.

Usage: x11_session_test.py PROGRAM DESCRIPTION, DESCRIPTION being the window
description the build wrote. Exit status 77 (skipped) without Xvfb."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "lib"))
import form_description  # noqa: E402
import session  # noqa: E402
from checks import Failure, wait_for  # noqa: E402
from desktop import Desktop  # noqa: E402
from private_display import PrivateDisplay  # noqa: E402
from program import Program  # noqa: E402


def main():
    program, description = sys.argv[1], form_description.load(sys.argv[2])
    title, application_title, outer = description.window.caption, description.applicationTitle, description.window.outer
    session.needs("Xvfb")
    with PrivateDisplay() as display, Desktop(display.name) as desktop, \
            Program(desktop, [program], display.environment(), title, seconds=session.SECONDS, viewable=True,
                    managed=False) as kelbrin:
        window = kelbrin.window
        session.expect("title", desktop.texts(window, "_NET_WM_NAME"), [title])
        session.expect("window class", desktop.texts(window, "WM_CLASS"), ["kelbrin", application_title])
        session.expect("icon name", desktop.texts(window, "_NET_WM_ICON_NAME"), [application_title])
        if (32, 32) not in desktop.icons(window):
            raise Failure(f"no 32 x 32 icon among {sorted(desktop.icons(window))}")
        # Without a window manager there is no frame: the window stands where it was designed.
        session.wait_equal("window at the designed place", lambda: desktop.geometry(window)[:2],
                           (outer.left, outer.top))

        desktop.focus(window)
        wait_for("focus in the window", lambda: desktop.focused_window() == window, session.SECONDS)
        session.check_error_box(desktop, description, window)
        session.end_with_alt_key(desktop, description, kelbrin)


session.run(main)
