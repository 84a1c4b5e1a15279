#!/usr/bin/env bash
# The Windows quiz player's command line in the language Windows is set to,
# under Wine: --help and a wrong command line, the program's own texts and
# Qt's, in Russian under a Russian locale and in English otherwise (Qt's
# Russian catalogue is compiled into the program):
#   wine_command_line_check.sh quiz_player.exe TEMPLATE_PREFIX
# No window opens, so no display is needed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 template=$2

# shellcheck source=wine_scratch.sh
source "$here/wine_scratch.sh" "$template"
failed=0
fail() { echo "quiz_player: $*" >&2; failed=1; }
wineserver --persistent=10

# check LOCALE HELP_TEXTS FAULT: Wine takes Windows's language and its ANSI
# code page (in which the program writes) from LC_ALL, also where this
# machine lacks the locale; the output is read in that code page.
check() {
    local locale=$1 fault=$3 code_page=cp1252 status=0
    local -n texts=$2
    [[ $locale == ru_* ]] && code_page=cp1251
    env -u LANGUAGE LC_ALL="$locale" wine "$exe" --help >"$scratch/out" 2>/dev/null || status=$?
    iconv -f "$code_page" -t UTF-8 "$scratch/out" >"$scratch/help"
    [[ $status -eq 0 ]] || fail "$locale: --help ended with status $status"
    for text in "${texts[@]}"; do
        grep -qF -- "$text" "$scratch/help" || fail "$locale: --help lacks «$text»: $(cat "$scratch/help")"
    done
    status=0
    env -u LANGUAGE LC_ALL="$locale" wine "$exe" --bogus >/dev/null 2>"$scratch/err" || status=$?
    [[ $status -eq 2 ]] && iconv -f "$code_page" -t UTF-8 "$scratch/err" | grep -qF -- "$fault" ||
        fail "$locale: --bogus: status $status, $(iconv -f "$code_page" -t UTF-8 "$scratch/err")"
    [[ $failed -ne 0 ]] || echo "quiz_player: the command line under $locale is as expected"
}

# shellcheck disable=SC2034  # read through check's name reference
english=('Opens a crossword quiz from an ipuz file or a word list.' 'Displays version information.' 'Options:')
# shellcheck disable=SC2034
russian=('Открывает кроссворд из файла ipuz или из списка слов.' 'Показать сведения о версии.' 'Параметры:'
    'Записать лист ученика в файл PDF')
check C english "quiz_player: Unknown option 'bogus'."
check en_US.UTF-8 english "quiz_player: Unknown option 'bogus'."
check ru_RU.UTF-8 russian 'quiz_player: Неизвестный параметр «bogus».'
exit $failed
