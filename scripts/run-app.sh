#!/usr/bin/env bash
# Installs what is missing, builds and launches quor. With no display it runs the
# program under a virtual X server, saves a screenshot of it once the page has
# loaded, prints where, and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/quor
fi

shot="$PWD/build/screenshot.png"
log=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$log.display" 2>/dev/null &
xvfb=$!
app="" wm=""
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -f "$log" "$log.display"' EXIT
for _ in $(seq 50); do [ -s "$log.display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$log.display")"
openbox --sm-disable >/dev/null 2>&1 & # a window manager, so the window goes full screen
wm=$!

G_MESSAGES_DEBUG=quor build/quor >"$log" 2>&1 &
app=$!
for _ in $(seq 300); do
  grep -q "page loaded" "$log" && break
  kill -0 $app 2>/dev/null || { cat "$log"; echo "quor exited before the page loaded" >&2; exit 1; }
  sleep 0.1
done
sleep 2 # let the fonts and the first frames settle
import -window root "$shot"
echo "quor ran under Xvfb ($DISPLAY); screenshot of its window: $shot"
