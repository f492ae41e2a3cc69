#!/usr/bin/env bash
# Development mode: Next's development server shows the page with fast refresh, in the window of
# a development build of the host (build/dev, VINTREL_DEV=ON), which loads the page from
# http://127.0.0.1:3000/ and accepts calls from that origin. Closing the window stops the server.
#
# The page settings come from the environment, as for the build: VINTREL_WEATHER_BASE_URL
# (default https://api.openweathermap.org) and VINTREL_WEATHER_API_KEY (default empty: no
# weather request).
set -euo pipefail
cd "$(dirname "$0")/.."

readonly host=127.0.0.1 port=3000
readonly address="http://$host:$port/"
build=build/dev

base=${VINTREL_WEATHER_BASE_URL:-https://api.openweathermap.org}
key=${VINTREL_WEATHER_API_KEY:-}
# The same checks as the page build; the key goes through the environment only.
VINTREL_WEATHER_BASE_URL=$base VINTREL_WEATHER_API_KEY=$key node scripts/page-settings.mjs dev

# Answers 0 once the address answers with a success status.
answers() {
  node -e 'fetch(process.argv[1]).then((r) => process.exit(r.ok ? 0 : 1), () => process.exit(1))' \
    "$address"
}
if answers; then
  echo "dev: something already answers at $address; stop it first" >&2
  exit 1
fi

# The host build exports the page in a page project of its own (build/dev/page); the development
# server keeps its caches in build/dev/next. Neither writes into the checkout.
cmake -S . -B "$build" -DVINTREL_DEV=ON -DVINTREL_TESTS=OFF -DVINTREL_WEBDRIVER=OFF
cmake --build "$build" -j "$(nproc)"

# The server runs in a session of its own, so that stopping it reaches Next's worker processes.
server=""
stop_server() {
  [[ -n $server ]] || return 0
  kill -TERM -- "-$server" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 -- "-$server" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$server" 2>/dev/null || true
}
trap stop_server EXIT
trap 'exit 130' INT TERM

(
  for name in $(compgen -e | grep '^NEXT_PUBLIC_' || true); do unset "$name"; done
  export NEXT_TELEMETRY_DISABLED=1 VINTREL_NEXT_DIR=$build/next
  export NEXT_PUBLIC_VINTREL_WEATHER_BASE_URL=$base NEXT_PUBLIC_VINTREL_WEATHER_API_KEY=$key
  exec setsid node node_modules/next/dist/bin/next dev -H "$host" -p "$port"
) &
server=$!

# The first answer comes once Next has compiled the page.
echo "dev: waiting for $address"
for _ in $(seq 600); do
  answers && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "dev: the development server stopped before it answered" >&2
    exit 1
  fi
  sleep 0.2
done
answers || {
  echo "dev: $address did not answer within two minutes" >&2
  exit 1
}
# The stylesheet names the Inter files that the build puts beside the export; the development
# server serves /_next/static/ from its own folder's static/.
mkdir -p "$build/next/static/media"
cp "$build"/site/_next/static/media/*.woff2 "$build/next/static/media/"

"$build/vintrel"
