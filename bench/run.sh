#!/usr/bin/env bash
# `make bench`: builds vintrel in release mode (with the start-up probe, and once more with
# WebDriver for the call benchmark), measures start-up, serving, memory, calls and size in one
# go, and prints one table. The raw results and the table stay in build/bench/results/.
#
#   bench/run.sh [--record]     --record also writes the table to bench/RESULTS.md
#
# Knobs: BENCH_STARTUP_RUNS (10), BENCH_MEMORY_RUNS (5), BENCH_REPETITIONS (10), BENCH_CALLS
# (400), JOBS (nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
RECORD=0
[[ "${1:-}" == "--record" ]] && RECORD=1

JOBS=${JOBS:-$(nproc)}
RUNS=${BENCH_STARTUP_RUNS:-10}
REPS=${BENCH_REPETITIONS:-10}
CALLS=${BENCH_CALLS:-400}
MEMORY_RUNS=${BENCH_MEMORY_RUNS:-5}
BUILD=build/bench
WD_BUILD=build/bench-webdriver
OUT=$ROOT/$BUILD/results
BIN=$ROOT/$BUILD/bench

tools/install-deps.sh --bench

# No weather key: the page sends no weather request, so nothing leaves the machine and every
# subject loads exactly the same page.
PAGE=(-DVINTREL_WEATHER_API_KEY= -DVINTREL_WEATHER_BASE_URL=http://127.0.0.1:9)
# Quiet builds: their output goes to a log that is shown only when a build fails.
build() {
  local dir=$1
  shift
  mkdir -p "$dir"
  echo "Building $dir" >&2
  if ! { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVINTREL_TESTS=OFF "$@" "${PAGE[@]}" &&
    cmake --build "$dir" -j "$JOBS"; } >"$dir/bench-build.log" 2>&1; then
    tail -n 40 "$dir/bench-build.log" >&2
    exit 1
  fi
}
build $BUILD -DVINTREL_STARTUP_PROBE=ON
build $WD_BUILD -DVINTREL_WEBDRIVER=ON

rm -rf "$OUT"
mkdir -p "$OUT"
SITE=$ROOT/$BUILD/site

# One X server for every start-up run.
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$OUT/display" 2>"$OUT/xvfb.log" &
XVFB=$!
trap 'kill $XVFB 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -s "$OUT/display" ]] && break; sleep 0.05; done
DISPLAY_NAME=":$(head -n1 "$OUT/display")"

# As root the baselines see the site at "/" (file:///index.html finds /_next/...); otherwise
# they can only load the document itself.
if [[ $(id -u) -eq 0 ]]; then
  SITE_ROOT=(--site-root "$SITE" --root-dir "$OUT/root")
  URL=file:///index.html
  CHROMIUM_SANDBOX=(--no-sandbox)
else
  SITE_ROOT=()
  URL=file://$SITE/index.html
  CHROMIUM_SANDBOX=()
fi

# Runs one subject once in a fresh home: data, cache and configuration directories. Mesa's
# shader cache is the one thing kept across runs (the warm-up fills it), as on any desktop where
# GTK has run before; compiling llvmpipe's shaders anew would add hundreds of milliseconds to
# every subject.
#
#   measure SUBJECT RUN WARMUP [startup|memory]
#
# A memory run lets the program settle for SETTLE_MS after its load, then reads the PSS of its
# whole tree. Headless Chromium, which would quit after --dump-dom, shows the page instead and is
# read as long after its start as the others' loads come after theirs.
SETTLE_MS=3000
CHROMIUM=(chromium --headless "${CHROMIUM_SANDBOX[@]}" --disable-gpu --no-first-run
  --disable-background-networking --disable-component-update --disable-sync)
measure() {
  local subject=$1 run=$2 warmup=$3 kind=${4:-startup} home result
  home=$(mktemp -d "$OUT/home.XXXXXX")
  local -a cmd settle=()
  [[ $kind == memory ]] && settle=(--settle-ms "$SETTLE_MS")
  case $subject in
    vintrel) cmd=("${settle[@]}" --until probe -- "$ROOT/$BUILD/vintrel") ;;
    bare) cmd=("${settle[@]}" --until probe -- "$BIN/vintrel-bare-viewer" "$URL") ;;
    bare-dv) cmd=("${settle[@]}" --until probe -- "$BIN/vintrel-bare-viewer" "$URL" --document-viewer) ;;
    chromium)
      if [[ $kind == memory ]]; then
        cmd=(--settle-ms "$((SETTLE_MS + 700))" --until none -- "${CHROMIUM[@]}"
          "--user-data-dir=$home/chromium" "$URL")
      else
        cmd=(--until stdout -- "${CHROMIUM[@]}" "--user-data-dir=$home/chromium" --dump-dom "$URL")
      fi ;;
  esac
  result=$(env DISPLAY="$DISPLAY_NAME" HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" GTK_A11Y=none NO_AT_BRIDGE=1 \
    MESA_SHADER_CACHE_DIR="$OUT/mesa-shader-cache" "$BIN/vintrel-startup-bench" "${SITE_ROOT[@]}" "${cmd[@]}" 2>>"$OUT/startup.log") || true
  echo "{\"subject\":\"$subject\",\"run\":$run,\"warmup\":$warmup,\"result\":${result:-null}}" \
    >>"$OUT/$kind.jsonl"
  # Chromium's crash handler may still be closing its files in the home for a moment.
  rm -rf "$home" 2>/dev/null || { sleep 0.5; rm -rf "$home"; }
}

