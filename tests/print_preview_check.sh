#!/usr/bin/env bash
# Printing as a teacher meets it, on the virtual desktop of tools/desktop.sh:
# the quiz player and the editor, each with a quiz file, open the print
# preview on Ctrl+P, though neither program links Qt's print support (it is
# loaded at the first print); and a player whose print module is missing
# tells so in a message box and goes on.
#   print_preview_check.sh PLAYER EDITOR FILE [SHOTS]
# PLAYER and EDITOR may be the built or the installed programs. SHOTS: a
# folder that gets a screenshot of each preview and of the message.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    exec "$here/../tools/desktop.sh" --size 1280x1024 "$0" --inside "$@"
fi
shift
player=$1 editor=$2 file=$3 shots=${4:-}

scratch=$(mktemp -d)
pid=
cleanup() {
    [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
. "$here/private_session.sh"
private_home "$scratch"

failed=0
fail() {
    echo "FAIL: $1; the windows on the desktop:"
    xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
    failed=1
}

for program in "$player" "$editor"; do
    if readelf -d "$program" | grep -q 'NEEDED.*libQt6PrintSupport'; then
        fail "$(basename "$program") needs Qt's print support at its start"
    fi
done

# The first visible window whose title matches, once there is one within
# 30 s; asked again and again, as a search that meets a window as it goes
# away ends with an X error.
window_named() {
    local found
    for _ in $(seq 300); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) && [[ -n "$found" ]] && break
        sleep 0.1
    done
    [[ -n "$found" ]] && echo "${found%%$'\n'*}"
}

# The program's own window, once it is shown and has the keyboard.
program_window() {
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || return 1
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 0.5
    echo "$window"
}

shoot() {
    [[ -z "$shots" ]] || { mkdir -p "$shots"; import -window root "$shots/$1.png"; }
}

# Starts PROGRAM with the file, presses Ctrl+P and waits for a window titled
# like TITLE, which it shows as SHOT and closes with KEY; the program must
# still be running then.
print_once() {
    local name=$1 program=$2 title=$3 shot=$4 key=$5 window dialog
    "$program" "$file" >/dev/null 2>"$scratch/$name.stderr" &
    pid=$!
    window=$(program_window) || { fail "$name: the window did not appear"; kill "$pid"; pid=; return; }
    xdotool key --window "$window" ctrl+p
    if dialog=$(window_named "$title"); then
        sleep 1
        shoot "$shot"
        xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
        xdotool key "$key"
        for _ in $(seq 100); do
            xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 || break
            sleep 0.1
        done
        kill -0 "$pid" 2>/dev/null || fail "$name: the program ended with its preview or message"
    else
        fail "$name: Ctrl+P showed no window titled $title ($(cat "$scratch/$name.stderr"))"
    fi
    wmctrl -i -c "$window" 2>/dev/null || true
    timeout 30 tail --pid="$pid" -f /dev/null || kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

print_once player "$player" '^Печать: ' player_preview Escape
print_once editor "$editor" '^Печать: ' editor_preview Escape
# The player alone in a folder of its own: no module beside it, none in a
# library folder next to it.
mkdir -p "$scratch/alone/bin"
cp "$player" "$scratch/alone/bin/"
print_once missing_module "$scratch/alone/bin/$(basename "$player")" '^Печать недоступна$' missing_module Return

[[ $failed -eq 0 ]] && echo "print preview: neither program links Qt's print support, Ctrl+P opens the preview in both, a missing module is told"
exit $failed
