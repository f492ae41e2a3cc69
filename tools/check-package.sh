#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks what it would install:
#   check-package.sh CPACK CPACK_CONFIG OUT_DIR VERSION IDENTIFIER TITLE
# Its files are there, the fields name the version and the run-time libraries, lintian finds
# nothing to warn about, the metainfo and the desktop entry validate cleanly and point at what
# the package installs, the icons have their sizes, the executable taken from the package alone
# reports that it has no display, and under X its window's class is the entry's StartupWMClass.
set -euo pipefail
cpack=$1 config=$2 out=$3 version=$4 id=$5 title=$6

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
metainfo=/usr/share/metainfo/$id.metainfo.xml
svg=/usr/share/icons/hicolor/scalable/apps/$id.svg
sizes=(16 32 48 64 128 256)
icons=()
for size in "${sizes[@]}"; do icons+=("/usr/share/icons/hicolor/${size}x$size/apps/$id.png"); done
docs=(/usr/share/doc/vintrel/copyright /usr/share/doc/vintrel/changelog.gz
      /usr/share/man/man1/vintrel.1.gz)

contents=$(dpkg-deb --contents "$deb")
for path in "$bin" "$entry" "$metainfo" "$svg" "${icons[@]}" "${docs[@]}"; do
  grep -Eq " \.$path\$" <<<"$contents" || fail "the package does not install $path"
done
grep -Eq "^-rwxr-xr-x .* \.$bin\$" <<<"$contents" || fail "$bin is not an executable file"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == vintrel ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/ .*//')
for lib in libgtk-3-0 libwebkit2gtk-4.1-0 libbrotli1 libglib2.0-0 libc6 libstdc++6; do
  grep -Fxq "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done

# Any error or warning from lintian fails the check; its information notes do not.
if ! lintian --fail-on error,warning "$deb" >"$out/lintian.log" 2>/dev/null; then
  fail "lintian reports errors or warnings: $(cat "$out/lintian.log")"
fi

root="$out/root"
dpkg-deb -x "$deb" "$root"

if [[ -f $root$entry ]]; then
  # It exits with 0 on warnings and hints, so any output counts.
  report=$(desktop-file-validate "$root$entry" 2>&1) && [[ -z $report ]] ||
    fail "desktop-file-validate on $entry: $report"
  key() { sed -n "s/^$1=//p" "$root$entry"; }
  [[ $(key Exec) == "$(basename "$bin")" ]] || fail "Exec=$(key Exec) does not start $bin"
  [[ $(key Icon) == "$id" ]] || fail "Icon=$(key Icon) is not the icon's name $id"
  [[ $(key Categories) == "Utility;" ]] || fail "Categories=$(key Categories)"
  [[ $(key Name) == "$title" ]] || fail "Name=$(key Name), not $title"
fi

if [[ -f $root$metainfo ]]; then
  report=$(appstreamcli validate --no-net --explain "$root$metainfo" 2>&1) ||
    fail "appstreamcli validate on $metainfo: $report"
  tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$root$metainfo"; }
  [[ $(tag id) == "$id" ]] || fail "the metainfo's id is '$(tag id)'"
  [[ $(tag name) == "$title" ]] || fail "the metainfo's name is '$(tag name)'"
  launchable=/usr/share/applications/$(tag launchable)
  [[ $launchable == "$entry" ]] || fail "the metainfo launches $launchable, not $entry"
  grep -Fq "<release version=\"$version\" " "$root$metainfo" ||
    fail "the metainfo has no release $version"
fi

# A PNG starts with its signature and an IHDR chunk holding width and height.
for i in "${!sizes[@]}"; do
  icon=${icons[$i]} size=$(printf '%08x' "${sizes[$i]}")
  [[ -f $root$icon ]] || continue
  hex=$(od -An -tx1 -N24 -v "$root$icon" | tr -d ' \n')
  signature=${hex:0:16} width=${hex:32:8} height=${hex:40:8}
  [[ $signature == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
  [[ $width == "$size" && $height == "$size" ]] || fail "$icon is not ${sizes[$i]} pixels square"
done
if [[ -f $root$svg ]] && ! grep -q '<svg ' "$root$svg"; then
  fail "$svg is not an SVG drawing"
fi

# Without a display the shell cannot start: status 101 and the one diagnostic line. Getting
# there needs every library the executable links and nothing from the build tree.
runtime=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait
  rm -rf "$runtime"
}
trap cleanup EXIT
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

# A dock matches a window to its desktop entry by the window's X11 class (WM_CLASS) and its
# Wayland application id; GTK takes both from the program's name.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -s $out/display ]] && break
  sleep 0.1
done
export DISPLAY=:$(<"$out/display")
XDG_RUNTIME_DIR="$runtime" HOME="$runtime" "$root$bin" >"$out/window.log" 2>&1 </dev/null &
pids+=($!)
if window=$(timeout 60 xdotool search --sync --name "^$title\$" | head -n1) && [[ -n $window ]]; then
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$root$entry")
  [[ -n $class && $class == "$wm_class" ]] ||
    fail "the window's class is '$class', the entry's StartupWMClass '$wm_class'"
else
  fail "no window titled $title appeared: $(cat "$out/window.log")"
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures package check(s) failed ($deb)" >&2
  exit 1
fi
echo "package ok: $deb"
