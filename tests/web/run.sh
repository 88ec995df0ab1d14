#!/usr/bin/env bash
# Builds the browser game in BUILD_DIR (default build/web), serves it on a free loopback port
# and runs smoke.js against it in headless Chromium. Used by ./test --browser.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${1:-build/web}"
here=tests/web
# Emscripten's optimiser finds acorn there.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

cmake --build "$build_dir" -j "$(nproc)" --target marchlines-web
if [ ! -d "$here/node_modules/playwright-core" ]; then
  command -v npm >/dev/null || { echo "npm is needed once to install playwright-core into $here" >&2; exit 1; }
  (cd "$here" && npm install --no-audit --no-fund --no-package-lock --silent)
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 web/serve.py "$build_dir/app/web/site" --port "$port" >/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  curl -sf -o /dev/null "http://127.0.0.1:$port/" && break
  sleep 0.1
done
mkdir -p "$build_dir/browser-tests"
node "$here/smoke.js" "http://127.0.0.1:$port/" "$build_dir/browser-tests"
