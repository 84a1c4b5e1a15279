#!/usr/bin/env bash
# Runs one quiz program as a pupil would (start, type, grade, close) under a
# checker, on the virtual desktop of tools/desktop.sh:
#   program_check.sh memcheck PROGRAM X Y [BUS [TEMP [FILE]]]
#       no memcheck error in our code
#   program_check.sh strace PROGRAM X Y [BUS [TEMP [FILE]]]
#       no network socket, no file written outside the toolkit's caches and
#       runtime directory, no other program started
# X Y: the grading control's centre in the window, in pixels.
# TEMP: the temporary folder as the program's Qt sees it (QDir::tempPath(),
# which honours TMPDIR; trigger_point --temp-path), where Qt makes its own
# runtime folder when it is given none; /tmp by default.
# FILE: a quiz file the program opens (the quiz player).
# BUS: the session the program meets, whatever the machine running the check
# has:
#   none            no session bus, but one could be autolaunched (dbus-x11)
#   session         a session bus of its own, as on a desktop
#   stopped         a session bus whose daemon does not answer
#   no-runtime-dir  no session bus and no XDG_RUNTIME_DIR either
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    exec "$here/../tools/desktop.sh" --size 1024x768 "$0" --inside "$@"
fi
shift
mode=$1 program=$2 x=$3 y=$4 bus=${5:-none} temp=${6:-/tmp}
# The runtime folder Qt falls back to without XDG_RUNTIME_DIR.
fallback_runtime=$temp/runtime-$(id -un)
shift $(($# < 6 ? $# : 6))  # what is left: the file to open, if any

scratch=$(mktemp -d)
daemon=
cleanup() {
    if [[ -n "$daemon" ]]; then kill -CONT "$daemon" 2>/dev/null; kill "$daemon" 2>/dev/null; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
. "$here/private_session.sh"
private_home "$scratch"
case "$bus" in
    none)
        # libdbus would autolaunch a bus here if the program let it.
        command -v dbus-launch >/dev/null || { echo "dbus-launch is missing: install dbus-x11"; exit 1; } ;;
    session|stopped)
        private_session_bus "$scratch"
        daemon=$session_bus_daemon
        [[ "$bus" == stopped ]] && kill -STOP "$daemon" ;;
    no-runtime-dir)
        unset XDG_RUNTIME_DIR ;;
    *) echo "unknown session bus kind $bus" >&2; exit 2 ;;
esac

case "$mode" in
    memcheck)
        checker=(valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=definite
                 --errors-for-leak-kinds=definite --suppressions="$here/../tools/valgrind.supp"
                 --log-file="$scratch/checker.log")
        patience=120 ;;
    strace)
        calls=execve,socket,open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,truncate
        calls+=,link,linkat,symlink,symlinkat
        checker=(strace -f -qq -o "$scratch/checker.log" -e trace="$calls")
        patience=60 ;;
    *) echo "unknown mode $mode" >&2; exit 2 ;;
esac

"${checker[@]}" "$program" "$@" 2>"$scratch/stderr" &
pid=$!
window=$(timeout "$patience" xdotool search --sync --onlyvisible --classname "$(basename "$program")" | head -n 1) || {
    echo "the window did not appear"; kill "$pid" 2>/dev/null; cat "$scratch/checker.log"; exit 1; }
sleep 1
# Taskbars and window lists show the program's own icon.
icon=$(xprop -id "$window" _NET_WM_ICON 2>&1 || true)
[[ "$icon" == *'Icon ('* ]] || { echo "the window carries no icon: $icon"; kill "$pid"; exit 1; }
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
# A few answers into the first cells, then the grading control.
xdotool key --delay 50 Cyrillic_es Tab Cyrillic_pe Tab Cyrillic_i Tab Cyrillic_IE Tab 1
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 1
# Close it as the title bar's close button does: the window manager asks
# the program to close its window (_NET_CLOSE_WINDOW, WM_DELETE_WINDOW).
for _ in $(seq $((patience / 5))); do
    wmctrl -i -c "$window" || true
    timeout 5 tail --pid="$pid" -f /dev/null && break
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end after closing window $window; the windows on the desktop:"
    wmctrl -l -p || true
    xprop -id "$window" WM_CLASS _NET_WM_PID WM_STATE 2>&1 || true
    kill -9 "$pid"
    exit 1
fi
status=0
wait "$pid" || status=$?

if [[ "$mode" == memcheck ]]; then
    if [[ $status -ne 0 ]]; then
        echo "memcheck reported errors (status $status):"; cat "$scratch/checker.log"; cp "$scratch/checker.log" "${QUIZ_CHECK_LOG:-/dev/null}" 2>/dev/null || true; exit 1
    fi
    echo "memcheck: no errors"
    exit 0
fi

[[ $status -eq 0 ]] || { echo "the program ended with status $status"; cat "$scratch/stderr"; exit 1; }
log=$scratch/checker.log
failed=0
# Its own start is the one program run; anything else, such as a D-Bus
# daemon autolaunched for it, could outlive it.
if [[ $(grep -c 'execve(' "$log") -ne 1 ]]; then
    echo "the program started other programs:"; grep 'execve(' "$log" | tail -n +2; failed=1
fi
if [[ "$bus" == stopped ]] && ! grep -q 'session bus does not answer' "$scratch/stderr"; then
    echo "the program did not say that it starts without the unanswering session bus"; failed=1
fi
if grep -E 'socket\((AF_INET|AF_INET6|PF_INET|PF_INET6)' "$log"; then
    echo "the program opened a network socket"; failed=1
fi
# Without XDG_RUNTIME_DIR, Qt makes its fallback runtime folder itself, as
# on a machine where no program did before: that folder, private to the
# user, is the one thing it may create outside; what it writes inside is
# checked below as for any runtime folder.
runtime=${XDG_RUNTIME_DIR:-$fallback_runtime}
own_runtime=
[[ -n "${XDG_RUNTIME_DIR:-}" ]] || own_runtime="mkdir(\"$fallback_runtime\", 0700) = 0"
# Every path opened for writing, created, linked, renamed or removed (each
# line without the process id strace puts first, nor the spaces it aligns
# results with; a mkdirat from the current folder, as glibc makes a mkdir
# where the kernel has no mkdir call, reads as that mkdir).
while IFS= read -r path; do
    case "$path" in
        "$HOME/.cache/"*|"$runtime/"*|/dev/*|/proc/self/*) ;;
        *) echo "wrote outside the caches and runtime directory: $path"; failed=1 ;;
    esac
done < <(sed -E 's/^[0-9]+ +//; s/\) += /) = /; s/^mkdirat\(AT_FDCWD, /mkdir(/' "$log" |
         grep -vxF "$own_runtime" | grep -v ' = -1 ' |
         grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(|mkdir(at)?\(|rename|unlink|truncate|link(at)?\(' |
         grep -oE '"[^"]*"' | tr -d '"' | sort -u)
[[ $failed -eq 0 ]] && echo "strace ($bus): no network socket, nothing written outside the caches and runtime directory, no other program started"
exit $failed
