"""A program started from a script, with what it says on stderr kept, and never
left behind; a program whose window a desktop (desktop.Desktop) shows, held
until the window is there:

    with Program(desktop, ["wine", exe], environment, caption) as program:
        program.window          # the id of its window, once the window manager manages it
        program.close()         # as the close button does; it must then end with status 0

    with Process([program], environment, log=path) as process:
        process.expect_exit("SIGTERM")   # it must end with status 0 by itself

A program still running when the block ends is killed. A Program's window is
the first one titled exactly as asked that was not there before the start, so a
window that an earlier program left behind is never taken for it."""

import os
import subprocess
import time
from pathlib import Path

from checks import Failure, wait_for


class Process:
    def __init__(self, command, environment, *, log=None, unsaid=None):
        """Starts COMMAND. With LOG (a path), its stderr goes there, and the
        failures end with what it said last, leaving out the lines that start
        with UNSAID (a protocol log's, say)."""
        self.log, self.unsaid = log, unsaid
        self.name = Path(str(command[-1])).name
        with open(log, "w") if log else open(os.devnull, "w") as stderr:
            self.process = subprocess.Popen([str(part) for part in command], env=environment,
                                            stdout=subprocess.DEVNULL, stderr=stderr)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.end()

    def said(self):
        """The end of what the program wrote on stderr, when it goes to a log."""
        if not self.log:
            return ""
        lines = Path(self.log).read_text(errors="replace").splitlines()
        return "\n".join(line for line in lines if not (self.unsaid and line.startswith(self.unsaid)))[-4000:]

    def failure(self, text):
        said = self.said()
        return Failure(f"{text}:\n{said}" if said else text)

    def check_running(self, before):
        """Fails at once when the program has ended before BEFORE."""
        status = self.process.poll()
        if status is not None:
            raise self.failure(f"{self.name} exited with {status} before {before}")

    def check_ended(self, status, after, seconds):
        """Fails unless STATUS, the program's after AFTER, is an end with 0."""
        if status is None:
            raise self.failure(f"{self.name} still ran {seconds:g} s after {after}")
        if status != 0:
            raise self.failure(f"{self.name} exited with {status} after {after}")

    def expect_exit(self, after, seconds=30):
        """Waits for the program to end by itself after AFTER (a key, a signal)
        has asked it to; fails unless it ends with status 0 within SECONDS."""
        try:
            status = self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            status = None
        self.check_ended(status, after, seconds)

    def end(self):
        """Kills the program if it still runs."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Program(Process):
    def __init__(self, desktop, command, environment, title, *, seconds=60, interval=0.2, viewable=False, log=None,
                 managed=True):
        """Starts COMMAND and waits up to SECONDS, looking every INTERVAL, for its
        window titled TITLE (and with VIEWABLE, on the screen); fails at once
        when the program ends first. Without MANAGED, on a desktop without a
        window manager, the window is one on the screen, managed or not.
        `shown_after` is the seconds from the start until then."""
        self.desktop, self.title = desktop, title
        self.titled = desktop.titled if managed else desktop.shown_titled
        earlier = self.titled(title)
        started = time.monotonic()
        super().__init__(command, environment, log=log)
        try:
            self.window = wait_for(f'window titled "{title}" of {self.name}',
                                   lambda: self.new_window(earlier, viewable), seconds, interval)
        except BaseException:
            self.end()
            raise
        self.shown_after = time.monotonic() - started

    def new_window(self, earlier, viewable):
        self.check_running("its window showed")
        window = next(iter(self.titled(self.title) - earlier), None)
        if window is None or (viewable and not self.desktop.is_viewable(window)):
            return None
        return window

    def close(self, seconds=60):
        """Asks the window to close as the close button does, once; fails unless
        the program then ends with status 0 within SECONDS."""
        status = self.desktop.close_and_wait(self.window, self.process, seconds)
        self.check_ended(status, "its window was asked to close", seconds)
