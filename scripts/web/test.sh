#!/usr/bin/env bash
# Serves the built page on a free local port (gzip, scripts/web/serve.py) and runs the page test
# (scripts/web/test.cjs), or with "measure" the figures (scripts/web/measure.cjs), in headless chromium
# with npm's playwright-core (installed under build/web/ when missing). Screenshots go to
# build/web/test/. Run through scripts/web.sh test (or measure).
set -euo pipefail
W="$TT_WEB_DIR"
PAGE="$W/game/page"
[ -f "$PAGE/index.html" ] || { echo "web test: no page in $PAGE (run scripts/web.sh build)" >&2; exit 1; }
if [ ! -d "$W/node_modules/playwright-core" ]; then
  echo "web test: installing playwright-core"
  # Pinned: later releases need a newer node than Debian 12's (18).
  npm install --prefix "$W" --no-save --no-audit --no-fund playwright-core@1.59.1 >"$W/npm.log" 2>&1 || {
    tail -20 "$W/npm.log" >&2
    exit 1
  }
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 scripts/web/serve.py "$PAGE" "$port" >"$W/test-server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
script=scripts/web/test.cjs
run=()
if [ "${1:-}" = measure ]; then
  script=scripts/web/measure.cjs
  # The installed app opens a window of its own only on a display: a virtual one when there is none.
  [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null && run=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
TT_WEB_PAGE_DIR="$PAGE" NODE_PATH="$W/node_modules" "${run[@]}" node "$script" "http://127.0.0.1:$port/index.html" "$W/test"
