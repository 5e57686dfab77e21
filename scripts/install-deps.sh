#!/usr/bin/env bash
# Installs what quor needs to build, run and test on Debian 12, and nothing that
# is already there: the apt packages below, then the npm packages of the lockfile.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # build
  build-essential cmake ninja-build pkg-config git clang-format
  libgtk-4-dev libwebkitgtk-6.0-dev libbrotli-dev
  # drawing the page's images and the icons from their SVG sources
  librsvg2-bin
  # tests: unit, sanitizers, fuzzing, the two engines of the page suite
  googletest libgtest-dev clang libclang-rt-14-dev
  webkit2gtk-driver chromium chromium-driver
  # running without a display: a virtual X server, a window manager (full screen), input and screenshots
  xvfb xauth x11-utils openbox xdotool imagemagick dbus-x11 fonts-dejavu-core
  # the desktop application: a private session bus, the validators, the package and its checks,
  # and the README's Selenium example
  dbus-daemon desktop-file-utils appstream dpkg-dev lintian man-db python3-selenium shared-mime-info
  # the text of an exported PDF
  poppler-utils
)
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# npm packages exactly as locked; skipped when node_modules was installed from this very lockfile.
lock_sum=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ "$(cat node_modules/.quor-lock-sum 2>/dev/null)" != "$lock_sum" ]; then
  npm ci --no-audit --no-fund
  echo "$lock_sum" > node_modules/.quor-lock-sum
fi
