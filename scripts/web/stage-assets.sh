#!/usr/bin/env bash
# The generated assets as the page downloads them, from the native build's (assetgen):
#   OUT/first  in the page's first download: the pictures, the font, the sounds and the music the
#              menu and the levels need; sounds as Ogg Vorbis (oggenc: the music, 22 kHz mono, at quality
#              4; the effects, 44.1 kHz mono with sharp attacks, at 6), pictures recompressed without
#              loss (optipng)
#   OUT/later  loaded in the background after the first frame: the smaller copies assetgen bakes beside
#              the big pictures (the drawer falls back to the picture itself until they are there) and
#              the numbered tiles of "Clear pictures" (a board started before they arrive shows its
#              tiles' numbered faces, which is what that set looks like)
# The contact sheets (pages for people, not the game) are in neither. A file is made again only when
# its source is newer. Usage: scripts/web/stage-assets.sh GENERATED OUT
set -euo pipefail
src="$(realpath "$1")"
out="$(realpath -m "$2")"
mkdir -p "$out/first" "$out/later"
newer() { [ ! -e "$2" ] || [ "$1" -nt "$2" ]; }
jobs=()
cd "$src"
while IFS= read -r f; do
  case "$f" in
  ./contact_*.png | ./AppIcon/*) continue ;; # the icons go beside the page
  *~*.png | ./Sprite/test/*) dst="$out/later/$f" ;;
  *.wav) dst="$out/first/${f%.wav}.ogg" ;;
  *) dst="$out/first/$f" ;;
  esac
  newer "$f" "$dst" || continue
  mkdir -p "$(dirname "$dst")"
  case "$f" in
  ./Music/*.wav) oggenc -Q -q 4 "$f" -o "$dst" & ;;
  *.wav) oggenc -Q -q 6 "$f" -o "$dst" & ;; # sharp attacks: a higher quality than the music's
  *.png) (cp "$f" "$dst" && optipng -quiet -o1 -preserve "$dst") & ;;
  *) cp -p "$f" "$dst" ;;
  esac
  jobs+=($!)
  # A few at a time: the machine is shared.
  if [ ${#jobs[@]} -ge 6 ]; then
    wait "${jobs[0]}"
    jobs=("${jobs[@]:1}")
  fi
done < <(find . -type f | sort)
wait
# A source that went away, or now belongs to the other part, goes.
for part in first later; do
  (cd "$out/$part" && find . -type f) | while IFS= read -r f; do
    base="${f%.ogg}"
    case "$part:$f" in
    first:*~*.png | first:./Sprite/test/* | first:./contact_* | later:./contact_*) rm -f "$out/$part/$f" ;;
    later:*) [[ "$f" == *~*.png || "$f" == ./Sprite/test/* ]] || rm -f "$out/$part/$f" ;;
    esac
    [ -e "$out/$part/$f" ] || continue
    [ -e "$src/$f" ] || [ -e "$src/$base.wav" ] || rm -f "$out/$part/$f"
  done
done
# The page's link depends on this stamp (app/CMakeLists.txt): it moves only when the first part changed.
listing=$(cd "$out/first" && find . -type f -printf "%p %s %T@\n" | sort | sha256sum)
[ "$(cat "$out/first.stamp" 2>/dev/null)" = "$listing" ] || echo "$listing" >"$out/first.stamp"
