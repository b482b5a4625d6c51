#!/usr/bin/env bash
# check.sh CHECK ARGS...: one check of the editors' story files, as installed
# (see CMakeLists.txt), run through each editor's own tools. Each prints what
# is wrong and fails; silence and 0 mean it holds.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || fail "$1 is missing (Debian package $2, see scripts/packages.txt)"; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
here="$(cd "$(dirname "$0")" && pwd)"
mime_type=text/x-tolve-story
# The editors read their own settings from the home folder: an empty one.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share"
mkdir -p "$HOME"
# Vim's encoding follows the locale; the stories hold Japanese.
export LC_ALL=C.UTF-8

# Each check reads the files installed under SHARE. The system's own
# /usr/share is where the editors look by themselves, so there the check
# leaves their search paths alone.
system_share() { [ "$1" = /usr/share ]; }

# The story of the table, and what each of its lines must show.
table_story() { grep -v '^#' "$1" | cut -f2-; }
table_kinds() { grep -v '^#' "$1" | cut -f1; }

# compare TABLE ACTUAL EDITOR: the kinds an editor showed against the table,
# each line of a difference with its story line.
compare() {
  local table="$1" actual="$2" editor="$3"
  paste <(table_kinds "$table") <(table_story "$table") >"$scratch/expected"
  paste <(head -n "$(table_kinds "$table" | wc -l)" "$actual") <(table_story "$table") >"$scratch/shown"
  diff -u "$scratch/expected" "$scratch/shown" >&2 || fail "$editor shows story lines other than $table says"
}

# install STAGE CMAKE BUILD: the editors' component alone, with prefix /usr.
check_install() {
  local stage="$1" cmake="$2" build="$3"
  rm -rf "$stage"
  DESTDIR="$stage" "$cmake" --install "$build" --prefix /usr --component editors >/dev/null
}

# kate SHARE TABLE: the KSyntaxHighlighting definition is found under SHARE,
# is chosen for *.tlv and *.TLV by the file name, names the MIME type, and
# gives every line of the table its kinds of runs.
check_kate() {
  need kate-syntax-highlighter libkf5syntaxhighlighting-tools
  local share="$1" table="$2" definition="$1/org.kde.syntax-highlighting/syntax/tolve.xml" name search=()
  system_share "$share" || search=(XDG_DATA_DIRS="$share")
  [ -f "$definition" ] || fail "$definition is not installed"
  grep -q "mimetype=\"$mime_type\"" "$definition" || fail "$definition does not name $mime_type"
  table_story "$table" >"$scratch/story.tlv"
  cp "$scratch/story.tlv" "$scratch/STORY.TLV"
  for name in story.tlv STORY.TLV; do
    # Without --syntax the highlighter picks the definition by the file name.
    env "${search[@]}" kate-syntax-highlighter --output-format=ansi --syntax-trace=format "$scratch/$name" \
      2>"$scratch/errors" | sed 's/\x1b\[[0-9;]*[mK]//g' | awk -f "$here/kate-trace.awk" >"$scratch/kinds"
    if [ -s "$scratch/errors" ]; then
      cat "$scratch/errors" >&2
      fail "kate-syntax-highlighter complained about $name"
    fi
    compare "$table" "$scratch/kinds" "kate-syntax-highlighter on $name"
  done
}

