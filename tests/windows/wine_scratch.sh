# Sourced by the Wine checks: a scratch folder holding a copy of the
# template prefix, which Wine then uses, and its removal, with whatever Wine
# still runs in it, when the check ends. A check that starts a program keeps
# its process id in `pid`, so that the program is ended too.
#   source wine_scratch.sh TEMPLATE_PREFIX
scratch=$(mktemp -d)
pid=
wine_scratch_cleanup() {
    [[ -z "$pid" ]] || kill "$pid" 2>/dev/null || true
    WINEPREFIX=$scratch/prefix wineserver --kill 2>/dev/null || true
    rm -rf "$scratch"
}
trap wine_scratch_cleanup EXIT
cp -a "$1" "$scratch/prefix"
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
