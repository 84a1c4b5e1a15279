#!/usr/bin/env bash
# Installs the quizzes under Wine as a teacher would without administrator
# rights, silently, and removes them again:
#   wine_installer_check.sh INSTALLER.exe PORTABLE.zip START_MENU.tsv TEMPLATE_PREFIX
# Every program lands in the user's programs folder, the same bytes as in
# the portable zip;
# the Start menu has an entry for each quiz under its Russian name
# (START_MENU.tsv: program, entry); the quiz files' types open in the
# installed quiz player, for this user only; the uninstaller leaves no file,
# folder or registry key behind, those types' keys included.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ "${1:-}" != --inside ]]; then
    exec "$here/../../tools/desktop.sh" "$0" --inside "$@"
fi
shift
installer=$1 zip=$2 entries=$3 template=$4
for package in "$installer" "$zip"; do
    [[ -f "$package" ]] || { echo "no $package: make it with cpack (tools/windows/build.sh)"; exit 1; }
done
top=$(basename "$zip" .zip)

# shellcheck source=wine_scratch.sh
source "$here/wine_scratch.sh" "$template"
fail() { echo "$*" >&2; exit 1; }
user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -n 1)
home=$WINEPREFIX/drive_c/users/$user
folder=$home/AppData/Local/Programs/crossword-quizzes
menu=$home/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Кроссворды
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\crossword-quizzes'

# What the prefix holds, but for the temporary folders, which Windows
# empties itself: the uninstaller runs from a copy of itself there.
snapshot() {
    wineserver --wait
    (cd "$WINEPREFIX" && find drive_c \( -path 'drive_c/windows/temp' -o -path "drive_c/users/$user/Temp" \
        -o -path "drive_c/users/$user/AppData/Local/Temp" \) -prune -o -print | sort) >"$1"
    wine reg query 'HKCU\Software' /s 2>/dev/null | tr -d '\r' | sort >>"$1"
}
snapshot "$scratch/before"

wine "$installer" /S
wineserver --wait
while IFS=$'\t' read -r program entry; do
    unzip -p "$zip" "$top/$program" | cmp -s - "$folder/$program" \
        || fail "$program is not installed in $folder as the portable zip holds it"
    [[ -f "$menu/$entry.lnk" ]] || fail "the Start menu has no entry '$entry' for $program"
    echo "installed: $program, with the Start-menu entry '$entry'"
done <"$entries"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "the uninstaller is not registered for the user"

# A key's default value, as reg prints it: "(Default)  REG_SZ  value".
default_value() {
    wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *([^)]*) *REG_SZ *//p'
}
classes='HKCU\Software\Classes'
player=$(winepath -w "$folder/quiz_player.exe" | tr -d '\r')
for type in .ipuz=CrosswordQuizzes.ipuz .crossword=CrosswordQuizzes.wordlist; do
    extension=${type%%=*} id=${type#*=}
    [[ $(default_value "$classes\\$extension") == "$id" ]] || fail "$extension is not given to $id for the user"
    command=$(default_value "$classes\\$id\\shell\\open\\command")
    [[ "$command" == "\"$player\" \"%1\"" ]] || fail "$id opens with '$command', not the installed quiz player"
    echo "installed: $extension files open with $command"
done

wine "$folder/Uninstall.exe" /S
snapshot "$scratch/after"
for key in .ipuz .crossword CrosswordQuizzes.ipuz CrosswordQuizzes.wordlist; do
    ! wine reg query "$classes\\$key" >/dev/null 2>&1 || fail "the uninstaller left $classes\\$key"
done
if ! diff "$scratch/before" "$scratch/after" >"$scratch/left"; then
    cat "$scratch/left" >&2
    fail "the uninstaller left the above behind"
fi
echo "uninstalled: nothing is left behind"
