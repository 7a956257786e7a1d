"""A monkey: a seeded stream of random input into a program's window on a
private display with openbox, and checks after every burst of it. The monkey
of the Qt window (scripts/monkey) and that of the Windows window under wine
(scripts/monkey-windows) are this run with a target of their own:

    sys.exit(monkey.main(sys.argv, __doc__, prepare))

The stream is a list of kinds of action, each with its share: every action
draws its kind, then the kind draws what it needs (a key, a point, a text), all
from one random.Random, so that the same seed sends the same stream. The input
goes out in bursts. After each: openbox has started no program, the program
runs, the windows are only those the target allows, with at most one error
box, the window answers a _NET_WM_PING in time (MONKEY_ANSWER_SECONDS, for a
busy machine), and the target's own checks hold; then error boxes are answered
with Enter. A stream that closes the window must end the program with status
0, and the program is started again. At the end the target checks what it
checks after the stream, and the window is closed as the window manager's
close button does: the program must then end with 0.

Every input goes out once (checks.sent_once): an Enter that leaves its box
open, an activation that gives the box no input focus, a close that ends nothing, each
fails the run naming the input and what it waited for. The run prints its seed
as it starts; a failure prints what it found, the seed, the last actions that
led to it and where a screenshot of the display at that moment is
(build/monkey/).

A target has:

    main_title, box_title    the main window's caption and the error boxes'
    answer_seconds           how soon the window must answer a ping (answer_seconds())
    kinds                    the stream: [(share, kind)], the shares adding up to 1;
                             kind(monkey, main) acts and notes what it did; the
                             keys of both are window_keys()
    start(number)            the program started (program.Program), its window managed
    windows(program)         its windows, as ProgramWindows; fails on any it must not have
    check(monkey, main)      what to check after a burst, beyond what every target checks
    show_hidden(monkey)      brings back a main window that the program keeps hidden as it
                             should (a minimized application); False when none is
    check_after_stream       None, or check_after_stream(monkey, main): the last check
                             before the window is closed, on a program started anew
                             if the stream had just closed it; returns the main
                             window, which is another if it had to start the
                             program again
"""

import collections
import os
import random
import subprocess
import sys
import tempfile
import time
import traceback
from pathlib import Path

from build import ROOT
from checks import Failure, sent_once, wait_for
from desktop import Desktop
from private_display import DisplayFailure, PrivateDisplay

BURST = 25
# What the report of a failure shows of the stream.
RECENT = 40
# How long a window manager and a program may take to carry out one input (an
# activation, a minimize, a key, a close) on a busy machine. Only a failure
# waits this long.
SETTLE_SECONDS = 30
# Where a failure leaves its screenshot.
SCREENSHOTS = ROOT / "build" / "monkey"

# The windows of the program: its main window (None while it has none) and its
# open error boxes.
ProgramWindows = collections.namedtuple("ProgramWindows", "main boxes")


def answer_seconds(default):
    """How soon the window must answer a ping after a burst, in seconds: DEFAULT,
    or MONKEY_ANSWER_SECONDS on a machine busy with other work."""
    return float(os.environ.get("MONKEY_ANSWER_SECONDS", default))


class Stream:
    """The kind of each next action, drawn by its share."""

    def __init__(self, rng, kinds):
        self.rng, self.kinds = rng, kinds

    def next_kind(self):
        drawn, reached = self.rng.random(), 0.0
        for share, kind in self.kinds:
            reached += share
            if drawn < reached:
                return kind
        return self.kinds[-1][1]


# Kinds of action that any window takes ---------------------------------------


