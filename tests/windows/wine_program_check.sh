#!/usr/bin/env bash
# Runs one Windows quiz under Wine as a pupil would, on the virtual desktop
# of tools/desktop.sh, and checks what Windows users would see:
#   wine_program_check.sh PROGRAM.exe NAME TEMPLATE_PREFIX HOST_BUILD [QUIZ_FILE]
# - at 96 dpi: the client size of the description, its caption as the title
#   (blank for an empty caption), the place
#   the rule gives, its largest picture exactly as the Linux program shows
#   it, Cyrillic typed on a Russian layout graded "5" when all is right and
#   the band's mark for a mixed set, and status 0 when closed;
# - at 144 dpi (150 %, set in the prefix): the client size at that DPI.
# HOST_BUILD is the build for this machine: its tests/trigger_point tells
# what the description says, and its list of programs holds the same quiz
# built for Linux. With QUIZ_FILE, PROGRAM.exe is the quiz player opening
# that file, NAME the file's name, and the Linux quiz player opens it too.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    exec "$here/../../tools/desktop.sh" --size 1280x1024 "$0" --inside "$@"
fi
shift
exe=$1 name=$2 template=$3 host=$4 file=${5:-}
describe=$host/tests/trigger_point
# The same program built for this machine: the quiz, or the player with the same file.
if [[ -n "$file" ]]; then
    linux=("$("$here/../../tools/program_path.sh" quiz_player "$host" || true)" "$file")
else
    linux=("$("$here/../../tools/program_path.sh" "$name" "$host" || true)")
fi
[[ -x "$describe" && -x "${linux[0]}" ]] || { echo "$name: the build for this machine in $host lacks it or trigger_point"; exit 1; }

