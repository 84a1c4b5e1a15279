#!/usr/bin/env bash
# Formats the tracked C++ sources with clang-format and the style in
# .clang-format (folders with a .clang-format of their own that disables it,
# such as puzzles/, are left as they are):
#   tools/format.sh           rewrites the files that are not formatted
#   tools/format.sh --check   changes nothing; lists what is not formatted and
#                             fails if anything is (as CI does)
# Formatting goes in a commit of its own, apart from changes of behaviour.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/ensure_packages.sh" clang-format
cd "$root"
files=()
while IFS= read -r -d '' file; do files+=("$file"); done < <(git ls-files -z -- '*.cpp' '*.h')
if [[ "${1:-}" == --check ]]; then
    unformatted=0
    for file in "${files[@]}"; do
        clang-format --dry-run --Werror "$file" 2>/dev/null && continue
        echo "not formatted: $file" >&2
        unformatted=$((unformatted + 1))
    done
    if [[ $unformatted -gt 0 ]]; then
        echo "$unformatted C++ sources are not formatted: tools/format.sh rewrites them." >&2
        exit 1
    fi
    echo "The ${#files[@]} C++ sources are formatted."
else
    clang-format -i "${files[@]}"
fi
