#!/usr/bin/env bash
# `make bench`: builds vintrel in release mode (with the start-up probe, and once more with
# WebDriver for the call benchmark), measures start-up, serving, memory, calls and size in one
# go, and prints one table. The raw results and the table stay in build/bench/results/.
#
#   bench/run.sh [--record]     --record also writes the table to bench/RESULTS.md
#   bench/run.sh --sandbox      only what the web process's sandbox costs: vintrel's start-up
#                               and memory runs with and without it, and the bare viewer's
#
# Knobs: BENCH_STARTUP_RUNS (10), BENCH_MEMORY_RUNS (7), BENCH_REPETITIONS (10), BENCH_CALLS
# (9600), BENCH_SOAK_RELOADS (200), BENCH_SOAK_CALLS (100000), JOBS (nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
RECORD=0
START=$(date +%s)
SANDBOX_ONLY=0
[[ "${1:-}" == "--record" ]] && RECORD=1
[[ "${1:-}" == "--sandbox" ]] && SANDBOX_ONLY=1

JOBS=${JOBS:-$(nproc)}
RUNS=${BENCH_STARTUP_RUNS:-10}
REPS=${BENCH_REPETITIONS:-10}
CALLS=${BENCH_CALLS:-9600}
MEMORY_RUNS=${BENCH_MEMORY_RUNS:-7}
SOAK_RELOADS=${BENCH_SOAK_RELOADS:-200}
SOAK_CALLS=${BENCH_SOAK_CALLS:-100000}
BUILD=build/bench
WD_BUILD=build/bench-webdriver
OUT=$ROOT/$BUILD/results
BIN=$ROOT/$BUILD/bench

if ((SANDBOX_ONLY)); then
  tools/install-deps.sh  # Google Benchmark too, for the build (tools/install-deps.sh --bench)
else
  tools/install-deps.sh --bench
fi

