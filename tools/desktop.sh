#!/usr/bin/env bash
# Runs a command on a virtual X display with a real window manager (Xvfb and
# jwm), for screenshots and desktop tests. The display goes away afterwards.
#   tools/desktop.sh [--size WxH] [--dpi N] COMMAND [ARGS...]
# The command sees DISPLAY set; its exit status is this script's.
set -euo pipefail
size=1280x1024
dpi=96
while [[ $# -gt 0 ]]; do
    case "$1" in
        --size) size=$2; shift 2 ;;
        --dpi) dpi=$2; shift 2 ;;
        *) break ;;
    esac
done
[[ $# -gt 0 ]] || { echo "usage: $0 [--size WxH] [--dpi N] COMMAND [ARGS...]" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for tool in Xvfb jwm xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: install xvfb, jwm and x11-utils" >&2; exit 2; }
done

runtime=$(mktemp -d)
cleanup() {
    [[ -n "${wm:-}" ]] && kill "$wm" 2>/dev/null || true
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

# The server picks a free display number itself and writes it to fd 3, so
# that desktops started side by side never share one.
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp 3>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [[ -s "$runtime/display" ]] && break; sleep 0.05; done
[[ -s "$runtime/display" ]] || { echo "Xvfb did not start:" >&2; cat "$runtime/xvfb.log" >&2; exit 2; }
export DISPLAY=":$(head -n 1 "$runtime/display")"
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb does not answer:" >&2; cat "$runtime/xvfb.log" >&2; exit 2; }

# jwm announces itself on the root window once it manages the screen. On a
# busy machine that can take a while; a desktop without its window manager
# would make every test on it fail in confusing ways, so wait, and start it
# again should it have given up.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in 1 2 3; do
    HOME="$runtime" jwm -f "$here/jwmrc" >>"$runtime/jwm.log" 2>&1 &
    wm=$!
    for _ in $(seq 300); do
        wm_ready && break
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.05
    done
    wm_ready && break
    kill "$wm" 2>/dev/null || true
done
wm_ready || { echo "jwm did not start:" >&2; cat "$runtime/jwm.log" >&2; exit 2; }

export QT_QPA_PLATFORM=xcb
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
