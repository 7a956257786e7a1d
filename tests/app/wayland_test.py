#!/usr/bin/python3
"""The program under a Wayland compositor (weston, headless): it starts with the
wayland platform, its window is configured and drawn (a buffer attached to its
surface, seen in the client's protocol log), and SIGTERM ends it with status 0.
The compositor places the window itself; the designed position does not apply.

Usage: wayland_test.py PROGRAM DESCRIPTION, DESCRIPTION being the window
description the build wrote. Exit status 77 (skipped) without weston or Qt's
wayland platform plugin."""

import glob
import os
import re
import signal
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "lib"))
import form_description  # noqa: E402
import session  # noqa: E402
from checks import Failure, wait_for  # noqa: E402
from private_display import PrivateDisplay  # noqa: E402
from program import Process  # noqa: E402

# Under LeakSanitizer: the wayland client library's own allocations outlive
# the program (Qt's plugin does not tear its connection down at exit), and so
# do those Mesa's EGL makes through the driver it loads, the software renderer
# included: the driver is unloaded at exit, so its frames have no name, and
# only a full unwind reaches libEGL_mesa's, which the suppression matches.
LEAKS = "leak:libwayland-client.so\nleak:libEGL_mesa.so\n"
PROTOCOL_LOG = "["  # how the lines of the client's protocol log start


def drawn(log, title):
    """Whether the protocol log shows the window titled, configured and drawn."""
    said = log.read_text(errors="replace")
    return (f'.set_title("{title}")' in said and re.search(r"xdg_surface@\d+\.ack_configure", said)
            and re.search(r"wl_surface@\d+\.attach\(wl_buffer@", said))


def wait_until_drawn(kelbrin, log, title):
    """Fails at once when the program ends first, and with what it said when
    its window is not drawn within 30 s."""
    def shown():
        kelbrin.check_running("its window was drawn")
        return drawn(log, title)
    try:
        wait_for("window drawn", shown, 30, 0.1)
    except Failure as failure:
        raise kelbrin.failure(str(failure)) from None


def main():
    program, description = sys.argv[1], form_description.load(sys.argv[2])
    session.needs("weston")
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        raise session.Skipped("no Qt wayland platform plugin")
    with PrivateDisplay(wayland=True) as display:
        leaks, log = display.dir / "leaks.supp", display.dir / "kelbrin.log"
        leaks.write_text(LEAKS)
        sanitizer = ":".join(filter(None, [f"suppressions={leaks}", "fast_unwind_on_malloc=0",
                                           os.environ.get("LSAN_OPTIONS")]))
        # The client's protocol log goes to stderr, where the window's drawing shows.
        environment = dict(display.environment(), LSAN_OPTIONS=sanitizer, WAYLAND_DEBUG="client")
        with Process([program], environment, log=log, unsaid=PROTOCOL_LOG) as kelbrin:
            wait_until_drawn(kelbrin, log, description.window.caption)
            kelbrin.process.send_signal(signal.SIGTERM)
            kelbrin.expect_exit("SIGTERM")


session.run(main)
