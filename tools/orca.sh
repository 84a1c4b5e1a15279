#!/usr/bin/env bash
# Lets the Orca screen reader listen to a program on a virtual desktop, types
# the given keys into it, and prints what Orca says, one line per utterance.
# For looking and listening by hand: Orca is not among the build's packages
# (apt-get install orca). Orca takes up to half a minute to start here.
#   tools/orca.sh PROGRAM [XDOTOOL_KEY...]
# Example: tools/orca.sh build/puzzles/weather_riddles/quiz_weather_riddles \
#              BackSpace Cyrillic_es shift+Tab shift+Tab shift+Tab space
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $# -ge 1 ]] || { sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
command -v orca >/dev/null || { echo "Orca is missing: apt-get install orca" >&2; exit 2; }

if [[ -z "${QUIZ_ORCA_INSIDE:-}" ]]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/runtime"
    QUIZ_ORCA_INSIDE=$work XDG_RUNTIME_DIR=$work/runtime QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        dbus-run-session -- "$root/tools/desktop.sh" "$0" "$@" 2> >(grep -v 'fd limit' >&2)
    exit
fi

work=$QUIZ_ORCA_INSIDE
log=$work/orca.log
said() { grep -c 'SPEECH OUTPUT' "$log" 2>/dev/null || true; }
# Waits up to $2 tenths of a second for more than $1 utterances.
await() { for _ in $(seq "$2"); do [[ $(said) -gt $1 ]] && return; sleep 0.1; done; }

orca --replace --debug-file="$log" -u "$work/prefs" >"$work/orca.out" 2>&1 &
orca=$!
await 0 300                           # "Screen reader on."
"$1" >"$work/program.out" 2>&1 &
program=$!
await 1 100                           # the window's title
sleep 1
shift
for key in "$@"; do
    xdotool key "$key"
    sleep 1.5
done
sleep 1
kill "$program" "$orca" 2>/dev/null || true
wait "$program" "$orca" 2>/dev/null || true
sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'[ ]*{.*$/\1/p" "$log"
