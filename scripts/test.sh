#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests of quor in stages:
#   typecheck      the type check of the page, of its unit tests and of the test and
#                  benchmark scripts (against the page's own types), and the page's layers
#   page-unit      unit tests of the page's pure functions (Node, no browser)
#   build          the program, its page and its tests (scripts/build.sh)
#   unit           the C++ unit tests
#   sanitizers     the C++ unit tests under ASan/UBSan (tree build-sanitized/, clang)
#   fuzz           short bounded fuzz runs (the same tree)
#   desktop        the program under X: start-up, window and bridge; one instance per
#                  desktop session; the README's Selenium example
#   packaging      the install tree, its validators, the Debian package and lintian
#   page-chromium  the page suite on Chromium (QUOR_PAGE_RUNS=N: N runs sharing its files)
#   page-webkit    the page suite on the real program (likewise)
#   page-compare   the two engines' drawings of the corpus, held to each other
#   soak           a short random-input soak on both engines, its seed taken from the commit
#
#   bash scripts/test.sh                  every stage (as CI runs it)
#   bash scripts/test.sh STAGE [STAGE...] those stages only, after the build (which every
#                                         stage but typecheck and page-unit needs)
#
# Stages that do not wait for each other run side by side, in lanes; a stage's output
# is kept in build/test-logs/STAGE.log and shown when the stage ends. The summary gives
# each stage's time and ends with the line "N passed, N failed"; the exit status is
# non-zero if any stage fails.
set -uo pipefail
cd "$(dirname "$0")/.."

all_stages=(typecheck page-unit build unit sanitizers fuzz desktop packaging page-chromium page-webkit page-compare soak)
for name in "$@"; do
  if [[ " ${all_stages[*]} " != *" $name "* ]]; then
    echo "unknown stage: $name (stages: ${all_stages[*]})" >&2
    exit 2
  fi
