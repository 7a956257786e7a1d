"""A build's kelbrin.exe, checked from outside under wine on a private display
with openbox (scripts/test-windows for the 64-bit build, scripts/test-windows-i686
for the 32-bit one):

    check_startup_failure(build, prefix)     # without a display it ends with 1
    BuiltWindow(build, environment, desktop, description).run()

The checks: its frame is the stored place and size and its title the main
window's caption; its one taskbar entry is the application window, under the
application title with MAINICON, and the main window skips the taskbar;
minimizing the main window hides it and minimizes the entry, activating the
entry shows it again; closing the entry ends the program with 0, also while
minimized; a start asked for maximized shows it maximized; Alt+K, Alt+F4 and
the session's end end it with status 0; and with Edit14 empty Alt+M opens a
box captioned with the application title, which Return closes while the
program runs on. The place, size, caption and title are the window
description's (form_description.py).

Each key is typed once, into the window it is meant for once the X server has
given that window the input focus, and its effect must show within a
deadline: a key that the program drops fails the check, naming the key."""

import subprocess

import wine
from build import ROOT, run
from checks import Failure, wait_for
from program import Program

# The modifiers of a key's name ("Alt+F4"), as X keysyms.
MODIFIERS = {"Alt": "Alt_L", "Ctrl": "Control_L", "Shift": "Shift_L"}


def keysyms(key):
    """KEY, named as "Alt+M" or "Return", as (modifiers, key) X keysyms."""
    *modifiers, name = key.split("+")
    return tuple(MODIFIERS[modifier] for modifier in modifiers), name.lower() if len(name) == 1 else name


def windows_frame_edges(client, outer):
    """The edges of the Windows frame that fills the stored OUTER rectangle
    around CLIENT, (side, caption band), or None when none does. wine 8 hands
    the window manager the client area only, placed so that it stays where
    Windows would put it, and openbox draws its own thinner frame around that:
    the stored rectangle is the Windows frame's, which X does not show. So the
    check is that the client area fills the stored rectangle less equal edges
    at the sides and the bottom and a caption band above."""
    x, y, width, height = client
    left, top, frame_width, frame_height = outer.left, outer.top, outer.width, outer.height
    side = x - left
    right, bottom = left + frame_width - (x + width), top + frame_height - (y + height)
    caption = y - top
    return (side, caption) if 0 <= side == right == bottom < caption else None


def icon_pixels(png):
    """The ARGB pixels of a PNG image, as _NET_WM_ICON holds them, each fully
    transparent one as 0: what a transparent pixel's colour is does not matter."""
    rgba = run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True).stdout
    pixels = []
    for at in range(0, len(rgba), 4):
        red, green, blue, alpha = rgba[at:at + 4]
        pixels.append(alpha << 24 | red << 16 | green << 8 | blue if alpha else 0)
    return pixels


# What kelbrin.exe writes on stderr when it cannot make its first window.
STARTUP_FAILURE_LINE = "kelbrin: start-up failed: cannot create the application window: "


def check_startup_failure(build, prefix):
    """Without a display no window can be made: kelbrin.exe reports that
    start-up failed, in a box that cannot show either and in one line on
    stderr naming the step and the system's cause, and ends with 1."""
    result = subprocess.run(["wine", build / "win32" / "kelbrin.exe"], env=wine.environment(prefix),
                            capture_output=True, text=True, errors="replace", timeout=120)
    if result.returncode != 1:
        raise Failure(f"kelbrin.exe without a display ended with {result.returncode}, not 1")
    lines = result.stderr.splitlines()
    if len(lines) != 1 or not lines[0].startswith(STARTUP_FAILURE_LINE):
        raise Failure(f'kelbrin.exe without a display said {result.stderr!r}, not one line "{STARTUP_FAILURE_LINE}..."')
    print(f"  ends with status 1 and says why ({lines[0]}): passed", flush=True)


def ended_within(program, seconds):
    """PROGRAM's exit status, or None if it still runs after SECONDS."""
    try:
        return program.process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None


