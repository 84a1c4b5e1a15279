#!/usr/bin/env bash
# The Windows quiz player with files a teacher may hand it, under Wine:
#   wine_player_files_check.sh quiz_player.exe TEMPLATE_PREFIX
# - a word list with a PNG and a JPEG picture checks sound (--check): both
#   formats are read on Windows;
# - a broken file opens no quiz window: a message box tells what is wrong,
#   and once it is closed the program ends with status 2.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    exec "$here/../../tools/desktop.sh" "$0" --inside "$@"
fi
shift
exe=$1 template=$2

# shellcheck source=wine_scratch.sh
source "$here/wine_scratch.sh" "$template"
fail() { echo "quiz_player: $*" >&2; exit 1; }
wineserver --persistent=10

mkdir "$scratch/quiz" "$scratch/quiz/картинки"
convert -size 40x30 xc:skyblue "$scratch/quiz/зима.png"
convert -size 40x30 xc:white "$scratch/quiz/картинки/снег.jpg"
cat >"$scratch/quiz/с картинками.crossword" <<'EOF'
Название: Зима
Ключевое слово: снег
Картинка: зима.png
сани — На чём с горы катаются? | картинки/снег.jpg
нос — Что мёрзнет на морозе?
лес — Где растут ёлки?
снег — Что падает с неба зимой?
EOF
status=0
wine "$exe" --check "$(winepath -w "$scratch/quiz/с картинками.crossword")" >"$scratch/out" 2>&1 || status=$?
[[ $status -eq 0 ]] || { cat "$scratch/out" >&2; fail "a quiz with a PNG and a JPEG picture checks with status $status, not 0"; }
echo "quiz_player: a quiz with a PNG and a JPEG picture checks sound"

# A keyword letter that no answer holds.
printf 'Название: Сломанный\nКлючевое слово: кот\nкит — Морской зверь\n' >"$scratch/quiz/сломанный.crossword"
wine "$exe" "$(winepath -w "$scratch/quiz/сломанный.crossword")" >"$scratch/out" 2>&1 &
pid=$!
box=$(timeout 60 xdotool search --sync --onlyvisible --name 'Кроссворд не открывается' | head -n 1) \
    || fail "no message box about the broken file"
for window in $(xdotool search --onlyvisible --classname quiz_player.exe 2>/dev/null); do
    [[ "$window" == "$box" ]] || [[ $(xprop -id "$window" WM_NAME) == *'Кроссворд не открывается'* ]] \
        || fail "a window other than the message box opened: $(xprop -id "$window" WM_NAME)"
done
wmctrl -i -c "$box"
timeout 30 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.2; done" || fail "did not end after the message box closed"
status=0
wait "$pid" || status=$?
pid=
[[ $status -eq 2 ]] || fail "a broken file ends with status $status, not 2"
echo "quiz_player: a broken file shows a message box and ends with status 2"
