#!/usr/bin/env bash
# Start-up benchmark: how fast each quiz window appears, how many instructions
# it takes to get there and how much memory it takes, against an empty Qt
# window of the same client size.
#   bench/startup.sh [-n RUNS] [-w WARMUPS] [-b BUILD_DIR] [--raw FILE]
#                    [--bus with|without|both] [--instructions auto|perf|callgrind|none]
#                    [--program PATH [WxH]]... [--quiz FILE]... [PROGRAM...]
# PROGRAM names one of the quizzes (every quiz of the build by default);
# --program adds any other Qt program, whose client size is taken from its
# own window unless given; --quiz adds the quiz player opening FILE (a quiz
# file). Runs on a fresh virtual display with jwm (tools/desktop.sh), once
# with a session bus as a desktop gives its programs (dbus-run-session) and
# once without one (--bus chooses). Each program and its baseline run in
# turn, WARMUPS rounds (2) unmeasured and RUNS rounds (20) measured, the order
# swapped every round so that drift in the machine hits both alike.
# Instructions up to the first frame come from the hardware counter in every
# run where the machine has one, else from one run under callgrind. Prints
# medians, min-max and the ratios to the baseline; the raw figures go to FILE
# (build/bench/startup.tsv). No process outlives a run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
self="$root/bench/startup.sh"

# The quizzes, their executables and their client sizes in pixels at 96 dpi,
# read from the build's list of programs (programs.tsv) once it is built.
declare -A quizSize=() quizPath=()
quizOrder=()
startLimit=1.25  # start-up at most this times the baseline
memoryLimit=8    # peak memory at most the baseline plus this many MiB

usage() { awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$self" >&2; exit 2; }

# ---------------------------------------------------------------------------
# The measuring part, run by the outer part on the virtual display.
#   startup.sh --measure PROBE BASELINE RAW WARMUPS RUNS LOG BUS COUNT NAME PATH SIZE [NAME PATH SIZE]...
# BUS labels the rows (with, without); COUNT is perf, callgrind or none.
# SIZE may be "?" : then the first run tells it.
if [[ "${1:-}" == --measure ]]; then
    shift
    probe=$1 baseline=$2 raw=$3 warmups=$4 runs=$5 log=$6 bus=$7 count=$8
    shift 8
    names=() paths=() sizes=()
    while [[ $# -gt 0 ]]; do names+=("$1"); paths+=("$2"); sizes+=("$3"); shift 3; done
    failures=0
    counting=()
    [[ $count == perf ]] && counting=(--instructions)
    # once NAME KIND ROUND PROBE-OPTIONS... -- COMMAND...: one probe run, its
    # figures appended to RAW as NAME KIND ROUND BUS MAPPED FRAME PEAK
    # INSTRUCTIONS SIZE.
    once() {
        local name=$1 kind=$2 round=$3 line options=()
        shift 3
        while [[ $1 != -- ]]; do options+=("$1"); shift; done
        shift
        if line=$("$probe" --size --child-log "$log" "${options[@]}" "$@" 2>>"$log"); then
            read -r -a fields <<<"$line"
            [[ ${#fields[@]} -eq 5 ]] || fields=("${fields[@]:0:3}" - "${fields[3]}")
            printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$kind" "$round" "$bus" "$(IFS=$'\t'; echo "${fields[*]}")" >>"$raw"
            echo "${fields[*]}"
        else
            echo "  $name ($kind, $bus a bus): $(tail -n 1 "$log")" >&2
            failures=$((failures + 1))
            return 1
        fi
    }
    # command_for I KIND: the command line of the I-th program or its baseline, in `command`.
    # A program's PATH holds its arguments too, after unit separators.
    command_for() {
        if [[ $2 == program ]]; then IFS=$'\x1f' read -r -a command <<<"${paths[$1]}"
        else command=("$baseline" "${sizes[$1]%x*}" "${sizes[$1]#*x}"); fi
    }
    total=$((warmups + runs))
    for ((round = 1; round <= total; round++)); do
        if ((round <= warmups)); then tag=warmup; else tag=$((round - warmups)); fi
        [[ -t 2 ]] && printf '\r  %s a bus: round %d of %d (%d warm-up) ' "$bus" "$round" "$total" "$warmups" >&2
        for i in "${!names[@]}"; do
            name=${names[$i]}
            if [[ ${sizes[$i]} == "?" ]]; then
                command_for "$i" program
                line=$(once "$name" program warmup --timeout 10 -- "${command[@]}") || continue
                sizes[$i]=${line##* }
            fi
            # Program first in odd rounds, baseline first in even ones.
            if ((round % 2)); then order=(program baseline); else order=(baseline program); fi
            for kind in "${order[@]}"; do
                command_for "$i" "$kind"
                once "$name" "$kind" "$tag" --timeout 10 "${counting[@]}" -- "${command[@]}" >/dev/null || true
                sleep 0.05  # let the window manager forget the last window
            done
        done
    done
    [[ -t 2 ]] && echo >&2
    if [[ $count == callgrind ]]; then
        # No hardware counter: one run of each under callgrind, which counts
        # the same on every run and writes its totals when it is ended.
        counts=$(mktemp -d)
        for i in "${!names[@]}"; do
            for kind in program baseline; do
                [[ ${sizes[$i]} == "?" ]] && continue
                [[ -t 2 ]] && printf '\r  %s a bus: counting instructions of %s (%s)        ' "$bus" "${names[$i]}" "$kind" >&2
                out=$counts/${names[$i]}.$kind
                command_for "$i" "$kind"
                if once "${names[$i]}" "$kind" callgrind --timeout 300 --end-signal 15 -- \
                        valgrind --quiet --tool=callgrind --callgrind-out-file="$out" "${command[@]}" >/dev/null \
                        && instructions=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out") && [[ -n $instructions ]]; then
                    # The run's row carries the count in place of its "-".
                    sed -i '$ s/^\(\([^\t]*\t\)\{7\}\)-\t/\1'"$instructions"'\t/' "$raw"
                else
                    echo "  ${names[$i]} ($kind): callgrind wrote no totals" >&2
                fi
            done
        done
        rm -rf "$counts"
        [[ -t 2 ]] && echo >&2
    fi
    ((failures == 0)) || echo "  $failures runs failed; see $log" >&2
    exit 0
fi

# ---------------------------------------------------------------------------
# The outer part: options, build, display, table.
runs=20 warmups=2 build="$root/build" raw='' bus=both count=auto
extraPaths=() extraSizes=() extraNames=() chosen=() quizFiles=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        -n|--runs) runs=$2; shift 2 ;;
        -w|--warmups) warmups=$2; shift 2 ;;
        -b|--build-dir) build=$2; shift 2 ;;
        --raw) raw=$2; shift 2 ;;
        --bus) bus=$2; shift 2 ;;
        --instructions) count=$2; shift 2 ;;
        --program)
            extraPaths+=("$(realpath "$2")") extraNames+=("$(basename "$2")")
            if [[ "${3:-}" =~ ^[0-9]+x[0-9]+$ ]]; then extraSizes+=("$3"); shift 3; else extraSizes+=("?"); shift 2; fi ;;
        --quiz)
            [[ -f "$2" ]] || { echo "no quiz file '$2'" >&2; exit 2; }
            extraPaths+=("quiz_player"$'\x1f'"$(realpath "$2")") extraSizes+=("?") extraNames+=("$(basename "$2")")
            quizFiles=$((quizFiles + 1)); shift 2 ;;
        -h|--help) usage ;;
        quiz_*) chosen+=("$1"); shift ;;
        *) echo "unknown argument '$1'" >&2; usage ;;
    esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ && "$warmups" =~ ^[0-9]+$ ]] || { echo "RUNS must be a positive number, WARMUPS a number" >&2; exit 2; }
