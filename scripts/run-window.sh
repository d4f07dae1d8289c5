#!/usr/bin/env bash
# Starts the window; says what to do when there is no display to open it on.
set -eu
exe="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "zemri: no display to open the window on (DISPLAY is not set)." >&2
  echo "       On a machine without a screen, run it under a virtual one:" >&2
  echo "         xvfb-run -a $exe" >&2
  exit 1
fi
exec "$exe"
