#!/usr/bin/env bash
# Runs build/quor on a virtual X server of its own, waits until its window shows
# the drawn page, saves a screenshot of the screen and prints how long the window
# took to show the page. Usage: scripts/screenshot-app.sh [OUT.png]
# The wait has no guessed sleep: the program logs "page drawn" once the page's
# first frame is on screen, and the capture must hold more than a blank window
# (a first run on a fresh machine compiles the renderer's shaders for seconds).
# QUOR_SHOT_TIMEOUT (seconds, default 120) bounds the whole wait; QUOR_PROGRAM
# names another build of the program.
set -euo pipefail
cd "$(dirname "$0")/.."

shot=$(realpath -m "${1:-build/screenshot.png}")
limit=${QUOR_SHOT_TIMEOUT:-120}
program=${QUOR_PROGRAM:-build/quor}
# A blank or half-drawn window holds a handful of colours; the drawn page, hundreds.
min_colours=64

work=$(mktemp -d)
log="$work/quor.log"
app="" wm="" xvfb=""
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "the virtual X server did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >/dev/null 2>&1 & # a window manager, so the window goes full screen
wm=$!

now_ms() { echo $(($(date +%s%N) / 1000000)); }
colours() { convert "$1" -format '%k' info: 2>/dev/null || echo 0; }

started=$(now_ms)
: >"$log" # before the program starts, so the first look at it finds it
G_MESSAGES_DEBUG=quor "$program" >"$log" 2>&1 &
app=$!
deadline=$((started + limit * 1000))
seen=0 captures=0
while :; do
  if ! kill -0 $app 2>/dev/null; then
    cat "$log" >&2
    echo "quor exited before its window showed the page" >&2
    exit 1
  fi
  if grep -q "page drawn" "$log"; then
    taken=$(now_ms)
    import -window root "$shot"
    captures=$((captures + 1))
    seen=$(colours "$shot")
    ((seen >= min_colours)) && break
  fi
  if (($(now_ms) > deadline)); then
    loaded=$(grep -o "page loaded [0-9]* ms after start" "$log" || echo "the page never finished loading")
    drawn=$(grep -o "page drawn [0-9]* ms after start" "$log" || echo "no first frame was announced")
    [ -f "$shot" ] || import -window root "$shot"
    echo "the program's log:" >&2
    tail -n 20 "$log" >&2
    echo "quor's window did not show the drawn page within ${limit} s: $loaded; $drawn;" \
      "the last screenshot ($shot) holds $(colours "$shot") colours (a drawn page holds at least $min_colours)" >&2
    exit 1
  fi
  sleep 0.1
done
shown=$((taken - started))
echo "quor's window showed the drawn page $((shown / 1000)).$(printf '%03d' $((shown % 1000))) s after start" \
  "($(grep -o "page loaded [0-9]* ms" "$log"), $(grep -o "page drawn [0-9]* ms" "$log"); screenshots taken: $captures)"
echo "screenshot of its window (under Xvfb $DISPLAY): $shot"
