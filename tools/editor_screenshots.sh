#!/usr/bin/env bash
# The crossword editor's screenshots for the guides, typed in with real keys
# on a virtual desktop: docs/editor.png (a keyword crossword) and
# docs/editor_free_form.png (a free-form one, laid out by the editor).
#   tools/editor_screenshots.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    build=$(cd "${1:-$here/../build}" && pwd)
    exec "$here/desktop.sh" --size 1280x860 "$0" --inside "$("$here/program_path.sh" quiz_editor "$build")" "$here/../docs"
fi
editor=$2 docs=$3
k() { xdotool key --delay 60 "$@"; }
t() { xdotool type --delay 90 "$1"; }
# Answer and clue rows, typed into the table one after the other.
rows() { while IFS='|' read -r answer clue; do t "$answer"; k Tab; t "$clue"; k Tab; done; }

shoot() {
    local out=$1
    shift
    "$editor" &
    local pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    sleep 0.7
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    "$@"
    k Escape
    sleep 0.8
    import -frame -window "$window" "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "wrote $out"
}

keyword_crossword() {
    t "Загадки о погоде"
    k alt+Cyrillic_es
    t "осадки"
    k alt+Cyrillic_te
    rows <<'ROWS'
роса|Утром бусы засверкали, всю траву они заткали
снег|Он слетает белой стаей и сверкает на лету
туман|Молоко над речкой плыло, ничего не видно было
дождь|Без пути и без дороги ходит самый длинноногий
крупа|Как песчинка мала, а землю покрывает
иней|В белом бархате деревня, и заборы, и деревья
ROWS
}

free_form() {
    t "Домашние животные"
    k alt+Cyrillic_ve Down
    k alt+Cyrillic_te
    rows <<'ROWS'
корова|Даёт молоко и мычит
лошадь|Её запрягают в телегу
собака|Сторожит дом и лает
кошка|Ловит мышей и мурлычет
коза|Бородатая, с рогами
овца|Даёт шерсть на варежки
кролик|Ушастый, любит морковку
ROWS
    k alt+Cyrillic_de
}

shoot "$docs/editor.png" keyword_crossword
shoot "$docs/editor_free_form.png" free_form
