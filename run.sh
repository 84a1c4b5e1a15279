#!/usr/bin/env bash
# Builds what is missing and opens a quiz.
#   ./run.sh [PROGRAM]                          open a quiz (the first one by default)
#   ./run.sh --screenshot [PROGRAM] [OUT.png]   write a PNG of it, no display needed
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
programs=(quiz_space_keyword quiz_space_portraits quiz_lamps quiz_weather_riddles)

screenshot=false
if [[ "${1:-}" == --screenshot ]]; then screenshot=true; shift; fi
program=${1:-${programs[0]}}
if [[ ! " ${programs[*]} " == *" $program "* ]]; then
    echo "unknown program '$program'; choose one of: ${programs[*]}" >&2
    exit 2
fi

"$root/tools/setup.sh"
binary=$(find "${QUIZ_BUILD_DIR:-$root/build}/puzzles" -type f -name "$program" -perm -u+x | head -n 1)

if $screenshot; then
    exec "$root/tools/screenshot.sh" "$binary" "${2:-$root/$program.png}"
fi
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display to open the window on: try ./run.sh --screenshot $program to write a PNG of it instead." >&2
    exit 1
fi
exec "$binary"
