#!/usr/bin/env bash
# Regenerates the screenshots in docs/ from the built programs: each window
# with a few answers typed in and graded.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUIZ_BUILD_DIR:-$root/build}
"$root/tools/setup.sh"

shot() {
    local name=$1
    shift
    local program=quiz_$name
    # shellcheck disable=SC2046
    "$root/tools/screenshot.sh" --window --click $("$build/tests/trigger_point" "$program") \
        "$build/puzzles/$name/$program" "$root/docs/$name.png" "$@"
}
# The keyword letters, typed from the first cell of the focus order (in the
# weather riddles after erasing the clue number there, as its note asks).
shot space_keyword Cyrillic_es Tab Cyrillic_pe Tab Cyrillic_i Tab Cyrillic_er Tab Cyrillic_a Tab Cyrillic_el
shot space_portraits Cyrillic_te Tab Cyrillic_u Tab Cyrillic_er Tab Cyrillic_be Tab Cyrillic_i Tab Cyrillic_ie \
    Tab Cyrillic_en Tab Cyrillic_er
shot lamps Cyrillic_de
shot weather_riddles BackSpace Cyrillic_es Tab Cyrillic_a Tab Cyrillic_de Tab Cyrillic_ka Tab Cyrillic_i Tab Cyrillic_er \
    Tab Cyrillic_es Tab Cyrillic_a
