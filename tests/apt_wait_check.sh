#!/usr/bin/env bash
# The setup's package manager calls wait while another program holds dpkg's
# lock, and say so, instead of failing at once.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[[ $(id -u) -eq 0 ]] || { echo "skipped: needs root to take dpkg's lock"; exit 77; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# Hold the lock for three seconds, as an unattended upgrade would.
python3 -c '
import fcntl, sys, time
with open("/var/lib/dpkg/lock-frontend", "w") as lock:
    fcntl.lockf(lock, fcntl.LOCK_EX)
    print("locked", flush=True)
    time.sleep(3)
' | { read -r _; "$here/../tools/apt.sh" -qq check >"$out" 2>&1; } || { echo "apt failed:"; cat "$out"; exit 1; }
grep -q 'Waiting for the package manager' "$out" || { echo "apt did not say that it waits:"; cat "$out"; exit 1; }
echo "waited for the package manager's lock and said so"
