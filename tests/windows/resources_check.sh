#!/usr/bin/env bash
# Each Windows program carries what Explorer and the taskbar show of it: an
# icon, and a version resource naming it as its menu entry does.
#   resources_check.sh WINDRES PROGRAM.exe DESKTOP_ENTRY
set -euo pipefail
windres=$1 exe=$2 entry=$3
name=$(sed -n 's/^Name=//p' "$entry" | head -n 1)
resources=$("$windres" -i "$exe" -J coff -O rc)
grep -q 'RT_GROUP_ICON' <<<"$resources" || { echo "$exe has no icon"; exit 1; }
grep -q 'VERSIONINFO' <<<"$resources" || { echo "$exe has no version resource"; exit 1; }
# windres writes the non-ASCII characters as escapes: \xHHHH, or octal \OOO
# for those below 256.
product=$(sed -n 's/^ *VALUE "ProductName", L\?"\(.*\)"$/\1/p' <<<"$resources")
decoded=$(python3 -c 'import re, sys
print(re.sub(r"\\x([0-9a-fA-F]{4})|\\([0-7]{3})",
             lambda m: chr(int(m[1], 16)) if m[1] else chr(int(m[2], 8)), sys.argv[1]))' "$product")
[[ "$decoded" == "$name" ]] || { echo "$exe names itself '$decoded', not '$name'"; exit 1; }
echo "$(basename "$exe"): icon and version resource, product '$decoded'"
