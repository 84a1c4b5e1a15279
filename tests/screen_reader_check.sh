#!/usr/bin/env bash
# Runs screen_reader_check.py as a screen reader would meet the program: on a
# D-Bus session of its own, where the accessibility bus starts on demand, on
# a virtual desktop.
#   tests/screen_reader_check.sh PROGRAM GRADING_CONTROL_NAME CELL_COUNT
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The accessibility bus keeps its socket in the runtime directory: one each,
# so that checks running side by side do not meet.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
# Qt offers its widgets to the bus without waiting for a screen reader to
# switch accessibility on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# D-Bus complains that it may not raise its file limit; that is harmless.
dbus-run-session -- "$here/../tools/desktop.sh" /usr/bin/python3 "$here/screen_reader_check.py" "$@" \
    2> >(grep -v 'fd limit' >&2)