# shellcheck source=wine_scratch.sh
source "$here/wine_scratch.sh" "$template"
fail() { echo "$name: $*" >&2; [[ -z "${QUIZ_WINE_KEEP:-}" ]] || cp "$scratch"/*.png "$QUIZ_WINE_KEEP"/ 2>/dev/null; exit 1; }
# Real key events on a Russian layout, as a pupil's keyboard sends them;
# Wine reads the layout when it starts.
setxkbmap ru
wineserver --persistent=10

shot() { import -window root "$1"; }
# The quiz's window: Wine maps the client area as the X window that the
# window manager frames.
start() {
    wine "$exe" ${file:+"$(winepath -w "$file")"} >"$scratch/out" 2>&1 &
    pid=$!
    window=
    for _ in $(seq 120); do
        for candidate in $(xdotool search --onlyvisible --classname "$(basename "$exe")" 2>/dev/null); do
            [[ $(xwininfo -id "$candidate" | awk '/Width:/ { print $2 }') -gt 100 ]] && window=$candidate
        done
        [[ -n "$window" ]] && break
        sleep 0.5
    done
    [[ -n "$window" ]] || fail "the window did not appear"
    sleep 2  # drawn
    read -r x y width height < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
}
# Closes it as the title bar's close button does; the program must end with 0.
close() {
    wmctrl -i -c "$window"
    local status=0
    timeout 30 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.2; done" || fail "did not end after closing"
    wait "$pid" || status=$?
    pid=
    [[ $status -eq 0 ]] || fail "ended with status $status after closing"
}
# The mark the window shows, read off the screen: inside the control's
# border, in black on white, as character recognition reads best, told
# which characters the marks are made of.
mark() {
    local area
    read -r -a area < <("$describe" --area mark "$name")
    shot "$scratch/marked.png"
    local inset=$((3 + area[3] / 10))
    convert "$scratch/marked.png" \
        -crop "$((area[2] - 2 * inset))x$((area[3] - 2 * inset))+$((x + area[0] + inset))+$((y + area[1] + inset))" \
        +repage -colorspace Gray -normalize -threshold 60% "$scratch/mark.png"
    if [[ $(convert "$scratch/mark.png" -format '%[fx:mean < 0.5]' info:) == 1 ]]; then
        mogrify -negate "$scratch/mark.png"
    fi
    mogrify -bordercolor white -border 10 -resize 300% "$scratch/mark.png"
    tesseract "$scratch/mark.png" - --psm 10 -c tessedit_char_whitelist="$1" 2>/dev/null | tr -dc "$1"
}
# Types a set of answers (trigger_point --answers) and grades.
answer() {
    local expected= marks=
    while read -r cx cy keys; do
        if [[ "$cx" == mark ]]; then expected=$cy marks=$keys; continue; fi
        # Wine hands the focus to the clicked cell a moment after the click:
        # keys sent at once may still reach the cell before. What the cell
        # holds is then selected and deleted with keys every layout has: a
        # letter the Russian layout lacks (Ctrl+A) makes xdotool remap a key
        # for it, and Wine does not always see that change in time, so the
        # new letter would join the old one.
        # A file quiz's cell holds one letter that a typed one replaces, and
        # End there moves to the word's last cell: Delete empties the cell
        # without moving instead.
        if [[ -n "$file" ]]; then
            xdotool mousemove --sync --window "$window" "$cx" "$cy" click 1 sleep 0.3 key Delete
        else
            xdotool mousemove --sync --window "$window" "$cx" "$cy" click 1 sleep 0.3 key End shift+Home BackSpace
        fi
        # shellcheck disable=SC2086
        xdotool key --delay 20 $keys
    done < <("$describe" --answers "$1" "$name")
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $("$describe" "$name") click 1
    sleep 1
    local shown
    shown=$(mark "$marks")
    [[ "$shown" == "$expected" ]] || fail "$1 answers: the window shows the mark '$shown', not '$expected'"
    echo "$name: $1 answers typed on a Russian layout, graded $shown"
}

start
read -r want_width want_height < <("$describe" --client 96 "$name")
[[ "$width x $height" == "$want_width x $want_height" ]] \
    || fail "client area ${width}x$height at 96 dpi, not ${want_width}x$want_height"
title=$(xprop -id "$window" _NET_WM_NAME WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p' | head -n 1)
caption=$("$describe" --caption "$name")
[[ "${title// /}" == "${caption// /}" ]] || fail "the title is '$title', not '$caption'"

# Placed as the description says. The frame Windows knows is not the one the
# X window manager draws under Wine, so the rule's vertical place is checked
# for any frame up to 40 pixels high; across, the frame is the same on both
# sides and the client area is centred.
read -r -a placement < <("$describe" --placement "$name")
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { sub(/x/, " ", $2); print $2 }')
case "${placement[0]}" in
    rule)
        awk -v x="$x" -v y="$y" -v w="$width" -v h="$height" -v sw="$screen_width" -v sh="$screen_height" \
            -v d="${placement[1]}" 'BEGIN {
                centre = (sw - w) / 2
                low = (sh - h - 48) / d; high = (sh - h) / d + 40
                exit !(x >= centre - 1 && x <= centre + 1 && y >= low && y <= high) }' \
            || fail "client area at $x,$y: not where the rule (divisor ${placement[1]}) puts it on ${screen_width}x$screen_height"
        ;;
    manual)
        [[ "$x,$y" == "${placement[1]},${placement[2]}" ]] \
            || fail "client area at $x,$y, not at the described ${placement[1]},${placement[2]}"
        ;;
esac
echo "$name: ${width}x$height at $x,$y on ${screen_width}x$screen_height, titled '$title'"

# The largest picture, replayed from its recording, is the Linux program's to
# the pixel, the same recording drawn by the same Qt, outside the texts over
# it, which the two systems draw each with its own font engine.
areas=()
while read -r area; do areas+=("$area"); done < <("$describe" --area picture "$name")
if [[ ${#areas[@]} -gt 0 ]]; then
    read -r -a picture <<<"${areas[0]}"
    shot "$scratch/windows.png"
    "${linux[@]}" >/dev/null 2>&1 &
    linux_pid=$!
    linux_window=$(timeout 30 xdotool search --sync --onlyvisible --classname "$(basename "${linux[0]}")" | head -n 1)
    sleep 1
    read -r lx ly < <(xwininfo -id "$linux_window" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }')
    import -window root "$scratch/linux.png"
    kill "$linux_pid"
    wait "$linux_pid" 2>/dev/null || true
    # Only what lies inside the client area.
    px=${picture[0]} py=${picture[1]} pw=${picture[2]} ph=${picture[3]}
    ((px < 0)) && { pw=$((pw + px)); px=0; }
    ((py < 0)) && { ph=$((ph + py)); py=0; }
    ((px + pw > width)) && pw=$((width - px))
    ((py + ph > height)) && ph=$((height - py))
    masks=()
    for area in "${areas[@]:1}"; do
        read -r mx my mw mh <<<"$area"
        masks+=(-draw "rectangle $((mx - px)),$((my - py)) $((mx - px + mw - 1)),$((my - py + mh - 1))")
    done
    convert "$scratch/windows.png" -crop "${pw}x$ph+$((x + px))+$((y + py))" +repage \
        -fill black "${masks[@]}" "$scratch/a.png"
    # The two windows' places as X reports them may be a pixel apart from
    # where their pixels lie, so the Linux picture is looked for a pixel
    # around its place.
    differing=
    for dy in 0 -1 1; do
        for dx in 0 -1 1; do
            convert "$scratch/linux.png" -crop "${pw}x$ph+$((lx + px + dx))+$((ly + py + dy))" +repage \
                -fill black "${masks[@]}" "$scratch/b.png"
            differing=$(compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>&1 || true)
            [[ "$differing" != 0 ]] || break 2
        done
    done
    [[ "$differing" == 0 ]] || fail "its picture differs from the Linux program's in $differing pixels"
    echo "$name: its ${pw}x$ph picture is the Linux program's to the pixel"
fi

xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
answer all
answer mixed
close
echo "$name: ended with status 0 when closed"

# At 150 %: Windows tells the program the screen's DPI.
wineserver --kill
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver --wait
start
read -r want_width want_height < <("$describe" --client 144 "$name")
[[ "$width x $height" == "$want_width x $want_height" ]] \
    || fail "client area ${width}x$height at 144 dpi, not ${want_width}x$want_height"
close
echo "$name: ${width}x$height at 144 dpi, ended with status 0"
