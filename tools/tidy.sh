#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the C++ of a configured build tree:
#   tools/tidy.sh [BUILD]   (default build/check, which `make check` configures)
# Left out: the sources that must not compile (the tests named *cannot_see_gtk and
# owned_refuses_unknown_type), and start.cpp, whose std::source_location clang 14 cannot parse
# with GCC 12's library.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/check}
[[ -f $build/compile_commands.json ]] || { echo "tidy: configure $build first (make check)" >&2; exit 1; }
mapfile -t files < <(git ls-files --cached --others --exclude-standard \
  'host/*.cpp' 'bench/*.cpp' 'e2e/tools/*.cpp' |
  grep -v -e '/checks/' -e 'owned_unknown_type.cpp' -e '^host/app/src/start.cpp$')
run-clang-tidy -p "$build" -j "${JOBS:-$(nproc)}" -quiet "${files[@]/#/$PWD/}" >"$build/tidy.log" 2>&1 || {
  grep -E -A3 'error:|warning:' "$build/tidy.log" >&2
  echo "tidy: findings above; the whole log is $build/tidy.log" >&2
  exit 1
}
echo "tidy: ${#files[@]} files clean"
