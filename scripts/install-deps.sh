#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for one task: run (build and run Quentora),
# deb (build the Debian package), test, bench, fuzz or format. Each task installs only what it
# uses.
# Safe to run again: it only calls apt-get when a package is missing.
set -euo pipefail

task=${1:-run}

run=(
  build-essential cmake make pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libqt6svg6
  libgl-dev libxkbcommon-dev libheif-dev
  qt6-wayland qt6-gtk-platformtheme
  # Qt's translation tools build the program's languages into it; Qt's own translations
  # give its standard buttons in the same language.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
# The package's dependencies come from the libraries the program links: dpkg-shlibdeps, which
# CPack runs on the files that file calls executables.
deb=("${run[@]}" dpkg-dev file)
# One test reaches Qt's platform interface; the install test builds and unpacks the package and
# validates the menu entry and the AppStream metadata; man renders the man page; bash (with
# bash-completion's helpers) and zsh load the completions. The tests make their HEIC, AVIF,
# video, PNG, WebP and RAW files with heif-enc, ffmpeg and exiftool.
test=("${deb[@]}" qt6-base-private-dev xvfb xauth fonts-dejavu-core desktop-file-utils appstream
  man-db bash-completion zsh libheif-examples ffmpeg libimage-exiftool-perl)
# The benchmarks time unrelated programs beside the program: djpeg, jhead, and exiftool and
# heif-convert (with the test packages).
bench=("${test[@]}" libbenchmark-dev libjpeg-turbo-progs jhead)
fuzz=(build-essential clang libclang-rt-14-dev)
format=(clang-format)

case $task in
  run) packages=("${run[@]}") ;;
  deb) packages=("${deb[@]}") ;;
  test) packages=("${test[@]}") ;;
  bench) packages=("${bench[@]}") ;;
  fuzz) packages=("${fuzz[@]}") ;;
  format) packages=("${format[@]}") ;;
  *) echo "usage: $0 [run|deb|test|bench|fuzz|format]" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "No apt-get here: install the packages for Qt 6 (Core, Gui, Widgets, Test), CMake and a" >&2
  echo "C++20 compiler yourself, then build with the plain cmake commands in README.md:" >&2
  echo "  cmake -S . -B build -DQUENTORA_TESTS=OFF && cmake --build build && build/src/quentora" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
