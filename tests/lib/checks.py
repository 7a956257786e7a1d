"""What every checking script needs: the failure it stops with, a wait with a
deadline that says what it waited for, input sent once and then waited on, and
steps that show where the time goes."""

import os
import time

# The run's start. A script's own processes inherit it, so that a part of the
# run done by another process (in new namespaces, say) goes on counting from
# it; the monotonic clock is the machine's.
START = float(os.environ.setdefault("KELBRIN_RUN_START", str(time.monotonic())))


class Failure(Exception):
    """A check failed; the message says what was found instead."""


def step(text):
    """Prints the step with the minutes since the run started."""
    print(f"== {text} ({(time.monotonic() - START) / 60:.1f} min)", flush=True)


def wait_for(what, condition, seconds, interval=0.2, found=None):
    """CONDITION's first true answer, asked every INTERVAL seconds; after
    SECONDS without one, fails naming WHAT and, with FOUND, what FOUND() says
    holds instead."""
    deadline = time.monotonic() + seconds
    while True:
        answer = condition()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure(f"no {what} within {seconds:g} s" + (f": {found()}" if found else ""))
        time.sleep(interval)


def sent_once(sent, send, effect, condition, seconds, interval=0.05, found=None):
    """Sends the input SENT once (SEND()), then waits for its EFFECT as
    wait_for does, and fails naming both. Input is never sent again until its
    effect shows: that would hide a window that drops it."""
    send()
    return wait_for(f"{effect} after {sent}", condition, seconds, interval, found)