# The page asks the bench's own weather service on the loopback address (a test key), and only
# once a city is saved: in a fresh home it sends no request, so every subject of the start-up
# runs loads exactly the same page, and nothing leaves the machine.
WEATHER_PORT=${BENCH_WEATHER_PORT:-47353}
WEATHER_KEY=0123456789abcdef0123456789abcdef
PAGE=(-DVINTREL_WEATHER_API_KEY=$WEATHER_KEY -DVINTREL_WEATHER_BASE_URL=http://127.0.0.1:$WEATHER_PORT)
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
build $BUILD -DVINTREL_BENCH=ON
((SANDBOX_ONLY)) || build $WD_BUILD -DVINTREL_WEBDRIVER=ON

rm -rf "$OUT"
mkdir -p "$OUT"
SITE=$ROOT/$BUILD/site

# One X server for every start-up run, and the weather service, which answers at once.
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$OUT/display" 2>"$OUT/xvfb.log" &
XVFB=$!
node --input-type=module -e "import('$ROOT/e2e/lib/weather-server.mjs').then((m) => m.startWeatherServer($WEATHER_PORT))" \
  2>"$OUT/weather.log" &
WEATHER=$!
trap 'kill $XVFB $WEATHER 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -s "$OUT/display" ]] && break; sleep 0.05; done
DISPLAY_NAME=":$(head -n1 "$OUT/display")"

# A home with a saved city, copied for every run that should show the weather.
CITY_HOME=$OUT/city-home
((SANDBOX_ONLY)) || DISPLAY="$DISPLAY_NAME" node bench/weather/seed_home.mjs "$BIN/vintrel-probed" \
  "$CITY_HOME" 2>>"$OUT/startup.log"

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
# shader cache is the one thing kept across runs (the warm-ups fill it), as on any desktop where
# GTK has run before; compiling llvmpipe's shaders anew would add hundreds of milliseconds to
# every subject. It is copied to where Mesa looks by default, the home's own
# `$XDG_CACHE_HOME/mesa_shader_cache`, the one place the web process's sandbox lets it reach: kept
# anywhere else, only the host would find it and the web process would compile its shaders anew
# before every first frame.
#
#   measure SUBJECT RUN WARMUP [startup|memory]
#
# A memory run lets the program settle for SETTLE_MS after its load, then reads the PSS of its
# whole tree. Headless Chromium, which would quit after --dump-dom, shows the page instead and is
# read as long after its start as the others' loads come after theirs.
SETTLE_MS=3000
STAMPS=$BIN/vintrel-phase-stamps.so
MESA_CACHE=$OUT/mesa-shader-cache
CHROMIUM=(chromium --headless "${CHROMIUM_SANDBOX[@]}" --disable-gpu --no-first-run
  --disable-background-networking --disable-component-update --disable-sync)
measure() {
  local subject=$1 run=$2 warmup=$3 kind=${4:-startup} home result
  home=$(mktemp -d "$OUT/home.XXXXXX")
  local -a cmd settle=()
  [[ $kind == memory ]] && settle=(--settle-ms "$SETTLE_MS")
  mkdir -p "$home/cache"
  [[ -d $MESA_CACHE ]] && cp -a "$MESA_CACHE" "$home/cache/mesa_shader_cache"
  case $subject in
    vintrel) cmd=("${settle[@]}" --until probe -- "$BIN/vintrel-probed") ;;
    # The same build with WebKit's sandbox turned off from outside: what the sandbox costs.
    vintrel-unconfined) cmd=("${settle[@]}" --until probe -- /usr/bin/env
      WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS=1 "$BIN/vintrel-probed") ;;
    vintrel-city)
      cp -a "$CITY_HOME/data" "$home/data"
      cmd=(--moments load-finished,initialized,next-frame,greeting,weather --until probe -- "$BIN/vintrel-probed") ;;
    bare-frame) cmd=(--moments load-finished,initialized,next-frame --until probe -- "$BIN/vintrel-bare-viewer" "$URL") ;;
    # The same bare viewer on GTK 4 + WebKitGTK 6.0, the stack vintrel ran on before.
    bare-gtk4) cmd=("${settle[@]}" --until probe -- "$BIN/vintrel-bare-viewer-gtk4" "$URL") ;;
    bare-gtk4-frame) cmd=(--moments load-finished,initialized,next-frame --until probe -- "$BIN/vintrel-bare-viewer-gtk4" "$URL") ;;
    bare) cmd=("${settle[@]}" --until probe -- "$BIN/vintrel-bare-viewer" "$URL") ;;
    bare-dv) cmd=("${settle[@]}" --until probe -- "$BIN/vintrel-bare-viewer" "$URL" --document-viewer) ;;
    # Both programs with the same stamps (bench/phases), for the phase-by-phase comparison.
    vintrel-phases) cmd=(--until probe -- /usr/bin/env "LD_PRELOAD=$STAMPS" "$BIN/vintrel-probed") ;;
    bare-phases) cmd=(--until probe -- /usr/bin/env "LD_PRELOAD=$STAMPS" "$BIN/vintrel-bare-viewer" "$URL") ;;
    bare-nc) cmd=("${settle[@]}" --until probe -- "$BIN/vintrel-bare-viewer" "$URL" --no-compositing) ;;
    bare-nc-frame) cmd=(--moments load-finished,initialized,next-frame --until probe -- "$BIN/vintrel-bare-viewer" "$URL" --no-compositing) ;;
    # The limit of any start-up: the same window with a blank page from a custom scheme, and
    # with the engine's own about:blank.
    bare-blank) cmd=(--until probe -- "$BIN/vintrel-bare-viewer" --blank) ;;
    bare-about-blank) cmd=(--until probe -- "$BIN/vintrel-bare-viewer" about:blank) ;;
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
    "$BIN/vintrel-startup-bench" "${SITE_ROOT[@]}" "${cmd[@]}" 2>>"$OUT/startup.log") || true
  if [[ $warmup == true && -d $home/cache/mesa_shader_cache ]]; then
    rm -rf "$MESA_CACHE"
    cp -a "$home/cache/mesa_shader_cache" "$MESA_CACHE"
  fi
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

# The GTK 4 bare viewer is built only where GTK 4 and WebKitGTK 6.0 are installed.
GTK4_STARTUP=()
GTK4_MEMORY=()
if [[ -x $BIN/vintrel-bare-viewer-gtk4 ]]; then
  GTK4_STARTUP=(bare-gtk4 bare-gtk4-frame)
  GTK4_MEMORY=(bare-gtk4)
fi

LOAD=$(cut -d' ' -f1-3 /proc/loadavg)
if ((SANDBOX_ONLY)); then
  echo "The sandbox's cost: $RUNS start-up and $MEMORY_RUNS memory runs of each subject" >&2
  rounds startup "$RUNS" vintrel vintrel-unconfined bare
  rounds memory "$MEMORY_RUNS" vintrel vintrel-unconfined bare
  echo "Load average at the start: $LOAD"
  node bench/sandbox-cost.mjs "$OUT" | tee "$OUT/SANDBOX.md"
  exit 0
