#!/usr/bin/env bash
# Builds the browser game in BUILD_DIR (default build/web), serves it on a free loopback port
# and runs game.js against it in headless Chromium. ./test runs it.
#   MARCHLINES_CHROMIUM=/path/to/chromium   another browser than the one on PATH
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${1:-build/web}"
here=tests/web
# Emscripten's optimiser finds acorn there.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

chromium="${MARCHLINES_CHROMIUM:-}"
if [ -z "$chromium" ]; then
  for name in chromium chromium-browser google-chrome; do
    chromium=$(command -v "$name" || true)
    [ -n "$chromium" ] && break
  done
fi
if [ -z "$chromium" ] || [ ! -x "$chromium" ]; then
  echo "No Chromium found (Debian: apt-get install chromium, or set MARCHLINES_CHROMIUM)" >&2
  exit 1
fi

# playwright-core only: it drives the browser above and downloads none. The lock file pins it.
if ! node -e "require('./$here/node_modules/playwright-core')" 2>/dev/null; then
  command -v npm >/dev/null || { echo "npm is needed once to install playwright-core into $here" >&2; exit 1; }
  echo "Installing playwright-core into $here (once)"
  # Few and short retries: an unreachable registry should fail in seconds, not minutes.
  if ! (cd "$here" && npm ci --no-audit --no-fund --loglevel=error --fetch-retries=1 \
          --fetch-retry-mintimeout=2000 --fetch-retry-maxtimeout=10000); then
    echo "Could not install playwright-core with npm: is the npm registry reachable from here?" >&2
    echo "The browser test needs it once; ./test --no-browser runs everything else." >&2
    exit 1
  fi
fi

cmake --build "$build_dir" -j "$(nproc)" --target marchlines-web
site="$build_dir/app/web/site"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 web/serve.py "$site" --port "$port" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
ready=0
for _ in $(seq 100); do
  if curl -sf -o /dev/null "http://127.0.0.1:$port/"; then ready=1; break; fi
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[ "$ready" -eq 1 ] || { echo "The test server on port $port did not start" >&2; exit 1; }
out="$build_dir/browser-tests"
mkdir -p "$out"
node "$here/game.js" "http://127.0.0.1:$port/" "$out" "$site" "$chromium"
echo "Screenshots in $out"
