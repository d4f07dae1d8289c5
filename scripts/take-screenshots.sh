#!/usr/bin/env bash
# Screenshots of the real window under a virtual X display (1280 x 900), for the README:
#   window.png            the window at start, at its default size
#   window-maximised.png  the window filling the screen
#   window-replay.png     after replaying examples/operator-policy.csv (Log, Carregar arquivo Excel)
#   window-evolution.png  the tab Evolução after replaying examples/operator-noise.csv
#   replay-progress.png   the progress dialog during the replay of a long recorded run
# Usage: scripts/take-screenshots.sh [BUILD_FOLDER [OUTPUT_FOLDER]]   (defaults: build docs)
# Needs xvfb-run, xdotool, xwd and netpbm (scripts/install-deps.sh installs them).
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath "${2:-docs}")
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${ZEMRI_IN_XVFB:-}" ]; then
  exec env ZEMRI_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96" "$0" "$build" "$out"
fi

exe="$build/bin/zemri"
[ -x "$exe" ] || { echo "take-screenshots: no $exe; run make build first" >&2; exit 1; }
work=$(mktemp -d)
# A learner program the window started may still be writing into the folder
# for a moment after the window has gone.
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
      rm -rf "$work" 2>/dev/null || { sleep 1; rm -rf "$work"; }' EXIT
cd "$work"  # the learner's files land here, not in the source tree

shot() {  # shot WINDOW FILE
  sleep 1
  xwd -silent -id "$1" | xwdtopnm 2>/dev/null | pnmtopng > "$2"
  echo "take-screenshots: $2"
}

"$exe" &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Plorvenda - Zemri\+')
shot "$win" "$out/window.png"

# No window manager under Xvfb: maximised is the window made as large as the screen.
xdotool windowmove --sync "$win" 0 0 windowsize --sync "$win" 1280 900
shot "$win" "$out/window-maximised.png"
xdotool windowsize --sync "$win" 955 703 windowmove --sync "$win" 48 16
sleep 1

# Popup menu on the empty part of the tab bar, "Log" by its accelerator, then the
# load button near the top of the event sequence box: the replay starts.
start_load() {  # start_load EVENTFILE
  xdotool mousemove --window "$win" 760 10 click 3
  sleep 0.5
  xdotool key l
  sleep 0.5
  xdotool mousemove --window "$win" 100 168 click 1
  dialog=$(xdotool search --sync --onlyvisible --name '^Carregar arquivo de eventos')
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 5 "$1"
  xdotool key Return
}
replay() {  # replay EVENTFILE
  start_load "$1"
  # The replay runs the learner several times; the report panel shows at its end.
  sleep 8
}
replay "$here/examples/operator-policy.csv"
shot "$win" "$out/window-replay.png"

# The report panel's "Ok", the noisy run replayed (the load starts afresh), and
# the tab Evolução, the sixth in the tab bar.
xdotool mousemove --window "$win" 365 608 click 1
sleep 0.5
replay "$here/examples/operator-noise.csv"
xdotool mousemove --window "$win" 365 608 click 1
sleep 0.5
xdotool mousemove --window "$win" 633 12 click 1
shot "$win" "$out/window-evolution.png"

# A long recorded run (2,000,000 lines: sensor clicks, an actuator click and a
# press in every 100) replayed in a fresh window: the progress dialog, two
# seconds in.
kill "$pid"
wait "$pid" 2>/dev/null || true
awk 'BEGIN {
  srand(2026); split("ABC ABC ABC ABC ABCD ABCDE", values, " "); split("A_ B_ C_", acts, " ")
  for (k = 1; k <= 2000000; k++) {
    if (k % 100 == 0) printf "Atuador;Ex\r\n"
    else if (k % 100 == 99) printf "Atuador;%s\r\n", acts[int(rand() * 3) + 1]
    else { s = int(rand() * 6) + 1; v = values[s]
           printf "Sensor_%d;%s\r\n", s, substr(v, int(rand() * length(v)) + 1, 1) }
  } }' > "$work/long-run.csv"
"$exe" &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Plorvenda - Zemri\+')
sleep 1
start_load "$work/long-run.csv"
sleep 2
# Without a window manager a window mapped this late is not in a capture of
# the screen: the dialog is taken on its own and laid over the main window at
# its place.
dlg=$(xdotool search --onlyvisible --name '^Zemri\+$' | head -1)
xwd -silent -id "$win" | xwdtopnm 2>/dev/null > "$work/main.pnm"
xwd -silent -id "$dlg" | xwdtopnm 2>/dev/null > "$work/dialog.pnm"
eval "$(xdotool getwindowgeometry --shell "$win")"
main_x=$X main_y=$Y
eval "$(xdotool getwindowgeometry --shell "$dlg")"
pamcomp -xoff $((X - main_x)) -yoff $((Y - main_y)) "$work/dialog.pnm" "$work/main.pnm" \
  | pnmtopng > "$out/replay-progress.png"
echo "take-screenshots: $out/replay-progress.png"
