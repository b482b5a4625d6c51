#!/bin/sh
# Runs a command on the X server of $DISPLAY with openbox managing its
# windows, as a reader's desktop would: the window manager, not the program,
# decides which window has the keyboard when a dialog closes.
# Usage: with-window-manager.sh command [arguments...]
set -u
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The manager announces itself on the root window once it manages windows.
# On a busy machine it may take seconds, or give up while the server is
# still settling; it is started again then.
tries=0
starts=1
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    if ! kill -0 "$manager" 2>/dev/null && [ "$starts" -lt 3 ]; then
        starts=$((starts + 1))
        openbox --sm-disable >/dev/null 2>&1 &
        manager=$!
    fi
    if [ "$tries" -gt 600 ] || ! kill -0 "$manager" 2>/dev/null; then
        echo "openbox did not start" >&2
        kill "$manager" 2>/dev/null
        exit 1
    fi
    sleep 0.05
done
"$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
