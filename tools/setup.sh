#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing, through
# sudo when not root), then configures and builds the project in build/.
#   tools/setup.sh [--for-tests]
# Quick and silent when everything is already there.
# QUIZ_BUILD_DIR moves the build; QUIZ_PRESET names another build of
# CMakePresets.json (debug, sanitize); QUIZ_CMAKE_ARGS adds settings of one's
# own, to a build made before too (CI's -DCMAKE_COMPILE_WARNING_AS_ERROR=ON);
# QUIZ_BUILD_LOG names a file that gets what configuring and building print.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libfontconfig-dev fonts-liberation qt6-translations-l10n)
# The command line's translations are compiled with Qt's lrelease.
packages+=(qt6-l10n-tools)
# The screenshot mode and the desktop tests need a virtual X server and a
# real window manager.
packages+=(xvfb jwm x11-utils xdotool wmctrl imagemagick)
# The placement checks under other window managers (fluxbox, KDE's KWin with
# its Breeze frame, GNOME's mutter), and a Wayland session (weston with its X
# server) where Qt could choose Wayland by itself.
packages+=(fluxbox kwin-x11 kwin-style-breeze mutter weston xwayland qt6-wayland)
# The printed documents are read back with poppler's tools (pdfinfo,
# pdffonts, pdftotext, pdftoppm).
packages+=(poppler-utils)
# The quiz-file readers' fuzzers: clang with its libFuzzer runtime.
packages+=(clang libclang-rt-14-dev)
# The checks that run each program under memcheck and strace.
packages+=(valgrind strace)
# The Debian package, its dependency list and its menu entries.
packages+=(dpkg-dev file desktop-file-utils)
# The package's release checks: Debian's lintian, and AppStream's validator
# and catalogue composer for the software-centre entries.
packages+=(lintian appstream appstream-compose)
# The start-up benchmark watches windows being drawn with X DAMAGE.
packages+=(libxcb-damage0-dev)
# The accessibility tests switch Qt's accessibility on, as a screen reader
# does, through Qt's platform interface.
packages+=(qt6-base-private-dev)
# The screen-reader checks meet each program over AT-SPI, as a screen reader
# does: a D-Bus session, the accessibility bus, and a Python AT-SPI client.
packages+=(dbus-daemon at-spi2-core python3-pyatspi)
# The checks meet every kind of session, also one where a bus could be
# autolaunched through X11, as on most desktops that have no bus running.
packages+=(dbus-x11)
# The Orca checks let Debian's screen reader listen, its speech synthesized
# for a silent sound device.
packages+=(orca speech-dispatcher-espeak-ng)

"$root/tools/ensure_packages.sh" "${packages[@]}"

build=${QUIZ_BUILD_DIR:-$root/build}
# shellcheck source=tools/build_log.sh
source "$root/tools/build_log.sh"
# shellcheck disable=SC2086
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    logged quietly cmake -S "$root" -B "$build" --preset "${QUIZ_PRESET:-release}" ${QUIZ_CMAKE_ARGS:-}
elif [[ -n "${QUIZ_CMAKE_ARGS:-}" ]]; then
    logged quietly cmake -S "$root" -B "$build" ${QUIZ_CMAKE_ARGS}
fi
logged cmake --build "$build" --parallel "$(nproc)"
