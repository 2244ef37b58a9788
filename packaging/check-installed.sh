#!/usr/bin/env bash
# Installs the Kestrin package as a user would, checks the installed program,
# then purges the package and checks that nothing of it is left. Installs
# and removes as root, or with sudo.
#   packaging/check-installed.sh kestrin_1.0.0-1_amd64.deb
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
deb="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-installed: $*" >&2
    exit 1
}

apt_get() {
    local root=()
    [ "$(id -u)" -eq 0 ] || root=(sudo)
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

echo "== Installing $deb"
apt_get install -y -q "$deb"
dpkg-query -L kestrin >"$work/files"

echo "== kestrin --version, without a display"
version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM kestrin --version)"
echo "$version"
[[ "$version" =~ ^Kestrin\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "unexpected version: $version"

echo "== kestrin --help in German, from the installed translation"
help="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 LANGUAGE=de kestrin --help)"
echo "$help"
grep -qF "Führt eine Liste von Rollenspielcharakteren" <<<"$help" || fail "kestrin --help is not in German"

echo "== kestrin --check with a small save set, offscreen"
# Two characters with their details and powers, in a home of its own.
mkdir "$work/home"
mkdir -m 700 "$work/runtime"
set_file="$work/party.txt"
{
    printf 'Kestrin Version 1.0\r\n 2 \r\n'
    printf '"Mira"\r\n"Amber"\r\n"12"\r\n"-3"\r\n"Chaos"\r\n5\r\n""\r\n"Exile"\r\n'
    printf '"Bram"\r\n"7"\r\n"Human"\r\n"4"\r\n"2"\r\n-1\r\n""\r\n""\r\n'
} >"$set_file"
printf '2\r\n0\r\n1\r\n"Exile"\r\n"Left the court"\r\n0\r\n3\r\n0\r\n' >"$set_file.dat"
printf '10\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n' >"$set_file.apf"
HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANGUAGE= kestrin --check "$set_file" >"$work/check" \
    || { cat "$work/check"; fail "kestrin --check failed"; }
cat "$work/check"
grep -qxF "Opened $set_file: 2 characters." "$work/check" || fail "the save set was not opened"
# Each module from the file the package installed.
for module in Compare:libkestrin_compare.so print:libkestrin_print.so music:libkestrin_media.so \
    History:libkestrin_historywindow.so "Plot Map:libkestrin_plotmap.so"; do
    installed="$(grep "/${module#*:}\$" "$work/files")" || fail "the package holds no ${module#*:}"
    grep -qxF "Loaded the ${module%%:*} module from $installed." "$work/check" \
        || fail "the ${module%%:*} module was not loaded from $installed"
done

echo "== Purging the package"
apt_get remove --purge -y -q kestrin
! dpkg-query -W -f='${Status}' kestrin 2>/dev/null | grep -q "ok installed" || fail "kestrin is still installed"
# Every file of the package is gone; a folder may stay only while another
# package still has it.
left=0
while IFS= read -r path; do
    [ "$path" = "/." ] && continue
    [ -e "$path" ] || [ -L "$path" ] || continue
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then
        continue
    fi
    echo "left behind: $path" >&2
    left=1
done <"$work/files"
[ "$left" -eq 0 ] || fail "the package left files behind"
echo "The package installed, ran and was removed cleanly."
