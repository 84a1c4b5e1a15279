#!/usr/bin/env bash
# Start-up benchmark: how fast each quiz window appears and how much memory it
# takes, against an empty Qt window of the same client size.
#   bench/startup.sh [-n RUNS] [-w WARMUPS] [-b BUILD_DIR] [--raw FILE]
#                    [--program PATH [WxH]]... [PROGRAM...]
# PROGRAM names one of the quizzes (all four by default); --program adds any
# other Qt program, whose client size is taken from its own window unless
# given. Runs on a fresh virtual display with jwm (tools/desktop.sh). Each
# program and its baseline run in turn, WARMUPS rounds (2) unmeasured and RUNS
# rounds (20) measured, the order swapped every round so that drift in the
# machine hits both alike. Prints medians, min-max and the ratios to the
# baseline; the raw figures go to FILE (build/bench/startup.tsv).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
self="$root/bench/startup.sh"

# The quizzes, their executables and their client sizes in pixels at 96 dpi,
# read from the build's list of programs (programs.tsv) once it is built.
declare -A quizSize=() quizPath=()
quizOrder=()
startLimit=1.25  # start-up at most this times the baseline
memoryLimit=8    # peak memory at most the baseline plus this many MiB

usage() { sed -n '2,12p' "$self" | sed 's/^# \{0,1\}//' >&2; exit 2; }

# ---------------------------------------------------------------------------
# The measuring part, run by the outer part on the virtual display.
#   startup.sh --measure PROBE BASELINE RAW WARMUPS RUNS LOG NAME PATH SIZE [NAME PATH SIZE]...
# SIZE may be "?" : then the first run tells it.
if [[ "${1:-}" == --measure ]]; then
    shift
    probe=$1 baseline=$2 raw=$3 warmups=$4 runs=$5 log=$6
    shift 6
    names=() paths=() sizes=()
    while [[ $# -gt 0 ]]; do names+=("$1"); paths+=("$2"); sizes+=("$3"); shift 3; done
    : >"$raw"
    failures=0
    # once NAME KIND ROUND COMMAND...: one probe run, its figures appended to RAW.
    once() {
        local name=$1 kind=$2 round=$3 line
        shift 3
        if line=$("$probe" --timeout 10 --size --child-log "$log" "$@" 2>>"$log"); then
            printf '%s\t%s\t%s\t%s\n' "$name" "$kind" "$round" "${line// /$'\t'}" >>"$raw"
            echo "$line"
        else
            echo "  $name ($kind): $(tail -n 1 "$log")" >&2
            failures=$((failures + 1))
            return 1
        fi
    }
    total=$((warmups + runs))
    for ((round = 1; round <= total; round++)); do
        if ((round <= warmups)); then tag=warmup; else tag=$((round - warmups)); fi
        [[ -t 2 ]] && printf '\r  round %d of %d (%d warm-up) ' "$round" "$total" "$warmups" >&2
        for i in "${!names[@]}"; do
            name=${names[$i]}
            if [[ ${sizes[$i]} == "?" ]]; then
                line=$(once "$name" program warmup "${paths[$i]}") || continue
                sizes[$i]=${line##* }
            fi
            w=${sizes[$i]%x*} h=${sizes[$i]#*x}
            # Program first in odd rounds, baseline first in even ones.
            if ((round % 2)); then order=(program baseline); else order=(baseline program); fi
            for kind in "${order[@]}"; do
                if [[ $kind == program ]]; then
                    once "$name" program "$tag" "${paths[$i]}" >/dev/null || true
                else
                    once "$name" baseline "$tag" "$baseline" "$w" "$h" >/dev/null || true
                fi
                sleep 0.05  # let the window manager forget the last window
            done
        done
    done
    [[ -t 2 ]] && echo >&2
    ((failures == 0)) || echo "  $failures runs failed; see $log" >&2
    exit 0
fi

# ---------------------------------------------------------------------------
# The outer part: options, build, display, table.
runs=20 warmups=2 build="$root/build" raw=
extraPaths=() extraSizes=() chosen=()
while [[ $# -gt 0 ]]; do
    case "$1" in
        -n|--runs) runs=$2; shift 2 ;;
        -w|--warmups) warmups=$2; shift 2 ;;
        -b|--build-dir) build=$2; shift 2 ;;
        --raw) raw=$2; shift 2 ;;
        --program)
            extraPaths+=("$(realpath "$2")")
            if [[ "${3:-}" =~ ^[0-9]+x[0-9]+$ ]]; then extraSizes+=("$3"); shift 3; else extraSizes+=("?"); shift 2; fi ;;
        -h|--help) usage ;;
        quiz_*) chosen+=("$1"); shift ;;
        *) echo "unknown argument '$1'" >&2; usage ;;
    esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ && "$warmups" =~ ^[0-9]+$ ]] || { echo "RUNS must be a positive number, WARMUPS a number" >&2; exit 2; }
