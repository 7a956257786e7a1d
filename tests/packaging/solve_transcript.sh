#!/usr/bin/env bash
# Prints what a kelbrin-solve prints for a fixed set of runs (output, errors and
# exit status of each), so that two builds can be compared with diff.
# Usage: solve_transcript.sh KELBRIN_SOLVE
set -uo pipefail
program=$1
export LC_ALL=C.UTF-8

runs=(
  "kagylok Edit14=100"
  "kagylok"
  "sajt"
  "sajt Edit2=0"
  "viztarozo"
  "viztarozo Edit7=15"
  "--decimal-mark=, viztarozo Edit5=6,5"
  "parse 0.1"
  "format 0 7FFE FFFFFFFFFFFFFFFF"
  "round 2.5"
  "nosuchcommand"
)
for run in "${runs[@]}"; do
  read -ra args <<<"$run"
  echo "\$ kelbrin-solve $run"
  "$program" "${args[@]}" 2>&1
  echo "exit $?"
done
