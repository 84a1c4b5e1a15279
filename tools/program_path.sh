#!/usr/bin/env bash
# Prints the executable of one of a build's programs, by name: a quiz, from
# build/programs.tsv, or a program that opens quiz files, from
# build/file_programs.tsv. Both come from the build, so no script spells out
# where a target's executable lies.
#   tools/program_path.sh NAME [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[[ $# -ge 1 && $# -le 2 ]] || { echo "usage: tools/program_path.sh NAME [BUILD_DIR]" >&2; exit 2; }
build=${2:-${QUIZ_BUILD_DIR:-$root/build}}
for list in "$build/programs.tsv" "$build/file_programs.tsv"; do
    [[ -f $list ]] || continue
    while IFS=$'\t' read -r name path _; do
        [[ $name == "$1" ]] && { echo "$path"; exit 0; }
    done <"$list"
done
echo "tools/program_path.sh: no program '$1' in the build in $build" >&2
exit 1
