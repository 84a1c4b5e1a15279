#!/usr/bin/env bash
# Builds what is missing and opens a quiz.
#   ./run.sh [PROGRAM]                          open a quiz (the first one by default)
#   ./run.sh --screenshot [PROGRAM] [OUT.png]   write a PNG of it, no display needed
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

screenshot=false
if [[ "${1:-}" == --screenshot ]]; then screenshot=true; shift; fi

"$root/tools/setup.sh"
# The build lists its programs, the first one first, with their executables.
declare -A binaries=()
programs=()
while IFS=$'\t' read -r name path _; do
    programs+=("$name") binaries[$name]=$path
done <"${QUIZ_BUILD_DIR:-$root/build}/programs.tsv"
program=${1:-${programs[0]}}
if [[ -z "${binaries[$program]:-}" ]]; then
    echo "unknown program '$program'; choose one of: ${programs[*]}" >&2
    exit 2
fi
binary=${binaries[$program]}

if $screenshot; then
    exec "$root/tools/screenshot.sh" "$binary" "${2:-$root/$program.png}"
fi
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display to open the window on: try ./run.sh --screenshot $program to write a PNG of it instead." >&2
    exit 1
fi
exec "$binary"
