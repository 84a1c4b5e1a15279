#!/usr/bin/env bash
# Builds the Debian package and checks it without touching the system: its
# contents, lintian's verdict, its menu entries and software-centre entries,
# an install into and a removal from a scratch dpkg root, that each
# installed program starts and the file programs print, and that two builds from the same sources in
# different directories give the same bytes.
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
programs=()
while IFS=$'\t' read -r name _; do programs+=("$name"); done <"$build/programs.tsv"
[[ ${#programs[@]} -gt 0 ]] || { echo "FAIL: $build/programs.tsv lists no programs"; exit 1; }
# The quiz player holds no quiz of its own and so is not in that list; it is
# packaged like the others (it waits in its file dialog when started bare).
programs+=(quiz_player)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/*.deb)
failed=0
fail() { echo "FAIL: $*"; failed=1; }

contents=$(dpkg-deb -c "$deb")
doc=usr/share/doc/crossword-quizzes
examples=()
while read -r example; do examples+=("usr/share/crossword-quizzes/examples/$example"); done <"$build/examples.txt"
[[ ${#examples[@]} -gt 0 ]] || fail "$build/examples.txt lists no example quizzes"
for path in "$doc/copyright" "$doc/changelog.gz" "$doc/teacher_guide.md" usr/share/mime/packages/crossword-quizzes.xml \
            "${examples[@]}"; do
    grep -q "\./$path\$" <<<"$contents" || fail "the package lacks /$path"
done
for program in "${programs[@]}"; do
    for path in "usr/bin/$program" "usr/share/applications/$program.desktop" \
                "usr/share/icons/hicolor/scalable/apps/$program.svg" \
                "usr/share/man/man6/$program.6.gz" "usr/share/man/ru/man6/$program.6.gz" \
                "usr/share/metainfo/.*\.$program\.metainfo\.xml"; do
        grep -q "\./$path\$" <<<"$contents" || fail "the package lacks /$path"
    done
done
# The print preview, a module the programs load at the first print, in the
# package's own multiarch library folder.
grep -q '\./usr/lib/[^/]*/crossword-quizzes/quiz_print_preview\.so$' <<<"$contents" ||
    fail "the package lacks the print preview module (/usr/lib/*/crossword-quizzes/quiz_print_preview.so)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 fonts-liberation qt6-translations-l10n; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The pictures are recorded at build time: no program needs Qt Svg.
! grep -q libqt6svg <<<"$depends" || fail "Depends names Qt Svg, which no program uses: $depends"

# Every tag lintian finds is either fixed or overridden with its reason.
lintian --fail-on error,warning,info --info "$deb" 2>/dev/null || fail "lintian has objections (above)"

# A dpkg database of its own, so that install and removal are real but local.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg=(dpkg --root="$root" --log=/dev/null --force-not-root --force-depends --force-script-chrootless)
"${dpkg[@]}" --install "$deb" >/dev/null || fail "dpkg could not install the package"

version=$(dpkg-deb -f "$deb" Version)
zcat "$root/$doc/changelog.gz" >"$scratch/changelog"
newest=$(dpkg-parsechangelog -l "$scratch/changelog" -SVersion)
[[ $newest == "$version" ]] || fail "the changelog's newest entry is $newest, the package is $version"

for program in "${programs[@]}"; do
    desktop-file-validate "$root/usr/share/applications/$program.desktop" || fail "$program.desktop is not valid"
    # A program that still runs after two seconds has started its window.
    status=0
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch timeout 2 "$root/usr/bin/$program" >/dev/null 2>&1 || status=$?
    [[ $status -eq 124 ]] || fail "the installed $program did not start (status $status)"

    metainfo=$(ls "$root"/usr/share/metainfo/*."$program".metainfo.xml 2>/dev/null || true)
    appstreamcli validate --no-net --strict "$metainfo" >"$scratch/validate" 2>&1 ||
        { cat "$scratch/validate"; fail "appstreamcli finds fault with the entry of $program"; }
    # Software centres show the README's screenshot at the size stated here.
    shot=$(grep -o '<image [^>]*>[^<]*' "$metainfo" 2>/dev/null || true)
    name=${shot##*/}
    size=$(file -b "$source/docs/$name" 2>/dev/null | grep -o '[0-9]* x [0-9]*' || true)
    if [[ -z $size ]]; then
        fail "docs/$name is missing: tools/screenshots.sh makes it from the built $program"
    elif [[ $shot != *"width=\"${size% x *}\" height=\"${size#* x }\""* ]]; then
        fail "the entry of $program names docs/$name with another size than its picture ($size)"
    fi
done

# Printing from the installed programs: Ctrl+P finds the preview module
# where the package put it.
"$source/tests/print_preview_check.sh" "$root/usr/bin/quiz_player" "$root/usr/bin/quiz_editor" \
    "$root/usr/share/crossword-quizzes/examples/pets.crossword" || fail "printing from the installed programs (above)"

# The installed tree as software centres meet it: each entry finds its menu
# entry, and composing a catalogue from the tree, as a distribution does,
# yields every program with its icon.
appstreamcli validate-tree --no-net --strict "$root" >"$scratch/validate" 2>&1 ||
    { cat "$scratch/validate"; fail "appstreamcli finds fault with the installed tree"; }
appstreamcli compose --no-net --no-color --origin=crossword-quizzes --result-root="$scratch/catalog" "$root" \
    >"$scratch/compose" 2>&1 || { cat "$scratch/compose"; fail "appstreamcli could not compose a catalogue"; }
catalog=$(zcat "$scratch"/catalog/usr/share/swcatalog/xml/crossword-quizzes.xml.gz 2>/dev/null || true)
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
    id=$(basename "$metainfo" .metainfo.xml)
    grep -q "<id>$id</id>" <<<"$catalog" || fail "the catalogue lacks $id"
    grep -q "<icon type=\"cached\" .*>$id.png</icon>" <<<"$catalog" || fail "the catalogue has no icon for $id"
done

"${dpkg[@]}" --remove crossword-quizzes >/dev/null || fail "dpkg could not remove the package"
left=$( (find "$root/usr" -type f 2>/dev/null || true) | head -n 3)
[[ -z "$left" ]] || fail "files left after removal: $left"

# Two clean builds in directories of different depth, with the release's
# date as SOURCE_DATE_EPOCH: a date or a build path that reaches the package
# makes them differ.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/packaging/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
for place in one two/levels/deeper; do
    cmake -S "$source" -B "$scratch/$place" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$scratch/$place" --parallel "$(nproc)" >/dev/null
    cpack -G DEB --config "$scratch/$place/CPackConfig.cmake" -B "$scratch/$place/out" >/dev/null
done
first=$(ls "$scratch"/one/out/*.deb)
second=$(ls "$scratch"/two/levels/deeper/out/*.deb)
if ! cmp -s "$first" "$second"; then
    fail "two builds of the same sources gave different packages"
    for deb in "$first" "$second"; do dpkg-deb -R "$deb" "$deb.tree"; done
    diff -r "$first.tree" "$second.tree" | head -n 20 || true
fi

[[ $failed -eq 0 ]] && echo "package: contents, lintian, menu and software-centre entries, install, start, printing, removal and a second identical build are all right"
exit $failed
