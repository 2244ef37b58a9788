#!/usr/bin/env bash
# Sets up, builds and then runs Kestrin or its tests on Debian 12.
#   ./build.sh run    install what is missing, build, start Kestrin
#   ./build.sh test   install what is missing, build, run every test
# Safe to repeat: packages already installed are left alone and the build
# is incremental.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir="${KESTRIN_BUILD_DIR:-$here/build}"

# Build tools and libraries, then what the program needs at run time: the
# xcb and offscreen platforms, the SVG icon plugin and the GStreamer plugins
# without which Qt Multimedia plays nothing.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev
    libbenchmark-dev
    qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-dejavu-core
)
# The tests also read numbers under a locale whose decimal mark is a comma.
test_packages=(locales)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

ensure_test_locale() {
    grep -qix 'de_DE\.utf-\?8' <<<"$(locale -a)" && return 0
    echo "Generating the de_DE.UTF-8 locale"
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

build() {
    cmake -S "$here" -B "$build_dir" -G Ninja "$@"
    cmake --build "$build_dir"
}

case "${1:-}" in
run)
    install_missing "${packages[@]}"
    build
    exec "$build_dir/src/app/kestrin"
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    ensure_test_locale
    build
    ctest --test-dir "$build_dir" --output-on-failure
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