class BuiltWindow:
    """The build's kelbrin.exe, started afresh for each check and driven through
    the X server as a user would: keys through XTEST, the window manager's
    frame, the requests a taskbar sends."""

    def __init__(self, build, environment, desktop, description):
        self.program = build / "win32" / "kelbrin.exe"
        self.env, self.desktop, self.description = environment, desktop, description
        self.title, self.box_title = description.window.caption, description.applicationTitle

    def started(self, *start_options):
        """The program started by wine, or by wine's `start` with START_OPTIONS."""
        launcher = ["wine", "start", "/wait", *start_options, "/unix"] if start_options else ["wine"]
        return Program(self.desktop, [*launcher, self.program], self.env, self.title)

    def taskbar_entry(self, program):
        """The window of PROGRAM's process titled with the application title."""
        pid = next(window.pid for window in self.desktop.windows() if window.id == program.window)
        return wait_for(f'window titled "{self.box_title}" of {program.name}',
                        lambda: next((window.id for window in self.desktop.windows()
                                      if window.title == self.box_title and window.pid == pid), None), 10)

    def minimized(self, program):
        """Minimizes PROGRAM's main window; returns its taskbar entry, once that is minimized too."""
        entry = self.taskbar_entry(program)
        self.desktop.minimize(program.window)
        wait_for("minimized taskbar entry", lambda: "_NET_WM_STATE_HIDDEN" in self.desktop.states(entry), 10)
        return entry

    def press(self, window, key, effect, expected, seconds=30):
        """Types KEY ("Alt+M") once into WINDOW and returns EFFECT's first true
        answer; fails naming the key and EXPECTED when none comes within
        SECONDS. The key waits for the X server to have given WINDOW the input
        focus: wine drops a key that comes while it is still making the
        window active."""
        self.desktop.activate(window)
        wait_for(f"input focus in the window for {key}", lambda: self.desktop.has_input_focus(window), 10)
        self.desktop.key(*keysyms(key))
        return wait_for(f"{expected} after {key}", effect, seconds)

    def run(self):
        for check in [self.check_frame_and_title, self.check_taskbar_entry, self.check_minimize_and_restore,
                      self.check_entry_close_while_minimized, self.check_start_maximized, self.check_alt_k,
                      self.check_alt_f4, self.check_session_end, self.check_error_box]:
            check()
            print(f"  {check.__doc__.splitlines()[0].rstrip('.')}: passed", flush=True)

    def check_frame_and_title(self):
        """The Windows frame around the window is the stored place and size, the title kForm1's caption."""
        outer = self.description.window.outer
        with self.started() as program:
            try:
                wait_for(f"window inside a Windows frame at {outer.left}, {outer.top} of "
                         f"{outer.width} x {outer.height}",
                         lambda: windows_frame_edges(self.desktop.geometry(program.window), outer), 10)
            except Failure as error:
                raise Failure(f"{error}: the window is at {self.desktop.geometry(program.window)}, openbox's "
                              f"frame at {self.desktop.frame_geometry(program.window)}")
            program.close(30)

    def check_taskbar_entry(self):
        """The one taskbar entry is the application title's, with MAINICON; the main window skips the taskbar."""
        with self.started() as program:
            entry = self.taskbar_entry(program)
            if "_NET_WM_STATE_SKIP_TASKBAR" in self.desktop.states(entry):
                raise Failure(f'the window "{self.box_title}" skips the taskbar')
            icon = self.desktop.icons(entry).get((32, 32))
            if icon is None or [pixel if pixel >> 24 else 0 for pixel in icon] != icon_pixels(
                    ROOT / "packaging" / "kelbrin.png"):
                raise Failure(f'the window "{self.box_title}" has not MAINICON as its 32 x 32 icon')
            if "_NET_WM_STATE_SKIP_TASKBAR" not in self.desktop.states(program.window):
                raise Failure("the main window has a taskbar entry of its own")
            if self.desktop.transient_for(program.window) != entry:
                raise Failure(f'the main window does not belong to "{self.box_title}"')
            program.close(30)

    def check_minimize_and_restore(self):
        """Minimizing the main window hides it and minimizes the entry; activating the entry shows it again."""
        with self.started() as program:
            entry = self.minimized(program)
            wait_for("main window hidden", lambda: program.window not in self.desktop.titled(self.title), 10)
            self.desktop.activate(entry)
            wait_for("main window shown again",
                     lambda: program.window in self.desktop.titled(self.title)
                     and self.desktop.is_viewable(program.window), 10)
            if "_NET_WM_STATE_HIDDEN" in self.desktop.states(entry):
                raise Failure("the taskbar entry is still minimized with the main window shown")
            program.close(30)

    def check_entry_close_while_minimized(self):
        """Closing the taskbar entry while minimized ends the program with status 0."""
        with self.started() as program:
            entry = self.minimized(program)
            self.desktop.close_entry(entry)
            program.check_ended(ended_within(program, 30), "its minimized taskbar entry was closed", 30)

    def check_start_maximized(self):
        """Started maximized (`start /max`), the main window shows maximized."""
        with self.started("/max") as program:
            maximized = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
            wait_for("maximized main window", lambda: maximized <= self.desktop.states(program.window), 10)
            program.close(30)

    def check_session_end(self):
        """The end of the session (`wineboot --end-session`) ends the program with status 0."""
        with self.started() as program:
            run(["wineboot", "--end-session"], env=self.env, timeout=60)
            program.check_ended(ended_within(program, 30), "the session ended", 30)

    def check_alt_k(self):
        """Alt+K (Kilép) ends the program with status 0."""
        self.check_key_ends("Alt+K")

    def check_alt_f4(self):
        """Alt+F4 ends the program with status 0."""
        self.check_key_ends("Alt+F4")

    def check_key_ends(self, key):
        with self.started() as program:
            self.press(program.window, key, lambda: program.process.poll() is not None, f"end of {program.name}")
            program.check_ended(program.process.returncode, key, 30)

    def check_error_box(self):
        """With Edit14 empty, Alt+M opens the application title's box, Return closes it, the program runs on."""
        box_title = self.box_title
        with self.started() as program:
            # The taskbar entry has the box's title too; the box is the window that comes beside it.
            entries = {self.taskbar_entry(program)}
            box = self.press(program.window, "Alt+M", lambda: next(iter(self.desktop.titled(box_title) - entries), None),
                             f'box titled "{box_title}"')
            self.press(box, "Return", lambda: box not in self.desktop.titled(box_title), f'"{box_title}" closed')
            if program.process.poll() is not None:
                raise Failure(f"kelbrin.exe ended with {program.process.returncode} when the box was closed")
            if program.window not in self.desktop.titled(self.title):
                raise Failure("the main window is gone after the box was closed")
            program.close(30)

