#!/usr/bin/env bash
# apt-get, as root (through sudo otherwise), that waits for another package
# manager to finish instead of failing at once: on a freshly booted machine
# the daily update often holds dpkg's lock for minutes.
#   tools/apt.sh ARGS...      e.g. tools/apt.sh install -y PACKAGE
set -euo pipefail
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
patience=${QUIZ_APT_PATIENCE:-900}  # seconds
locks='^(/var/lib/dpkg/lock-frontend|/var/lib/dpkg/lock|/var/lib/apt/lists/lock)$'

locked() { lslocks --noheadings --output PATH 2>/dev/null | grep -Eq "$locks"; }

waited=0
if locked; then
    echo "Waiting for the package manager: another program is using it (up to $((patience / 60)) minutes)..." >&2
    while locked && [[ $waited -lt $patience ]]; do sleep 2; waited=$((waited + 2)); done
fi
# apt waits for dpkg's lock itself, though not for the package lists' lock:
# another program may still take either between the look above and now.
status=0
for _ in 1 2 3 4 5; do
    status=0
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=$((patience > waited ? patience - waited : 60)) "$@" || status=$?
    [[ $status -ne 0 ]] && locked || exit $status
    echo "Waiting for the package manager again..." >&2
    while locked; do sleep 2; done
done
exit $status