def window_keys(description):
    """The keys both monkeys press, each (modifiers, key name) as X keysyms:
    those of the window's keyboard (tests/form/KeyboardCases.h) and the edit
    boxes' own. The keys the captions of DESCRIPTION mark (their accelerators)
    are pressed alone, with Alt, Alt+Shift and Ctrl+Alt; a letter
    and Alt with a letter that no caption marks are among the rest. The tests'
    openbox binds no key, and none of these is a binding of openbox's default
    configuration either (Alt+Tab, Alt+Escape, Alt+space, Alt+F4,
    Ctrl+Alt+arrows, Shift+Alt+arrows, Super+...), so each reaches the window."""
    accelerators = sorted({control.accelerator for control in description.controls} - {None})
    arrows = ["Left", "Right", "Up", "Down"]
    return (
        [((), k) for k in accelerators + ["x", "e", "period", "comma", "minus", "space"] + list("0123456789")]
        + [((), k) for k in ["Tab", "Return", "Escape", *arrows, "Prior", "Next"]]
        + [((), k) for k in ["BackSpace", "Delete", "Home", "End", "Insert"]]
        + [(("Alt_L",), k) for k in accelerators + ["x", *arrows, "Return"]]
        + [(("Alt_L", "Shift_L"), k) for k in accelerators]
        + [(("Control_L", "Alt_L"), k) for k in accelerators]
        + [(("Shift_L",), k) for k in ["Tab", "Return", "Home", "End", "Left", "Right", "Delete", "Insert"]]
        + [(("Control_L",), k) for k in ["Tab", "Return", "Left", "Right", "Down", "Home", "End", "Prior", "Next"]]
        + [(("Control_L",), k) for k in ["a", "c", "v", "x", "z", "Insert", "BackSpace", "Delete"]]
        + [(("Control_L", "Shift_L"), k) for k in ["Tab", "Left", "End"]]
    )


def press_key(keys):
    """A kind: one of KEYS, each (modifiers, key name) as X keysyms."""

    def press(monkey, main):
        modifiers, name = monkey.rng.choice(keys)
        monkey.note("+".join(modifiers + (name,)))
        monkey.desktop.key(modifiers, name)

    return press


def click(right_share):
    """A kind: a click at a random point of the window, with the right button
    RIGHT_SHARE of the time. A click goes out only where the pointer is
    then over one of the program's windows, never while an error box is open:
    the box may stand over the window, and a click there would hit its frame's
    buttons, which are openbox's."""

    def press(monkey, main):
        _, _, width, height = monkey.desktop.geometry(main)
        x, y = monkey.rng.randrange(width), monkey.rng.randrange(height)
        button = 3 if monkey.rng.random() < right_share else 1
        if monkey.open_boxes():
            monkey.note("(click skipped: a box is open)")
            return
        if monkey.desktop.click(main, x, y, button, monkey.program.process.pid):
            monkey.note(f"click{button}@{x},{y}")
        else:
            monkey.note(f"(click{button}@{x},{y} skipped: not over the program)")

    return press


def type_text(texts):
    """A kind: a text that TEXTS(rng) draws, typed key by key into whatever has
    the focus. Its characters must have keys (Desktop.bind_characters)."""

    def type_into(monkey, main):
        text = texts(monkey.rng)
        shown = text if len(text) <= 24 else f"{text[:20]}...({len(text)})"
        monkey.note(f"type{shown!r}")
        monkey.desktop.type_text(text)

    return type_into


def resize(sizes):
    """A kind: the window given a size that SIZES(rng) draws, through the window manager."""

    def give_size(monkey, main):
        width, height = sizes(monkey.rng)
        monkey.note(f"resize{width}x{height}")
        monkey.desktop.resize(main, width, height)

    return give_size


# The run ----------------------------------------------------------------------