build=$(realpath -m "$build")
raw=${raw:-$build/bench/startup.tsv}

# The probe needs the DAMAGE extension's headers; the display needs Xvfb and jwm.
missing=()
for package in libxcb-damage0-dev xvfb jwm x11-utils pkg-config; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}" >&2
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Build what the benchmark needs, configuring the tree first if it never was.
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    QUIZ_BUILD_DIR=$build "$root/tools/setup.sh"
fi
targets=$(cmake --build "$build" --target help 2>/dev/null | sed -n 's/^\(\.\.\. \)\{0,1\}\([A-Za-z0-9_]*\)[: ].*/\2/p')
has_target() { grep -qx "$1" <<<"$targets"; }
if ! has_target baseline_window; then
    # A CMakeLists.txt changed since: let CMake look again.
    cmake "$build" >/dev/null
    targets=$(cmake --build "$build" --target help 2>/dev/null | sed -n 's/^\(\.\.\. \)\{0,1\}\([A-Za-z0-9_]*\)[: ].*/\2/p')
fi
if ! has_target baseline_window; then
    echo "bench/ is not part of the build in $build: the top-level CMakeLists.txt needs add_subdirectory(bench)" >&2
    exit 2
fi
if ! has_target startup_probe; then
    # Installed after the tree was configured: pkg-config is asked again.
    cmake "$build" >/dev/null
    targets=$(cmake --build "$build" --target help 2>/dev/null | sed -n 's/^\(\.\.\. \)\{0,1\}\([A-Za-z0-9_]*\)[: ].*/\2/p')
    has_target startup_probe || { echo "startup_probe is not built: xcb-damage was not found (libxcb-damage0-dev)" >&2; exit 2; }
fi
cmake --build "$build" --target quiz_program_list >/dev/null
while IFS=$'\t' read -r name path size _; do
    quizOrder+=("$name") quizSize[$name]=$size quizPath[$name]=$path
