# Sourced by the desktop checks, so that the program they start meets the
# same session on every machine: a home and runtime folder of its own in the
# check's scratch folder, none of the user's settings, and, where a check
# asks for one, a session bus of its own.
#   private_home SCRATCH
#   private_session_bus SCRATCH    sets session_bus_daemon, for the check to end

private_home() {
    export HOME=$1/home XDG_RUNTIME_DIR=$1/runtime
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME DBUS_SESSION_BUS_ADDRESS
}

private_session_bus() {
    command -v dbus-daemon >/dev/null || { echo "dbus-daemon is missing: install dbus-daemon"; exit 1; }
    exec 5>"$1/bus"
    dbus-daemon --session --fork --nopidfile --print-address=5 --print-pid=6 6>"$1/bus.pid" 2>/dev/null
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus")
    export DBUS_SESSION_BUS_ADDRESS
    session_bus_daemon=$(head -n 1 "$1/bus.pid")
}