fi
echo "Start-up: $RUNS runs of each subject" >&2
rounds startup "$RUNS" vintrel vintrel-unconfined vintrel-city bare bare-frame "${GTK4_STARTUP[@]}" bare-dv bare-nc bare-nc-frame \
  chromium vintrel-phases bare-phases bare-blank bare-about-blank
echo "Memory after the load: $MEMORY_RUNS runs of each subject" >&2
rounds memory "$MEMORY_RUNS" vintrel vintrel-unconfined bare "${GTK4_MEMORY[@]}" bare-dv bare-nc chromium

# The requests of one page load, as the bare viewer makes them.
env DISPLAY="$DISPLAY_NAME" HOME="$OUT" XDG_DATA_HOME="$OUT/requests-home" GTK_A11Y=none \
  NO_AT_BRIDGE=1 "$BIN/vintrel-startup-bench" "${SITE_ROOT[@]}" --exec -- \
  "$BIN/vintrel-bare-viewer" "$URL" --requests >"$OUT/page-requests.txt" 2>>"$OUT/startup.log"

echo "Serving: $REPS repetitions" >&2
"$BIN/vintrel-serving-bench" --page-requests="$OUT/page-requests.txt" \
  --benchmark_repetitions="$REPS" --benchmark_min_time=0.02 \
  --benchmark_enable_random_interleaving=true --benchmark_format=json >"$OUT/serving.json" \
  2>"$OUT/serving.log"

# Calls: vintrel (WebDriver build) and the floor of any WebKitGTK call (bench/floor), both driven
# by the same script through WebKitWebDriver, take turns: CALL_ROUNDS rounds of
# CALLS / CALL_ROUNDS calls per command each, then 1000 calls at once, five times, the time per
# call from 1 to 10 000 calls in flight, and the host's heap allocations per call (bench/allocs,
# preloaded into the host alone) over five more rounds of 1000 at once. Each start
# of a program lays out its memory anew, and the figures move with that from start to start
# (calls in flight by up to a third), so there are many short rounds rather than a few long ones.
CALL_ROUNDS=12
echo "Calls: $CALLS of each, in $CALL_ROUNDS rounds beside the floor" >&2
for ((i = 1; i <= CALL_ROUNDS; i++)); do
  for subject in "$BIN/vintrel-bare-bridge:floor" "$ROOT/$WD_BUILD/vintrel:calls"; do
    VINTREL_ALLOCS_LIB=$BIN/vintrel-malloc-counter.so VINTREL_BIN=${subject%:*} node bench/calls/calls.mjs "$((CALLS / CALL_ROUNDS))" 200 1000 5 \
      >>"$OUT/${subject##*:}.jsonl"
  done
done

# Memory over time: vintrel (WebDriver build) through 200 reloads and 100 000 calls, and the
# floor program through the same, so that the engine's own growth is told from the host's.
echo "Memory over time: $SOAK_RELOADS reloads, $SOAK_CALLS calls" >&2
for subject in "$ROOT/$WD_BUILD/vintrel:soak" "$BIN/vintrel-bare-bridge:soak-floor"; do
  VINTREL_BIN=${subject%:*} node bench/memory/soak.mjs "$SOAK_RELOADS" "$SOAK_CALLS" \
    >"$OUT/${subject##*:}.json" 2>>"$OUT/soak.log"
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
  "toolkits": "GTK $(pkg-config --modversion gtk+-3.0) + WebKitGTK $(pkg-config --modversion webkit2gtk-4.1)$(
    pkg-config --exists gtk4 webkitgtk-6.0 &&
      echo ", GTK $(pkg-config --modversion gtk4) + WebKitGTK $(pkg-config --modversion webkitgtk-6.0)")",
  "chromium": "$(chromium --version 2>/dev/null | head -n1)",
  "load": "$LOAD",
  "minutes": $((($(date +%s) - START + 30) / 60)),
  "site_root": $([[ ${#SITE_ROOT[@]} -gt 0 ]] && echo true || echo false)
}
EOF

{
  node bench/report.mjs "$OUT"
  echo
  node bench/sandbox-cost.mjs "$OUT"
} | tee "$OUT/RESULTS.md"
if ((RECORD)); then
  {
    echo '# Benchmark results'
    echo
    echo 'Recorded by `bench/run.sh --record` (the method: bench/README.md).'
    echo
    cat "$OUT/RESULTS.md"
  } >bench/RESULTS.md
fi
