#!/usr/bin/env bash
# The first command's screenshot on a machine that has never run the program:
# with empty caches the renderer compiles its shaders before the first frame, and
# the screenshot must still show the drawn page. Usage: first_screenshot.sh PROGRAM OUT_DIR
set -euo pipefail
program=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT
XDG_CACHE_HOME=$cache QUOR_PROGRAM=$program \
  bash "$here/../../scripts/screenshot-app.sh" "$out/first-screenshot.png"
