#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test of quor:
#   type check of the page and its unit tests; unit tests of the page's pure
#   functions; C++ unit tests; the same under ASan/UBSan; short
#   bounded fuzz runs; the page suite on Chromium and on the real program (WebKit);
#   a short random-input soak on both.
# Each stage's output is kept in build/test-logs/. Exits non-zero if any stage fails.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1

logs=build/test-logs
mkdir -p "$logs"
passed=0 failed=0 broken=()

# Runs one stage, tees its output to a log, and adds up the runner's counts.
stage() {
  local name=$1; shift
  echo "=== $name"
  if "$@" 2>&1 | tee "$logs/$name.log"; then :; else broken+=("$name"); fi
  local log="$logs/$name.log" p f
  if grep -q "tests passed, .* tests failed out of" "$log"; then # ctest
    f=$(grep -oP '\d+(?= tests failed out of)' "$log" | tail -1)
    p=$(( $(grep -oP 'tests failed out of \K\d+' "$log" | tail -1) - f ))
  elif grep -q "^# pass " "$log"; then # node's test runner, once per run (the soak runs it per engine)
    p=$(grep -oP '^# pass \K\d+' "$log" | awk '{ s += $1 } END { print s + 0 }')
    f=$(grep -oP '^# fail \K\d+' "$log" | awk '{ s += $1 } END { print s + 0 }')
  else
    p=0 f=0
  fi
  passed=$((passed + p)) failed=$((failed + f))
}

stage typecheck bash -c 'npx tsc --noEmit -p tsconfig.json && npx tsc --noEmit -p tests/unit/tsconfig.json'
stage page-unit node tests/unit/run.mjs
stage build scripts/build.sh
stage unit ctest --test-dir build --output-on-failure
stage sanitizers bash -c '
  [ -f build-asan/CMakeCache.txt ] || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUOR_SANITIZE=ON -DQUOR_BUILD_APP=OFF || exit 1
  cmake --build build-asan -j2 && ctest --test-dir build-asan --output-on-failure'
stage fuzz bash -c '
  [ -f build-fuzz/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOR_FUZZ=ON -DQUOR_BUILD_APP=OFF || exit 1
  cmake --build build-fuzz -j2 && ctest --test-dir build-fuzz --output-on-failure -R ^fuzz_'
stage page-chromium node tests/page/run.mjs chromium
stage page-webkit node tests/page/run.mjs webkit
# a short random-input soak on both engines, a new seed each time (printed; a failure names it)
stage soak node tests/soak/run.mjs both --actions 200

echo "=== summary"
if ((${#broken[@]})); then echo "stages that failed: ${broken[*]}"; fi
echo "$passed passed, $failed failed"
((${#broken[@]} == 0 && failed == 0))
