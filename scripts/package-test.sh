#!/usr/bin/env bash
# package-test.sh [BUILD_DIR]: builds the Debian package from a built tree
# twice and compares the two, has lintian check it, installs it on this
# machine, draws the installed demo with the installed renderer, checks the
# desktop files, then removes the package and checks that its files are gone.
# Needs root or password-less sudo; skips otherwise.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  echo "package test skipped: installing a package needs root or password-less sudo"
  exit 0
fi

scratch="$(mktemp -d)"
log="$scratch/log"
installed=0
fail() { echo "package test FAILED: $*" >&2; exit 1; }
# The tools' chatter goes to a log that is shown only when one of them fails.
quiet() { "$@" >>"$log" 2>&1 || { cat "$log" >&2; fail "$*"; }; }
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -q "$@"; }
cleanup() {
  if [ "$installed" -eq 1 ]; then
    apt_get remove -y tolve >/dev/null 2>&1 || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# A package needs a maintainer with an address, which the default leaves out
# rather than make one up; the test then packs as the person who runs it,
# named as Debian's tools name them, else as git knows them, else as the
# local account.
pack=(cpack -G DEB --config "$build/CPackConfig.cmake")
lintian_skips=()
maintainer="$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_MAINTAINER "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
if [[ "$maintainer" != *"<"*"@"*">" ]]; then
  name="${DEBFULLNAME:-$(git -C "$root" config user.name || true)}"
  address="${DEBEMAIL:-$(git -C "$root" config user.email || true)}"
  # A fresh machine may know neither: then the local account packs it, as
  # Debian's own tools fall back to it. lintian rightly finds such an address
  # unfit for a package that is shipped; this one is only installed here.
  if [ -z "$name" ] || [ -z "$address" ]; then
    name="$(id -un)"
    address="$(id -un)@$(uname -n)"
    lintian_skips+=(--suppress-tags root-in-contact,bogus-mail-host,bogus-mail-host-in-debian-changelog)
  fi
  maintainer="$name <$address>"
  pack+=(-D "CPACK_DEBIAN_PACKAGE_MAINTAINER=$maintainer")
fi

# Packed twice from one tree with no time chosen, the package is the same to
# the byte, and every file in it carries the time of the last commit.
rm -f "$build"/tolve_*.deb
quiet env -u SOURCE_DATE_EPOCH "${pack[@]}" -B "$scratch/first"
quiet env -u SOURCE_DATE_EPOCH "${pack[@]}" -B "$build"
package="$(ls "$build"/tolve_*.deb)"
echo "package test: $(basename "$package")"
cmp "$scratch/first/$(basename "$package")" "$package" >&2 || fail "two packages of the same tree differ"
if commit_time="$(git -C "$root" log -1 --format=%ct 2>/dev/null)"; then
  stamp="$(TZ=UTC date -d "@$commit_time" '+%F %T')"
  dpkg-deb --fsys-tarfile "$package" | TZ=UTC tar -tv --full-time >"$scratch/times"
  if grep -v -F " $stamp ./" "$scratch/times" >&2; then
    fail "the files above do not carry the last commit's time ($stamp)"
  fi
fi
[ "$(dpkg-deb -f "$package" Maintainer)" = "$maintainer" ] || fail "the package's maintainer is not $maintainer"

# Built again from the same sources in another folder, as reproducible
# builds vary the build path, the package is the same to the byte: only the
# programs are built there, with the build type and compiler of this tree.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
elsewhere="$scratch/built elsewhere"
# A compiler launcher such as ccache with a base folder hands the compiler
# paths relative to each build folder, so such a tree cannot match a build
# elsewhere; CI builds without one.
if [ -n "$(cached CMAKE_CXX_COMPILER_LAUNCHER)" ]; then
  echo "package test: not compared with a build elsewhere (built through $(cached CMAKE_CXX_COMPILER_LAUNCHER))"
else
  quiet cmake -S "$(cached CMAKE_HOME_DIRECTORY)" -B "$elsewhere" \
    -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" \
    -DTOLVE_PACKAGE_MAINTAINER="$(cached TOLVE_PACKAGE_MAINTAINER)" \
    -DTOLVE_PACKAGE_HOMEPAGE="$(cached TOLVE_PACKAGE_HOMEPAGE)" \
    -DTOLVE_BUILD_TESTS=OFF -DTOLVE_BUILD_BENCH=OFF
  quiet cmake --build "$elsewhere" --parallel "$(nproc)"
  quiet env -u SOURCE_DATE_EPOCH "${pack[@]/$build/$elsewhere}" -B "$scratch/second"
  cmp "$scratch/second/$(basename "$package")" "$package" >&2 || fail "packages built in two folders differ"
fi

# Errors, warnings and informational tags all count, and the package
# overrides none of them.
command -v lintian >/dev/null 2>&1 || fail "lintian is missing (see scripts/packages.txt)"
status=0
lintian --display-info --no-tag-display-limit "${lintian_skips[@]}" "$package" >"$scratch/lintian" 2>&1 || status=$?
if grep -E '^[EWI]: ' "$scratch/lintian" >&2; then
  fail "lintian reports the tags above"
fi
[ "$status" -eq 0 ] || { cat "$scratch/lintian" >&2; fail "lintian failed"; }

# Several checkouts may share this machine: one install, check and removal
# at a time, so that none removes the package another is looking at.
exec 9>/tmp/tolve-package-test.lock
flock 9

installed=1
quiet apt_get install -y "$package"
mapfile -t files < <(dpkg-query -L tolve | while read -r path; do
  [ -d "$path" ] && [ ! -L "$path" ] || echo "$path"; done)

for path in /usr/bin/tolve-render /usr/lib/tolve/tolve-render /usr/share/tolve/tolve.tlv \
    /usr/share/applications/tolve.desktop /usr/share/mime/packages/tolve.xml \
    /usr/share/thumbnailers/tolve.thumbnailer \
    /usr/share/icons/hicolor/scalable/apps/tolve.svg /usr/share/icons/hicolor/48x48/apps/tolve.png \
    /usr/share/man/man1/tolve.1.gz /usr/share/man/man1/tolve-render.1.gz \
    /usr/share/man/man5/tolve-story.5.gz \
    /usr/share/doc/tolve/story-format.md /usr/share/doc/tolve/quickstart-ja.md \
    /usr/share/doc/tolve/copyright /usr/share/doc/tolve/changelog.gz; do
  [ -e "$path" ] || fail "$path is not installed"
done
if [ -x /usr/lib/tolve/tolve ]; then
  [ -L /usr/bin/tolve ] || fail "/usr/bin/tolve is not installed"
fi
if command -v man >/dev/null 2>&1; then
  man -w tolve-render >/dev/null 2>&1 || fail "man does not find the page of tolve-render"
  man -w 5 tolve-story >/dev/null 2>&1 || fail "man does not find the page of the story format"
fi

# The demo's files are not taken for a readme, and its document reads as
# it is in a UTF-8 terminal or editor.
if ls /usr/share/tolve | grep -i '^readme' >&2; then
  fail "the demo's folder holds a file named like a readme"
fi
for document in /usr/share/tolve/*.TEXT; do
  iconv -f UTF-8 -t UTF-8 "$document" >/dev/null 2>&1 || fail "$document is not UTF-8"
done
quiet env QT_QPA_PLATFORM=offscreen /usr/bin/tolve-render /usr/share/tolve/tolve.tlv --out "$scratch/out" --turns 2
for png in turn-0001.png turn-0002.png; do
  [ -s "$scratch/out/$png" ] || fail "the installed tolve-render wrote no $png"
done

# A file manager runs the installed thumbnailer entry's Exec line on a story;
# the check of the installed tree does the same, with the file manager's
# substitutions, and looks at the PNG it wrote.
quiet bash "$root/tests/desktop/check.sh" thumbnailer /usr/share/thumbnailers/tolve.thumbnailer \
  /usr/share/mime/packages/tolve.xml /usr/share/tolve/tolve.tlv /usr/bin

# The editors find the story files where the package put them, by their own
# search paths alone.
for check in kate gtksourceview vim-syntax; do
  quiet bash "$root/tests/editors/check.sh" "$check" /usr/share "$root/tests/editors/lines.tsv"
done
for check in vim-encoding vim-editing; do
  quiet bash "$root/tests/editors/check.sh" "$check" /usr/share
done
quiet bash "$root/tests/editors/check.sh" vim-make /usr/share /usr/bin

# Started without a story, the installed viewer must find the demo in its
# data folder (through the link on PATH) and look for its settings in the
# configuration folder of whoever runs it, root included. It shows a window
# and waits, so it is stopped after a while; what it opened tells where it
# looked.
check_viewer() {
  local user=() home="$scratch/home" trace="$scratch/viewer.trace"
  mkdir -p "$home"
  if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    chown nobody "$home"
    user=(-u nobody)
  fi
  if ! strace -f "${user[@]}" -e trace=openat -o "$trace" \
      env HOME="$home" XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/tolve >>"$log" 2>&1; then
    [ -s "$trace" ] || { echo "package test: viewer start not checked (strace cannot trace here)"; return; }
  fi
  grep -q 'openat([^"]*"/usr/share/tolve/tolve.tlv", O_RDONLY[^=]*= [0-9]' "$trace" \
    || { cat "$log" >&2; fail "the installed viewer did not open the demo /usr/share/tolve/tolve.tlv"; }
  grep -q "\"$home/.config/tolve/tolve.ini\"" "$trace" \
    || fail "the installed viewer did not look for its settings in ~/.config/tolve"
  if grep -q '"/usr/lib/tolve/tolve\.\(ini\|lst\)"' "$trace"; then
    fail "the installed viewer looked for its settings beside the program"
  fi
}
if [ -x /usr/lib/tolve/tolve ]; then
  if command -v strace >/dev/null 2>&1; then
    check_viewer
  else
    echo "package test: viewer start not checked (no strace)"
  fi
fi

# The system's triggers (shared-mime-info) register the story type on
# installation and drop it on removal.
registered() { [ -f /usr/share/mime/globs2 ] && grep -q ':text/x-tolve-story:\*\.tlv$' /usr/share/mime/globs2; }
mime_database=0
if dpkg-query -W -f='${Status}' shared-mime-info 2>/dev/null | grep -q 'install ok installed'; then
  mime_database=1
  registered || fail "the story type is not in the MIME database"
fi

quiet apt_get remove -y tolve
installed=0
if dpkg-query -W -f='${Status}' tolve 2>/dev/null | grep -q 'install ok installed'; then
  fail "tolve is still installed"
fi
for path in "${files[@]}" /usr/lib/tolve /usr/share/tolve; do
  if [ -e "$path" ] || [ -L "$path" ]; then
    fail "$path is left after removing the package"
  fi
done
if [ "$mime_database" -eq 1 ] && registered; then
  fail "the story type is still in the MIME database"
fi
echo "package test: installed, drew the demo, removed (${#files[@]} files)"
