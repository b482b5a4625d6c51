#!/usr/bin/env bash
# orca-reads-demo.sh VIEWER STORY: starts Orca, the screen reader, with
# speech-dispatcher playing into a null audio sink, opens STORY in VIEWER,
# turns its pages as a reader would (Space, Enter, a click, Space) and asks
# Orca to read the page (where am I, flat review, say all), then requires
# each page's own line, and the fifth page's pictures, among what Orca
# spoke. Orca writes every phrase it speaks to its debug file as
# "SPEECH OUTPUT:". Runs on an X server with a window manager and a session
# bus whose AT-SPI bus is up (with-window-manager.sh, with-accessibility-bus.sh).
set -u
viewer=$1
story=$2

work="$(mktemp -d)"
speaker=
reader=
cleanup() {
    # A failed run's whole log, kept where asked for.
    [ -n "${TOLVE_ORCA_LOG:-}" ] && cp "$log" "$TOLVE_ORCA_LOG" 2>/dev/null
    # unshare waits on, ignoring SIGTERM; its child, the first process of
    # the namespace, takes the rest of it along when killed.
    [ -n "$reader" ] && kill -KILL $(ps -o pid= --ppid "$reader") 2>/dev/null
    [ -n "$speaker" ] && kill "$speaker" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Orca and speech-dispatcher read and write only in this folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/orca" "$work/python"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Without an audio sink that takes its sound, speech-dispatcher stops
# answering after two phrases; libao's null driver takes all of it.
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
echo 'AudioOutputMethod "libao"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'default_driver=null' >"$HOME/.libao"
# Orca block-buffers its debug file; loaded into Orca alone, this makes it
# write each line as it is logged.
log="$work/orca.log"
cat >"$work/python/sitecustomize.py" <<EOF
import builtins

_open = builtins.open


def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == "$log":
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _line_buffered
EOF

# Orca ends every other Orca of the user it finds, and speech-dispatcher
# is one a user: both run in a process namespace of their own, which ends
# with the reader.
unshare --pid --fork --mount-proc --kill-child \
    env PYTHONPATH="$work/python" sh -c '
        speech-dispatcher -d -t 0 || exit 1
        exec orca --debug-file="$1" -u "$2"' orca "$log" "$work/orca" >"$work/orca.out" 2>&1 &
reader=$!

# What Orca spoke, each line of each phrase a line: the phrases it logs
# (SPEECH OUTPUT), and those it sends speech-dispatcher itself, as say all
# does. A phrase of several lines goes on, indented, to the end its marks.
spoken() {
    awk '
        /SPEECH OUTPUT: \047/ { phrase = 1; sub(/^.*SPEECH OUTPUT: \047/, "") }
        /SPEECH DISPATCHER: Speaking \047/ { said = 1; sub(/^.*SPEECH DISPATCHER: Speaking \047/, "") }
        phrase {
            sub(/^ +/, "")
            if (sub(/\047 ?\[?\{.*$/, "")) phrase = 0
            print
        }
        said {
            sub(/^ +/, "")
            if (sub(/<\/speak>.*$/, "")) said = 0
            gsub(/<[^>]*>/, "")
            print
        }' "$log" 2>/dev/null
}
# Waits up to $2 tenths of a second for a line holding $1 spoken after the
# first $3 lines.
wait_spoken() {
    local tries=0
    until spoken | tail -n "+$((${3:-0} + 1))" | grep -qF -- "$1"; do
        tries=$((tries + 1))
        if [ "$tries" -gt "$2" ] || ! kill -0 "$reader" 2>/dev/null; then
            return 1
        fi
        sleep 0.1
    done
}

if ! wait_spoken 'Screen reader on.' 600; then
    echo "Orca did not start:" >&2
    cat "$work/orca.out" >&2
    exit 1
fi
"$viewer" "$story" >"$work/viewer.out" 2>&1 &
speaker=$!

# The steps: a key or a click, and the lines Orca is to speak after it.
failed=0
step() {
    local what=$1 before expected
    shift
    before="$(spoken | wc -l)"
    case "$what" in
        start) ;;
        click) xdotool mousemove --window "$(xdotool getactivewindow)" 200 200 click 1 ;;
        *) xdotool key "$what" ;;
    esac
    for expected in "$@"; do
        if ! wait_spoken "$expected" 150 "$before"; then
            echo "after $what, Orca did not speak: $expected" >&2
            failed=1
        fi
    done
}
step start 'トルヴェへようこそ。'
step space '文字の位置'
step Return '行の続きと文字の間隔'
step click 'フォントと色'
step space '絵の配置' 'BRICK' 'HILLS'
# Orca's own commands read the page: where am I the line read last and the
# pictures, flat review the line, say all the whole page.
step KP_Enter '絵の配置' 'BRICK'
step KP_Up '絵の配置'
step KP_Add '（backpic= で壁紙を敷き、pic= で絵をまん中に置きました）'

echo "== what Orca spoke =="
spoken
exit "$failed"
