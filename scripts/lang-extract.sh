#!/usr/bin/env bash
# The template of the game's texts, assets/Locale/tiletrio.pot, made from the sources by GNU gettext's
# xgettext (the marks: N_ for a label's text, Format, Plural, Tr, TrC of engine/lang.h), and every
# catalogue brought up to it (msgmerge; entries the game no longer has are dropped).
# Usage: scripts/lang-extract.sh [--check]
#   --check  writes nothing; fails, naming the difference, when the template is not the sources' own
set -euo pipefail
cd "$(dirname "$0")/.."
pot=assets/Locale/tiletrio.pot
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

find engine state menu ui board play rewards ads scenes \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort |
  xgettext --files-from=- --from-code=UTF-8 --language=C++ --output="$tmp/new.pot" \
    --keyword= --keyword=N_ --keyword=Tr --keyword=TrC:1c,2 --keyword=Format:1 --keyword=Plural:1,2 \
    --flag=Format:1:c-format --flag=Plural:1:c-format --flag=Plural:2:c-format \
    --add-comments=TRANSLATORS: --no-location --sort-output --no-wrap --package-name=Tiletrio
# xgettext leaves the header's charset and plural rule to be filled: the template is English's.
sed -i -e 's/charset=CHARSET/charset=UTF-8/' \
  -e 's/^"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"/"Plural-Forms: nplurals=2; plural=(n != 1);\\n"/' \
  "$tmp/new.pot"

# The entries without the header (its dates change every run).
entries() { sed '1,/^$/d' "$1"; }

if [ "${1:-}" = "--check" ]; then
  if ! diff -u <(entries "$pot") <(entries "$tmp/new.pot") >"$tmp/diff"; then
    echo "lang: $pot is not the template of the sources; run scripts/lang-extract.sh (- template, + sources):" >&2
    grep '^[-+]msgid' "$tmp/diff" >&2 || cat "$tmp/diff" >&2
    exit 1
  fi
  echo "lang: the template matches the sources"
  exit 0
fi

# Keep the old header (and its dates) when no entry changed, so a run without changes changes nothing.
if [ -f "$pot" ] && diff -q <(entries "$pot") <(entries "$tmp/new.pot") >/dev/null; then
  echo "lang: $pot unchanged"
else
  cp "$tmp/new.pot" "$pot"
  echo "lang: wrote $pot ($(grep -c '^msgid ' "$pot") entries with the header)"
fi
for po in assets/Locale/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --no-fuzzy-matching --no-location --no-wrap --sort-output -o "$tmp/merged.po" "$po" "$pot"
  msgattrib --no-obsolete --no-wrap --sort-output -o "$tmp/clean.po" "$tmp/merged.po"
  if ! cmp -s "$tmp/clean.po" "$po"; then
    cp "$tmp/clean.po" "$po"
    echo "lang: updated $po"
  fi
  left=$(msgattrib --untranslated "$po" | grep -c '^msgid ' || true)
  [ "$left" -le 1 ] || echo "lang: $po has $((left - 1)) texts to translate"
done
