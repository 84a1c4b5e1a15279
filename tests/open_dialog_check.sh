#!/usr/bin/env bash
# The quiz player started without a file, as a teacher starts it from the
# menu, on the virtual desktop of tools/desktop.sh: it asks for a file in
# its open dialog; a broken file is told in a message box, and the dialog
# comes back in that file's folder; there Cancel ends the program with
# status 0, and a sound file opens its quiz.
#   open_dialog_check.sh PLAYER EXAMPLE [BUS]
# EXAMPLE: a sound word list with «Название:» and «Считать:» lines. BUS:
# none, or session for a session bus of its own; the check means the same
# either way.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    exec "$here/../tools/desktop.sh" --size 1024x768 "$0" --inside "$@"
fi
shift
player=$1 example=$2 bus=${3:-none}
title=$(sed -n 's/^Название: *//p' "$example" | head -n 1)

scratch=$(mktemp -d)
daemon= pid=
cleanup() {
    [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
    [[ -z "$daemon" ]] || kill "$daemon" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
. "$here/private_session.sh"
private_home "$scratch"
case "$bus" in
    none) ;;
    session) private_session_bus "$scratch"; daemon=$session_bus_daemon ;;
    *) echo "unknown session bus kind $bus" >&2; exit 2 ;;
esac

# The teacher's folder, away from the dialog's first one (Documents), and
# in it the example and the same file with a misspelt setting. The names
# are typed, so they are in Latin letters: xdotool types a letter outside
# the keyboard's layout by remapping a key, which can lose letters.
lessons=$scratch/lessons
mkdir -p "$lessons"
cp "$example" "$lessons/sound.crossword"
sed 's/^Считать:/Считат:/' "$example" >"$lessons/broken.crossword"
grep -q '^Считат:' "$lessons/broken.crossword" || { echo "$example has no «Считать:» line to break"; exit 2; }

failed=0
fail() {
    echo "$1; the windows on the desktop:"
    xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
    failed=1
}

# The first visible window with exactly this title, once there is one
# within 30 s. Asked again and again rather than with --sync: a search that
# meets a window as it goes away ends with an X error.
window_named() {
    local found
    for _ in $(seq 300); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) && [[ -n "$found" ]] && break
        sleep 0.1
    done
    [[ -n "$found" ]] && echo "${found%%$'\n'*}"
}

# Gives the window the keyboard, and a moment to settle: keys sent before
# its focused field is ready would be lost.
activate() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    for _ in $(seq 100); do
        [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]] && break
        sleep 0.05
    done
    sleep 0.5
}

# Types into the window's focused field and presses Return.
answer() {
    activate "$1"
    [[ -z "$2" ]] || xdotool type --delay 30 "$2"
    xdotool key Return
}

# The player's end, once it has come.
ended() {
    local status=0
    timeout 30 tail --pid="$pid" -f /dev/null || { fail "$1: the program did not end"; kill -9 "$pid"; }
    wait "$pid" || status=$?
    pid=
    [[ $status -eq 0 ]] || fail "$1: the program ended with status $status"
}

# A step that did not come: said, and the player ended.
gave_up() {
    fail "$1"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}

# One run of the player: the broken file first, then what the teacher does
# in the dialog that comes back (Escape, or the name of the sound file
# alone, which opens only where the dialog is in the lessons folder).
run() {
    local log=$scratch/$1.stderr dialog box quiz
    "$player" 2>"$log" >/dev/null &
    pid=$!
    dialog=$(window_named 'Открыть кроссворд') || { gave_up "$1: the open dialog did not appear"; return; }
    answer "$dialog" "$lessons/broken.crossword"
    box=$(window_named 'Кроссворд не открывается') || { gave_up "$1: no message about the broken file"; return; }
    grep -q 'broken.crossword.*«Считать»' "$log" || fail "$1: the fault was not told: $(cat "$log")"
    answer "$box" ""
    dialog=$(window_named 'Открыть кроссворд') || { gave_up "$1: the dialog did not come back"; return; }
    if [[ $1 == cancel ]]; then
        activate "$dialog"
        xdotool key Escape
    else
        answer "$dialog" "sound.crossword"
        quiz=$(window_named "$title") || { gave_up "$1: the quiz did not open"; return; }
        wmctrl -i -c "$quiz"
    fi
    ended "$1"
}

run cancel
run open
[[ $failed -eq 0 ]] && echo "open dialog ($bus): a broken file is told, the dialog comes back in its folder, Cancel ends with 0, a sound file opens"
exit $failed
