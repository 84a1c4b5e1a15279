#!/usr/bin/env bash
# Hostile quiz files against the player: each is made anew by
# make_hostile_files.py, checked with `quiz_player --check` and opened in a
# window on a virtual desktop, and must give its exit status and message
# within generous bounds of time and peak memory (/usr/bin/time -v). The
# window counts as shown once the program, asked to close it the moment it
# appears, has ended: a window that freezes ends late.
#   hostile_files_check.sh [--report] PLAYER
# --report prints the figures of every file without judging them.
set -uo pipefail
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The window part, run on the virtual desktop:
#   hostile_files_check.sh --windows PLAYER CASES OUT
# writes for each file the seconds until the program ended after its first
# window was closed, its peak memory in KiB and its exit status.
if [[ "${1:-}" == --windows ]]; then
    player=$2 cases=$3 out=$4
    files=$(dirname "$cases")
    while IFS=$'\t' read -r name file _status _message seconds _mebibytes; do
        limit=$((seconds * 3))
        start=$(date +%s%N)
        /usr/bin/time -f '%M' -o "$out.mem" "$player" "$files/$file" >/dev/null 2>&1 &
        pid=$!
        window=$(timeout "$limit" xdotool search --sync --onlyvisible --classname quiz_player 2>/dev/null | head -n 1)
        [[ -n $window ]] && wmctrl -i -c "$window"
        for _ in $(seq $((limit * 10))); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
        kill -0 $pid 2>/dev/null && { pkill -P $pid; kill $pid; }
        wait $pid
        status=$?
        end=$(date +%s%N)
        printf '%s\t%s\t%s\t%s\n' "$name" "$(awk -v ns=$((end - start)) 'BEGIN { printf "%.2f", ns / 1e9 }')" \
            "$(tail -n 1 "$out.mem")" "$status" >>"$out"
    done <"$cases"
    exit 0
fi

report=0
[[ "${1:-}" == --report ]] && { report=1; shift; }
player=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 "$here/make_hostile_files.py" "$scratch/files" || { echo "FAIL: the hostile files could not be made"; exit 1; }

failed=0
fail() { echo "FAIL: $*"; failed=1; }
printf '%-22s %-6s %8s %8s   %s\n' file exit seconds MiB "first message"
while IFS=$'\t' read -r name file status message seconds mebibytes; do
    /usr/bin/time -f '%e %M' -o "$scratch/time" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$player" --check "$scratch/files/$file" >"$scratch/out" 2>/dev/null
    got=$?
    read -r took kib < <(tail -n 1 "$scratch/time")
    first=$(head -n 1 "$scratch/out" | tr -d '\0')
    first=${first#*"$file"}
    printf '%-22s %-6s %8s %8s   %s\n' "$name" "$got" "$took" "$((kib / 1024))" "${first:0:110}"
    ((report)) && continue
    [[ $got -eq $status ]] || fail "$name: --check ends with $got, not $status"
    grep -qF -- "$message" "$scratch/out" || fail "$name: no message says «$message»"
    [[ $(wc -l <"$scratch/out") -le 21 ]] || fail "$name: more than 21 lines of faults"
    awk -v a="$took" -v b="$seconds" 'BEGIN { exit !(a <= b) }' || fail "$name: --check took $took s, more than $seconds"
    ((kib / 1024 <= mebibytes)) || fail "$name: --check took $((kib / 1024)) MiB, more than $mebibytes"
done <"$scratch/files/cases.tsv"

echo "== the same files in a window"
"$here/../../tools/desktop.sh" --size 1024x768 "$here/hostile_files_check.sh" --windows "$player" \
    "$scratch/files/cases.tsv" "$scratch/windows.tsv"
printf '%-22s %-6s %8s %8s\n' file exit seconds MiB
while IFS=$'\t' read -r name took kib got; do
    printf '%-22s %-6s %8s %8s\n' "$name" "$got" "$took" "$((${kib:-0} / 1024))"
    ((report)) && continue
    IFS=$'\t' read -r _ _ status _ seconds mebibytes < <(grep "^$name	" "$scratch/files/cases.tsv")
    [[ $got -eq $status ]] || fail "$name: the window's program ends with $got, not $status"
    awk -v a="$took" -v b="$seconds" 'BEGIN { exit !(a <= b) }' \
        || fail "$name: the window took $took s to show and close, more than $seconds"
    ((${kib:-0} / 1024 <= mebibytes)) || fail "$name: the window took $((kib / 1024)) MiB, more than $mebibytes"
done <"$scratch/windows.tsv"
((report)) || [[ $failed -ne 0 ]] || echo "hostile files: every exit status, message, time and memory within bounds"
exit $failed
