#!/usr/bin/env bash
# Builds the package twice, from two fresh clones of the last commit in two folders of different
# names and depths, side by side, and fails unless the two .deb files are the same bytes; then
# shows what hardening-check says of the executable. `make package-check` runs it; the page
# settings come from the environment, as for `make package`. Uncommitted changes are not in it.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS

work=$(mktemp -d "${TMPDIR:-/tmp}/vintrel-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
clones=("$work/one" "$work/second/clone")
jobs=$(( ($(nproc) + 1) / 2 ))
pids=()
for clone in "${clones[@]}"; do
  mkdir -p "$(dirname "$clone")"
  git clone --quiet --no-hardlinks . "$clone"
  (cd "$clone" && JOBS=$jobs tools/package.sh >"$clone.log" 2>&1) &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    tail -n 40 "${clones[$i]}.log" >&2
    echo "FAIL: the package did not build in ${clones[$i]}" >&2
    exit 1
  fi
done

debs=()
for clone in "${clones[@]}"; do debs+=("$(ls "$clone"/build/package/vintrel_*.deb)"); done
sha256sum "${debs[@]}" | sed "s|$work/||"
if ! cmp -s "${debs[@]}"; then
  # Which members and files differ, for the one who has to find out why.
  for i in 0 1; do dpkg-deb -R "${debs[$i]}" "$work/unpacked$i"; done
  diff -rq "$work/unpacked0" "$work/unpacked1" | sed "s|$work/||g" >&2 || true
  echo "FAIL: two builds of the same commit gave different packages" >&2
  exit 1
fi
dpkg-deb -x "${debs[0]}" "$work/root"
hardening-check "$work/root/usr/bin/vintrel" | sed "s|$work/root||" || true
echo "reproducible: two builds, the same package ($((SECONDS - start)) s)"
