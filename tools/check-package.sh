#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks what it would install:
#   check-package.sh CPACK CPACK_CONFIG OUT_DIR VERSION IDENTIFIER TITLE
# Its files are there, the fields name the version and the run-time libraries, lintian finds
# nothing to say even when pedantic, the executable is hardened and names no build folder,
# packing again gives the same bytes, the metainfo and the desktop entry validate cleanly, point
# at what the package installs and are translated into every language of po/LINGUAS, the icons
# have their sizes, the executable taken from the package alone reports that it has no display
# (in German too, from the package's own catalogue), and under X its window's class is the
# entry's StartupWMClass, it has its icon, and it takes the launcher's activation token.
set -euo pipefail
cpack=$1 config=$2 out=$3 version=$4 id=$5 title=$6
src=$(realpath "$(dirname "$0")/..")
SOURCE_DATE_EPOCH=$("$src/tools/source-date-epoch.sh")
export SOURCE_DATE_EPOCH
mapfile -t languages < <(grep -v '^#' "$src/po/LINGUAS")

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
service=/usr/share/dbus-1/services/$id.service
docs=(/usr/share/doc/vintrel/copyright /usr/share/doc/vintrel/changelog.gz
      /usr/share/man/man1/vintrel.1.gz "$service")
for lang in "${languages[@]}"; do docs+=("/usr/share/locale/$lang/LC_MESSAGES/vintrel.mo"); done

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
for lib in libgtk-3-0 libwebkit2gtk-4.1-0 libsecret-1-0 libbrotli1 libglib2.0-0 libx11-6 libc6 libstdc++6; do
  grep -Fxq "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done

# Every file is dated from SOURCE_DATE_EPOCH and packing the same tree again gives the same bytes.
stamp=$(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M')
undated=$(TZ=UTC dpkg-deb --contents "$deb" | grep -vF " $stamp " || true)
[[ -z $undated ]] || fail "files not dated $stamp: $undated"
if "$cpack" --config "$config" -B "$out/again" >"$out/cpack-again.log" 2>&1; then
  cmp -s "$deb" "$out/again/$(basename "$deb")" || fail "packing the same tree again gave other bytes"
else
  fail "cpack did not build the package a second time: $(cat "$out/cpack-again.log")"
fi

# Anything lintian says fails the check, down to its pedantic notes; the hardening tags among them.
if ! lintian --pedantic --fail-on error,warning,info,pedantic "$deb" >"$out/lintian.log" 2>/dev/null; then
  fail "lintian reports: $(cat "$out/lintian.log")"
fi

root="$out/root"
dpkg-deb -x "$deb" "$root"

# The bus starts the application by its identifier from the installed executable.
if [[ -f $root$service ]]; then
  [[ $(sed -n 's/^Name=//p' "$root$service") == "$id" ]] || fail "$service names another bus name"
  [[ $(sed -n 's/^Exec=//p' "$root$service") == "$bin" ]] || fail "$service does not start $bin"
fi

# Hardened: every line of hardening-check says yes, but control flow integrity, which it reads
# from the executable's property note; on Debian 12 the C library's start files (crt1.o, crti.o)
# carry none, so no executable gets it. The program's own code has the markers: its main, in
# the build's executable that the package strips, starts with one.
if [[ -f $root$bin ]]; then
  report=$(hardening-check --nocfprotection "$root$bin" 2>&1) || true
  for line in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
              "Read-only relocations" "Immediate binding"; do
    grep -q "^ $line: yes" <<<"$report" || fail "hardening-check: $(grep "^ $line:" <<<"$report")"
  done
  # Stack clash protection says "unknown" when no function's frame is large enough to probe.
  checked='^ (Position|Stack protected|Fortify|Read-only|Immediate|Control flow)'
  others=$(grep -E ': no' <<<"$report" | grep -vE "$checked" || true)
  [[ -z $others ]] || fail "hardening-check: $others"
  build=$(dirname "$(realpath "$config")")
  [[ $(objdump --disassemble=main "$build/vintrel" | grep -c endbr64) -gt 0 ]] ||
    fail "the executable's main has no control-flow protection marker"
  for folder in "$src" "$build"; do
    ! grep -qF "$folder" "$root$bin" || fail "$bin names the build's folder $folder"
  done
fi

if [[ -f $root$entry ]]; then
  # It exits with 0 on warnings and hints, so any output counts.
  report=$(desktop-file-validate "$root$entry" 2>&1) && [[ -z $report ]] ||
    fail "desktop-file-validate on $entry: $report"
  key() { sed -n "s/^$1=//p" "$root$entry"; }
  [[ $(key Exec) == "$(basename "$bin")" ]] || fail "Exec=$(key Exec) does not start $bin"
  [[ $(key Icon) == "$id" ]] || fail "Icon=$(key Icon) is not the icon's name $id"
  [[ $(key Categories) == "Utility;" ]] || fail "Categories=$(key Categories)"
  [[ $(key Name) == "$title" ]] || fail "Name=$(key Name), not $title"
  [[ $(key StartupNotify) == true ]] || fail "StartupNotify=$(key StartupNotify)"
  [[ $(key DBusActivatable) == true ]] || fail "DBusActivatable=$(key DBusActivatable)"
  for lang in "${languages[@]}"; do
    for name in GenericName Comment Keywords; do
      translated=$(key "$name\\[$lang\\]")
      [[ -n $translated && $translated != "$(key "$name")" ]] || fail "$entry has no $name[$lang]"
    done
  done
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
  for lang in "${languages[@]}"; do
    for element in summary p caption; do
      grep -q "<$element xml:lang=\"$lang\">" "$root$metainfo" ||
        fail "the metainfo has no $element in $lang"
    done
  done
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
  [[ -z ${bus_pid:-} ]] || kill "$bus_pid" 2>/dev/null || true
  # WebKit's own processes may still be letting go of their cache there for a moment.
  for _ in $(seq 50); do
    rm -rf "$runtime" 2>/dev/null && return 0
    sleep 0.1
  done
  rm -rf "$runtime" || true
}
trap cleanup EXIT
# The fixed sentence stays as it is in every language; the shell's description of the error is
# translated from the catalogue the package installs beside the executable; the location is
# the source file's within the tree.
headless() {
  local lang=$1 expected=$2 status
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u GDK_BACKEND -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG="$lang" XDG_RUNTIME_DIR="$runtime" HOME="$runtime" \
    "$root$bin" >"$out/stdout" 2>"$out/stderr" </dev/null
  status=$?
  set -e
  [[ $status -eq 101 ]] || fail "the packaged executable exited with $status, not 101 ($lang)"
  expected="^error while running the vintrel application: $expected \\(at host/app/src/start\\.cpp:[0-9]+:[0-9]+\\)\$"
  if [[ $(wc -l <"$out/stderr") -ne 1 ]] || ! grep -Eq "$expected" "$out/stderr"; then
    fail "unexpected diagnostic ($lang): $(cat "$out/stderr")"
  fi
  [[ ! -s $out/stdout ]] || fail "the executable wrote to standard output: $(cat "$out/stdout")"
}
headless C.UTF-8 'failed to initialize GTK: cannot open a display'
headless de_DE.UTF-8 'GTK konnte nicht gestartet werden: keine Anzeige verfügbar'

