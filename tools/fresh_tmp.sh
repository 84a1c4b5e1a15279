#!/usr/bin/env bash
# Runs a command as on a machine where nothing ran before: in a private mount
# namespace whose /tmp is an empty tmpfs, with no TMPDIR, so that nothing
# earlier runs left in the temporary folder (a runtime folder, sockets, locks)
# is there to lean on. The machine's own /tmp is not touched.
#   tools/fresh_tmp.sh [--keep PATH]... COMMAND [ARGS...]
# --keep PATH: a folder that the command needs and that may lie under /tmp
# (the checkout, the build), seen at the same path inside.
# Exits with 77 (and says why) where mount namespaces are not permitted, as in
# a container without the right to mount: the caller says what it skipped.
set -euo pipefail
if [[ "${1:-}" != --inside ]]; then
    if ! command -v unshare >/dev/null || ! unshare --mount true 2>/dev/null; then
        echo "fresh_tmp: no private mount namespace here (unshare --mount is not permitted)" >&2
        exit 77
    fi
    # unshare makes every mount private, so nothing below reaches the machine.
    exec unshare --mount "$0" --inside "$@"
fi
shift

keep=()
while [[ "${1:-}" == --keep ]]; do
    keep+=("$(realpath "$2")")
    shift 2
done
[[ $# -gt 0 ]] || { echo "usage: $0 [--keep PATH]... COMMAND [ARGS...]" >&2; exit 2; }

# A kept folder under /tmp is held open, so that it can be bound back in
# once the empty /tmp hides it.
fds=()
for path in "${keep[@]}"; do
    exec {fd}<"$path"
    fds+=("$fd")
done
mount -t tmpfs -o mode=1777 fresh-tmp /tmp
for i in "${!keep[@]}"; do
    if [[ "${keep[i]}/" == /tmp/* ]]; then
        mkdir -p "${keep[i]}"
        mount --bind --no-canonicalize "/proc/self/fd/${fds[i]}" "${keep[i]}"
    fi
    fd=${fds[i]}
    exec {fd}<&-
done
unset TMPDIR
exec "$@"
