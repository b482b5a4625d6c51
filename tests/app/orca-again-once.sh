#!/usr/bin/env bash
# orca-again-once.sh SCRIPT ARGS...: runs the Orca check, and once more when
# it fails. Orca and speech-dispatcher are programs of their own, started
# fresh for each run, and on a machine busy with the sanitizer build they
# now and then take longer than a step waits; a second failure is a real one.
set -u
bash "$@" && exit 0
echo "the Orca check failed once; running it again" >&2
bash "$@"
