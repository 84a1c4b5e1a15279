#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing (through
# tools/apt.sh, which waits for a busy package manager); quick and silent
# when all are there.
#   tools/ensure_packages.sh PACKAGE...
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    "$here/apt.sh" update -qq
    DEBIAN_FRONTEND=noninteractive "$here/apt.sh" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
