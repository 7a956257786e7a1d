"""A private display for the scripts and tests:

    with PrivateDisplay(window_manager=True) as desktop:
        subprocess.run([...], env=desktop.environment())

Xvfb runs on a display number it picks itself (-displayfd: parallel runs never
race for one); with window_manager, openbox runs on it with this folder's
openbox/rc.xml and nothing of the user's or the system's openbox configuration.
With wayland, a headless weston runs instead of Xvfb. Each display has a
private runtime folder of its own. Everything it starts is stopped by its pid
when the block ends, and its files are removed.
"""

import os
import subprocess
import tempfile
import time
from pathlib import Path

CONFIG = Path(__file__).resolve().parent


class DisplayFailure(Exception):
    pass


class PrivateDisplay:
    def __init__(self, window_manager=False, screen="1024x768x24", server_options=(), wayland=False):
        if wayland and window_manager:
            raise ValueError("a Wayland compositor is its own window manager")
        self.window_manager = window_manager
        self.wayland = wayland
        self.screen = screen
        self.server_options = list(server_options)
        self.name = None
        self.processes = []
        self.wm = None

    def __enter__(self):
        self.files = tempfile.TemporaryDirectory(prefix="kelbrin-display-")
        self.dir = Path(self.files.name)
        try:
            if self.wayland:
                self.start_weston()
            else:
                self.start_server()
            if self.window_manager:
                self.start_openbox()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        # The window manager first, then the server it runs on.
        for process in reversed(self.processes):
            process.terminate()
            process.wait()
        self.processes = []
        self.files.cleanup()

    def environment(self, base=None):
        """`base` (the script's environment) for a program on this display: the
        display, Qt's platform for it, none of the other kind and the private
        runtime folder."""
        environment = dict(os.environ if base is None else base)
        if self.wayland:
            environment.pop("DISPLAY", None)
            environment.update(WAYLAND_DISPLAY=self.name, QT_QPA_PLATFORM="wayland")
        else:
            environment.pop("WAYLAND_DISPLAY", None)
            environment.update(DISPLAY=self.name, QT_QPA_PLATFORM="xcb")
        environment["XDG_RUNTIME_DIR"] = str(self.dir)
        return environment

    def wm_children(self):
        """The command lines of the processes the window manager has started:
        none unless its configuration lets a key or a click start a program."""
        found = []
        for entry in Path("/proc").iterdir():
            try:
                fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
                if self.wm is not None and int(fields[1]) == self.wm.pid:
                    found.append((entry / "cmdline").read_bytes().replace(b"\0", b" ").decode().strip())
            except (OSError, ValueError, IndexError):  # not a process, or gone meanwhile
                continue
        return found

    def start_server(self):
        read_end, write_end = os.pipe()
        # -noreset: by default the server resets when its last client leaves,
        # and refuses connections meanwhile; the poll for the window manager is
        # often that last client, and openbox, connecting just then, failed.
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                                   "-nolisten", "tcp", "-noreset"] + self.server_options, pass_fds=[write_end],
                                  stdout=subprocess.DEVNULL, stderr=(self.dir / "xvfb.log").open("w"))
        self.processes.append(server)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise DisplayFailure(f"Xvfb did not start: {(self.dir / 'xvfb.log').read_text()}")
        self.name = ":" + number

    def start_openbox(self):
        # openbox reads its menus, and without --config-file its rc.xml, from the
        # XDG configuration folders: pointed here, it reads nothing else.
        environment = dict(self.environment(), XDG_CONFIG_HOME=str(CONFIG), XDG_CONFIG_DIRS=str(CONFIG),
                           XDG_CACHE_HOME=str(self.dir))
        log = self.dir / "openbox.log"
        self.wm = subprocess.Popen(["openbox", "--sm-disable", "--config-file", str(CONFIG / "openbox" / "rc.xml")],
                                   env=environment, stdout=subprocess.DEVNULL, stderr=log.open("w"))
        self.processes.append(self.wm)
        self.await_start(self.wm, self.has_wm, log)

    def start_weston(self):
        self.name = "kelbrin-test"  # the socket's, in the private runtime folder
        log = self.dir / "weston.log"
        weston = subprocess.Popen(["weston", "--no-config", "--backend=headless-backend.so", f"--socket={self.name}",
                                   "--idle-time=0"], env=self.environment(), stdout=subprocess.DEVNULL,
                                  stderr=log.open("w"))
        self.processes.append(weston)
        self.await_start(weston, (self.dir / self.name).is_socket, log)

    @staticmethod
    def await_start(process, ready, log):
        """Returns once READY() says PROCESS is up, looking every 0.1 s for up to
        10 s; fails with the end of its LOG when it ends first or is not up by then."""
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and process.poll() is None:
            if ready():
                return
            time.sleep(0.1)
        said = "\n".join(log.read_text(errors="replace").splitlines()[-5:])
        raise DisplayFailure(f"{Path(process.args[0]).name} did not start: {said}")

    def has_wm(self):
        answer = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.environment(),
                                capture_output=True, text=True)
        return "window id" in answer.stdout
