#!/usr/bin/env bash
# Installs what is missing, builds and launches quor. With no display it runs the
# program under a virtual X server, saves a screenshot once the window shows the
# drawn page, prints where and how long that took, and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/quor
fi

exec scripts/screenshot-app.sh build/screenshot.png
