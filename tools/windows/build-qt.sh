#!/usr/bin/env bash
# Builds the Qt that the Windows programs link statically: Debian's own qtbase
# source, the same version as the Linux Qt, cross-compiled with
# Debian's mingw-w64 compiler and installed into a cache outside the checkout.
#   tools/windows/build-qt.sh                 build it unless it is cached
#   tools/windows/build-qt.sh --print-prefix  print where it is (or will be)
# The cache folder is named after the Qt version and a hash of everything
# that decides the build (configure options, toolchain file, compiler), so a
# changed option builds anew beside the old one and an unchanged one is reused.
# QUIZ_WINDOWS_CACHE moves the cache (default /var/cache/crossword-quizzes);
# CCACHE_DIR the compiler cache (default: a folder in the cache). The build
# log goes to a file; on failure its tail is shown.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain=$root/cmake/toolchains/mingw-w64.cmake

qt_version=6.4.2
# Debian's source packages, pinned to the version of the Linux Qt.
base_source=qt6-base=6.4.2+dfsg-10

# Only what the quizzes use: Core, Gui and Widgets, with Qt's own copies
# of the image and font libraries. The features below are ones a quiz never
# needs; tablet events also need a header that Debian's source leaves out.
base_options=(
    -static -release
    -xplatform win32-g++
    -qt-host-path /usr
    -no-opengl -no-dbus -no-icu -no-zstd
    -no-feature-sql -no-feature-network
    -no-feature-tabletevent -no-feature-vulkan
    -no-feature-concurrent -no-feature-testlib -no-feature-xml
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -nomake examples -nomake tests
)

cache=${QUIZ_WINDOWS_CACHE:-/var/cache/crossword-quizzes}
# The prefix is keyed by the compiler too, so it is worked out once the
# compiler is installed: a key made without it would name a prefix that the
# next run, with the compiler there, no longer finds.
set_prefix() {
    local compiler_version key
    compiler_version=$(x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -n 1 || echo none)
    key=$( { printf '%s\n' "$base_source" "${base_options[@]}" "$compiler_version"; cat "$toolchain"; } \
           | sha256sum | cut -c1-12)
    prefix=$cache/qt-$qt_version-mingw-$key
}

if [[ "${1:-}" == --print-prefix ]]; then
    set_prefix
    echo "$prefix"
    exit 0
fi

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

# What the cross build needs: the compiler, the build tools, and the Linux
# Qt of the same version, whose moc, rcc and uic the Windows build runs.
packages=(g++-mingw-w64-x86-64-posix cmake ninja-build ccache perl dpkg-dev xz-utils
          qt6-base-dev qt6-base-dev-tools)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
updated=no
apt_update() { [[ $updated == yes ]] || "${sudo[@]}" apt-get update -qq; updated=yes; }
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    apt_update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
set_prefix
if [[ -f "$prefix/.complete" ]]; then
    echo "Windows Qt $qt_version is cached in $prefix: nothing to build."
    exit 0
fi
# apt-get source reads the deb-src entries; add Debian's when there are none.
if ! apt-get source --print-uris "$base_source" >/dev/null 2>&1; then
    echo "Adding Debian's source archive to apt"
    "${sudo[@]}" tee /etc/apt/sources.list.d/crossword-quizzes-sources.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    updated=no
    apt_update
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/work.XXXXXX")
log=$work/build.log
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$1; the last lines of $log:" >&2
    tail -n 40 "$log" >&2
    cp "$log" "$cache/last-failure.log"
    echo "(whole log: $cache/last-failure.log)" >&2
    exit 1
}
started=$SECONDS
elapsed() { printf '%dm%02ds' $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)); }

# The compiler cache spares a build that is repeated: one that was stopped
# half-way, or whose cache folder was removed. Paths inside the scratch folder
# count relative to it, since its name differs on every run; Qt compiles with
# precompiled headers, whose results ccache reuses only when told to overlook
# their time stamps.
export CCACHE_DIR=${CCACHE_DIR:-$cache/ccache}
export CCACHE_BASEDIR=$work
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
jobs=$(nproc)

# Runs a build step with its output in the log, printing how far it is.
run_logged() {
    local what=$1
    shift
    "$@" >>"$log" 2>&1 &
    local pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        sleep 30
        kill -0 "$pid" 2>/dev/null || break
        local step
        step=$(grep -a -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)
        [[ -n "$step" ]] && echo "   $what $step, $(elapsed)"
    done
    wait "$pid" || fail "$what failed"
}

fetch_source() {
    local variable=$1 source=$2
    echo "== fetching Debian's source $source"
    mkdir -p "$work/$source"
    (cd "$work/$source" && apt-get source -qq "$source") >>"$log" 2>&1 \
        || fail "apt-get source $source failed (is Debian's source archive reachable?)"
    printf -v "$variable" '%s' "$(find "$work/$source" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
}

# Each module leaves a mark in the prefix when it is installed, so a run
# that stopped after qtbase does not build qtbase again.
build_module() {
    local name=$1 tree=$2
    shift 2
    if [[ -f "$prefix/.built-$name" ]]; then
        echo "== $name: already in $prefix"
        return
    fi
    mkdir -p "$work/build-$name"
    echo "== $name: configuring ($(elapsed))"
    (cd "$work/build-$name" && "$@" "$tree") >>"$log" 2>&1 || fail "configuring $name failed"
    echo "== $name: building on $jobs cores ($(elapsed))"
    run_logged "$name" ninja -C "$work/build-$name" -j "$jobs"
    echo "== $name: installing ($(elapsed))"
    run_logged "$name" ninja -C "$work/build-$name" install
    touch "$prefix/.built-$name"
}

# Qt records its prefix in what it installs, so it is built where it stays.
if [[ ! -f "$prefix/.built-qtbase" ]]; then
    rm -rf "$prefix"
    mkdir -p "$prefix"
    # Qt remembers the toolchain file it was built with and loads it again
    # for every project that uses this Qt, so it keeps its own copy.
    cp "$toolchain" "$prefix/mingw-w64.cmake"
fi

configure_base() {
    local tree=$1
    "$tree/configure" -prefix "$prefix" "${base_options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
}
echo "Building Qt $qt_version for Windows into $prefix (log: $log)"
fetch_source base_tree "$base_source"
build_module qtbase "$base_tree" configure_base

touch "$prefix/.complete"
echo "Windows Qt $qt_version built in $(elapsed): $prefix ($(du -sh "$prefix" | cut -f1))"
