#!/usr/bin/python3
"""Gives an installer made by wixl the package code and times of the build
rather than of the moment it was made:

    pin_msi_summary.py MSI PACKAGE_CODE EPOCH

wixl writes a random package code (the summary information's revision number)
and the clock's time as the creation and last-saved times. This sets the
package code to PACKAGE_CODE (a GUID, without braces) and both times to EPOCH
(seconds since 1970, UTC), through libmsi, the library wixl writes with.
"""

import sys

import gi

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# FILETIME counts 100 ns intervals from 1601-01-01 UTC.
FILETIME_1970 = 11644473600 * 10**7


def pin_summary(msi, package_code, epoch):
    database = Libmsi.Database.new(msi, Libmsi.DbFlags.TRANSACT, None)
    summary = Libmsi.SummaryInfo.new(database, 3)
    summary.set_string(Libmsi.Property.UUID, "{" + package_code.upper() + "}")
    for moment in [Libmsi.Property.CREATED_TM, Libmsi.Property.LASTSAVED_TM]:
        summary.set_filetime(moment, FILETIME_1970 + epoch * 10**7)
    summary.persist()
    database.commit()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    pin_summary(sys.argv[1], sys.argv[2], int(sys.argv[3]))
