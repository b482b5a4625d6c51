#!/usr/bin/env bash
# codes.sh LINT_SOURCES REFERENCE: every finding code the checker's sources
# name has its row in the reference's table of findings, so a new kind of
# finding cannot reach authors undocumented.
set -euo pipefail

lint="$1" reference="$2"
codes="$(grep -ohr '"[a-z0-9]\+\(-[a-z0-9]\+\)\+"' "$lint" | tr -d '"' | sort -u)"
[ -n "$codes" ] || { echo "FAIL: no finding codes found in $lint" >&2; exit 1; }
failed=0
for code in $codes; do
  if ! grep -qF -- "| \`$code\` |" "$reference"; then
    echo "FAIL: the finding code $code has no row in the table of findings of $reference" >&2
    failed=1
  fi
done
exit "$failed"
