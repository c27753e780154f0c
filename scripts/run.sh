#!/usr/bin/env bash
# Starts Quentora, or says in one line why it cannot show a window here.
set -u
exe=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "make run: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start Quentora from a desktop session, or under xvfb-run." >&2
  exit 1
fi
exec "$exe"
