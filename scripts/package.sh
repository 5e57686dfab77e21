#!/usr/bin/env bash
# Builds quor and makes its Debian package, build/package/quor_<version>_<arch>.deb,
# from the install tree (cpack; library dependencies from dpkg-shlibdeps).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cpack --config build/CPackConfig.cmake
ls build/package/*.deb