# gtksourceview SHARE TABLE: the language file of each version is valid by
# that version's schema, binds the story type and *.tlv, and GtkSourceView
# itself gives every line of the table its kinds of runs.
check_gtksourceview() {
  need xmllint libxml2-utils
  local share="$1" table="$2" version schema languages file search
  table_story "$table" >"$scratch/story.tlv"
  for version in 4 5; do
    schema="/usr/share/gtksourceview-$version/language-specs/language2.rng"
    [ -f "$schema" ] || fail "$schema is missing (Debian package libgtksourceview-$version-common)"
    languages="$share/gtksourceview-$version/language-specs"
    file="$languages/tolve.lang"
    search="$languages"
    if system_share "$share"; then search=""; fi
    [ -f "$file" ] || fail "$file is not installed"
    xmllint --noout --relaxng "$schema" "$file" 2>"$scratch/errors" \
      || { cat "$scratch/errors" >&2; fail "$file is not valid by $schema"; }
    grep -q "<property name=\"mimetypes\">$mime_type</property>" "$file" || fail "$file does not bind $mime_type"
    grep -q '<property name="globs">\*\.tlv;' "$file" || fail "$file does not bind *.tlv"
    /usr/bin/python3 -c "import gi; gi.require_version('GtkSource', '$version')" 2>/dev/null \
      || fail "GtkSourceView $version for Python is missing (Debian packages python3-gi, gir1.2-gtksource-$version)"
    /usr/bin/python3 "$here/gtksourceview-runs.py" "$version" "$search" "$scratch/story.tlv" \
      >"$scratch/kinds" 2>"$scratch/errors" || { cat "$scratch/errors" >&2; fail "GtkSourceView $version failed"; }
    if [ -s "$scratch/errors" ]; then
      cat "$scratch/errors" >&2
      fail "GtkSourceView $version complained about $file"
    fi
    compare "$table" "$scratch/kinds" "GtkSourceView $version"
  done
}

# Runs Vim as a user would, with no settings of its own but the installed
# system files: "vim_run SHARE ARGS..." (commands, then files).
vim_run() {
  local vimfiles="$1/vim/vimfiles" search=()
  need vim vim
  [ -d "$vimfiles" ] || fail "$vimfiles is not installed"
  system_share "$1" || search=(--cmd "set runtimepath^=$vimfiles")
  shift
  vim -es -N -u NONE -i NONE -n "${search[@]}" \
    --cmd 'filetype plugin on' --cmd 'syntax on' "$@" </dev/null
}

# vim-syntax SHARE TABLE: *.tlv and *.TLV are stories, and every line of
# the table shows its kinds of runs.
check_vim-syntax() {
  local share="$1" table="$2" name
  table_story "$table" >"$scratch/story.tlv"
  cp "$scratch/story.tlv" "$scratch/STORY.TLV"
  for name in story.tlv STORY.TLV; do
    RUNS_OUT="$scratch/runs" vim_run "$share" -S "$here/syntax-runs.vim" "$scratch/$name" \
      || fail "vim failed on $name"
    [ "$(head -n 1 "$scratch/runs")" = "filetype tolve" ] || fail "vim gives $name the $(head -n 1 "$scratch/runs")"
    tail -n +2 "$scratch/runs" >"$scratch/kinds"
    compare "$table" "$scratch/kinds" "vim on $name"
  done
}

# vim_read SHARE FILE: what Vim made of FILE, set up as many users have
# it (Latin-1 as the last resort), into $scratch/read: file type, encoding,
# byte-order mark, line format, then the lines. Vim then writes the file
# back, and 'fileencodings' must be as it was.
vim_read() {
  local fencs=ucs-bom,utf-8,default,latin1
  vim_run "$1" --cmd "set fileencodings=$fencs" \
    -c 'call writefile([&filetype, &fileencoding, &bomb, &fileformat] + getline(1, "$"), $READ_OUT)' \
    -c "if &fileencodings !=# '$fencs' | call writefile(['fileencodings ' . &fileencodings], \$READ_OUT, 'a') | endif" \
    -c 'write' -c 'qall!' "$2" || fail "vim failed on $2"
}

