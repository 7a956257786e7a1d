"""The tables of a Windows Installer database, as msitools' msiinfo exports
them: each export starts with the column names, their types and the table's
keys, one line each, then one line per row, the columns split by tabs."""

import dataclasses

from build import output


@dataclasses.dataclass
class Table:
    columns: list
    types: list
    keys: list
    rows: list  # of lists, one text per column

    def values(self, column):
        """Each row's text in COLUMN."""
        at = self.columns.index(column)
        return [row[at] for row in self.rows]


def table_names(msi):
    return output(["msiinfo", "tables", msi]).split()


def table(msi, name):
    """The table NAME of the installer MSI."""
    columns, types, keys, *rows = (line.split("\t") for line in output(["msiinfo", "export", msi, name]).splitlines())
    return Table(columns, types, keys, rows)


def long_name(file_name):
    """The long name of a FileName column, which may be "SHORT|long"."""
    return file_name.split("|")[-1]