# A dock matches a window to its desktop entry by the window's X11 class (WM_CLASS) and its
# Wayland application id; GTK takes both from the program's name.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -s $out/display ]] && break
  sleep 0.1
done
export DISPLAY=:$(<"$out/display")
# A session bus of the check's own that knows no services: without one, GLib would start a bus
# for the X display (dbus-launch, where dbus-x11 is installed) that outlives the check.
mkdir "$runtime/bus"
cat >"$runtime/bus/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$runtime/bus/socket</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>
  </policy>
</busconfig>
CONF
export DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/bus/socket
bus_pid=$(dbus-daemon --config-file="$runtime/bus/session.conf" --fork --print-pid=1)
# As a launcher starts it: with an activation token, which the window's client leader carries
# (the launcher then ends its feedback), and the package's icons in the data folders.
token=vintrel-check-$$_TIME0
DESKTOP_STARTUP_ID=$token XDG_DATA_DIRS="$root/usr/share:/usr/share" \
  XDG_RUNTIME_DIR="$runtime" HOME="$runtime" "$root$bin" >"$out/window.log" 2>&1 </dev/null &
pids+=($!)
if window=$(timeout 60 xdotool search --sync --name "^$title\$" | head -n1) && [[ -n $window ]]; then
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$root$entry")
  [[ -n $class && $class == "$wm_class" ]] ||
    fail "the window's class is '$class', the entry's StartupWMClass '$wm_class'"
  xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (' || fail "the window has no icon (_NET_WM_ICON)"
  leader=$(xprop -id "$window" WM_CLIENT_LEADER | sed -n 's/.*window id # //p')
  taken=$(xprop -id "${leader:-$window}" _NET_STARTUP_ID | sed -n 's/.* = "\(.*\)"$/\1/p')
  [[ $taken == "$token" ]] || fail "the window took the activation token '$taken', not $token"
else
  fail "no window titled $title appeared: $(cat "$out/window.log")"
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures package check(s) failed ($deb)" >&2
  exit 1
fi
echo "package ok: $deb"
