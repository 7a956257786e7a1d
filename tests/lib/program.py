"""A program started on a desktop with a window manager (desktop.Desktop), held
until its window is managed, and never left behind:

    with Program(desktop, ["wine", exe], environment, caption) as program:
        program.window          # the id of its window, once the window manager manages it
        program.close()         # as the close button does; it must then end with status 0

A program still running when the block ends is killed. Its window is the first
one titled exactly as asked that was not there before the start, so a window
that an earlier program left behind is never taken for it."""

import os
import subprocess
import time
from pathlib import Path

from checks import Failure, wait_for


class Program:
    def __init__(self, desktop, command, environment, title, *, seconds=60, interval=0.2, viewable=False, log=None):
        """Starts COMMAND and waits up to SECONDS, looking every INTERVAL, for its
        window titled TITLE (and with VIEWABLE, on the screen); fails at once
        when the program ends first. `shown_after` is the seconds from the
        start until then. With LOG (a path), the program's stderr goes there,
        and the failures end with what it said last."""
        self.desktop, self.title, self.log = desktop, title, log
        self.name = Path(str(command[-1])).name
        earlier = desktop.titled(title)
        started = time.monotonic()
        with open(log, "w") if log else open(os.devnull, "w") as stderr:
            self.process = subprocess.Popen([str(part) for part in command], env=environment,
                                            stdout=subprocess.DEVNULL, stderr=stderr)
        try:
            self.window = wait_for(f'window titled "{title}" of {self.name}',
                                   lambda: self.new_window(earlier, viewable), seconds, interval)
        except BaseException:
            self.end()
            raise
        self.shown_after = time.monotonic() - started

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.end()

    def said(self):
        """The end of what the program wrote on stderr, when it goes to a log."""
        return Path(self.log).read_text(errors="replace")[-4000:] if self.log else ""

    def failure(self, text):
        said = self.said()
        return Failure(f"{text}:\n{said}" if said else text)

    def new_window(self, earlier, viewable):
        status = self.process.poll()
        if status is not None:
            raise self.failure(f"{self.name} exited with {status} before its window showed")
        window = next(iter(self.desktop.titled(self.title) - earlier), None)
        if window is None or (viewable and not self.desktop.is_viewable(window)):
            return None
        return window

    def check_ended(self, status, after, seconds):
        """Fails unless STATUS, the program's after AFTER, is an end with 0."""
        if status is None:
            raise Failure(f"{self.name} still ran {seconds:g} s after {after}")
        if status != 0:
            raise self.failure(f"{self.name} exited with {status} after {after}")

    def close(self, seconds=60):
        """Asks the window to close as the close button does, until the program
        ends; fails unless it ends with status 0 within SECONDS."""
        status = self.desktop.close_until_ended(self.window, self.process, seconds)
        self.check_ended(status, "its window was asked to close", seconds)

    def end(self):
        """Kills the program if it still runs."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
