#!/usr/bin/env bash
# Lets the Orca screen reader listen to a program on a virtual desktop, types
# the given keys into it, and prints what Orca says, one line per utterance.
#   tools/orca.sh PROGRAM [XDOTOOL_KEY...]
#   tools/orca.sh --driver COMMAND PROGRAM [ARG...]
# Example: tools/orca.sh build/puzzles/weather_riddles/quiz_weather_riddles \
#              BackSpace Cyrillic_es shift+Tab shift+Tab shift+Tab space
# Once Orca has announced the program's window, the keys are typed one by
# one, each when Orca has said what the last one made it say. A driver runs
# in place of that as "COMMAND LOG PROGRAM ARG...", LOG being Orca's speech
# log (a line "SPEECH OUTPUT: 'TEXT'" for each utterance), and its exit
# status is this script's. Speech goes to a silent sound device, so
# this works on machines without a sound server; nothing is left running.
# Needs Debian's orca and speech-dispatcher-espeak-ng (tools/setup.sh).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage() { sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
driver=
if [[ "${1:-}" == --driver ]]; then
    [[ $# -ge 3 ]] || usage
    driver=$2
    shift 2
fi
[[ $# -ge 1 ]] || usage
for need in orca:orca speech-dispatcher:speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_espeak-ng:speech-dispatcher-espeak-ng \
            dbus-run-session:dbus-daemon xdotool:xdotool; do
    command -v "${need%%:*}" >/dev/null || { echo "${need%%:*} is missing: install ${need#*:}" >&2; exit 2; }
done

if [[ -z "${QUIZ_ORCA_INSIDE:-}" ]]; then
    # A home, runtime directory and session bus of its own: the user's
    # settings, speech server and screen reader stay out of it, and checks
    # side by side do not meet. The program finds Orca on that bus as on a
    # pupil's desktop, and its toolkit switches accessibility on for it.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/runtime"
    mkdir -p "$work/home/.config/speech-dispatcher"
    # Speech-dispatcher's default output is PulseAudio; where no sound server
    # runs it locks up trying, and Orca waits for it for ever. ALSA's null
    # device takes the sound and plays nothing. One synthesizer is enough:
    # speech-dispatcher would start every one it finds.
    cat >"$work/home/.config/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule "espeak-ng"
EOF
    printf 'pcm.!default {\n    type null\n}\n' >"$work/home/.asoundrc"
    # What the session's daemons say goes to standard error, apart from their
    # greetings; the inner part leaves what Orca said in a file.
    set +e
    env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u SPEECHD_ADDRESS \
        HOME="$work/home" QUIZ_ORCA_INSIDE=$work XDG_RUNTIME_DIR=$work/runtime \
        dbus-run-session -- "$root/tools/desktop.sh" "$0" ${driver:+--driver "$driver"} "$@" 2>&1 \
        | grep -v -e 'fd limit' -e '^dbus-daemon\[' -e '^SpiRegistry daemon is running' >&2
    status=${PIPESTATUS[0]}
    set -e
    [[ -f "$work/transcript" ]] && cat "$work/transcript"
    exit $status
fi

work=$QUIZ_ORCA_INSIDE
log=$work/speech.log
# The speech server, Orca and the program; disowned, so that the shell does
# not report that Orca was killed.
pids=()
started() { pids+=("$1"); disown "$1"; }
cleanup() {
    # Orca takes a polite request to end only when an event next wakes it,
    # which here may never come; it has nothing to save, so it is ended
    # outright. The program and the speech server end politely.
    kill "${pids[2]:-}" "${pids[0]:-}" 2>/dev/null || true
    kill -9 "${pids[1]:-}" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "${pids[@]}" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "${pids[@]}" 2>/dev/null || true
}
trap cleanup EXIT
fail() { echo "$1" >&2; tail -n 20 "$2" >&2 2>/dev/null || true; exit 1; }
said() { grep -c '^SPEECH OUTPUT' "$log" 2>/dev/null || true; }
# The utterances of Orca's speech log, one a line, without the voice and the
# key echo's details that Orca adds.
utterances() { sed -n "s/^SPEECH OUTPUT: '\(.*\)'\( voice=[^ ]*\)\{0,1\}\( {.*}\)\{0,1\}$/\1/p" "$1" | sed 's/ *$//'; }
# Waits up to $2 tenths of a second for more than $1 utterances, while Orca runs.
await() {
    for _ in $(seq "$2"); do
        [[ $(said) -gt $1 ]] && return 0
        kill -0 "${pids[1]}" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The speech server is started here rather than by Orca on demand, so that
# it is this script's to end; it ends its synthesizer with it.
speech-dispatcher --run-single --timeout 0 --log-level 1 --config-dir "$work/home/.config/speech-dispatcher" \
    --log-dir "$work" >"$work/speechd.out" 2>&1 &
started $!
socket=$work/runtime/speech-dispatcher/speechd.sock
for _ in $(seq 100); do [[ -S "$socket" ]] && break; sleep 0.1; done
[[ -S "$socket" ]] || fail "speech-dispatcher did not start:" "$work/speechd.out"

# Orca's launcher refuses to start beside another Orca of the same user, and
# its --replace would end every one of them, a person's own screen reader
# among them. This Orca has a desktop and buses of its own, so the others
# are nothing to it: the launcher runs without that look. What Orca says goes
# to its speech log, which is written out here an utterance at a time.
/usr/bin/python3 -c '
import importlib.machinery, importlib.util, logging, sys
sys.argv = sys.argv[1:]
logging.getLogger("speech").addHandler(logging.FileHandler(sys.argv.pop(1), encoding="utf-8"))
loader = importlib.machinery.SourceFileLoader("orca_launcher", sys.argv[0])
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
sys.exit(launcher.main())
' "$(command -v orca)" "$log" -u "$work/prefs" >"$work/orca.out" 2>&1 &
started $!
await 0 600 || fail "Orca did not start:" "$work/orca.out"   # "Screen reader on."
program=$1
shift
"$program" >"$work/program.out" 2>&1 &
started $!
await 1 200 || fail "Orca did not hear the program's window:" "$work/program.out"

if [[ -n "$driver" ]]; then
    set +e
    "$driver" "$log" "$program" "$@"
    exit $?
fi
# Each key once Orca has gone quiet: something new said, then half a second
# of silence, or five seconds of nothing at all.
quiet() {
    local before=$1 count last
    await "$before" 50 || return 0
    last=$(said)
    while sleep 0.5; count=$(said); [[ $count -ne $last ]]; do last=$count; done
}
quiet 1
for key in "$@"; do
    before=$(said)
    xdotool key "$key"
    quiet "$before"
done
utterances "$log" >"$work/transcript"
