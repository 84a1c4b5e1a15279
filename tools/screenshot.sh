#!/usr/bin/env bash
# Screenshot mode: opens a built program under a virtual X server with a
# real window manager and writes a PNG.
#   tools/screenshot.sh [--window] [--click X Y] [--open FILE] PROGRAM OUT.png [KEYS...]
# --open FILE: the program opens FILE (the quiz player, a quiz file). KEYS are
# typed into the window first (xdotool key names, e.g. Cyrillic_es Tab
# space); --click then clicks the window's client area at X Y; --window crops
# the PNG to the window and its frame instead of the whole screen.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    [[ $# -ge 2 ]] || { echo "usage: $0 [--window] [--click X Y] [--open FILE] PROGRAM OUT.png [KEYS...]" >&2; exit 2; }
    exec "$here/desktop.sh" --size "${QUIZ_SCREEN_SIZE:-1024x768}" "$0" --inside "$@"
fi
shift
crop=false click=() open=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        --window) crop=true; shift ;;
        --click) click=("$2" "$3"); shift 3 ;;
        --open) open=("$2"); shift 2 ;;
        *) break ;;
    esac
done
program=$1 out=$2
shift 2
for tool in xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: install xdotool and imagemagick" >&2; exit 2; }
done

"$program" "${open[@]}" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
sleep 0.5
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
for key in "$@"; do xdotool key --delay 30 "$key"; done
if [[ ${#click[@]} -eq 2 ]]; then
    xdotool mousemove --window "$window" "${click[0]}" "${click[1]}" click 1
    xdotool mousemove 0 0
fi
sleep 0.3
if $crop; then
    # The client area's place on the screen, grown by the frame's extents.
    info=$(xwininfo -id "$window")
    field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    width=$(($(field Width) + left + right)) height=$(($(field Height) + top + bottom))
    x=$(($(field 'Absolute upper-left X') - left)) y=$(($(field 'Absolute upper-left Y') - top))
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$out"
else
    import -window root "$out"
fi
echo "wrote $out"