class Monkey:
    def __init__(self, target, screen, desktop, rng):
        self.target, self.screen, self.desktop, self.rng = target, screen, desktop, rng
        self.stream = Stream(rng, target.kinds)
        self.answer_patience = target.answer_seconds
        self.program = None
        self.starts = 0
        self.closes = 0
        self.boxes = 0
        self.actions = 0
        self.recent = []  # the last actions, for the report of a failure
        self.answered = set()  # the error boxes of the program running answered so far

    def note(self, text):
        """Records an action for the report."""
        self.recent = self.recent[-(RECENT - 1):] + [text]

    def start(self):
        self.starts += 1
        self.program = self.target.start(self.starts)
        # A new program's windows may have the ids of an ended one's.
        self.answered = set()

    def stop(self):
        if self.program is not None:
            self.program.end()

    def check_running(self):
        """Raises unless the program runs; True when it has just exited with 0
        after the stream closed its window."""
        status = self.program.process.poll()
        if status is None:
            return False
        if status != 0:
            raise self.program.failure(f"the program exited with status {status}")
        return True

    def windows(self):
        return self.target.windows(self.program)

    def main_window(self):
        return self.windows().main

    def open_boxes(self):
        return self.windows().boxes

    def act(self, main):
        self.actions += 1
        self.stream.next_kind()(self, main)

    def dismiss_boxes(self):
        """Answers each open error box with Enter, as a user would; never two
        at once. The box is made active, and Enter pressed once the X server
        gives it the input focus, each once: a key that comes while the focus
        is still moving goes to the window the focus leaves. Input taken in
        earlier may open another box meanwhile, which is answered in turn, or
        close the box before it has the focus (wine carries out keys a while
        after it took them in, and the box has the program's focus at once):
        then no Enter goes out, there being no box to answer."""
        while True:
            boxes = self.open_boxes()
            if len(boxes) > 1:
                raise Failure(f"{len(boxes)} error boxes open at once")
            if not boxes:
                return
            box = boxes[0]
            if box not in self.answered:
                self.answered.add(box)
                self.boxes += 1
            closed = lambda box=box: box not in self.open_boxes()
            if not self.sent_once("activating the error box", lambda: self.desktop.activate(box),
                                  "input focus in the error box, or the box closed",
                                  lambda: closed() or self.desktop.has_input_focus(box)):
                return
            if closed():
                continue
            if not self.sent_once("Enter on the error box", lambda: self.desktop.key((), "Return"),
                                  "error box closed", closed):
                return

    def sent_once(self, sent, send, effect, condition):
        """Sends SENT once, then waits for CONDITION (checks.sent_once), or for
        the program's end, which ends the wait too: False then. The failure
        after SETTLE_SECONDS names the input, the effect and the windows."""
        outcome = sent_once(sent, send, effect, lambda: "ended" if self.check_running() else condition(),
                            SETTLE_SECONDS, found=lambda: f"managed: {self.managed()}")
        return outcome != "ended"

    def window_or_exit(self):
        """The main window, or None once the program has exited with status 0.

        A closed window is gone a while before the program has ended, and
        openbox may be managing the window anew for a moment."""

        def found():
            if self.check_running():
                return [None]
            main = self.main_window()
            if main is None and self.target.show_hidden(self):
                main = self.main_window()
            return [main] if main is not None else None

        return wait_for("main window, nor an end of the program", found, SETTLE_SECONDS, 0.05,
                        found=lambda: f"the program runs; managed: {self.managed()}\n{self.program.said()}")[0]

    def managed(self):
        """The managed windows with their states, for a failure's report."""
        return ", ".join(f'"{w.title}" {sorted(self.desktop.states(w.id))}' for w in self.desktop.windows()) or "none"

    def restart(self):
        self.closes += 1
        self.start()

    def burst(self):
        main = self.window_or_exit()
        if main is None:
            self.restart()
            return
        for _ in range(BURST):
            try:
                self.act(main)
            except Exception as error:  # the window went away under the input
                if self.program.process.poll() is None and self.main_window() is not None:
                    raise Failure(f"input failed: {error}")
                break
            time.sleep(0.004)
        self.after_burst()

    def after_burst(self):
        time.sleep(0.02)
        started = self.screen.wm_children()
        if started:
            raise Failure(f"openbox started {', '.join(started)}")
        boxes = self.open_boxes()
        if len(boxes) > 1:
            raise Failure(f"{len(boxes)} error boxes open at once")
        main = self.window_or_exit()
        if main is None:
            self.restart()
            return
        if self.desktop.answer_time(main, self.answer_patience) is None:
            if self.window_or_exit() is None:
                self.restart()
                return
            late = self.desktop.answer_time(main, 10)
            self.windows()  # a window that came meanwhile, such as a crash's, says more
            raise Failure(f"the window did not answer within {self.answer_patience:g} s"
                          + (f" (a second ping was answered after {late:.2f} s)" if late is not None else
                             " nor within ten more"))
        self.target.check(self, main)
        self.dismiss_boxes()
        if self.check_running():
            self.restart()

    def finish(self):
        """Closes the window as the window manager's close button does, after
        the target's last check."""
        self.desktop.key((), "Escape")
        self.dismiss_boxes()
        main = self.window_or_exit()
        if main is None:  # the last keys closed it
            if self.target.check_after_stream is None:
                return
            self.restart()
            main = self.window_or_exit()
        if self.target.check_after_stream is not None:
            main = self.target.check_after_stream(self, main)
        self.close(main)

    def close(self, main):
        """Closes the window as the window manager's close button does; the
        program must then end with status 0.

        The request goes once, to a window with no box open. Input taken in
        earlier may still open a box as the request comes: the box disables
        the window, which then takes no close, as a window under a modal box
        must not. The box is answered, and the window, enabled again, is
        asked once more: a request to a window in another state, not the same
        one again. Each such box comes from input sent before the close."""
        deadline = time.monotonic() + SETTLE_SECONDS
        while True:
            self.dismiss_boxes()
            left = max(deadline - time.monotonic(), 1)
            sent_once("the close request", lambda: self.desktop.close_window(main),
                      "end of the program, nor an error box",
                      lambda: self.program.process.poll() is not None or self.open_boxes(), left,
                      found=lambda: f"managed: {self.managed()}")
            if self.program.process.poll() is not None:
                self.program.check_ended(self.program.process.poll(), "its window was closed", SETTLE_SECONDS)
                return

    def run(self, seconds):
        """Bursts for SECONDS, then the window closed; returns the number of bursts."""
        self.start()
        end = time.monotonic() + seconds
        bursts = 0
        while time.monotonic() < end:
            self.burst()
            bursts += 1
        self.finish()
        return bursts


