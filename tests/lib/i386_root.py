"""A Debian 12 root file system of another architecture, kept between runs,
for programs the machine itself must never get: a 32-bit wine (wine32:i386)
on a 64-bit Debian, which never gets the i386 architecture.

    root = DebianRoot(Path("/var/tmp/kelbrin-i386"), "i386", ("wine", "wine32"))
    with root.locked() as lock:
        if not root.is_current():
            namespaced([...])       # a command that calls root.make()
        lock.share()
        namespaced([...])           # a command that runs programs there, with mounted() and shims()

`make` makes the root with debootstrap from the machine's own apt mirror and
installs the packages with apt inside it; a stamp of what it was made from
(the steps' version, the apt sources, the packages, the locales) is written
last, and a root whose stamp differs from today's recipe, or which has none,
is made afresh. Everything that mounts happens in a command started by
`namespaced`: in new mount and pid namespaces, so that no mount is ever seen
outside, every mount vanishes when the command ends, however it ends, and no
process of it outlives it. `mounted` mounts the kernel's file systems and
folders of the machine into the root, `shims` makes commands that run the
root's own programs.
"""

import contextlib
import dataclasses
import fcntl
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from build import run

SUITE = "bookworm"
# Bumped when the steps of `make` change, so that roots made the old way are made afresh.
STEPS_VERSION = 1
# The commands' search path inside the root: the root's own programs, never the machine's.
ROOT_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"


# What this machine offers -----------------------------------------------------

# Reads its input to the end, so that it is still running while /proc is asked which program runs it.
PROBE = "#include <unistd.h>\nint main(void) { char c; return read(0, &c, 1) == 0 ? 0 : 1; }\n"


def kernel_refusal():
    """None when this kernel runs i386 code itself, or why not. A kernel built
    without 32-bit support, or with it switched off (ia32_emulation=0, some
    virtual machines), refuses to start a static i386 program; one with
    qemu-i386 registered in binfmt_misc starts it, but in the emulator, which
    wine does not survive: /proc names the program the kernel runs."""
    compiler = "i686-linux-gnu-gcc"
    if shutil.which(compiler) is None:
        return f"no {compiler} to build an i386 probe with (Debian package gcc-i686-linux-gnu)"
    with tempfile.TemporaryDirectory(prefix="kelbrin-i386-probe-") as work:
        probe = Path(work) / "probe"
        run([compiler, "-static", "-x", "c", "-o", probe, "-"], input=PROBE.encode())
        try:
            process = subprocess.Popen([probe], stdin=subprocess.PIPE)
        except OSError as error:
            return f"this kernel does not run i386 code (starting a static i386 program: {error.strerror})"
        with process:
            runner = os.readlink(f"/proc/{process.pid}/exe")
        if runner != str(probe):
            return f"this kernel runs i386 code only through {runner}, an emulator that wine does not survive"
        if process.returncode != 0:
            return f"a static i386 program ended with {process.returncode} instead of 0"
    return None


def namespace_refusal():
    """None when this process may make and enter a root, or why not."""
    if os.geteuid() != 0:
        return "making and entering a Debian root needs root"
    if shutil.which("debootstrap") is None:
        return "debootstrap is not installed"
    if subprocess.run(NAMESPACES + ["true"], stderr=subprocess.DEVNULL).returncode != 0:
        return "no mount and pid namespaces here (a container?)"
    return None


# New mount and pid namespaces: the command is their first process, /proc is its
# own, and it is killed when unshare is.
NAMESPACES = ["unshare", "--mount", "--propagation", "private", "--pid", "--fork", "--kill-child", "--mount-proc"]


def namespaced(command):
    """Runs COMMAND in new mount and pid namespaces and returns its exit
    status. Whatever ends this process first (Ctrl-C, SIGTERM, an error) kills
    unshare, and with it, by the kernel, every process of the namespaces; the
    mounts go with the last of them. unshare itself ignores SIGTERM, so that
    SIGTERM is turned into an exit here."""
    previous = signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    try:
        return subprocess.run([str(part) for part in NAMESPACES + ["--", *command]]).returncode
    finally:
        signal.signal(signal.SIGTERM, previous)


# The machine's apt sources, which the root gets too --------------------------


def host_debian_sources():
    """The machine's apt sources of SUITE and its updates and security, main
    only, as "URI RELEASE main": where its own packages come from."""
    listing = subprocess.run(
        ["apt-get", "indextargets", "--format", "$(TARGET_OF) $(RELEASE) $(COMPONENT) $(REPO_URI)"],
        capture_output=True, text=True, check=True).stdout
    sources = set()
    for line in listing.splitlines():
        kind, release, component, uri = line.split()
        if kind == "deb" and component == "main" and (release == SUITE or release.startswith(SUITE + "-")):
            sources.add(f"{uri} {release} main")
    return sorted(sources)


def host_mirror():
    """Where the machine's apt gets SUITE's main component, or None."""
    return next((source.split()[0] for source in host_debian_sources() if source.split()[1] == SUITE), None)


def host_acquire_settings():
    """The machine's apt settings for reaching its mirror: its proxy, and
    whether a snapshot mirror's old dates are accepted."""
    dump = subprocess.run(["apt-config", "dump"], capture_output=True, text=True, check=True).stdout
    return [line for line in dump.splitlines()
            if line.split(" ", 1)[0] in ("Acquire::Check-Valid-Until", "Acquire::Check-Date")
            or "Proxy" in line.split(" ", 1)[0]]


# The root ----------------------------------------------------------------------


