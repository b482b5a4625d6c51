#!/usr/bin/env bash
# check.sh SRC "LAYER:USED,USED ..." -- fails for each #include "X/..." in
# SRC/LAYER whose folder X is neither LAYER nor one it uses.
set -euo pipefail
src="$1"
declare -A uses
for entry in $2; do
    layer="${entry%%:*}"
    uses[$layer]=" $layer $(tr ',' ' ' <<<"${entry#*:}") "
done
status=0
for layer in "${!uses[@]}"; do
    while IFS=: read -r file line text; do
        folder="$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$text")"
        if [[ "${uses[$layer]}" != *" $folder "* ]]; then
            echo "$file:$line: $layer may not include $folder ($text)"
            status=1
        fi
    done < <(grep -rnE '^#include "[^/"]+/' "$src/$layer" || true)
done
for folder in "$src"/*/; do
    name="$(basename "$folder")"
    if [[ -z "${uses[$name]:-}" ]]; then
        echo "$folder: a folder that is no layer"
        status=1
    fi
done
exit $status
