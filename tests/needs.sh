#!/usr/bin/env bash
# Runs a test that needs tools from outside the build, or reports it skipped
# (status 77, CTest's SKIP_RETURN_CODE) with the name of a tool that is not
# installed, so that a machine without it says why instead of failing.
#   needs.sh TOOL... -- COMMAND [ARGS...]
# A TOOL is a command on PATH, or INTERPRETER:MODULE for a Python module
# (/usr/bin/python3:pyatspi).
set -euo pipefail
while [[ $# -gt 0 && "$1" != -- ]]; do
    tool=$1
    shift
    if [[ "$tool" == *:* ]]; then
        "${tool%%:*}" -c "import ${tool#*:}" 2>/dev/null && continue
    else
        command -v "$tool" >/dev/null && continue
    fi
    echo "skipped: this test needs $tool, which is not installed (tools/setup.sh installs it on Debian)"
    exit 77
done
[[ "${1:-}" == -- ]] || { echo "usage: $0 TOOL... -- COMMAND [ARGS...]" >&2; exit 2; }
shift
exec "$@"
