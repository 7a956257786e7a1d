#!/usr/bin/python3
"""Writes the portable zip of a staged folder, the same bytes on any machine:

    write_zip.py ZIP STAGE FOLDER EPOCH

ZIP holds FOLDER (a folder of STAGE) and its files, sorted by name, each dated
EPOCH (seconds since 1970) in UTC, with fixed Unix modes (0755 for folders and
programs, 0644 for the rest) and no owner, whatever the disk, the umask, the
time zone or the order in which the folder is listed. Zip tools date members in
local time and add the owner's ids, so this is written here rather than by them.
"""

import sys
import time
import zipfile
from pathlib import Path


def member(name, epoch, mode):
    info = zipfile.ZipInfo(name, time.gmtime(epoch)[:6])
    info.create_system = 3  # Unix, so that the modes below hold
    info.external_attr = mode << 16
    return info


def write_zip(zip_path, stage, folder, epoch):
    root = stage / folder
    files = sorted(path for path in root.rglob("*") if path.is_file())
    with zipfile.ZipFile(zip_path, "w") as archive:
        archive.writestr(member(f"{folder}/", epoch, 0o40755), b"")
        for path in files:
            mode = 0o100755 if path.suffix == ".exe" else 0o100644
            archive.writestr(member(path.relative_to(stage).as_posix(), epoch, mode), path.read_bytes(),
                             compress_type=zipfile.ZIP_DEFLATED, compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__.split("\n\n")[1])
    write_zip(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3], int(sys.argv[4]))
