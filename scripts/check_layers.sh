#!/usr/bin/env bash
# Fails when a folder includes a folder of a higher layer, or when code outside the engine's
# backend includes SDL or emscripten. Layers, lowest first (folders of one layer may include each other):
#   engine < state < menu, ui < board < play < rewards, ads < scenes < app
# tests/, bench/ and tools/ may include anything. Usage: scripts/check_layers.sh [source root]
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

declare -A rank=([engine]=0 [state]=1 [menu]=2 [ui]=2 [board]=3 [play]=4 [rewards]=5 [ads]=5 [scenes]=6 [app]=7)
failures=0

while IFS= read -r -d '' file; do
    folder="${file%%/*}"
    [[ -n "${rank[$folder]+x}" ]] || continue
    own=${rank[$folder]}
    inBackend=0
    [[ "$file" == engine/backend/* ]] && inBackend=1
    lineNo=0
    while IFS= read -r line; do
        lineNo=$((lineNo + 1))
        [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
        target="${BASH_REMATCH[1]}"
        if [[ "$target" =~ ^(SDL|emscripten) ]]; then
            if ((!inBackend)); then
                echo "$file:$lineNo: includes <$target>: only engine/backend may use SDL or emscripten"
                failures=$((failures + 1))
            fi
            continue
        fi
        top="${target%%/*}"
        [[ "$top" != "$target" && -n "${rank[$top]+x}" ]] || continue
        if ((rank[$top] > own)); then
            echo "$file:$lineNo: $folder/ includes \"$target\" from a higher layer ($top/)"
            failures=$((failures + 1))
        fi
    done <"$file"
done < <(find engine state menu ui board play rewards ads scenes app \
    \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \) -print0 2>/dev/null | LC_ALL=C sort -z)

if ((failures)); then
    echo "layer check: $failures include(s) against the layer order (see docs/architecture.md)"
    exit 1
fi
echo "layer check: no include against the layer order"
