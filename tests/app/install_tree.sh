#!/bin/sh
# Installs the build into a temporary prefix and checks that the installed tree is complete:
# the help file where the installed program looks for it, a valid .desktop file and its icon.
# Usage: install_tree.sh <cmake> <build folder>
set -eu
cmake_bin=$1
build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake_bin" --install "$build" --prefix "$prefix" >/dev/null

exe=$prefix/bin/quentora
[ -x "$exe" ] || fail "no executable at $exe"
# The program looks for quentora.html in the folder of its own executable.
[ -f "$(dirname "$exe")/quentora.html" ] || fail "no help file beside $exe"
cmp -s "$(dirname "$exe")/quentora.html" "$(dirname "$0")/../../docs/quentora.html" ||
    fail "installed help file differs from docs/quentora.html"

desktop=$prefix/share/applications/quentora.desktop
[ -f "$desktop" ] || fail "no $desktop"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/install-deps.sh installs it)"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Exec=quentora' "$desktop" || fail "Exec does not start the installed quentora"
grep -qx 'Icon=quentora' "$desktop" || fail "Icon is not quentora"
[ -f "$prefix/share/icons/hicolor/scalable/apps/quentora.svg" ] || fail "no icon"
echo "installed tree complete"
