#!/usr/bin/env bash
# The printed documents of one Windows program under Wine, as the Linux
# program writes them:
#   wine_pdf_check.sh PROGRAM.exe NAME TEMPLATE_PREFIX HOST_BUILD [QUIZ_FILE]
# --pdf and --pdf-key write the pupil's sheet and the teacher's key (status
# 0, no window), each one A4 page with every font embedded where Windows
# measures in metric units, and their text holds the Linux program's words
# (in an order that the faces' widths may change within the grid); where
# it measures as in the United States (Wine's default here) the sheet is on
# Letter paper. With QUIZ_FILE, PROGRAM.exe is the quiz player printing that
# file, and the Linux quiz player prints it too.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    exec "$here/../../tools/desktop.sh" "$0" --inside "$@"
fi
shift
exe=$1 name=$2 template=$3 host=$4 file=${5:-}
# The same program built for this machine: the quiz, or the player with the same file.
if [[ -n "$file" ]]; then
    linux=("$("$here/../../tools/program_path.sh" quiz_player "$host" || true)" "$file")
else
    linux=("$("$here/../../tools/program_path.sh" "$name" "$host" || true)")
fi
[[ -x "${linux[0]}" ]] || { echo "$name: the build for this machine in $host lacks it"; exit 1; }

# shellcheck source=wine_scratch.sh
source "$here/wine_scratch.sh" "$template"
fail() { echo "$name: $*" >&2; exit 1; }
wineserver --persistent=10

mkdir "$scratch/листы"
wine "$exe" --pdf "$(winepath -w "$scratch/letter.pdf")" ${file:+"$(winepath -w "$file")"} >"$scratch/out" 2>&1 ||
    fail "--pdf measuring in inches: $(cat "$scratch/out")"
grep -Eq '^Page size: +612(\.[0-9]+)? x 792(\.[0-9]+)? pts \(letter\)' <<<"$(pdfinfo "$scratch/letter.pdf")" ||
    fail "the sheet is not on Letter paper where Windows measures in inches: $(pdfinfo "$scratch/letter.pdf")"
echo "$name: the sheet is on Letter paper where Windows measures in inches"
# The user's regional settings: metric units, as in Russia.
wine reg add 'HKCU\Control Panel\International' /v iMeasure /t REG_SZ /d 0 /f >/dev/null 2>&1
status=0
wine "$exe" --pdf "$(winepath -w "$scratch/листы/лист.pdf")" --pdf-key "$(winepath -w "$scratch/листы/ключ.pdf")" \
    ${file:+"$(winepath -w "$file")"} >"$scratch/out" 2>&1 || status=$?
[[ $status -eq 0 ]] || fail "--pdf --pdf-key ended with status $status: $(cat "$scratch/out")"
env -u DISPLAY "${linux[0]}" --pdf "$scratch/linux.pdf" --pdf-key "$scratch/linux_key.pdf" "${linux[@]:1}" \
    2>/dev/null || fail "the Linux program wrote no PDF"

words() { pdftotext "$1" - | tr -s '[:space:]' '\n' | sort; }
for copy in лист:linux ключ:linux_key; do
    pdf=$scratch/листы/${copy%%:*}.pdf
    [[ -s "$pdf" ]] || fail "no ${copy%%:*}.pdf"
    info=$(pdfinfo "$pdf")
    grep -Eq '^Page size: +595(\.[0-9]+)? x 842(\.[0-9]+)? pts \(A4\)' <<<"$info" || fail "${copy%%:*}: not A4: $info"
    grep -Eq '^Pages: +1$' <<<"$info" || fail "${copy%%:*}: not one page: $info"
    fonts=$(pdffonts "$pdf" | tail -n +3)
    [[ -n "$fonts" ]] || fail "${copy%%:*}: no fonts"
    ! grep -Ev '\s+yes\s+\S+\s+\S+\s+[0-9]+\s+[0-9]+$' <<<"$fonts" || fail "${copy%%:*}: a font not embedded: $fonts"
    [[ "$(words "$pdf")" == "$(words "$scratch/${copy#*:}.pdf")" ]] ||
        fail "${copy%%:*}: its words are not the Linux program's:" \
            "$(diff <(words "$pdf") <(words "$scratch/${copy#*:}.pdf"))"
    echo "$name: ${copy%%:*}.pdf is one A4 page, its fonts embedded, its words the Linux program's"
done
