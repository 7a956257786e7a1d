#!/usr/bin/env bash
# `cmake --install` of a built tree puts the programs, their manual pages, the
# desktop entry, icons and AppStream metadata in their standard places, the
# entry and the metadata validate there, and the metadata and the manual pages
# carry the project's version and release date.
# Usage: install_test.sh CMAKE BUILD_DIR VERSION RELEASE_DATE APP_ID APPLICATION_TITLE.
# Exit status 77 (skipped) without the validators.
set -euo pipefail
cmake=$1
build=$2
version=$3
release_date=$4
id=$5
application_title=$6
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop
for file in bin/kelbrin bin/kelbrin-solve share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg \
            share/man/man1/kelbrin.1.gz share/man/man1/kelbrin-solve.1.gz \
            share/man/hu/man1/kelbrin.1.gz share/man/hu/man1/kelbrin-solve.1.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$entry" || fail "desktop entry invalid"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "metainfo invalid: $(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml")"

# The release the software centre lists, and the footer of every manual page.
grep -qF "<release version=\"$version\" date=\"$release_date\"/>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo release: $(grep '<release ' "$prefix/share/metainfo/$id.metainfo.xml")"
for page in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/hu/man1/*.1.gz; do
  header=$(zcat "$page" | grep -m1 '^\.TH ')
  [[ $header == *" 1 $release_date \"kelbrin $version\" "* ]] || fail "${page#"$prefix"/}: $header"
done

# The entry starts the installed program and names its icon and window class.
grep -qx "Exec=kelbrin" "$entry" || fail "Exec"
grep -qx "Icon=$id" "$entry" || fail "Icon"
grep -qx "StartupWMClass=$application_title" "$entry" || fail "StartupWMClass"
# The Debian package's own documents come only with the package.
[ ! -e "$prefix/share/doc/kelbrin" ] || fail "share/doc/kelbrin installed outside the package"
echo "PASS"
