#!/bin/sh
# Installs the build into a temporary prefix and checks that the installed tree is complete:
# the help file where the installed program looks for it, a valid .desktop file and its icon,
# and AppStream metadata that validates.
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
# The installed program looks for quentora.html in ../share/quentora from its own folder.
help=$(dirname "$exe")/../share/quentora/quentora.html
[ -f "$help" ] || fail "no help file at $help"
cmp -s "$help" "$(dirname "$0")/../../docs/quentora.html" ||
    fail "installed help file differs from docs/quentora.html"

desktop=$prefix/share/applications/quentora.desktop
[ -f "$desktop" ] || fail "no $desktop"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/install-deps.sh installs it)"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Exec=quentora' "$desktop" || fail "Exec does not start the installed quentora"
grep -qx 'Icon=quentora' "$desktop" || fail "Icon is not quentora"
[ -f "$prefix/share/icons/hicolor/scalable/apps/quentora.svg" ] || fail "no icon"
metainfo=$prefix/share/metainfo/io.github.quentora.Quentora.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (scripts/install-deps.sh test installs it)"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q '<launchable type="desktop-id">quentora.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch quentora.desktop"
echo "installed tree complete"