class Lock:
    """An flock on a file: exclusive while a root is checked and made, shared
    while runs use it, so that two runs never make the same root at once and
    never remove one in use."""

    def __init__(self, path):
        self.file = open(path, "a")
        fcntl.flock(self.file, fcntl.LOCK_EX)

    def share(self):
        fcntl.flock(self.file, fcntl.LOCK_SH)

    def close(self):
        self.file.close()


@dataclasses.dataclass(frozen=True)
class DebianRoot:
    home: Path  # holds the root (root/), its stamp (recipe) and the lock
    arch: str  # a Debian architecture
    packages: tuple  # installed with apt, without their recommendations
    locales: tuple = ()  # generated, as /etc/locale.gen names them ("hu_HU.UTF-8 UTF-8")

    @property
    def tree(self):
        return self.home / "root"

    @property
    def stamp(self):
        return self.home / "recipe"

    @contextlib.contextmanager
    def locked(self):
        self.home.mkdir(parents=True, exist_ok=True)
        lock = Lock(self.home / "lock")
        try:
            yield lock
        finally:
            lock.close()

    def recipe(self):
        """What the root is made from, one line each: when any of it changes, so must the root."""
        sources = host_debian_sources()
        return "\n".join([f"steps {STEPS_VERSION}", f"debootstrap --arch={self.arch} --variant=minbase {SUITE}",
                          *(f"deb {source}" for source in sources), *host_acquire_settings(),
                          f"packages {' '.join(self.packages)}", *(f"locale {name}" for name in self.locales)]) + "\n"

    def is_current(self):
        return self.stamp.is_file() and self.tree.is_dir() and self.stamp.read_text() == self.recipe()

    def make(self, log):
        """Makes the root afresh: in root.new, which replaces root only when
        complete; the stamp comes last. Must run in a command of `namespaced`,
        whose mount namespace takes debootstrap's and apt's mounts away. The
        tools' output goes to LOG."""
        recipe = self.recipe()
        mirror = host_mirror()
        if mirror is None:
            raise RuntimeError(f"no Debian {SUITE} main source in this machine's apt configuration")

        def logged(command):
            run(command, stdout=log, stderr=subprocess.STDOUT)

        self.stamp.unlink(missing_ok=True)
        new = self.home / "root.new"
        remove_tree(new)
        logged(["debootstrap", f"--arch={self.arch}", "--variant=minbase", "--components=main", SUITE, new, mirror])
        apt = new / "etc" / "apt"
        (apt / "sources.list").write_text("".join(f"deb {source}\n" for source in host_debian_sources()))
        (apt / "apt.conf.d" / "90host").write_text("".join(f"{line}\n" for line in host_acquire_settings()))
        packages = list(self.packages) + (["locales"] if self.locales else [])
        with mounted(new):
            chroot = ["chroot", new, "/usr/bin/env", f"PATH={ROOT_PATH}", "DEBIAN_FRONTEND=noninteractive"]
            logged(chroot + ["apt-get", "update"])
            logged(chroot + ["apt-get", "install", "-y", "--no-install-recommends", *packages])
            if self.locales:
                (new / "etc" / "locale.gen").write_text("".join(f"{name}\n" for name in self.locales))
                logged(chroot + ["locale-gen"])
            logged(chroot + ["apt-get", "clean"])
        remove_tree(self.tree)
        new.rename(self.tree)
        self.stamp.write_text(recipe)


def remove_tree(path):
    """Removes PATH, never crossing into a file system mounted beneath it."""
    run(["rm", "-rf", "--one-file-system", path])


# Inside a root -----------------------------------------------------------------


@contextlib.contextmanager
def mounted(tree, binds=()):
    """TREE with /proc, /sys and /dev of this namespace, a /tmp of its own,
    and each folder of BINDS at its own path, for as long as the block runs;
    unmounted in reverse order at its end. Only in a command of `namespaced`:
    there the mounts vanish with the namespace even when nothing unmounts them.

    /dev with everything mounted beneath it (/dev/pts, /dev/shm): in a
    container or a throwaway root each device node may be a mount of its own
    over an empty file, which a bind of /dev alone would show instead."""
    tree = Path(tree)
    with contextlib.ExitStack() as mounts:
        for source in ["/proc", "/sys"]:
            mounts.enter_context(mount(["--bind", source], tree / source.lstrip("/")))
        mounts.enter_context(mount(["--rbind", "/dev"], tree / "dev"))
        mounts.enter_context(mount(["-t", "tmpfs", "-o", "mode=1777", "tmpfs"], tree / "tmp"))
        for source in binds:
            mounts.enter_context(mount(["--bind", source], tree / Path(source).resolve().relative_to("/")))
        yield


@contextlib.contextmanager
def mount(arguments, target):
    target.mkdir(parents=True, exist_ok=True)
    run(["mount", *arguments, target])
    try:
        yield
    finally:
        run(["umount", "--recursive", target])


def shims(tree, names, folder):
    """Writes into FOLDER a command for each of NAMES that runs the root's own
    command of that name, with the caller's environment and from the caller's
    folder where the root has it (the binds of `mounted` are at their own
    paths), from / elsewhere. With FOLDER first in PATH, code written for the
    machine's wine runs the root's. Each execs the next, so the caller's
    process is the program's: its exit status, and a kill reaches it."""
    start = f'cd "$1" 2>/dev/null || cd /; shift; PATH={ROOT_PATH}; export PATH; exec "$@"'
    for name in names:
        shim = Path(folder) / name
        shim.write_text(f'#!/bin/sh\nexec chroot {shlex.quote(str(tree))} /bin/sh -c {shlex.quote(start)} '
                        f'- "$PWD" {shlex.quote(name)} "$@"\n')
        shim.chmod(0o755)
