#!/usr/bin/env bash
# The manual pages as built: mandoc's lint and groff (what man-db renders them
# with, as lintian checks them) report nothing on any of them.
# Usage: man_lint_test.sh MAN_DIR. Exit status 77 (skipped) without mandoc.
set -euo pipefail
man_dir=$1
command -v mandoc >/dev/null || { echo "no mandoc: skipped"; exit 77; }

pages=$(find "$man_dir" -name '*.1' | sort)
[ -n "$pages" ] || { echo "FAIL: no manual pages under $man_dir" >&2; exit 1; }
failed=0
for page in $pages; do
  report=$(mandoc -Tlint -Wall "$page" 2>&1) || report+=" (mandoc failed)"
  if command -v man >/dev/null; then
    report+=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
      report+=" (man failed)"
  fi
  if [ -n "$report" ]; then
    echo "FAIL: $page" >&2
    echo "$report" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "PASS: $(echo "$pages" | wc -l) pages"
exit "$failed"
