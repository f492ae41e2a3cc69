#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs them side by side for FUZZ_SECONDS seconds each (60 by default), starting from the seeds
# in fuzz/corpus/<target>/. What they learn stays in build/fuzz/corpus/<target>/; a crash, hang
# or leak is kept in build/fuzz/findings/<target>/ and makes the status 1.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/fuzz"
seconds="${FUZZ_SECONDS:-60}"
targets=(serve bridge store_file)

"$root/tools/install-deps.sh" --fuzz
echo "Building the fuzzers in $build"
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
if ! cmake --build "$build" -j "$(nproc)" >"$build/build.log" 2>&1; then
  cat "$build/build.log"
  exit 1
fi

# The store fuzzer saves a file on every run; a memory file system keeps that cheap.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm

declare -A pids
for t in "${targets[@]}"; do
  rm -rf "$build/findings/$t"
  mkdir -p "$build/findings/$t" "$build/corpus/$t"
  dict=()
  [[ -f "$root/fuzz/$t.dict" ]] && dict=("-dict=$root/fuzz/$t.dict")
  "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$t/" "${dict[@]}" \
    "$build/corpus/$t" "$root/fuzz/corpus/$t" >"$build/$t.log" 2>&1 &
  pids[$t]=$!
done
echo "Fuzzing ${targets[*]} for ${seconds} s each"

found=0
printf '%-12s %12s  %s\n' target executions result
for t in "${targets[@]}"; do
  status=0
  wait "${pids[$t]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log" | tail -n 1)
  artifacts=$(find "$build/findings/$t" -type f -printf '%f ')
  if [[ $status -eq 0 && -z $artifacts ]]; then
    result="nothing found"
  else
    result="FOUND (exit status $status) ${artifacts}- see $build/$t.log"
    found=1
  fi
  printf '%-12s %12s  %s\n' "$t" "${runs:-?}" "$result"
done
exit "$found"
