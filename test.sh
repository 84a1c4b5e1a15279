#!/usr/bin/env bash
# Builds what is missing and runs every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/tools/setup.sh"
build=${QUIZ_BUILD_DIR:-$root/build}
mkdir -p "$build/runtime" && chmod 700 "$build/runtime"
# The long random-input run is for occasional use: ctest --test-dir build -L long
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --label-exclude "${QUIZ_EXCLUDE_LABELS:-long}"
