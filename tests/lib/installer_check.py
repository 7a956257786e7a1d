"""A Windows installer, installed in a wine prefix and checked from outside
(scripts/test-windows, scripts/test-release):

    InstallerCheck(msi, build, environment, desktop, caption, work).run()

`msiexec /i /qn` installs every file of the installer's File table; the
installed kelbrin-solve.exe is the installer's version and answers as BUILD's
does; kelbrin.exe starts, shows its window titled CAPTION and exits with 0
when the window is closed; the Start-menu shortcut and the uninstall entry are
there with the installer's name, version and publisher; and `msiexec /x /qn`
removes every file it put in the prefix, and the entry."""

import os
import subprocess
from pathlib import Path

import msi_database
from build import run
from checks import Failure
from program import Program

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
INSTALLED = r"C:\Program Files\Kelbrin"
# Commands that the installed kelbrin-solve.exe must answer as the build's does:
# an answer, and a failure with its message and status.
SOLVE_COMMANDS = [["kagylok", "Edit14=100"], ["sajt", "Edit2=0"]]


def prefix_files(prefix):
    found = set()
    for directory, subdirectories, files in os.walk(prefix / "drive_c"):
        found.update(Path(directory, entry) for entry in subdirectories + files)
    return found


def uninstall_entries(environment, work):
    """The uninstall entries of the prefix, as {key: {value name: text}}."""
    exported = work / "uninstall.reg"
    run(["wine", "reg", "export", UNINSTALL_KEY, f"Z:{exported}", "/y"], env=environment, timeout=120,
        stdout=subprocess.DEVNULL)
    entries, current = {}, None
    for line in exported.read_text(encoding="utf-16").splitlines():
        if line.startswith("["):
            current = entries.setdefault(line.strip("[]"), {})
        elif current is not None and line.startswith('"') and '"="' in line:
            name, value = line[1:-1].split('"="', 1)
            current[name] = value
    return entries


class InstallerCheck:
    """Installs one installer in the session's prefix and checks what it did."""

    def __init__(self, msi, build, environment, desktop, caption, work):
        self.msi, self.build, self.env, self.desktop, self.work = msi, build, environment, desktop, work
        self.caption = caption
        self.prefix = Path(environment["WINEPREFIX"])
        properties = msi_database.table(msi, "Property")
        self.properties = dict(zip(properties.values("Property"), properties.values("Value")))
        self.files = [msi_database.long_name(name) for name in msi_database.table(msi, "File").values("FileName")]
        self.folder = self.prefix / "drive_c" / "Program Files" / "Kelbrin"

    @staticmethod
    def outcome(what, result):
        print(f"  {what}: {result}", flush=True)

    def wine(self, *command, **kwargs):
        return subprocess.run(["wine", *map(str, command)], env=self.env, capture_output=True, **kwargs)

    def run(self):
        if "kelbrin.exe" not in self.files:
            raise Failure(f"{self.msi.name} holds no kelbrin.exe")
        before = prefix_files(self.prefix)
        result = self.wine("msiexec", "/i", self.msi, "/qn", timeout=300)
        if result.returncode != 0:
            raise Failure(f"msiexec /i exited with {result.returncode}")
        missing = [name for name in self.files if not (self.folder / name).is_file()]
        if missing:
            raise Failure(f"not installed: {', '.join(missing)}")
        self.outcome(f"installs {', '.join(self.files)}", "passed")
        self.check_solve()
        self.check_window()
        self.check_shortcut()
        entry = self.uninstall_entry()
        if entry is None:
            raise Failure(f"no uninstall entry of {self.properties['ProductName']}")
        self.outcome(f"uninstall entry {entry}", "passed")

        result = self.wine("msiexec", "/x", self.msi, "/qn", timeout=300)
        if result.returncode != 0:
            raise Failure(f"msiexec /x exited with {result.returncode}")
        # Folders may stay: Windows Installer keeps its own cache folder once made.
        left = sorted(str(path) for path in prefix_files(self.prefix) - before if not path.is_dir())
        if self.folder.exists():
            left.append(str(self.folder))
        if left:
            raise Failure("left after msiexec /x: " + ", ".join(left))
        if self.uninstall_entry() is not None:
            raise Failure("the uninstall entry is left after msiexec /x")
        self.outcome("msiexec /x removes every file it installed and the uninstall entry", "passed")

    def check_solve(self):
        """The installed program is the installer's version and answers as the
        one in the build tree does."""
        installed = INSTALLED + r"\kelbrin-solve.exe"
        version = self.wine(installed, "--version", timeout=60).stdout
        if version != f"kelbrin-solve {self.properties['ProductVersion']}\n".encode():
            raise Failure(f"installed kelbrin-solve --version printed {version!r}, "
                          f"the installer is {self.properties['ProductVersion']}")
        for arguments in SOLVE_COMMANDS:
            want = self.wine(self.build / "cli" / "kelbrin-solve.exe", *arguments, timeout=60)
            got = self.wine(installed, *arguments, timeout=60)
            if (got.returncode, got.stdout, got.stderr) != (want.returncode, want.stdout, want.stderr):
                raise Failure(f"installed kelbrin-solve {' '.join(arguments)}: {got} instead of {want}")
        self.outcome("the installed kelbrin-solve.exe runs", "passed")

    def check_window(self):
        """kelbrin.exe shows its window and exits with 0 when it is closed."""
        with Program(self.desktop, ["wine", INSTALLED + r"\kelbrin.exe"], self.env, self.caption) as program:
            program.close(60)
        self.outcome("kelbrin.exe starts and exits 0 when closed", "passed")

    def check_shortcut(self):
        """The Start-menu shortcut to kelbrin.exe: in the common Start menu, as
        Windows puts a per-machine install's, or in the user's, where wine's
        msiexec puts it."""
        name = self.properties["ProductName"] + ".lnk"
        menus = [self.prefix / "drive_c" / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs",
                 *(self.prefix / "drive_c" / "users").glob("*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")]
        found = [menu / name for menu in menus if (menu / name).is_file()]
        if len(found) != 1:
            raise Failure(f'{len(found)} Start-menu shortcuts "{name}" in {", ".join(map(str, menus))}')
        data = found[0].read_bytes()
        if "kelbrin.exe".encode("utf-16-le") not in data and b"kelbrin.exe" not in data:
            raise Failure(f"the shortcut {found[0]} does not point to kelbrin.exe")
        self.outcome(f"the Start-menu shortcut {found[0].relative_to(self.prefix)}", "passed")

    def uninstall_entry(self):
        """The uninstall entry with the installer's name, version and publisher, or None."""
        want = {"DisplayName": self.properties["ProductName"], "DisplayVersion": self.properties["ProductVersion"],
                "Publisher": self.properties["Manufacturer"]}
        for key, values in uninstall_entries(self.env, self.work).items():
            if all(values.get(name) == value for name, value in want.items()):
                return key.rsplit("\\", 1)[-1] + f" ({', '.join(f'{n}={v}' for n, v in want.items())})"
        return None
