#!/usr/bin/env bash
# What the programs answer on the command line without a display:
#   command_line_check.sh PLAYER EDITOR EXAMPLES_DIR PROGRAM...
# every program prints its help and version and ends with 0; the editor
# takes one file to open and no option of the player's; the player
# checks a sound file (0, with what it counts) and a faulty one (2, the fault
# named on stdout),
# converts a sound one to ipuz and refuses a faulty one,
# refuses an unknown option (2), and ends with 2 and a message on stderr,
# without a window, when it cannot open a file. Every program and example
# writes its sheet and key with --pdf and --pdf-key (0), and says so on
# stderr when it cannot (1), leaving no half-written file.
set -uo pipefail
player=$1 editor=$2 examples=$3
shift 3
failed=0
fail() { echo "FAIL: $*"; failed=1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# In English, whatever the machine's language (command_line_language_test
# checks the others).
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C.UTF-8 "$@" >"$scratch/out" 2>"$scratch/err"; }

for program in "$player" "$editor" "$@"; do
    name=$(basename "$program")
    run "$program" --help; status=$?
    [[ $status -eq 0 ]] && grep -q -- '--version' "$scratch/out" || fail "$name --help: status $status, $(head -c 300 "$scratch/out" "$scratch/err")"
    run "$program" --version; status=$?
    [[ $status -eq 0 ]] && grep -q "^$name [0-9]" "$scratch/out" || fail "$name --version: status $status, $(cat "$scratch/out")"
done

for example in "$examples"/*; do
    run "$player" --check "$example" || fail "--check $(basename "$example"): $(cat "$scratch/out")"
done
# A sound file: what earns a point and where each mark starts.
run "$player" --check "$examples/weather_riddles.crossword"
grep -qx 'Баллы: по одному за каждую верную клетку, всего 27' "$scratch/out" &&
    grep -qx 'Оценки: «5» — от 26 баллов, «4» — от 22 баллов, «3» — от 18 баллов, «2» — от 0 баллов' "$scratch/out" ||
    fail "--check of a sound file says what it counts: $(cat "$scratch/out")"
printf 'Ключевое слово: кот\nрак — а\n' >"$scratch/урок.crossword"
run "$player" --check "$scratch/урок.crossword"; status=$?
[[ $status -eq 2 ]] && grep -q '^урок.crossword, строка 1: ключевое слово «кот»: букв в нём — 3, ответов — 1' "$scratch/out" ||
    fail "--check of a faulty file: status $status, $(cat "$scratch/out")"
# --convert writes only a file that --check passes, and that file passes too.
run "$player" --convert "$examples/weather_riddles.crossword" "$scratch/погода.ipuz" && run "$player" --check "$scratch/погода.ipuz" ||
    fail "--convert of an example: $(cat "$scratch/out" "$scratch/err")"
run "$player" --convert "$scratch/урок.crossword" "$scratch/урок.ipuz"; status=$?
[[ $status -eq 2 && ! -e "$scratch/урок.ipuz" ]] && grep -q '^урок.crossword, строка 1' "$scratch/err" ||
    fail "--convert of a faulty file: status $status, $(cat "$scratch/err")"
run "$player" --convert "$scratch/погода.ipuz"; status=$?
[[ $status -eq 2 ]] || fail "--convert without the file to write: status $status"
run "$editor" --check "$examples/seasons.ipuz"; status=$?
[[ $status -eq 2 ]] && grep -q check "$scratch/err" || fail "the editor and --check: status $status"
run "$editor" "$examples/seasons.ipuz" "$examples/pets.crossword"; status=$?
[[ $status -eq 2 ]] || fail "the editor with two files: status $status"
run "$editor" "$examples/seasons.ipuz"; status=$?
[[ $status -eq 2 ]] && grep -q display "$scratch/err" || fail "the editor without a display: status $status"
run "$player" --bogus; status=$?
[[ $status -eq 2 ]] && grep -q bogus "$scratch/err" || fail "an unknown option: status $status"
# Without a display the message box cannot open either; the fault is still
# told on stderr and the status is 2, not a crash.
run "$player" "$scratch/нет такого.ipuz"; status=$?
[[ $status -eq 2 ]] && grep -q 'нет такого.ipuz: такого файла нет' "$scratch/err" ||
    fail "a missing file: status $status, $(cat "$scratch/err")"
# A display that is named but not there (a terminal left from an ended
# session) ends the toolkit before any window: the fault is told all the same.
# The toolkit aborts there, so no core file is left behind.
(ulimit -c 0; run env DISPLAY=:65499 "$player" "$scratch/нет такого.ipuz"); status=$?
[[ $status -ne 0 ]] && grep -q 'нет такого.ipuz: такого файла нет' "$scratch/err" ||
    fail "a missing file, the display not there: status $status, $(cat "$scratch/err")"

is_pdf() { [[ "$(head -c 5 "$1" 2>/dev/null)" == "%PDF-" ]]; }
for program in "$@"; do
    name=$(basename "$program")
    rm -f "$scratch"/*.pdf
    run "$program" --pdf "$scratch/лист.pdf" --pdf-key "$scratch/ключ.pdf"; status=$?
    [[ $status -eq 0 ]] && is_pdf "$scratch/лист.pdf" && is_pdf "$scratch/ключ.pdf" ||
        fail "$name --pdf --pdf-key: status $status, $(cat "$scratch/err")"
done
for example in "$examples"/*; do
    rm -f "$scratch"/*.pdf
    run "$player" --pdf-key "$scratch/ключ.pdf" "$example"; status=$?
    [[ $status -eq 0 ]] && is_pdf "$scratch/ключ.pdf" && [[ ! -e "$scratch/лист.pdf" ]] ||
        fail "--pdf-key $(basename "$example"): status $status, $(cat "$scratch/err")"
done
run "$1" --pdf "$scratch/нет такой папки/лист.pdf"; status=$?
[[ $status -eq 1 ]] && grep -q 'лист.pdf: файл не записывается' "$scratch/err" ||
    fail "--pdf into a missing folder: status $status, $(cat "$scratch/err")"
run "$player" --pdf "$scratch/лист.pdf"; status=$?
[[ $status -eq 2 ]] || fail "--pdf without a quiz file: status $status"
rm -f "$scratch"/*.pdf
run "$player" --pdf "$scratch/лист.pdf" "$scratch/урок.crossword"; status=$?
[[ $status -eq 2 && ! -e "$scratch/лист.pdf" ]] && grep -q 'урок.crossword, строка 1' "$scratch/err" ||
    fail "--pdf of a faulty file: status $status, $(cat "$scratch/err")"

[[ $failed -eq 0 ]] && echo "command line: help, version, --check, --pdf and refusals are all right"
exit $failed
