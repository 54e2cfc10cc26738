#!/usr/bin/env bash
# The generated assets as the page downloads them, from the native build's (assetgen):
#   OUT/first  in the page's first download: what the start, the consent panel and the menu with its
#              popups need (their pictures, the font, the language catalogues, the sounds of buttons and
#              popups, the fruits its adverts show)
#   OUT/later  loaded in the background after the first frame (part_of below): the fruit pictures, the
#              play screen's background, the music and the sounds of play; the smaller copies assetgen
#              bakes beside the big pictures (the drawer falls back to the picture itself until they are
#              there); the numbered tiles of "Clear pictures". Play waits for them (engine/late_files.h).
# Sounds become Ogg Vorbis (oggenc: the music, 22 kHz mono, at quality 4; the effects, 44.1 kHz mono
# with sharp attacks, at 6). Pictures are quantised to a palette by pngquant where that keeps them
# within its quality 90 to 100 (else kept as they are: a gradient that would band), then recompressed
# without loss (optipng). The contact sheets (pages for people, not the game) are in neither. A file is
# made again only when its source is newer. Usage: scripts/web/stage-assets.sh GENERATED OUT
set -euo pipefail
src="$(realpath "$1")"
out="$(realpath -m "$2")"
# A change of how files are made (this number) makes every one again.
RECIPE=2
[ "$(cat "$out/recipe" 2>/dev/null)" = "$RECIPE" ] || rm -rf "${out:?}/first" "$out/later"
mkdir -p "$out/first" "$out/later"
echo "$RECIPE" >"$out/recipe"
newer() { [ ! -e "$2" ] || [ "$1" -nt "$2" ]; }

# The sounds the menu and its popups play; the others are heard only in play.
MENU_SOUNDS=" click2 block_click sfx_popup showView hideView notification spin reward gold "
# first, later or none, for a generated file (./Sound/x.wav) or a staged one (./Sound/x.ogg).
part_of() {
  local f="$1" base
  case "$f" in
  ./contact_*.png | ./AppIcon/*) echo none ;; # the icons go beside the page
  # The fruits the simulated adverts show: the menu's banner and a video watched from the menu.
  ./Sprite/fruits/1.png | ./Sprite/fruits/2.png | ./Sprite/fruits/3.png | ./Sprite/fruits/5.png | \
    ./Sprite/fruits/7.png | ./Sprite/fruits/9.png | ./Sprite/fruits/11.png | ./Sprite/fruits/12.png | \
    ./Sprite/fruits/16.png) echo first ;;
  *~*.png | ./Sprite/test/* | ./Sprite/fruits/* | ./Sprite/bg/play_bg* | ./Music/*) echo later ;;
  ./Sound/*)
    base="${f##*/}"
    base="${base%.*}"
    if [[ "$MENU_SOUNDS" == *" $base "* ]]; then echo first; else echo later; fi
    ;;
  *) echo first ;;
  esac
}

picture() {
  cp "$1" "$2"
  # Exit 99: the palette would lose more than the quality asked; the picture stays as it is.
  pngquant --quality=90-100 --speed 1 --strip --skip-if-larger --force --output "$2" "$1" 2>/dev/null || true
  optipng -quiet -o1 "$2"
}

jobs=()
cd "$src"
while IFS= read -r f; do
  part=$(part_of "$f")
  [ "$part" = none ] && continue
  case "$f" in
  *.wav) dst="$out/$part/${f%.wav}.ogg" ;;
  *) dst="$out/$part/$f" ;;
  esac
  newer "$f" "$dst" || continue
  mkdir -p "$(dirname "$dst")"
  case "$f" in
  ./Music/*.wav) oggenc -Q -q 4 "$f" -o "$dst" & ;;
  *.wav) oggenc -Q -q 6 "$f" -o "$dst" & ;; # sharp attacks: a higher quality than the music's
  *.png) picture "$f" "$dst" & ;;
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
# A staged file whose source went away, or that now belongs to the other part, goes.
for part in first later; do
  (cd "$out/$part" && find . -type f) | while IFS= read -r f; do
    base="${f%.ogg}"
    if [ "$(part_of "$f")" != "$part" ] || { [ ! -e "$src/$f" ] && [ ! -e "$src/$base.wav" ]; }; then
      rm -f "$out/$part/$f"
    fi
  done
done
# The page's link depends on this stamp (app/CMakeLists.txt): it moves only when the first part changed.
listing=$(cd "$out/first" && find . -type f -printf "%p %s %T@\n" | sort | sha256sum)
[ "$(cat "$out/first.stamp" 2>/dev/null)" = "$listing" ] || echo "$listing" >"$out/first.stamp"