# vim-encoding SHARE: a Shift-JIS story with Windows line ends opens
# decoded and is written back byte for byte; UTF-8 stories, with or without
# a byte-order mark, open as UTF-8; a Shift-JIS file that is no story is
# left to the user's settings.
check_vim-encoding() {
  local share="$1" text='トルヴェへようこそ。' name
  export READ_OUT="$scratch/read"
  printf 'loc=2,1\r\n%s\r\n//\r\n' "$text" | iconv -f UTF-8 -t CP932 >"$scratch/SJIS.TLV"
  printf 'loc=2,1\n%s\n' "$text" >"$scratch/utf8.tlv"
  printf '\xef\xbb\xbfloc=2,1\n%s\n' "$text" >"$scratch/bom.tlv"
  printf '%s\n' "$text" | iconv -f UTF-8 -t CP932 >"$scratch/sjis.txt"
  for name in SJIS.TLV utf8.tlv bom.tlv sjis.txt; do
    cp "$scratch/$name" "$scratch/$name.orig"
  done

  vim_read "$share" "$scratch/SJIS.TLV"
  printf '%s\n' tolve cp932 0 dos loc=2,1 "$text" // | diff -u - "$READ_OUT" >&2 \
    || fail "vim does not read a Shift-JIS story as one"
  cmp -s "$scratch/SJIS.TLV" "$scratch/SJIS.TLV.orig" || fail "vim changed the bytes of a Shift-JIS story it wrote back"

  vim_read "$share" "$scratch/utf8.tlv"
  printf '%s\n' tolve utf-8 0 unix loc=2,1 "$text" | diff -u - "$READ_OUT" >&2 \
    || fail "vim does not read a UTF-8 story as one"
  vim_read "$share" "$scratch/bom.tlv"
  printf '%s\n' tolve utf-8 1 unix loc=2,1 "$text" | diff -u - "$READ_OUT" >&2 \
    || fail "vim does not read a UTF-8 story with a byte-order mark as one"
  cmp -s "$scratch/bom.tlv" "$scratch/bom.tlv.orig" || fail "vim changed the bytes of a UTF-8 story it wrote back"

  vim_read "$share" "$scratch/sjis.txt"
  [ "$(sed -n 2p "$READ_OUT")" = latin1 ] || fail "vim reads a .txt file as $(sed -n 2p "$READ_OUT"), not by the user's settings"
}

# vim-editing SHARE: with indenting and wrapping on, as many users have
# them, a line typed after an indented one starts at the first column (a
# blank would make a command text), and a long line is not broken.
check_vim-editing() {
  local share="$1" long='txt=a line of text that runs well past the width of twenty'
  export EDIT_OUT="$scratch/edited"
  printf 'cls\n' >"$scratch/story.tlv"
  vim_run "$share" --cmd 'set autoindent smartindent cindent textwidth=20 formatoptions+=tc' \
    -c "execute \"normal! Go  indented\\<CR>cls\\<CR>$long\"" \
    -c 'call writefile(getline(1, "$"), $EDIT_OUT)' -c 'qall!' "$scratch/story.tlv" \
    || fail "vim failed to edit story.tlv"
  printf '%s\n' cls '  indented' cls "$long" | diff -u - "$EDIT_OUT" >&2 \
    || fail "vim changes the lines typed into a story"
}

# vim-make SHARE BINDIR: in a story, :make runs the tolve-check of BINDIR
# and puts each finding in the quickfix list at its line with its level;
# the summary that ends the output is not one.
check_vim-make() {
  local share="$1" story="$scratch/story.tlv"
  export PATH="$2:$PATH" QF_OUT="$scratch/quickfix"
  need tolve-check "tolve (build it first)"
  printf '%s\n' 'cls' 'CLS' 'pic=NOPE.BMP' '///' 'after the end' >"$story"
  (cd "$scratch" && vim_run "$share" -c 'silent make!' \
    -c 'call writefile(map(getqflist(), {_, e -> join([bufname(e.bufnr), e.lnum, e.type, e.valid, e.text], "|")}), $QF_OUT)' \
    -c 'qall!' story.tlv) || fail "vim failed to :make story.tlv"
  local entry
  for entry in 'story.tlv|2|w|1|"CLS" is printed as text' 'story.tlv|3|e|1|pic=: "NOPE.BMP"' 'story.tlv|5|n|1|'; do
    grep -qF "$entry" "$QF_OUT" || { cat "$QF_OUT" >&2; fail "the quickfix list of :make holds no $entry"; }
  done
  if grep -v '^story\.tlv|[1-9][0-9]*|[ewn]|1|' "$QF_OUT" >&2; then
    fail "the quickfix list of :make holds entries that are not findings"
  fi
}

command="$1"; shift
"check_$command" "$@"
