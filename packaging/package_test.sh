#!/usr/bin/env bash
# Builds the Debian package and checks it without touching the system: its
# contents, its menu entries, an install into and a removal from a scratch
# dpkg root, and that each installed program starts.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
programs=()
while IFS=$'\t' read -r name _; do programs+=("$name"); done <"$build/programs.tsv"
[[ ${#programs[@]} -gt 0 ]] || { echo "FAIL: $build/programs.tsv lists no programs"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/*.deb)
failed=0
fail() { echo "FAIL: $*"; failed=1; }

contents=$(dpkg-deb -c "$deb")
for program in "${programs[@]}"; do
    for path in "usr/bin/$program" "usr/share/applications/$program.desktop" \
                "usr/share/icons/hicolor/scalable/apps/$program.svg"; do
        grep -q "\./$path\$" <<<"$contents" || fail "the package lacks /$path"
    done
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6svg6 fonts-liberation; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# A dpkg database of its own, so that install and removal are real but local.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg=(dpkg --root="$root" --log=/dev/null --force-not-root --force-depends --force-script-chrootless)
"${dpkg[@]}" --install "$deb" >/dev/null || fail "dpkg could not install the package"

for program in "${programs[@]}"; do
    desktop-file-validate "$root/usr/share/applications/$program.desktop" || fail "$program.desktop is not valid"
    # A program that still runs after two seconds has started its window.
    status=0
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch timeout 2 "$root/usr/bin/$program" >/dev/null 2>&1 || status=$?
    [[ $status -eq 124 ]] || fail "the installed $program did not start (status $status)"
done

"${dpkg[@]}" --remove crossword-quizzes >/dev/null || fail "dpkg could not remove the package"
left=$( (find "$root/usr" -type f 2>/dev/null || true) | head -n 3)
[[ -z "$left" ]] || fail "files left after removal: $left"

[[ $failed -eq 0 ]] && echo "package: contents, menu entries, install, start and removal are all right"
exit $failed
