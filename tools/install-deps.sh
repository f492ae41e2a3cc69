#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtk-3-dev libwebkit2gtk-4.1-dev libsoup-3.0-dev libbrotli-dev nlohmann-json3-dev libx11-dev libxtst-dev
  libgtest-dev googletest
  librsvg2-bin gettext
  libsecret-1-dev
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(xvfb xauth webkit2gtk-driver xdotool desktop-file-utils imagemagick fonts-dejavu-core procps)
  # A window manager for the tests of what a page may do to its window.
  packages+=(openbox)
  # The package test's checkers, and xprop for the window's class.
  packages+=(appstream lintian x11-utils)
  # hardening-check, and every locale, for the German menu and diagnostics.
  packages+=(devscripts locales-all)
  # The headless Wayland compositor of the end-to-end tests' second run.
  packages+=(weston)
  # A screen reader's way into the window: the accessibility bus and its Python client, on a
  # session bus of the test's own; and a settings daemon that changes the desktop's text scaling.
  packages+=(dbus at-spi2-core python3-pyatspi xsettingsd)
  # dbus-x11, with which GLib would start a session bus of its own for an X display, as on a
  # desktop: the end-to-end tests keep showing that they run on their own bus whatever is there.
  packages+=(dbus-x11)
  # A real Secret Service on the test's own bus, for the weather key kept in the keyring.
  packages+=(gnome-keyring libsecret-tools)
fi
# The format and lint checks of `make check`.
if [[ "${1:-}" == "--check" ]]; then
  packages+=(clang-format clang-tidy)
fi
# libFuzzer and clang's sanitizer runtimes, for fuzz/run.sh only.
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-14-dev)
fi
# For bench/run.sh only: Google Benchmark, the X server and browser of the start-up baselines,
# GTK 4 and WebKitGTK 6.0 for the second bare viewer, and WebKitWebDriver for the call round trips.
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(libbenchmark-dev xvfb xauth webkit2gtk-driver chromium libgtk-4-dev libwebkitgtk-6.0-dev)
fi
command -v node >/dev/null && command -v npm >/dev/null || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
# With their recommended packages, as a desktop install has them (Mesa's drivers, GStreamer).
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
