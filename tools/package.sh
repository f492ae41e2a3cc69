#!/usr/bin/env bash
# Builds the release executable and its Debian package, build/package/vintrel_VERSION_ARCH.deb.
# The page settings come from the environment (or the release tree's cache), as for `make run`.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
# The package's file times, and so its bytes, follow the source (tools/source-date-epoch.sh).
SOURCE_DATE_EPOCH=$(tools/source-date-epoch.sh)
export SOURCE_DATE_EPOCH
out=build/package
# A setting given in the environment replaces the one cached by an earlier configure; the key
# stays off the command line.
forget=()
for name in VINTREL_WEATHER_BASE_URL VINTREL_WEATHER_API_KEY; do
  [[ -v $name ]] && forget+=(-U "$name")
done
# Neither WebDriver nor the development server: the package only ever shows the embedded page.
cmake --preset release "${forget[@]}" -DVINTREL_WEBDRIVER=OFF -DVINTREL_DEV=OFF
cmake --build "$build" -j "${JOBS:-$(nproc)}"

rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out"
rm -rf "$out/_CPack_Packages"
echo "Package: $(ls "$out"/vintrel_*.deb)"
