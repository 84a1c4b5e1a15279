#!/usr/bin/env bash
# Builds the quiz-file readers' fuzzers with clang (libFuzzer, ASan, UBSan)
# into BUILD and runs each for SECONDS, from the seed corpus here and the
# example quizzes, with its dictionary. New inputs go to a scratch corpus,
# never into the tree; an input that breaks a promise is kept in
# BUILD/artifacts and fails the run.
#   run_fuzzers.sh [BUILD [SECONDS]]     (build-fuzz, 90)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${2:-90}
command -v clang++ >/dev/null || { echo "clang++ is missing: install clang (tools/setup.sh does)" >&2; exit 2; }
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    # QUIZ_CMAKE_ARGS adds settings of one's own, as for the other builds.
    # shellcheck disable=SC2086
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DQUIZ_FUZZ=ON -DBUILD_TESTING=OFF ${QUIZ_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build" --target quiz_fuzzers --parallel "$(nproc)"
mkdir -p "$build/artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
failed=0
for reader in ipuz word_list; do
    scratch=$(mktemp -d)
    echo "== $reader: $seconds s"
    # -timeout: a single file that takes seconds is a finding too (the
    # picture budget is 3 s); -rss_limit_mb: far above what any file needs.
    "$build/tests/fuzz/${reader}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=65536 \
        -dict="$here/$reader.dict" -artifact_prefix="$build/artifacts/$reader-" -print_final_stats=1 \
        "$scratch" "$here/corpus/$reader" "$root/examples" >"$scratch/log" 2>&1 || failed=1
    # Its progress lines and suggested dictionary are left out; findings and the totals are shown.
    grep -v -e '^#[0-9]' -e '^"' -e 'ecommended dictionary' -e 'NEW_FUNC' "$scratch/log" | tail -n 60
    rm -rf "$scratch"
done
[[ $failed -eq 0 ]] && echo "fuzzers: no promise broken" || echo "FAIL: a fuzzer found an input that breaks a promise (in $build/artifacts)"
exit $failed
