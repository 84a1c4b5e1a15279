#!/usr/bin/env bash
# Screenshot mode: opens a built program under a virtual X server with a
# real window manager and writes a PNG of the whole screen.
#   tools/screenshot.sh PROGRAM OUT.png [XDOTOOL-KEYS...]
# Keys, if given, are typed into the window first (xdotool key names, e.g.
# Cyrillic_es Tab space), so a graded window can be shown too.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    [[ $# -ge 2 ]] || { echo "usage: $0 PROGRAM OUT.png [KEYS...]" >&2; exit 2; }
    exec "$here/desktop.sh" --size "${QUIZ_SCREEN_SIZE:-1024x768}" "$0" --inside "$@"
fi
shift
program=$1 out=$2
shift 2
for tool in xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: install xdotool and imagemagick" >&2; exit 2; }
done

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
sleep 0.5
if [[ $# -gt 0 ]]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    for key in "$@"; do xdotool key --delay 30 "$key"; done
    sleep 0.3
fi
import -window root "$out"
echo "wrote $out"
