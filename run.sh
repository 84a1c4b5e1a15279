#!/usr/bin/env bash
# Builds what is missing and opens a quiz.
#   ./run.sh [PROGRAM]                          open a quiz (the first one by default)
#   ./run.sh quiz_player [FILE]                 open a quiz file (without one, the player asks for it)
#   ./run.sh --screenshot [PROGRAM] [OUT.png]   write a PNG of it, no display needed
#   ./run.sh --screenshot quiz_player FILE [OUT.png]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

screenshot=false
if [[ "${1:-}" == --screenshot ]]; then screenshot=true; shift; fi

"$root/tools/setup.sh"
build=${QUIZ_BUILD_DIR:-$root/build}
# The build lists its quizzes, the first one first, with their executables;
# the quiz player opens the files.
declare -A binaries=([quiz_player]=$("$root/tools/program_path.sh" quiz_player "$build"))
programs=()
while IFS=$'\t' read -r name path _; do
    programs+=("$name") binaries[$name]=$path
done <"$build/programs.tsv"
program=${1:-${programs[0]}}
if [[ -z "${binaries[$program]:-}" ]]; then
    echo "unknown program '$program'; choose one of: ${programs[*]} quiz_player" >&2
    exit 2
fi
binary=${binaries[$program]}
[[ $# -gt 0 ]] && shift

# The player's quiz file, named as the program will see it from any folder.
file=()
if [[ "$program" == quiz_player && $# -gt 0 ]]; then
    [[ -f "$1" ]] || { echo "no such quiz file: $1" >&2; exit 2; }
    file=("$(realpath -- "$1")")
    shift
elif [[ "$program" == quiz_player ]] && $screenshot; then
    echo "name the quiz file to show: ./run.sh --screenshot quiz_player FILE [OUT.png]" >&2
    exit 2
fi

if $screenshot; then
    open=()
    [[ ${#file[@]} -eq 0 ]] || open=(--open "${file[0]}")
    exec "$root/tools/screenshot.sh" "${open[@]}" "$binary" "${1:-$root/$program.png}"
fi
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    how=$program
    [[ ${#file[@]} -eq 0 ]] || how="$program FILE"
    echo "No display to open the window on: try ./run.sh --screenshot $how to write a PNG of it instead." >&2
    exit 1
fi
exec "$binary" "${file[@]}"
