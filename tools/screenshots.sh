#!/usr/bin/env bash
# Regenerates the screenshots in docs/ from the built programs: each window
# with a few answers typed in and graded. The programs, and the keys typed
# into each (its SCREENSHOT in quiz_add_program), come from the build's list
# of programs; docs/NAME.png is the picture of quiz_NAME.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUIZ_BUILD_DIR:-$root/build}
"$root/tools/setup.sh"

while IFS=$'\t' read -r program binary _ keys; do
    [[ "$keys" != - ]] || continue
    # shellcheck disable=SC2046,SC2086
    "$root/tools/screenshot.sh" --window --click $("$build/tests/trigger_point" "$program") \
        "$binary" "$root/docs/${program#quiz_}.png" $keys </dev/null
done <"$build/programs.tsv"

# The quiz player with an example file.
#   example_shot FILE OUT.png KEYS...
example_shot() {
    "$root/tools/screenshot.sh" --window --open "$root/examples/$1" \
        "$("$root/tools/program_path.sh" quiz_player "$build")" "$root/docs/$2" "${@:3}" </dev/null
}

# docs/player.png: the example of the teacher's guide, the weather riddles
# written as a word list: every answer typed, two letters wrong, and graded
# from the keyboard.
letters=(er o es a  es en ie ghe  te u em a en  de o zhe de shorti  ka er u be a  i en ie shorti)
keys=()
for letter in "${letters[@]}"; do keys+=("Cyrillic_$letter" Tab); done
example_shot weather_riddles.crossword player.png "${keys[@]}" space

# docs/free_form.png: the words laid out by the player itself, the first
# answer typed.
example_shot pets.crossword free_form.png Cyrillic_ghe Tab Cyrillic_u Tab Cyrillic_es Tab Cyrillic_softsign Tab