case "$bus" in both) buses=(with without) ;; with|without) buses=("$bus") ;; *) usage ;; esac
[[ "$count" =~ ^(auto|perf|callgrind|none)$ ]] || usage
build=$(realpath -m "$build")
raw=${raw:-$build/bench/startup.tsv}

# The probe needs the DAMAGE extension's headers; the display needs Xvfb and
# jwm; dbus-run-session gives the session bus; callgrind may count.
missing=()
for package in libxcb-damage0-dev xvfb jwm x11-utils pkg-config dbus-daemon valgrind; do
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
((quizFiles == 0)) || want+=(quiz_player)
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
player=$("$root/tools/program_path.sh" quiz_player "$build")
for i in "${!extraPaths[@]}"; do
    plan+=("${extraNames[$i]}" "${extraPaths[$i]/#quiz_player/$player}" "${extraSizes[$i]}")
done
[[ ${#plan[@]} -gt 0 ]] || { echo "nothing to measure" >&2; exit 2; }

mkdir -p "$(dirname "$raw")"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
log="$build/bench/startup.log"
: >"$log"
probe=$build/bench/startup_probe
if [[ $count == auto ]]; then
    if "$probe" --can-count-instructions 2>/dev/null; then count=perf; else count=callgrind; fi
elif [[ $count == perf ]] && ! "$probe" --can-count-instructions; then
    exit 2
fi
: >"$raw"
echo "Measuring $runs runs after $warmups warm-up rounds (${#present[@]} quizzes, ${#extraPaths[@]} others)," \
     "${buses[*]} a session bus; instructions: $count" >&2
for bus in "${buses[@]}"; do
    # A desktop session starts its programs with a bus already running; a
    # bare X session has none, and each program looks for one on its own.
    if [[ $bus == with ]]; then busCommand=(dbus-run-session --); else busCommand=(env -u DBUS_SESSION_BUS_ADDRESS); fi
    XDG_RUNTIME_DIR=$runtime "$root/tools/desktop.sh" --size 1280x1024 --dpi 96 "${busCommand[@]}" \
        "$self" --measure "$probe" "$build/bench/baseline_window" "$raw" "$warmups" "$runs" "$log" "$bus" "$count" "${plan[@]}"
done

# ---------------------------------------------------------------------------
# The table, from the measured (not warm-up) rows of RAW:
#   NAME KIND ROUND BUS MAPPED_MS FRAME_MS PEAK_KIB INSTRUCTIONS SIZE
# Rows of ROUND "callgrind" give only their instruction count.
awk -F'\t' -v startLimit="$startLimit" -v memoryLimit="$memoryLimit" '
function median(list, n,    sorted, i, j, t) {
    split(list, sorted, " ")
    for (i = 2; i <= n; i++) { t = sorted[i]; for (j = i - 1; j >= 1 && sorted[j] > t; j--) sorted[j + 1] = sorted[j]; sorted[j + 1] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
}
function stats(key, scale,    n) {
    n = count[key]
    lastMedian = ""
    if (!n) return "n/a"
    lastMedian = median(values[key], n) / scale
    if (n == 1 || low[key] == high[key]) return sprintf("%.1f", lastMedian)
    return sprintf("%.1f (%.1f-%.1f)", lastMedian, low[key] / scale, high[key] / scale)
}
function add(key, v) {
    values[key] = values[key] " " v
    if (!count[key]++ || v < low[key]) low[key] = v
    if (count[key] == 1 || v > high[key]) high[key] = v
}
function judged(figure, limit) { return figure <= limit ? "ok" : "OVER" }
$3 != "warmup" {
    if (!($1 in seen)) { seen[$1] = 1; order[++names] = $1 }
    if (!($4 in seenBus)) { seenBus[$4] = 1; busOrder[++buses] = $4 }
    key = $1 SUBSEP $2 SUBSEP $4
    if ($8 != "-") add(key SUBSEP "count", $8)
    if ($3 == "callgrind") next
    size[$1, $2] = $9
    add(key SUBSEP "map", $5)
    add(key SUBSEP "frame", $6)
    add(key SUBSEP "peak", $7)
}
END {
    for (b = 1; b <= buses; b++) {
        bus = busOrder[b]
        printf "%s a session bus\n", bus
        printf "%-22s %-9s %5s %-20s %-20s %-18s %s\n", "program", "client", "runs", "mapped ms", "first frame ms", "peak RSS MiB", "instructions M"
        for (i = 1; i <= names; i++) {
            name = order[i]
            for (k = 1; k <= 2; k++) {
                kind = k == 1 ? "program" : "baseline"
                key = name SUBSEP kind SUBSEP bus
                label = k == 1 ? name : "  baseline"
                mapped = stats(key SUBSEP "map", 1)
                frame = stats(key SUBSEP "frame", 1); frameMedian[kind] = lastMedian
                peak = stats(key SUBSEP "peak", 1024); peakMedian[kind] = lastMedian
                instructions = stats(key SUBSEP "count", 1e6); countMedian[kind] = lastMedian
                printf "%-22s %-9s %5d %-20s %-20s %-18s %s\n", label, size[name, kind], count[key SUBSEP "frame"], \
                    mapped, frame, peak, instructions
            }
            if (frameMedian["program"] != "" && frameMedian["baseline"] != "") {
                ratio = frameMedian["program"] / frameMedian["baseline"]
                extra = peakMedian["program"] - peakMedian["baseline"]
                counted = "instructions n/a"
                if (countMedian["program"] != "" && countMedian["baseline"] != "") {
                    countRatio = countMedian["program"] / countMedian["baseline"]
                    counted = sprintf("instructions %.2f x (%s)", countRatio, judged(countRatio, startLimit))
                }
                verdict[++verdicts] = sprintf("%-22s %-7s a bus: time %.2f x (%s), %s, memory %+.1f MiB (%s)", name, bus, \
                    ratio, judged(ratio, startLimit), counted, extra, judged(extra, memoryLimit))
            }
        }
        print ""
    }
    printf "targets: time and instructions at most %.2f x the baseline, memory at most +%d MiB\n", startLimit, memoryLimit
    for (i = 1; i <= verdicts; i++) print verdict[i]
    for (i = 1; i <= names; i++)
        if (size[order[i], "program"] != "" && size[order[i], "baseline"] != "" \
            && size[order[i], "program"] != size[order[i], "baseline"])
            printf "warning: %s has a %s client area, its baseline %s: its description and its window disagree\n", \
                order[i], size[order[i], "program"], size[order[i], "baseline"]
}' "$raw"
echo "(medians with min-max; raw figures in $raw)"
