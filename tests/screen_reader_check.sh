#!/usr/bin/env bash
# Runs screen_reader_check.py as a screen reader would meet the program: on a
# D-Bus session of its own, where the accessibility bus starts on demand, on
# a virtual desktop.
#   tests/screen_reader_check.sh [--user-bus] PROGRAM GRADING_CONTROL_NAME CELL_COUNT WINDOW_NAME
# The session's bus is given in DBUS_SESSION_BUS_ADDRESS, as a desktop
# session script gives it, or with --user-bus only as the socket
# $XDG_RUNTIME_DIR/bus, as systemd's user session gives it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
user_bus=false
if [[ "${1:-}" == --user-bus ]]; then user_bus=true; shift; fi

# The accessibility bus keeps its socket in the runtime directory: one each,
# so that checks running side by side do not meet.
runtime=$(mktemp -d)
daemon=
cleanup() { [[ -n "$daemon" ]] && kill "$daemon" 2>/dev/null; rm -rf "$runtime"; }
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
# Qt offers its widgets to the bus without waiting for a screen reader to
# switch accessibility on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
check=("$here/../tools/desktop.sh" /usr/bin/python3 "$here/screen_reader_check.py" "$@")
# D-Bus complains that it may not raise its file limit; that is harmless.
if $user_bus; then
    unset DBUS_SESSION_BUS_ADDRESS
    dbus-daemon --session --fork --nopidfile --address="unix:path=$runtime/bus" --print-pid=3 3>"$runtime/bus.pid" \
        2> >(grep -v 'fd limit' >&2)
    daemon=$(head -n 1 "$runtime/bus.pid")
    "${check[@]}"
else
    dbus-run-session -- "${check[@]}" 2> >(grep -v 'fd limit' >&2)
fi