done
selected=("$@")
((${#selected[@]})) || selected=("${all_stages[@]}")
wanted() { [[ " ${selected[*]} " == *" $1 "* ]]; }

scripts/install-deps.sh || exit 1

logs=build/test-logs
mkdir -p "$logs"
rm -f "$logs"/*.result

# The soak's seed comes from the commit: the same commit replays the same run.
soak_seed() {
  local head
  head=$(git rev-parse HEAD 2>/dev/null) || { echo 1; return; }
  echo $((16#${head:0:8} % 2147483648))
}
soak_actions=200

# The page suite on engine $1. QUOR_PAGE_RUNS=N (default 1) splits it into N runs side
# by side, each with its own program or browser, that share its files: on a machine
# with cores to spare. On 2 cores two runs beside the C++ trees were no faster, and
# the scene's timing tests grew flaky. The runs' outputs follow each other in the log.
page_suite() {
  local engine=$1 runs=${QUOR_PAGE_RUNS:-1} queue status=0 k pids=()
  ((runs > 1)) || { node tests/page/run.mjs "$engine"; return; }
  queue=$(mktemp -d)
  for ((k = 1; k <= runs; k++)); do
    node tests/page/run.mjs "$engine" --queue "$queue" >"$logs/.page-$engine-$k.out" 2>&1 &
    pids+=($!)
  done
  for k in "${pids[@]}"; do wait "$k" || status=1; done
  for ((k = 1; k <= runs; k++)); do cat "$logs/.page-$engine-$k.out"; rm -f "$logs/.page-$engine-$k.out"; done
  rm -rf "$queue"
  return $status
}

# The tree of the sanitizers and fuzz stages, configured once.
sanitized_tree() {
  [ -f build-sanitized/CMakeCache.txt ] ||
    CC=clang CXX=clang++ cmake -S . -B build-sanitized -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOR_FUZZ=ON \
      -DQUOR_BUILD_APP=OFF -DQUOR_BUILD_TESTS=ON
}

# What each stage runs.
run_stage() {
  case $1 in
    typecheck)
      npx tsc --noEmit -p tsconfig.json && npx tsc --noEmit -p tests/unit/tsconfig.json &&
        npx tsc -p tests/tsconfig.checkjs.json && node scripts/check-layers.mjs ;;
    page-unit) node tests/unit/run.mjs ;;
    build) scripts/build.sh ;;
    unit) ctest --test-dir build -j2 -L '^unit$' --output-on-failure ;;
    # One instrumented tree (clang, ASan and UBSan, libFuzzer's coverage) serves both stages:
    # its libraries are compiled once for the unit tests and the fuzz targets.
    sanitizers)
      sanitized_tree &&
        cmake --build build-sanitized -j2 --target quor_shell_tests quor_pagestore_tests &&
        ctest --test-dir build-sanitized -j2 -L '^unit$' --output-on-failure ;;
    fuzz)
      sanitized_tree &&
        cmake --build build-sanitized -j2 --target fuzz_resolve fuzz_bridge fuzz_settings fuzz_lines_file &&
        ctest --test-dir build-sanitized -j2 -L '^fuzz$' --output-on-failure ;;
    # one at a time: side by side, the X tests' screen readings failed now and then
    desktop) ctest --test-dir build -L '^desktop$' --output-on-failure ;;
    packaging) ctest --test-dir build -L '^packaging$' --output-on-failure ;;
    page-chromium) page_suite chromium ;;
    page-webkit) page_suite webkit ;;
    page-compare) node --test tests/page/compare/ ;;
    soak)
      local seed
      seed=$(soak_seed)
      echo "soak seed $seed, from commit $(git rev-parse --short HEAD 2>/dev/null || echo '(none)');" \
        "to replay: node tests/soak/run.mjs both --actions $soak_actions --seed $seed"
      node tests/soak/run.mjs both --actions "$soak_actions" --seed "$seed" ;;
  esac
}

# Runs one stage into its log, shows the log when the stage ends, and notes the
# stage's exit status and seconds in build/test-logs/STAGE.result.
stage() {
  local name=$1 start status
  wanted "$name" || return 0
  start=$SECONDS
  run_stage "$name" >"$logs/$name.log" 2>&1
  status=$?
  echo "$status $((SECONDS - start))" >"$logs/$name.result"
  {
    flock 9
    echo "=== $name"
    cat "$logs/$name.log"
    echo "--- $name: $( ((status == 0)) && echo passed || echo FAILED) in $((SECONDS - start)) s"
  } 9>"$logs/.show.lock"
}

# A lane runs its stages one after the other; lanes run side by side.
lane() {
  local name
  for name in "$@"; do stage "$name"; done
}

started=$SECONDS
# The type check and the page's unit tests need no build; everything else does.
needs_build=
for name in "${selected[@]}"; do [[ $name == typecheck || $name == page-unit ]] || needs_build=1; done
[ -n "$needs_build" ] && ! wanted build && selected+=(build)
lane build
if [ ! -f "$logs/build.result" ] || [ "$(cut -d' ' -f1 "$logs/build.result")" = 0 ]; then
  # The page suites take longest: each engine has a lane of its own from the start; the
  # C++ trees and the checks that mostly wait (desktop, packaging) share the cores with them.
  lane page-chromium soak &
  lane page-webkit &
  # Compiling and type-checking only wants CPU time, whenever it comes: at a lower
  # priority it fills the gaps the page suites leave while they wait on their engines.
  (renice -n 10 -p "$BASHPID" >/dev/null; lane typecheck page-unit sanitizers fuzz) &
  lane unit desktop packaging &
  wait
  lane page-compare
else
  lane typecheck page-unit
fi

echo "=== summary"
passed=0 failed=0 broken=()
for name in "${all_stages[@]}"; do
  result="$logs/$name.result"
  [ -f "$result" ] || continue
  read -r status seconds <"$result"
  log="$logs/$name.log" p=0 f=0
  if grep -q "tests passed, .* tests failed out of" "$log"; then # ctest
    f=$(grep -oP '\d+(?= tests failed out of)' "$log" | tail -1)
    p=$(($(grep -oP 'tests failed out of \K\d+' "$log" | tail -1) - f))
  elif grep -q "^# pass " "$log"; then # node's test runner, once per run (the soak runs it per engine)
    p=$(grep -oP '^# pass \K\d+' "$log" | awk '{ s += $1 } END { print s + 0 }')
    f=$(grep -oP '^# fail \K\d+' "$log" | awk '{ s += $1 } END { print s + 0 }')
  fi
  passed=$((passed + p)) failed=$((failed + f))
  ((status == 0)) || broken+=("$name")
  printf '%-14s %4d s  %s\n' "$name" "$seconds" "$( ((status == 0)) && echo passed || echo FAILED)"
done
echo "all stages: $((SECONDS - started)) s"
if wanted soak; then grep -h '^soak seed' "$logs/soak.log"; fi
if ((${#broken[@]})); then echo "stages that failed: ${broken[*]}"; fi
echo "$passed passed, $failed failed"
((${#broken[@]} == 0 && failed == 0))
