# Sourced by the build scripts. `logged COMMAND...` runs a configure or build
# step and, when QUIZ_BUILD_LOG names a file, adds all that the step prints to
# it, for CI to look for warnings in. `quietly COMMAND...` leaves out what a
# step prints on its standard output, as a configure step says there only
# that it worked; its warnings and errors still show.
logged() {
    if [[ -n "${QUIZ_BUILD_LOG:-}" ]]; then
        "$@" 2>&1 | tee -a "$QUIZ_BUILD_LOG"
    else
        "$@"
    fi
}
quietly() { "$@" >/dev/null; }