done <"$build/programs.tsv"
if [[ ${#chosen[@]} -eq 0 && ${#extraPaths[@]} -eq 0 ]]; then chosen=("${quizOrder[@]}"); fi
for name in "${chosen[@]}"; do
    [[ -n "${quizSize[$name]:-}" ]] || { echo "unknown program '$name'; choose from: ${quizOrder[*]}" >&2; exit 2; }
done
want=(baseline_window startup_probe)
present=()
for name in "${chosen[@]}"; do
    if has_target "$name"; then want+=("$name"); present+=("$name")
    else echo "skipping $name: it is not part of this build yet" >&2; fi
done
cmake --build "$build" --parallel "$(nproc)" --target "${want[@]}" >/dev/null

plan=()
for name in "${present[@]}"; do
    plan+=("$name" "${quizPath[$name]}" "${quizSize[$name]}")
done
for i in "${!extraPaths[@]}"; do
    plan+=("$(basename "${extraPaths[$i]}")" "${extraPaths[$i]}" "${extraSizes[$i]}")
done
[[ ${#plan[@]} -gt 0 ]] || { echo "nothing to measure" >&2; exit 2; }

mkdir -p "$(dirname "$raw")"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
log="$build/bench/startup.log"
: >"$log"
echo "Measuring $runs runs after $warmups warm-up rounds (${#present[@]} quizzes, ${#extraPaths[@]} others)..." >&2
XDG_RUNTIME_DIR=$runtime "$root/tools/desktop.sh" --size 1280x1024 --dpi 96 \
    "$self" --measure "$build/bench/startup_probe" "$build/bench/baseline_window" "$raw" "$warmups" "$runs" "$log" "${plan[@]}"

# ---------------------------------------------------------------------------
# The table, from the measured (not warm-up) rows of RAW:
#   NAME KIND ROUND MAPPED_MS FRAME_MS PEAK_KIB SIZE
awk -F'\t' -v startLimit="$startLimit" -v memoryLimit="$memoryLimit" '
function median(list, n,    sorted, i, j, t) {
    split(list, sorted, " ")
    for (i = 2; i <= n; i++) { t = sorted[i]; for (j = i - 1; j >= 1 && sorted[j] > t; j--) sorted[j + 1] = sorted[j]; sorted[j + 1] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
}
function stats(key, scale,    n) {
    n = count[key]
    if (!n) return "n/a"
    lastMedian = median(values[key], n) / scale
    return sprintf("%.1f (%.1f-%.1f)", lastMedian, low[key] / scale, high[key] / scale)
}
function add(key, v) {
    values[key] = values[key] " " v
    if (!count[key]++ || v < low[key]) low[key] = v
    if (count[key] == 1 || v > high[key]) high[key] = v
}
$3 != "warmup" {
    if (!($1 in seen)) { seen[$1] = 1; order[++names] = $1 }
    size[$1, $2] = $7
    add($1 SUBSEP $2 SUBSEP "map", $4)
    add($1 SUBSEP $2 SUBSEP "frame", $5)
    add($1 SUBSEP $2 SUBSEP "peak", $6)
}
END {
    printf "%-22s %-9s %5s %-22s %-22s %-22s\n", "program", "client", "runs", "mapped ms", "first frame ms", "peak RSS MiB"
    for (i = 1; i <= names; i++) {
        name = order[i]
        for (k = 1; k <= 2; k++) {
            kind = k == 1 ? "program" : "baseline"
            key = name SUBSEP kind
            label = k == 1 ? name : "  baseline"
            mapped = stats(key SUBSEP "map", 1)
            frame = stats(key SUBSEP "frame", 1); frameMedian[kind] = lastMedian
            peak = stats(key SUBSEP "peak", 1024); peakMedian[kind] = lastMedian
            printf "%-22s %-9s %5d %-22s %-22s %-22s\n", label, size[name, kind], count[key SUBSEP "frame"], mapped, frame, peak
        }
        if (count[name SUBSEP "program" SUBSEP "frame"] && count[name SUBSEP "baseline" SUBSEP "frame"]) {
            ratio = frameMedian["program"] / frameMedian["baseline"]
            extra = peakMedian["program"] - peakMedian["baseline"]
            verdict[++verdicts] = sprintf("%-22s start-up %.2f x baseline (%s %.2f)   memory %+.1f MiB (%s +%d)", name, \
                ratio, ratio <= startLimit ? "ok, target" : "OVER target", startLimit, \
                extra, extra <= memoryLimit ? "ok, target" : "OVER target", memoryLimit)
        }
    }
    print ""
    for (i = 1; i <= verdicts; i++) print verdict[i]
    for (i = 1; i <= names; i++)
        if (size[order[i], "program"] != "" && size[order[i], "baseline"] != "" \
            && size[order[i], "program"] != size[order[i], "baseline"])
            printf "warning: %s has a %s client area, its baseline %s: its description and its window disagree\n", \
                order[i], size[order[i], "program"], size[order[i], "baseline"]
}' "$raw"
echo "(medians with min-max; raw figures in $raw)"
