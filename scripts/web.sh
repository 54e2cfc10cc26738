#!/usr/bin/env bash
# The browser build (WebAssembly, Debian's emscripten), offline from Debian's packages.
# Usage: scripts/web.sh [build|serve|test|measure]
#   build    installs what is missing, builds the libraries once (cached under build/web/), then the game
#   serve    build, then serve the page (gzip) on http://localhost:${TT_WEB_PORT:-8080}/ until Ctrl-C
#   test     build, then the page test in headless chromium (scripts/web/test.cjs), phone and desktop
#   measure  build, then the figures: first frame on a slow line, memory per screen, frame rate
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-build}"
export TT_WEB_DIR="$PWD/build/web"
export EM_CONFIG="$PWD/scripts/web/em-config.py"
# emscripten's optimising steps need Debian's acorn, which this node does not look for by itself.
export NODE_PATH=/usr/share/nodejs

case "$what" in
build | serve | test | measure) ;;
*)
  echo "usage: scripts/web.sh [build|serve|test|measure]" >&2
  exit 2
  ;;
esac

bash scripts/web/setup.sh "$([ "$what" = test ] || [ "$what" = measure ] && echo test || echo build)"
t0=$SECONDS
bash scripts/web/libs.sh
echo "web: libraries ready ($((SECONDS - t0)) s)"

# The pictures, font and sounds come from the native asset generator.
t0=$SECONDS
cmake --preset release >/dev/null
jobs="${TT_WEB_JOBS:-6}"
cmake --build --preset release --target assets -j "$jobs"
# What the page downloads first and what it loads after the first frame (scripts/web/stage-assets.sh).
bash scripts/web/stage-assets.sh build/release/assets "$TT_WEB_DIR/staged"
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
bash scripts/web/finish-page.sh "$TT_WEB_DIR/game/page" "$TT_WEB_DIR/staged" build/release/assets
echo "web: game built ($((SECONDS - t0)) s): $TT_WEB_DIR/game/page/index.html"

case "$what" in
serve)
  port="${TT_WEB_PORT:-8080}"
  echo "web: serving on http://localhost:$port/ (Ctrl-C stops)"
  exec python3 scripts/web/serve.py "$TT_WEB_DIR/game/page" "$port"
  ;;
test) exec bash scripts/web/test.sh ;;
measure) exec bash scripts/web/test.sh measure ;;
esac
