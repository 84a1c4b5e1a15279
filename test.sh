#!/usr/bin/env bash
# Builds what is missing and runs every test; fails when a test failed or
# was skipped for want of a tool, since setup installs every tool.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/tools/setup.sh"
build=${QUIZ_BUILD_DIR:-$root/build}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
if [[ -n "${QUIZ_PRESET:-}" ]]; then
    # The preset says which tests run and with what environment.
    (cd "$root" && ctest --preset "$QUIZ_PRESET" --test-dir "$build" --parallel "$(nproc)") | tee "$log" || status=$?
else
    # The long random-input run is for occasional use: ctest --test-dir build -L long
    # QUIZ_LABELS runs only the tests of those labels (a regular expression).
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --label-exclude "${QUIZ_EXCLUDE_LABELS:-long}" \
        ${QUIZ_LABELS:+--label-regex "$QUIZ_LABELS"} | tee "$log" || status=$?
fi
if grep -q '(Skipped)$' "$log"; then
    # CTest keeps a skipped test's words in its log only.
    grep -h '^skipped: ' "$build"/Testing/Temporary/LastTest*.log 2>/dev/null | sort -u >&2 || true
    echo "Tests were skipped (listed above): here every test must run." >&2
    exit 1
fi
exit "$status"
