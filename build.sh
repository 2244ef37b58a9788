#!/usr/bin/env bash
# Sets up, builds and then runs Kestrin or its tests on Debian 12.
#   ./build.sh run              install what is missing, build, start Kestrin
#   ./build.sh test             install what is missing, build, run every test
#   ./build.sh package          install what is missing, build, write the Debian
#                               package kestrin_<version>-1_<arch>.deb here and
#                               check it with lintian
#   ./build.sh install PKG...   install those of the Debian packages that are missing
# Safe to repeat: packages already installed are left alone and the build
# is incremental. While another package manager runs (the automatic upgrades
# of a freshly booted machine), it waits for it instead of failing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${KESTRIN_BUILD_DIR:-$here/build}"
# The package is built apart, optimised and without the tests and
# benchmarks, which "test" builds and runs.
package_build_dir="${KESTRIN_PACKAGE_BUILD_DIR:-$here/build-package}"

# Debian packages, one list per purpose.
# Building: the compiler, CMake, Ninja, the Qt development packages. Qt
# Charts' CMake files need Qt OpenGL's, which its package does not bring;
# the tests read PDF files with Qt Pdf; the Plot Map links Graphviz's
# layout library. The history sets SQLite's defensive settings on the
# connection Qt's driver opened, through SQLite's own API. A save's note
# digests the new files with xxHash. The translations are built with Qt
# Linguist's tools (lupdate, lrelease), whose CMake functions come with Qt's
# tools' development files.
build_packages=(
    cmake ninja-build g++ pkg-config binutils
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
    qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-pdf-dev
    libgraphviz-dev libbenchmark-dev libsqlite3-dev libxxhash-dev
    qt6-l10n-tools qt6-tools-dev
)
# Running: the xcb and offscreen platforms, the SVG icon plugin, the
# libraries of the Compare and Print modules, Graphviz's layout library and
# its layout plugins for the Plot Map, Qt's SQLite driver for the history
# files, the GStreamer plugins without which Qt Multimedia plays
# nothing, and Qt's own translations of its buttons and file dialogs. (Qt
# Sql's CMake files come with qt6-base-dev.)
run_packages=(
    qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins
    libqt6charts6 libqt6printsupport6 libgvc6 libqt6sql6-sqlite
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-dejavu-core qt6-translations-l10n
)
# Testing: the tests also read numbers under a locale whose decimal mark is
# a comma, validate the AppStream metainfo with appstreamcli, render the
# party page in Chromium (headless), and walk the window as a screen reader
# does: an X server, a session bus with the accessibility bus, Python's
# bindings to it and keys typed by xdotool.
test_packages=(
    locales appstream chromium
    xvfb xauth xdotool dbus at-spi2-core python3-pyatspi
)

# Packaging: dpkg-shlibdeps finds the package's dependencies, lintian
# checks the package, and gzip compresses its manual page and changelog.
package_packages=(
    dpkg-dev lintian gzip
)

# How long to wait for another package manager, in seconds.
lock_wait=600

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@"
}

# apt-get waits for dpkg's lock but not for the lock on the package lists
# that another update holds, so the update is tried again while that lasts.
update_package_lists() {
    local errors waited=0
    errors="$(mktemp)"
    until apt_get update -q 2>"$errors"; do
        if ! grep -q "Could not get lock" "$errors" || [ "$waited" -ge "$lock_wait" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        echo "Waiting for another package manager to finish updating the package lists"
        sleep 5
        waited=$((waited + 5))
    done
    cat "$errors" >&2
    rm -f "$errors"
}

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    update_package_lists
    apt_get install -y -q --no-install-recommends "${missing[@]}"
}

ensure_test_locale() {
    grep -qix 'de_DE\.utf-\?8' <<<"$(locale -a)" && return 0
    echo "Generating the de_DE.UTF-8 locale"
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

# Configures and builds in the folder given first, with the CMake options
# that follow.
build() {
    local folder="$1"
    shift
    cmake -S "$here" -B "$folder" -G Ninja "$@"
    cmake --build "$folder"
}

case "${1:-}" in
run)
    install_missing "${build_packages[@]}" "${run_packages[@]}"
    build "$build_dir"
    exec "$build_dir/src/app/kestrin"
    ;;
test)
    install_missing "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}"
    ensure_test_locale
    build "$build_dir"
    ctest --test-dir "$build_dir" --output-on-failure
    ;;
package)
    install_missing "${build_packages[@]}" "${run_packages[@]}" "${package_packages[@]}"
    build "$package_build_dir" -DCMAKE_BUILD_TYPE=Release -DKESTRIN_TESTS=OFF -DKESTRIN_BENCH=OFF
    # CPack stages the package beside it: in the build, not in the clone.
    rm -rf "$package_build_dir/package"
    (cd "$package_build_dir" && cpack -B "$package_build_dir/package")
    for deb in "$package_build_dir"/package/*.deb; do
        mv "$deb" "$here/"
        lintian --fail-on error,warning "$here/$(basename "$deb")"
    done
    ;;
install)
    shift
    [ $# -gt 0 ] || { echo "usage: $0 install PKG..." >&2; exit 2; }
    install_missing "$@"
    ;;
*)
    echo "usage: $0 run|test|package|install PKG..." >&2
    exit 2
    ;;
esac
