#!/usr/bin/env bash
# check.sh CHECK ARGS...: one check of the installed tree (see CMakeLists.txt).
# Each prints what is wrong and fails; silence and 0 mean it holds.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || fail "$1 is missing (Debian package $2, see scripts/packages.txt)"; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# install STAGE CMAKE BUILD: a fresh DESTDIR install with prefix /usr.
check_install() {
  local stage="$1" cmake="$2" build="$3"
  rm -rf "$stage"
  DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr >/dev/null
}

# layout STAGE APPDIR DEMO DATADIR: programs in the application folder,
# relative links on PATH, the demo story as the start file in the data folder
# with the demo's other files beside it, and the installed renderer draws the
# installed demo through its link.
check_layout() {
  local stage="$1" app="$1/usr/$2" demo="$3" data="$1/usr/$4"
  [ -x "$app/tolve-render" ] || fail "$app/tolve-render is not installed"
  local link name target
  for link in "$stage"/usr/bin/*; do
    name="$(basename "$link")"
    [ -L "$link" ] || fail "$link is not a symbolic link"
    target="$(readlink "$link")"
    [[ "$target" != /* ]] || fail "$link points to the absolute path $target"
    [ "$(readlink -f "$link")" = "$(readlink -f "$app/$name")" ] || fail "$link does not point to $app/$name"
    [ -x "$link" ] || fail "$link does not reach an executable"
  done
  for name in "$app"/*; do
    if [ -f "$name" ] && [ -x "$name" ]; then
      [ -L "$stage/usr/bin/$(basename "$name")" ] || fail "no link on PATH for $name"
    fi
  done
  cmp -s "$demo/tolve.tlv" "$data/tolve.tlv" || fail "$data/tolve.tlv is not the demo story"
  local file
  while IFS= read -r -d '' file; do
    file="${file#"$demo"/}"
    cmp -s "$demo/$file" "$data/$file" || fail "the demo's $file is not installed as $data/$file"
    [ ! -e "$app/$file" ] || fail "the demo's $file is in the application folder $app as well"
  done < <(find "$demo" -type f -print0)
  [ ! -e "$app/tolve.tlv" ] || fail "the demo story is in the application folder $app as well"
  "$stage/usr/bin/tolve-render" --out "$scratch/out" --turns 2 "$data/tolve.tlv" >/dev/null
  for file in turn-0001.png turn-0002.png; do
    [ -s "$scratch/out/$file" ] || fail "the installed renderer wrote no $file"
  done
}

# entry DESKTOP MIMEXML: a valid desktop entry that offers the story type.
check_entry() {
  need desktop-file-validate desktop-file-utils
  local entry="$1" mime="$2" type
  desktop-file-validate "$entry"
  type="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")"
  grep -q "^MimeType=.*$type;" "$entry" || fail "$entry does not offer $type"
  grep -q '^Exec=tolve %f$' "$entry" || fail "$entry does not pass the file to tolve"
}

# metainfo ROOT FILE: the metainfo file alone and together with the tree.
check_metainfo() {
  need appstreamcli appstream
  appstreamcli validate --no-net "$2"
  appstreamcli validate-tree --no-net "$1"
}

# licence SHARE LICENSE: the metainfo names the project's licence by its SPDX
# identifier, and the installed machine-readable copyright file gives every
# file that licence and holder, with the text of LICENSE.
check_licence() {
  local share="$1" licence="$2" copyright="$1/doc/tolve/copyright" id holder
  [ -f "$copyright" ] || fail "$copyright is not installed"
  id="$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$share"/metainfo/*.metainfo.xml)"
  [ -n "$id" ] || fail "the metainfo names no project_license"
  [ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
    || fail "$copyright does not begin with the machine-readable format's Format line"
  holder="$(sed -n 's/^Copyright (c) //p' "$licence")"
  # One line a field of each Files paragraph, then the text of the licence
  # paragraph named $id, its continuation lines unindented and "." blank.
  awk -v id="$id" -v holder="$holder" -v text="$scratch/text" 'BEGIN { RS = ""; FS = "\n" }
    $1 ~ /^Files:/ {
      files++
      for (i = 2; i <= NF; i++) {
        if ($i ~ /^License:/ && $i != "License: " id) { print "a Files paragraph has " $i; bad = 1 }
        if ($i ~ /^Copyright:/ && $i != "Copyright: " holder) { print "a Files paragraph has " $i; bad = 1 }
      }
    }
    $1 == "License: " id {
      for (i = 2; i <= NF; i++) { line = substr($i, 2); print (line == "." ? "" : line) > text }
    }
    END { if (!files) print "no Files paragraph"; exit bad || !files }' "$copyright" >&2 \
    || fail "$copyright does not give every file $id by $holder"
  sed -n '/^Permission is hereby granted/,$p' "$licence" >"$scratch/expected"
  [ -s "$scratch/expected" ] || fail "$licence holds no permission notice"
  diff -u "$scratch/expected" "$scratch/text" >&2 || fail "the $id text of $copyright is not that of $licence"
}

# mime FILE: well-formed, and the MIME database compiles it into a glob that
# matches in any letter case and a subclass of plain text.
check_mime() {
  need xmllint libxml2-utils
  need update-mime-database shared-mime-info
  local file="$1" type
  xmllint --noout "$file"
  mkdir -p "$scratch/mime/packages"
  cp "$file" "$scratch/mime/packages/"
  # With the scratch folder on the search path the tool has nothing to say
  # unless the file is wrong.
  XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime" 2>"$scratch/errors"
  if [ -s "$scratch/errors" ]; then
    cat "$scratch/errors" >&2
    fail "update-mime-database complained about $file"
  fi
  type="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$file")"
  grep -qx "[0-9]*:$type:\*\.tlv" "$scratch/mime/globs2" || fail "no *.tlv glob for $type"
  if grep -q ":$type:.*:cs" "$scratch/mime/globs2"; then
    fail "a glob of $type respects letter case"
  fi
  grep -qx "$type text/plain" "$scratch/mime/subclasses" || fail "$type is no subclass of text/plain"
}

# The width and height of a PNG file, as "W H".
png_size() {
  file -b "$1" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 \2/p'
}

# thumbnailer ENTRY MIMEXML STORY BINDIR: the thumbnailer entry offers the
# story type, and its Exec line, filled in as a file manager fills it in (%s
# the size, %i the file, %o the PNG to write) with BINDIR on the PATH, draws
# the story's first page as a PNG of the standard's sizes: at most SIZE on
# each side, and SIZE on one unless the page is smaller.
check_thumbnailer() {
  need file file
  local entry="$1" mime="$2" story="$3" type exec program word size page thumb args width height
  export PATH="$4:$PATH"
  [ "$(head -n 1 "$entry")" = "[Thumbnailer Entry]" ] || fail "$entry does not begin with [Thumbnailer Entry]"
  type="$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")"
  grep -q "^MimeType=\(.*;\)\?$type;" "$entry" || fail "$entry does not offer $type"
  program="$(sed -n 's/^TryExec=//p' "$entry")"
  command -v "$program" >/dev/null || fail "the TryExec program $program of $entry is not on the PATH"
  exec="$(sed -n 's/^Exec=//p' "$entry")"
  [ -n "$exec" ] || fail "$entry has no Exec line"
  "$program" --out "$scratch/page" --turns 1 "$story" >/dev/null
  page="$(png_size "$scratch/page/turn-0001.png")"
  for size in 128 256 512 1024; do
    thumb="$scratch/thumb-$size/out.png"
    mkdir -p "$(dirname "$thumb")"
    args=()
    for word in $exec; do
      case "$word" in
        %s) args+=("$size") ;;
        %i) args+=("$story") ;;
        %o) args+=("$thumb") ;;
        %*) fail "$entry uses the field $word, which the renderer does not take" ;;
        *) args+=("$word") ;;
      esac
    done
    "${args[@]}" || fail "the Exec line of $entry failed for size $size"
    [ "$(ls -A "$(dirname "$thumb")")" = out.png ] || fail "the thumbnailer left more than $thumb"
    read -r width height <<<"$(png_size "$thumb")"
    [ -n "$width" ] || fail "the thumbnailer wrote no PNG at $thumb"
    [ "$width" -le "$size" ] && [ "$height" -le "$size" ] || fail "the $size thumbnail is $width x $height"
    if [ "$width" -ne "$size" ] && [ "$height" -ne "$size" ] && [ "$width $height" != "$page" ]; then
      fail "the $size thumbnail of a $page page is $width x $height"
    fi
  done
}

# icons HICOLOR SIZES: a PNG of each size (comma separated) and the SVG.
check_icons() {
  need file file
  local theme="$1" size
  for size in ${2//,/ }; do
    file -b "$theme/${size}x${size}/apps/tolve.png" | grep -q "^PNG image data, $size x $size," \
      || fail "$theme/${size}x${size}/apps/tolve.png is not a $size x $size PNG"
  done
  xmllint --noout "$theme/scalable/apps/tolve.svg"
  grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$theme/scalable/apps/tolve.svg" || fail "tolve.svg is no SVG"
}

# man DIR APPDIR: every page formats without a warning, and the page of each
# tool documents exactly the options its --help lists (and --help itself).
check_man() {
  need man man-db
  local pages="$1" app="$2" page program
  for page in "$pages"/*.1*; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$scratch/warnings" >/dev/null
    if [ -s "$scratch/warnings" ]; then
      cat "$scratch/warnings" >&2
      fail "$page has formatting warnings"
    fi
  done
  for program in "$app"/*; do
    if [ ! -f "$program" ] || [ ! -x "$program" ]; then continue; fi
    page="$(ls "$pages/$(basename "$program")".1* 2>/dev/null || true)"
    [ -f "$page" ] || fail "$program has no manual page"
    # The viewer has no options; the tools print theirs.
    if [ "$(basename "$program")" = tolve ]; then continue; fi
    { "$program" --help | grep -o -- '--[a-z][a-z]*'; echo --help; } | sort -u >"$scratch/expected"
    zcat -f "$page" | grep -o -- '\\-\\-[a-z][a-z]*' | sed 's/\\//g' | sort -u >"$scratch/page"
    diff -u "$scratch/expected" "$scratch/page" >&2 || fail "$page and $program --help list different options"
  done
}

# story-page SHARE DOCS...: the story format's manual page is installed in
# section 5, formats without a warning, is the page of the version installed
# and names its programs' pages; the documents it is made from lie under
# share/doc/tolve as they are kept.
check_story-page() {
  need man man-db
  local share="$1" page doc
  shift
  page="$(ls "$share"/man/man5/tolve-story.5* 2>/dev/null || true)"
  [ -f "$page" ] || fail "tolve-story(5) is not installed in $share/man/man5"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$scratch/warnings" >"$scratch/page"
  if [ -s "$scratch/warnings" ]; then
    cat "$scratch/warnings" >&2
    fail "$page has formatting warnings"
  fi
  grep -q '^NAME' "$scratch/page" || fail "$page has no NAME section"
  for program in tolve tolve-render tolve-check; do
    grep -q "$program(1)" "$scratch/page" || fail "$page does not name $program(1)"
    zcat -f "$share/man/man1/$program.1"* | grep -q '^\.BR tolve-story (5)' \
      || fail "the page of $program does not name tolve-story(5) in SEE ALSO"
  done
  for doc in "$@"; do
    cmp -s "$doc" "$share/doc/tolve/$(basename "$doc")" || fail "$doc is not installed in $share/doc/tolve"
  done
}

# version VERSION SHARE: the metainfo's newest release and the manual pages
# name the project's version.
check_version() {
  local version="$1" share="$2" page title
  grep -m1 '<release ' "$share"/metainfo/*.metainfo.xml | grep -q "version=\"$version\"" \
    || fail "the metainfo's newest release is not $version"
  for page in "$share"/man/man1/*.1* "$share"/man/man5/*.5*; do
    # Read whole: grep -q would stop at the title, and under pipefail a long
    # page's zcat, cut off there, would fail the check.
    title="$(zcat -f "$page" | sed -n '/^\.TH /p')"
    [[ "$title" == *" \"TOLVE $version\""* ]] || fail "$page is not for version $version"
  done
}

command="$1"; shift
"check_$command" "$@"
