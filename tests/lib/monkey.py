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
close button does: the program must then end with 0. A failure says what it
found and the last actions that led to it.

A target has:

    main_title, box_title    the main window's caption and the error boxes'
    answer_seconds           how soon the window must answer a ping (answer_seconds())
    kinds                    the stream: [(share, kind)], the shares adding up to 1;
                             kind(monkey, main) acts and notes what it did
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
import sys
import tempfile
import time
from pathlib import Path

from checks import Failure
from desktop import Desktop
from private_display import DisplayFailure, PrivateDisplay

BURST = 25
# What the report of a failure shows of the stream.
RECENT = 40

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
        """Closes the open error box with Enter, as a user would; never two at
        once. The box is made active and Enter pressed again every two seconds
        until it closes, as wine may drop a key that comes while it is still
        making the box active."""
        for _ in range(20):
            boxes = self.open_boxes()
            if len(boxes) > 1:
                raise Failure(f"{len(boxes)} error boxes open at once")
            if not boxes:
                return
            if boxes[0] not in self.answered:
                self.answered.add(boxes[0])
                self.boxes += 1
            self.desktop.activate(boxes[0])
            self.desktop.key((), "Return")
            for _ in range(40):
                if not self.open_boxes() or self.check_running():
                    break
                time.sleep(0.05)
        raise Failure("the error box does not close")

    def window_or_exit(self):
        """The main window, or None once the program has exited with status 0.

        A closed window is gone a while before the program has ended, and
        openbox may be managing the window anew for a moment."""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.check_running():
                return None
            main = self.main_window()
            if main is not None:
                return main
            if not self.target.show_hidden(self):
                time.sleep(0.05)
        raise self.program.failure(f"the window is gone while the program runs; managed: {self.managed()}")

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
        self.program.check_ended(self.close_until_ended(main, 30), "its window was closed", 30)

    def close_until_ended(self, main, seconds):
        """The program's exit status once its window was closed as the window
        manager's close button does, or None after SECONDS. An error box that
        input taken in earlier opens meanwhile is answered first: a window
        under a box takes no close."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.dismiss_boxes()
            status = self.desktop.close_until_ended(main, self.program.process, 1)
            if status is not None:
                return status
        return None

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
    make_target = prepare()
    run = None
    try:
        with (tempfile.TemporaryDirectory() as work_dir, PrivateDisplay(window_manager=True) as screen,
              Desktop(screen.name) as desktop, make_target(screen, desktop, Path(work_dir)) as target):
            run = Monkey(target, screen, desktop, random.Random(seed))
            try:
                bursts = run.run(seconds)
            finally:
                run.stop()
        print(f"{name}: seed {seed}, {seconds:g} s: {bursts} bursts, {run.actions} actions, "
              f"{run.boxes} error boxes, {run.closes} closes by the stream, {run.starts} starts: held")
        return 0
    except (Failure, DisplayFailure) as failure:
        print(f"{name}: seed {seed}, after {run.actions if run else 0} actions: FAIL: {failure}", file=sys.stderr)
        if run:
            print(f"the last actions: {' '.join(run.recent)}", file=sys.stderr)
        return 1
