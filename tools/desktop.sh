#!/usr/bin/env bash
# Runs a command on a virtual desktop with a real window manager, for
# screenshots and desktop tests. The desktop goes away afterwards.
#   tools/desktop.sh [--size WxH] [--dpi N] [--wm NAME] COMMAND [ARGS...]
# NAME is the window manager: jwm (the default), fluxbox, kwin (KDE's, with
# its Breeze frame), mutter (GNOME's) on a virtual X server (Xvfb); or weston,
# a Wayland compositor whose X server (XWayland) runs the X programs, on a
# headless output of the given size (--dpi is Xvfb's alone).
# The command sees DISPLAY set; under weston also WAYLAND_DISPLAY, and no
# QT_QPA_PLATFORM, so that Qt programs choose their platform by themselves.
# Its exit status is this script's.
set -euo pipefail
size=1280x1024
dpi=96
wm=jwm
while [[ $# -gt 0 ]]; do
    case "$1" in
        --size) size=$2; shift 2 ;;
        --dpi) dpi=$2; shift 2 ;;
        --wm) wm=$2; shift 2 ;;
        *) break ;;
    esac
done
[[ $# -gt 0 ]] || { echo "usage: $0 [--size WxH] [--dpi N] [--wm NAME] COMMAND [ARGS...]" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# What each window manager needs, and the package that brings it.
case "$wm" in
    jwm) needs=(Xvfb:xvfb jwm:jwm) ;;
    fluxbox) needs=(Xvfb:xvfb fluxbox:fluxbox) ;;
    kwin) needs=(Xvfb:xvfb kwin_x11:kwin-x11 dbus-run-session:dbus-daemon) ;;
    mutter) needs=(Xvfb:xvfb mutter:mutter dbus-run-session:dbus-daemon) ;;
    weston) needs=(weston:weston Xwayland:xwayland) ;;
    *) echo "unknown window manager $wm: jwm, fluxbox, kwin, mutter or weston" >&2; exit 2 ;;
esac
for need in "${needs[@]}" xdpyinfo:x11-utils xprop:x11-utils; do
    command -v "${need%%:*}" >/dev/null || { echo "${need%%:*} is missing: install ${need#*:}" >&2; exit 2; }
done

runtime=$(mktemp -d)
# Background processes of the desktop, ended with it. They are disowned so
# that the shell does not report how they ended (KWin may crash on its way
# out); their ends are awaited by polling instead.
pids=()
started() { pids+=("$1"); disown "$1"; }
cleanup() {
    # The window manager first, then the display it runs on. fluxbox may not
    # take a polite request to end.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    for _ in $(seq 40); do
        kill -0 "${pids[@]}" 2>/dev/null || break
        sleep 0.05
    done
    kill -9 "${pids[@]}" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
fail() { echo "$1" >&2; cat "$runtime"/*.log >&2 2>/dev/null || true; exit 2; }

# A window manager announces itself on the root window once it manages the
# screen; weston's X server answers once weston has started it.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# weston, whose X server (XWayland) the X programs run on.
start_wayland_desktop() {
    # Weston makes its Wayland socket in a runtime directory of its own; its
    # clients find it by its full path and keep their own runtime directory.
    mkdir -m 700 "$runtime/weston"
    XDG_RUNTIME_DIR="$runtime/weston" weston --backend=headless-backend.so --use-pixman \
        --width="${size%x*}" --height="${size#*x}" --socket=wayland-quiz --xwayland --idle-time=0 \
        --no-config --debug >"$runtime/weston.log" 2>&1 &
    started $!
    for _ in $(seq 300); do
        grep -q 'xserver listening on display' "$runtime/weston.log" && break
        kill -0 "${pids[0]}" 2>/dev/null || break
        sleep 0.05
    done
    local display
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" | head -n 1)
    [[ -n "$display" ]] || fail "weston did not start:"
    export DISPLAY=$display WAYLAND_DISPLAY=$runtime/weston/wayland-quiz
    # XWayland starts when its first client comes, and then takes a moment.
    for _ in $(seq 300); do wm_ready && break; sleep 0.05; done
    wm_ready || fail "weston's X server did not start:"
    unset QT_QPA_PLATFORM
}

# Xvfb and the window manager on it.
start_x11_desktop() {
    # The server picks a free display number itself and writes it to fd 3, so
    # that desktops started side by side never share one.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
    started $!
    for _ in $(seq 200); do [[ -s "$runtime/display" ]] && break; sleep 0.05; done
    [[ -s "$runtime/display" ]] || fail "Xvfb did not start:"
    export DISPLAY=":$(head -n 1 "$runtime/display")"
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer:"
    unset WAYLAND_DISPLAY

    # Each window manager keeps its settings in a home of its own, so that
    # the user's do not change what the tests see. KWin and mutter talk to a
    # session bus; each gets a private one, whether or not the machine has a
    # session, so that they behave the same everywhere. KWin draws no
    # compositing effects, which only cost time here.
    mkdir "$runtime/home"
    local bus=() start=()
    case "$wm" in
        jwm) start=(jwm -f "$here/jwmrc") ;;
        fluxbox) start=(fluxbox) ;;
        kwin) start=(env KWIN_COMPOSE=N kwin_x11) ;;
        mutter) start=(mutter --x11 --sm-disable) ;;
    esac
    if [[ "$wm" == kwin || "$wm" == mutter ]]; then
        dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$runtime/bus" >"$runtime/bus.log" 2>&1 &
        started $!
        for _ in $(seq 200); do [[ -s "$runtime/bus" ]] && break; sleep 0.05; done
        [[ -s "$runtime/bus" ]] || fail "the session bus for $wm did not start:"
        bus=(env DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$runtime/bus")")
    fi
    # On a busy machine a window manager can take a while; a desktop without
    # one would make every test on it fail in confusing ways, so wait, and
    # start it again should it have given up.
    for _ in 1 2 3; do
        HOME="$runtime/home" XDG_CONFIG_HOME="$runtime/home/.config" "${bus[@]}" "${start[@]}" >>"$runtime/wm.log" 2>&1 &
        started $!
        for _ in $(seq 300); do
            wm_ready && break
            kill -0 "${pids[-1]}" 2>/dev/null || break
            sleep 0.05
        done
        wm_ready && break
        kill "${pids[-1]}" 2>/dev/null || true
    done
    wm_ready || fail "$wm did not start:"
    export QT_QPA_PLATFORM=xcb
}

if [[ "$wm" == weston ]]; then start_wayland_desktop; else start_x11_desktop; fi

# A login session has a runtime directory; a root shell or a CI runner may
# not, and the toolkit would warn about it on every start.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    export XDG_RUNTIME_DIR=$runtime/xdg
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
set +e
"$@"
status=$?
set -e
exit $status