# Each round runs every subject once, in a different order each round, so that no subject
# always follows the same one.
rounds() {
  local kind=$1 count=$2
  shift 2
  local -a subjects=("$@")
  for s in "${subjects[@]}"; do measure "$s" 0 true "$kind"; done
  for ((i = 1; i <= count; i++)); do
    for ((j = 0; j < ${#subjects[@]}; j++)); do
      measure "${subjects[(i + j) % ${#subjects[@]}]}" "$i" false "$kind"
    done
  done
}

LOAD=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Start-up: $RUNS runs of each subject" >&2
rounds startup "$RUNS" vintrel bare bare-dv chromium
echo "Memory after the load: $MEMORY_RUNS runs of each subject" >&2
rounds memory "$MEMORY_RUNS" vintrel bare bare-dv chromium

# The requests of one page load, as the bare viewer makes them.
env DISPLAY="$DISPLAY_NAME" HOME="$OUT" XDG_DATA_HOME="$OUT/requests-home" GTK_A11Y=none \
  NO_AT_BRIDGE=1 "$BIN/vintrel-startup-bench" "${SITE_ROOT[@]}" --exec -- \
  "$BIN/vintrel-bare-viewer" "$URL" --requests >"$OUT/page-requests.txt" 2>>"$OUT/startup.log"

echo "Serving: $REPS repetitions" >&2
"$BIN/vintrel-serving-bench" --page-requests="$OUT/page-requests.txt" \
  --benchmark_repetitions="$REPS" --benchmark_min_time=0.02 \
  --benchmark_enable_random_interleaving=true --benchmark_format=json >"$OUT/serving.json" \
  2>"$OUT/serving.log"

# Calls: vintrel (WebDriver build) and the floor of any WebKitGTK call (bench/floor) take turns,
# CALL_ROUNDS rounds of CALLS / CALL_ROUNDS calls per command each, then 1000 calls at once.
CALL_ROUNDS=4
echo "Calls: $CALLS of each, in $CALL_ROUNDS rounds beside the floor" >&2
for ((i = 1; i <= CALL_ROUNDS; i++)); do
  env DISPLAY="$DISPLAY_NAME" GTK_A11Y=none NO_AT_BRIDGE=1 HOME="$OUT" XDG_DATA_HOME="$OUT/floor-home" \
    XDG_CACHE_HOME="$OUT/floor-home" "$BIN/vintrel-bare-bridge" "$((CALLS / CALL_ROUNDS))" 20 20 1000 3 \
    >>"$OUT/floor.jsonl" 2>>"$OUT/floor.log"
  VINTREL_BIN=$ROOT/$WD_BUILD/vintrel node bench/calls/calls.mjs "$((CALLS / CALL_ROUNDS))" 20 1000 3 \
    >>"$OUT/calls.jsonl"
done

"$BIN/vintrel-asset-sizes" >"$OUT/sizes.json"
stat -c %s "$BUILD/vintrel" >"$OUT/exe-size.txt"

cat >"$OUT/machine.json" <<EOF
{
  "date": "$(date -u '+%Y-%m-%d %H:%M UTC')",
  "cpu": "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')",
  "nproc": $(nproc),
  "memory": "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)",
  "os": "$(. /etc/os-release && echo "$PRETTY_NAME"), Linux $(uname -r)",
  "webkitgtk": "$(pkg-config --modversion webkitgtk-6.0)",
  "chromium": "$(chromium --version 2>/dev/null | head -n1)",
  "load": "$LOAD",
  "site_root": $([[ ${#SITE_ROOT[@]} -gt 0 ]] && echo true || echo false)
}
EOF

node bench/report.mjs "$OUT" | tee "$OUT/RESULTS.md"
if ((RECORD)); then
  {
    echo '# Benchmark results'
    echo
    echo 'Recorded by `bench/run.sh --record` (see "Benchmarks" in README.md).'
    echo
    cat "$OUT/RESULTS.md"
  } >bench/RESULTS.md
fi
