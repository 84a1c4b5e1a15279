#!/usr/bin/env bash
# The strace check (program_check.sh) lets Qt make its own runtime folder
# where it is given none, under the temporary folder that TMPDIR names, and
# still finds any other write outside the caches and the runtime folder:
#   strace_check_test.sh TRIGGER_POINT QUIZ
# Each case runs the check without a runtime folder on a temporary folder
# that is empty, as on a machine where no program ran before.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
trigger_point=$1 quiz=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
read -r x y < <("$trigger_point" "$(basename "$quiz")")
failed=0

# check NAME BEFORE EXPECTED: the check of the quiz, started by a script
# that first runs BEFORE (shell code; empty: the quiz itself), must pass
# (EXPECTED "passes") or name EXPECTED, a path in the temporary folder, as
# written outside.
check() {
    local name=$1 before=$2 expected=$3 program=$quiz output status=0
    export TMPDIR=$scratch/$name/tmp
    mkdir -p "$TMPDIR"
    local fallback=$TMPDIR/runtime-$(id -un)
    if [[ -n "$before" ]]; then
        # Named as the quiz, whose window the check looks for by that name.
        program=$scratch/$name/$(basename "$quiz")
        printf '#!/bin/sh\n%s\nexec "%s"\n' "$before" "$quiz" >"$program"
        chmod +x "$program"
    fi
    output=$(FALLBACK=$fallback "$here/program_check.sh" strace "$program" "$x" "$y" no-runtime-dir \
             "$("$trigger_point" --temp-path)" 2>&1) || status=$?
    if [[ "$expected" == passes ]]; then
        if [[ $status -ne 0 || "$(stat -c %a "$fallback" 2>/dev/null)" != 700 ]]; then
            echo "$name: expected the check to pass with Qt's own runtime folder in $TMPDIR; it said:"
            echo "$output"
            failed=1
        fi
    elif [[ $status -eq 0 || "$output" != *"wrote outside the caches and runtime directory: $TMPDIR/$expected"* ]]; then
        echo "$name: expected the check to fail naming $TMPDIR/$expected; it said (status $status):"
        echo "$output"
        failed=1
    fi
    unset TMPDIR
}

check qt_makes_its_runtime_folder "" passes
check runtime_folder_open_to_all 'mkdir -m 755 "$FALLBACK"' "runtime-$(id -un)"
check file_left_in_temporary_folder ': >"$TMPDIR/left-behind"' left-behind
[[ $failed -eq 0 ]] && echo "the strace check allows Qt's own runtime folder and finds other writes"
exit $failed
