#!/usr/bin/env bash
# examples.sh RENDER CHECK LINT_SOURCES DOC...: every story example of the
# documents (a fenced block whose info string begins with "tlv") is drawn by
# the renderer and read by the checker, in a folder holding the pictures and
# the text file the documents describe. The checker must report exactly the
# codes the block's "check=CODE,..." names, and the paragraph before the
# block must name each of them, so the reader is told what to expect.
#
# A code that is named but does not appear in LINT_SOURCES yet is one the
# checker has still to learn: its absence is noted, not failed, so the
# documents can describe it first. Once the checker knows the code, the
# example must produce it.
#
# Other words of the info string: "cp932" saves the story in Shift-JIS,
# "depth=8" draws it as a display of 256 colours shows it.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; failed=1; }
render="$1" check="$2" lint="$3"
shift 3
command -v convert >/dev/null 2>&1 || { echo "FAIL: convert is missing (Debian package imagemagick)" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0

# The files the examples name, as the reference lists them.
fixtures="$scratch/fixtures"
mkdir -p "$fixtures"
convert -size 32x32 xc:'#ff8000' -fill '#ffff00' -draw 'circle 16,16 16,4' BMP3:"$fixtures/sun.bmp"
convert -size 64x32 xc:'#00ffff' -fill '#ff0000' -draw 'rectangle 4,4 27,27' \
  -fill '#0000ff' -draw 'rectangle 36,4 59,27' BMP3:"$fixtures/sprites.bmp"
convert -size 16x16 xc:'#e0e0e0' -fill '#a0a0a0' -draw 'rectangle 0,0 7,7' -draw 'rectangle 8,8 15,15' \
  "$fixtures/tile.png"
printf 'A text file shown with doc=.\r\nIts second line;\r\n' >"$fixtures/note.txt"
# Two names that differ only in letter case, and a Japanese name ("絵.bmp")
# left in code page 932 bytes, as unpacking a Windows archive leaves it.
cp "$fixtures/sun.bmp" "$fixtures/cat.bmp"
cp "$fixtures/sun.bmp" "$fixtures/CAT.BMP"
cp "$fixtures/sun.bmp" "$fixtures/$(printf '\x8a\x47.bmp')"
# A picture beside the examples' folders, outside each story's own.
cp "$fixtures/sun.bmp" "$scratch/outside.bmp"

# Writes each example as N.tlv with its info string (N.info), the paragraph
# before it (N.text) and its line in the document (N.line).
extract() {
  awk -v out="$2" '
    function save(name, text) { printf "%s", text > (out "/" count "." name); close(out "/" count "." name) }
    inBlock && /^```/ { inBlock = 0; close(out "/" count ".tlv"); next }
    inBlock { print > (out "/" count ".tlv"); next }
    /^```tlv/ {
      ++count; inBlock = 1
      info = substr($0, 7)
      save("info", info "\n"); save("text", paragraph != "" ? paragraph : previous); save("line", FNR "\n")
      printf "" > (out "/" count ".tlv")
      next
    }
    /^```/ { inOther = !inOther; next }
    inOther { next }
    /^[ \t]*$/ { if (paragraph != "") previous = paragraph; paragraph = ""; next }
    { paragraph = paragraph $0 "\n" }
  ' "$1"
}

examples=0
for doc in "$@"; do
  name="$(basename "$doc" .md)"
  blocks="$scratch/blocks-$name"
  mkdir -p "$blocks"
  extract "$doc" "$blocks"
  for story in "$blocks"/*.tlv; do
    [ -e "$story" ] || continue
    examples=$((examples + 1))
    n="$(basename "$story" .tlv)"
    where="$doc:$(cat "$blocks/$n.line")"
    info="$(cat "$blocks/$n.info")"
    expected="" encoding="" depth=()
    for word in $info; do
      case "$word" in
        check=*) expected="${word#check=}" ;;
        cp932) encoding=cp932 ;;
        depth=*) depth=(--depth "${word#depth=}") ;;
        *) fail "$where: unknown word \"$word\" in the example's info string" ;;
      esac
    done
    folder="$scratch/$name-$n"
    cp -a "$fixtures" "$folder"
    if [ "$encoding" = cp932 ]; then
      iconv -f UTF-8 -t CP932 "$story" >"$folder/story.tlv"
    else
      cp "$story" "$folder/story.tlv"
    fi

    if ! (cd "$folder" && "$render" "${depth[@]}" --out out story.tlv >/dev/null 2>"$folder/render.err"); then
      cat "$folder/render.err" >&2
      fail "$where: tolve-render cannot draw the example"
    elif [ ! -s "$folder/out/turn-0001.png" ]; then
      fail "$where: tolve-render drew no page of the example"
    fi

    status=0
    (cd "$folder" && "$check" --json story.tlv >"$folder/check.json" 2>&1) || status=$?
    if [ "$status" -gt 1 ]; then
      cat "$folder/check.json" >&2
      fail "$where: tolve-check cannot read the example"
      continue
    fi
    if [ -n "$encoding" ] && ! grep -q "\"encoding\":\"$encoding\"" "$folder/check.json"; then
      fail "$where: tolve-check does not read the example as $encoding"
    fi
    reported="$(grep -o '"code":"[^"]*"' "$folder/check.json" | sed 's/"code":"\(.*\)"/\1/' \
      | grep -vx summary | sort -u || true)"
    for code in $reported; do
      if [[ ",$expected," != *",$code,"* ]]; then
        grep "\"code\":\"$code\"" "$folder/check.json" >&2
        fail "$where: tolve-check reports $code, which the text does not say"
      fi
    done
    for code in ${expected//,/ }; do
      grep -qF -- "$code" "$blocks/$n.text" || fail "$where: the text before the example does not name $code"
      if grep -qx -- "$code" <<<"$reported"; then continue; fi
      if grep -rqF -- "\"$code\"" "$lint"; then
        fail "$where: tolve-check does not report $code, which the text says it does"
      else
        echo "note: $where: tolve-check does not know $code yet; the example waits for it"
      fi
    done
  done
done

[ "$examples" -gt 0 ] || fail "no story examples found in $*"
echo "$examples examples"
exit "$failed"
