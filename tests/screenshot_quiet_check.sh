#!/usr/bin/env bash
# The screenshot mode, run as root without a runtime directory as on a CI
# runner, prints what it did and nothing else.
#   tests/screenshot_quiet_check.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printed=$(env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS "$here/../tools/screenshot.sh" "$1" "$scratch/shot.png" 2>&1)
if [[ "$printed" != "wrote $scratch/shot.png" ]]; then
    echo "the screenshot mode printed more than what it did:"
    echo "$printed"
    exit 1
fi
echo "$printed"
