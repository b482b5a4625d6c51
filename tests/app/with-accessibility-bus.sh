#!/bin/sh
# with-accessibility-bus.sh PROGRAM [ARGS...]: runs PROGRAM on a session bus
# where the AT-SPI bus is up, as a desktop with a screen reader has it. The
# bus starts when it is first asked for its address; Qt only waits for it.
set -e
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
exec "$@"
