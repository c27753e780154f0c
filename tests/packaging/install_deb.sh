#!/bin/sh
# Packs the build as the Debian package, unpacks it into a temporary folder and checks what it
# holds: the program runs from there and opens its window from its library, the help file lies
# where the installed program looks for it, the menu entry, icon and AppStream metadata are
# valid, the man page and the completions lie where man, bash and zsh look, and the
# dependencies were read from the program's libraries.
# Usage: install_deb.sh <cpack> <build folder> <version>
set -eu
cpack_bin=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack_bin" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
set -- "$work"/quentora_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single quentora_*.deb in $work"
deb=$1
[ "$(dpkg-deb -f "$deb" Package)" = quentora ] || fail "the package is not called quentora"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "the package's version is not $version-1"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6core6 libc6 qt6-qpa-plugins libheif1; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr

exe=$usr/bin/quentora
[ -x "$exe" ] || fail "no executable at /usr/bin/quentora"
said=$("$exe" --version) || fail "quentora --version failed"
[ "$said" = "Quentora $version" ] || fail "quentora --version says '$said', not 'Quentora $version'"

# The window is a library of its own that the installed program loads when no command is given.
[ -f "$usr/lib/quentora/quentora-window.so" ] || fail "no window library at /usr/lib/quentora/quentora-window.so"
# It opens its window (offscreen) and keeps it open until stopped.
mkdir "$work/home"
status=0
HOME=$work/home QT_QPA_PLATFORM=offscreen timeout 5 "$exe" >"$work/window.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/window.log" >&2; fail "the installed program did not keep its window open (exit $status)"; }

# The installed program looks for quentora.html in ../share/quentora from its own folder.
help=$(dirname "$exe")/../share/quentora/quentora.html
[ -f "$help" ] || fail "no help file at $help"
cmp -s "$help" "$(dirname "$0")/../../docs/quentora.html" ||
    fail "the packed help file differs from docs/quentora.html"

desktop=$usr/share/applications/quentora.desktop
[ -f "$desktop" ] || fail "no $desktop"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/install-deps.sh installs it)"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Exec=quentora' "$desktop" || fail "Exec does not start the installed quentora"
grep -qx 'Icon=quentora' "$desktop" || fail "Icon is not quentora"
[ -f "$usr/share/icons/hicolor/scalable/apps/quentora.svg" ] || fail "no icon"

metainfo=$usr/share/metainfo/io.github.quentora.quentora.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (scripts/install-deps.sh test installs it)"
# Pedantic hints do not fail the validation: any line it prints is a finding.
appstreamcli validate --no-net --pedantic --no-color "$metainfo" >"$work/validate.log" 2>&1 ||
    { cat "$work/validate.log" >&2; fail "appstreamcli rejects $metainfo"; }
if grep -q '^[EWIP]:' "$work/validate.log"; then
    cat "$work/validate.log" >&2
    fail "appstreamcli --pedantic finds fault with $metainfo"
fi
grep -q '<id>io.github.quentora.quentora</id>' "$metainfo" || fail "the component id is not io.github.quentora.quentora"
grep -q '<launchable type="desktop-id">quentora.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch quentora.desktop"
# Releases are listed newest first.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)
[ "$newest" = "<release version=\"$version\"" ] || fail "the newest release in the metainfo is not $version"

[ -f "$usr/share/man/man1/quentora.1.gz" ] || fail "no man page at /usr/share/man/man1/quentora.1.gz"
gzip -t "$usr/share/man/man1/quentora.1.gz" || fail "the man page is not a valid gzip file"
[ -f "$usr/share/bash-completion/completions/quentora" ] || fail "no bash completion"
[ -f "$usr/share/zsh/vendor-completions/_quentora" ] || fail "no zsh completion"
echo "package complete"
