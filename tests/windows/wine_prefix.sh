#!/usr/bin/env bash
# Makes the Wine prefix the Windows checks copy, once per run of the suite:
#   wine_prefix.sh PREFIX
# A fresh prefix, whose first start takes Wine a while, with the faces the
# designs name: Wine draws Arial, Times New Roman and Microsoft Sans Serif
# with the Liberation faces of the same metrics, as the Linux programs do.
# Only the test prefix gets them; Windows has the real faces.
set -euo pipefail
prefix=$1
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
# Wine links the prefix's Desktop and Documents to the home folder: one of
# its own, beside the prefix, so that no check touches the real one.
export HOME=$prefix.home
rm -rf "$HOME" && mkdir -p "$HOME"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
replacements='HKCU\Software\Wine\Fonts\Replacements'
wine reg add "$replacements" /v "Arial" /d "Liberation Sans" /f >/dev/null 2>&1
wine reg add "$replacements" /v "Microsoft Sans Serif" /d "Liberation Sans" /f >/dev/null 2>&1
wine reg add "$replacements" /v "Times New Roman" /d "Liberation Serif" /f >/dev/null 2>&1
wineserver --wait
[[ -f "$prefix/system.reg" ]] || { echo "wineboot made no prefix in $prefix"; exit 1; }
