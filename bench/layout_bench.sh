#!/usr/bin/env bash
# The free-form layout engine against the npm package crossword-layout-generator
# on the same word lists, side by side in one table:
#   bench/layout_bench.sh [-b BUILD_DIR] [LIST.crossword...]
# The package is installed into a temporary folder for this run only (never a
# dependency of the programs or the tests) and removed afterwards. Without
# npm and node, or offline, the table shows this engine alone. The lists are
# bench/word_lists/ unless given. Exits with 1 when a target is missed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
if [[ ${1:-} == -b ]]; then
    build=$(cd "$2" && pwd)
    shift 2
fi
lists=("$@")
[[ ${#lists[@]} -gt 0 ]] || lists=("$root"/bench/word_lists/*.crossword)
bench="$build/bench/layout_bench"
[[ -x $bench ]] || cmake --build "$build" --target layout_bench >/dev/null

other=()
if command -v npm >/dev/null && command -v node >/dev/null; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # A pinned version, installed without running any package scripts.
    if (cd "$scratch" && npm install --no-save --no-audit --no-fund --ignore-scripts --silent \
            crossword-layout-generator@0.1.1 >/dev/null 2>&1); then
        NODE_PATH="$scratch/node_modules" node "$root/bench/layout_bench_other.js" "$scratch/other.json" "${lists[@]}"
        other=(--other "$scratch/other.json")
        echo "left: this engine; right: crossword-layout-generator 0.1.1 (node $(node --version))"
    else
        echo "crossword-layout-generator could not be installed; this engine alone" >&2
    fi
else
    echo "npm and node are not installed; this engine alone" >&2
fi
echo "placed: words placed/given; grp: connected groups; l/a: letters per area; x/w: crossings per word;"
echo "str: stray letter runs; ms: milliseconds (this engine: median of 5 runs)"
"$bench" "${other[@]}" "${lists[@]}"
