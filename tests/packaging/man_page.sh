#!/bin/sh
# Renders the man page with man, as a user reads it, and checks that groff finds nothing wrong,
# that its sections are there with the program's version, and that it explains every option
# that --help names.
# Usage: man_page.sh <quentora.1> <quentora> <version>
set -eu
page=$1
exe=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

command -v man >/dev/null || fail "man is missing (scripts/install-deps.sh test installs man-db)"
MANWIDTH=80 man --warnings -l "$page" >"$work/page.txt" 2>"$work/warnings.txt" ||
    fail "man cannot render $page"
if [ -s "$work/warnings.txt" ]; then
    cat "$work/warnings.txt" >&2
    fail "groff warns about $page"
fi
for section in NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS OUTPUT 'EXIT STATUS' FILES EXAMPLES; do
    grep -qx "$section" "$work/page.txt" || fail "no $section section"
done
grep -q "^Quentora $version " "$work/page.txt" || fail "the footer does not name Quentora $version"

sh "$(dirname "$0")/help_options.sh" "$exe" >"$work/options.txt"
[ -s "$work/options.txt" ] || fail "--help names no option"
while read -r option; do
    # Each option begins a line of its own, as the tag of its paragraph.
    grep -qE "^ +($option([, ]|\$)|-[[:alpha:]], $option([ ]|\$))" "$work/page.txt" ||
        fail "the man page does not explain $option"
done <"$work/options.txt"
echo "man page renders"