def screenshot(screen, path):
    """Saves what SCREEN shows as a PNG at PATH; returns what became of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    taken = subprocess.run(["import", "-display", screen.name, "-window", "root", path], capture_output=True,
                           text=True, timeout=60)
    return f"a screenshot is at {path}" if taken.returncode == 0 else f"no screenshot: {taken.stderr.strip()}"


def main(argv, doc, prepare, name="monkey"):
    """The entry of a monkey script: ARGV is [script, SECONDS, [SEED]], DOC its
    usage. PREPARE() builds what the run needs and returns MAKE_TARGET(screen,
    desktop, work folder), a context manager for the target, entered with the
    private display up. Returns the exit status: 0 when the program held."""
    if len(argv) not in (2, 3):
        print(doc.strip().splitlines()[2], file=sys.stderr)
        return 2
    seconds = float(argv[1])
    seed = int(argv[2]) if len(argv) == 3 else 1
    again = f"scripts/{name} {argv[1]} {seed}"
    print(f"{name}: seed {seed}, {seconds:g} s ({again} repeats it)", flush=True)
    make_target = prepare()
    run, shot = None, "no screenshot: the display was not up"
    try:
        with (tempfile.TemporaryDirectory() as work_dir, PrivateDisplay(window_manager=True) as screen,
              Desktop(screen.name) as desktop, make_target(screen, desktop, Path(work_dir)) as target):
            run = Monkey(target, screen, desktop, random.Random(seed))
            try:
                bursts = run.run(seconds)
            except Exception:
                shot = screenshot(screen, SCREENSHOTS / f"{name}-{seed}.png")
                raise
            finally:
                run.stop()
        print(f"{name}: seed {seed}, {seconds:g} s: {bursts} bursts, {run.actions} actions, "
              f"{run.boxes} error boxes, {run.closes} closes by the stream, {run.starts} starts: held")
        return 0
    except Exception as failure:
        found = failure if isinstance(failure, (Failure, DisplayFailure)) else traceback.format_exc()
        print(f"{name}: seed {seed}, after {run.actions if run else 0} actions: FAIL: {found}", file=sys.stderr)
        if run:
            print(f"the last actions: {' '.join(run.recent)}", file=sys.stderr)
        print(f"{shot}; {again} repeats the run", file=sys.stderr)
        return 1
