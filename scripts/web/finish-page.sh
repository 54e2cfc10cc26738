#!/usr/bin/env bash
# Completes the built page for serving: the package of smaller pictures loaded after the first frame
# (later.data, later.js), the manifest and its icons, the service worker with this build's file list
# and name, and a gzip copy of each file beside it (scripts/web/serve.py, or any host's precompressed
# files). Usage: scripts/web/finish-page.sh PAGE_DIR STAGED_DIR GENERATED_DIR
set -euo pipefail
page="$1"
staged="$2"
generated="$3"
here="$(cd "$(dirname "$0")" && pwd)"
python3 /usr/share/emscripten/tools/file_packager.py "$page/later.data" \
  --preload "$staged/later@/assets-generated" --js-output="$page/later.js" 2>&1 | grep -v "FORCE_FILESYSTEM" || true
cp "$here/manifest.webmanifest" "$page/"
cp "$generated/AppIcon/icon-192.png" "$generated/AppIcon/icon-512.png" "$page/"
files=(index.html tiletrio.js tiletrio.wasm tiletrio.data later.js later.data manifest.webmanifest icon-192.png icon-512.png)
build=$(cd "$page" && cat "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${files[@]}")
sed -e "s/{{{ BUILD }}}/$build/" -e "s/{{{ FILES }}}/${list%, }/" "$here/sw.js" >"$page/sw.js"
for f in "${files[@]}" sw.js; do
  [ "$page/$f.gz" -nt "$page/$f" ] || gzip -9 -k -f -n "$page/$f"
done
echo "web: page finished, build $build"
