#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks what it would install:
#   check-package.sh CPACK CPACK_CONFIG OUT_DIR VERSION IDENTIFIER
# The three files are there, the fields name the version and the run-time libraries, the
# desktop entry is valid and points at the installed executable and icon, and the executable,
# taken from the package alone, starts far enough to report that it has no display.
set -euo pipefail
cpack=$1 config=$2 out=$3 version=$4 id=$5

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" --config "$config" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  echo "FAIL: cpack did not build the package" >&2
  exit 1
fi
deb="$out/vintrel_${version}_$(dpkg --print-architecture).deb"
if [[ ! -f $deb ]]; then
  ls -l "$out" >&2
  echo "FAIL: no $deb" >&2
  exit 1
fi

bin=/usr/bin/vintrel
entry=/usr/share/applications/$id.desktop
icon=/usr/share/icons/hicolor/128x128/apps/$id.png

contents=$(dpkg-deb --contents "$deb")
for path in "$bin" "$entry" "$icon"; do
  grep -Eq " \.$path\$" <<<"$contents" || fail "the package does not install $path"
done
grep -Eq "^-rwxr-xr-x .* \.$bin\$" <<<"$contents" || fail "$bin is not an executable file"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == vintrel ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/ .*//')
for lib in libgtk-4-1 libwebkitgtk-6.0-4 libbrotli1 libglib2.0-0 libc6 libstdc++6; do
  grep -Fxq "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done

root="$out/root"
dpkg-deb -x "$deb" "$root"

if [[ -f $root$entry ]]; then
  desktop-file-validate "$root$entry" || fail "desktop-file-validate rejects $entry"
  key() { sed -n "s/^$1=//p" "$root$entry"; }
  [[ $(key Exec) == "$(basename "$bin")" ]] || fail "Exec=$(key Exec) does not start $bin"
  [[ $(key Icon) == "$id" ]] || fail "Icon=$(key Icon) is not the icon's name $id"
  [[ $(key Categories) == "Utility;" ]] || fail "Categories=$(key Categories)"
  [[ $(key Name) == "Quorvex Vintrel" ]] || fail "Name=$(key Name)"
fi

# A PNG starts with its signature and an IHDR chunk holding width and height.
if [[ -f $root$icon ]]; then
  hex=$(od -An -tx1 -N24 -v "$root$icon" | tr -d ' \n')
  signature=${hex:0:16} width=${hex:32:8} height=${hex:40:8}
  [[ $signature == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
  [[ $width == 00000080 && $height == 00000080 ]] || fail "$icon is not 128 by 128 pixels"
fi

# Without a display the shell cannot start: status 101 and the one diagnostic line. Getting
# there needs every library the executable links and nothing from the build tree.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u GDK_BACKEND XDG_RUNTIME_DIR="$runtime" HOME="$runtime" \
  "$root$bin" >"$out/stdout" 2>"$out/stderr" </dev/null
status=$?
set -e
[[ $status -eq 101 ]] || fail "the packaged executable exited with $status, not 101"
expected='^error while running the vintrel application: failed to initialize GTK: cannot open a display \(at .+:[0-9]+:[0-9]+\)$'
if [[ $(wc -l <"$out/stderr") -ne 1 ]] || ! grep -Eq "$expected" "$out/stderr"; then
  fail "unexpected diagnostic: $(cat "$out/stderr")"
fi
[[ ! -s $out/stdout ]] || fail "the executable wrote to standard output: $(cat "$out/stdout")"

if [[ $failures -gt 0 ]]; then
  echo "$failures package check(s) failed ($deb)" >&2
  exit 1
fi
echo "package ok: $deb"
