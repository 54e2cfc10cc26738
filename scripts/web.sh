#!/usr/bin/env bash
# The browser build (WebAssembly, Debian's emscripten), offline from Debian's packages.
# Usage: scripts/web.sh [build|serve|test]
#   build  installs what is missing, builds the libraries once (cached under build/web/), then the game
#   serve  build, then serve the page on http://localhost:${TT_WEB_PORT:-8080}/ until Ctrl-C
#   test   build, then play level 1 in headless chromium and check that a reload keeps the progress
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-build}"
export TT_WEB_DIR="$PWD/build/web"
export EM_CONFIG="$PWD/scripts/web/em-config.py"
# emscripten's optimising steps need Debian's acorn, which this node does not look for by itself.
export NODE_PATH=/usr/share/nodejs

case "$what" in
build | serve | test) ;;
*)
  echo "usage: scripts/web.sh [build|serve|test]" >&2
  exit 2
  ;;
esac

bash scripts/web/setup.sh "$([ "$what" = test ] && echo test || echo build)"
t0=$SECONDS
bash scripts/web/libs.sh
echo "web: libraries ready ($((SECONDS - t0)) s)"

# The pictures, font and sounds come from the native asset generator.
t0=$SECONDS
cmake --preset release >/dev/null
jobs="${TT_WEB_JOBS:-6}"
cmake --build --preset release --target assets -j "$jobs"
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
echo "web: game built ($((SECONDS - t0)) s): $TT_WEB_DIR/game/page/index.html"

case "$what" in
serve)
  port="${TT_WEB_PORT:-8080}"
  echo "web: serving on http://localhost:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$TT_WEB_DIR/game/page"
  ;;
test) exec bash scripts/web/test.sh ;;
esac
