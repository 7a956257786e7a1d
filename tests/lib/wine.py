"""A wine prefix of a run's own, for the Windows programs and their tests.

Every wine process of a run gets the same environment (`environment`): the
prefix, no debug channels, neither the .NET nor the HTML engine (wine would
offer to download them), and one LANG, since a process whose locale differs
from the prefix's rewrites the prefix's regional settings. A program that must
see other regional settings sets LC_ALL for itself.

`make_prefix` makes a fresh prefix with DISPLAY unset, so that making it opens
no window and depends on no X server, and copies fonts-wine's fonts into its
Fonts folder, where Windows programs look for the system's fonts, so that the
same fonts are there on every machine. `session` keeps one wineserver and wine's own processes up while
a prefix is in use, so that each program starts quickly, and stops them (and
every program still running in the prefix) at the end.
"""

import contextlib
import os
import shutil
import subprocess
from pathlib import Path

FONTS = Path("/usr/share/wine/fonts")  # fonts-wine
LANG = "C.UTF-8"


def environment(prefix, display=None):
    """The environment of every wine process in PREFIX, on DISPLAY or on none."""
    env = {name: value for name, value in os.environ.items()
           if name != "DISPLAY" and not name.startswith("LC_") and name != "LANGUAGE"}
    # wine takes only an absolute prefix.
    env.update(WINEPREFIX=str(Path(prefix).resolve()), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
               LANG=LANG)
    if display:
        env["DISPLAY"] = display
    return env


def make_prefix(prefix):
    """A fresh prefix at PREFIX, made without a display, with fonts-wine's fonts."""
    prefix = Path(prefix).resolve()
    env = environment(prefix)
    if prefix.exists():
        # A server left behind by an interrupted run would hold the old prefix open.
        subprocess.run(["wineserver", "--kill"], env=env, stderr=subprocess.DEVNULL)
        shutil.rmtree(prefix)
    # wineserver needs the prefix's directory; wineboot fills it.
    prefix.mkdir(parents=True)
    subprocess.run(["wineboot", "--init"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The server ends a few seconds after its last program, saving the registry;
    # its desktop process ends with it, so the next program starts one on the
    # display it is given.
    subprocess.run(["wineserver", "--wait"], env=env, check=True)
    fonts = prefix / "drive_c" / "windows" / "Fonts"
    for font in FONTS.iterdir():
        shutil.copy2(font, fonts / font.name)


@contextlib.contextmanager
def session(prefix, display=None):
    """Yields the environment for wine processes in PREFIX on DISPLAY, with one
    wineserver kept up meanwhile, and ends that server afterwards."""
    env = environment(prefix, display)
    subprocess.run(["wineserver", "--persistent"], env=env, check=True)
    # wine's own processes (services, the desktop on DISPLAY) start with the
    # first program and outlive it, holding on to its stdout: started here, by
    # wineboot with its output discarded, they hold no pipe of a caller waiting
    # for a program's output to end.
    subprocess.run(["wineboot"], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        yield env
    finally:
        subprocess.run(["wineserver", "--kill"], env=env, check=True)
        subprocess.run(["wineserver", "--wait"], env=env)
