"""kelbrin-solve on a target against x86-64 Linux's, over the comparison
inputs (comparison_inputs.py): texts, bit patterns, error messages and exit
status, byte for byte.

    batches = comparison_inputs()
    expected = reference_answers(batches)           # builds and runs x86-64's
    compare(target, program, batches, expected)     # True when all are the same
"""

import concurrent.futures
import os
import subprocess

from build import CROSS, build_preset
from checks import step
from cross_targets import target_environment


def records(output):
    """A batch's output cut after each status line ("=0", "=1\tTEXT", "=2\tMESSAGE");
    no result line starts with "="."""
    cut, current = [], []
    for line in output.splitlines(keepends=True):
        current.append(line)
        if line.startswith(b"="):
            cut.append(b"".join(current))
            current = []
    if current:
        cut.append(b"".join(current))
    return cut


def run_batch(runner, program, batch, environment):
    """What kelbrin-solve prints for the batch: each command's record from one
    `--batch` process, that process's exit status and stderr, and each single
    command's exit status, stdout and stderr."""
    environment = dict(environment, LC_ALL=batch.locale)
    lines = b"".join("\t".join(command).encode() + b"\n" for command in batch.commands)
    whole = subprocess.run([*runner, str(program), *batch.options, "--batch"], input=lines,
                           capture_output=True, env=environment)

    def one(command):
        result = subprocess.run([*runner, str(program), *batch.options, *command],
                                capture_output=True, env=environment)
        return result.returncode, result.stdout, result.stderr

    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        singles = list(pool.map(one, batch.singles))
    return records(whole.stdout), (whole.returncode, whole.stderr), singles


def compare(target, program, batches, expected):
    differing = total = 0
    environment = target_environment(target)

    def check(what, want, got):
        nonlocal differing, total
        total += 1
        if want != got:
            differing += 1
            if differing <= 20:
                print(f"differs: {what}\n  x86-64: {want!r}\n  {target.name}: {got!r}")

    for batch, (want_records, want_end, want_singles) in zip(batches, expected):
        got_records, got_end, got_singles = run_batch(target.runner, program, batch, environment)
        invocation = f"LC_ALL={batch.locale} kelbrin-solve {' '.join(batch.options)}"
        check(f"{invocation} --batch: record count", len(want_records), len(got_records))
        for command, want, got in zip(batch.commands, want_records, got_records):
            check(f"{invocation} --batch: {command!r}", want, got)
        check(f"{invocation} --batch: exit status and stderr", want_end, got_end)
        for command, want, got in zip(batch.singles, want_singles, got_singles):
            check(f"{invocation} {command!r}", want, got)
    print(f"kelbrin-solve: {total - differing} of {total} answers are the same on {target.name} as on x86-64")
    return differing == 0


def reference_answers(batches):
    """What x86-64 Linux's kelbrin-solve prints for BATCHES, which every target must print too."""
    step("x86-64: kelbrin-solve, the reference")
    native = build_preset("release", ["kelbrin-solve"], tree=CROSS / "x86-64",
                          options=["-DKELBRIN_BUILD_APP=OFF"]) / "cli" / "kelbrin-solve"
    return [run_batch((), native, batch, os.environ) for batch in batches]
