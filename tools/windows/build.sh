#!/usr/bin/env bash
# Builds the quizzes for Windows, and the portable zip and the installer:
#   tools/windows/build.sh           into build-windows/
#   tools/windows/build.sh --test    and runs the Windows checks under Wine
# Cross-compiled on this Debian machine: the static Windows Qt comes from
# build-qt.sh (built once, then cached), the build-time tools from the Linux
# build (build/, made by tools/setup.sh). QUIZ_WINDOWS_BUILD_DIR moves the
# Windows build, QUIZ_BUILD_DIR the Linux one. The checks fail when one
# fails or is skipped, as ./test.sh does.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
test=false
[[ "${1:-}" == --test ]] && test=true

# The compiler and the installer maker here; Wine and what the checks use
# to see and type into its windows, for the checks.
packages=(g++-mingw-w64-x86-64-posix nsis zip)
$test && packages+=(wine wine64 unzip tesseract-ocr tesseract-ocr-eng x11-xkb-utils)
"$root/tools/ensure_packages.sh" "${packages[@]}"

host=${QUIZ_BUILD_DIR:-$root/build}
QUIZ_BUILD_DIR=$host "$root/tools/setup.sh"
"$root/tools/windows/build-qt.sh"
qt=$("$root/tools/windows/build-qt.sh" --print-prefix)

build=${QUIZ_WINDOWS_BUILD_DIR:-$root/build-windows}
# QUIZ_CMAKE_ARGS and QUIZ_BUILD_LOG as for tools/setup.sh.
# shellcheck source=tools/build_log.sh
source "$root/tools/build_log.sh"
# shellcheck disable=SC2086
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    logged quietly cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64.cmake" \
        -DQUIZ_WINDOWS_QT="$qt" -DQUIZ_HOST_BUILD="$host" ${QUIZ_CMAKE_ARGS:-}
elif [[ -n "${QUIZ_CMAKE_ARGS:-}" ]]; then
    logged quietly cmake -S "$root" -B "$build" ${QUIZ_CMAKE_ARGS}
fi
logged cmake --build "$build" --parallel "$(nproc)"
# The packages' file times come from the last commit, so the same sources
# make the same zip.
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
(cd "$build" && logged quietly cpack)
for package in "$build"/*-windows-x64.zip "$build"/*-windows-x64.exe; do
    echo "wrote $package ($(du -h "$package" | cut -f1))"
done

if $test; then
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    status=0
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" | tee "$log" || status=$?
    if grep -q '(Skipped)$' "$log"; then
        echo "Windows checks were skipped: here every check must run." >&2
        exit 1
    fi
    exit "$status"
fi
