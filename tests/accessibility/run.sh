#!/usr/bin/env bash
# Starts a private session bus and X server for the accessibility walk of
# the program, in a new temporary folder:
#   run.sh PROGRAM
# Exits 77 (skipped) when the machine lacks what the walk needs.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The walk needs Debian's python3, which has the pyatspi bindings; another
# python3 earlier on the PATH would not.
python=/usr/bin/python3
for tool in Xvfb xvfb-run xauth xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (./build.sh install xvfb xauth xdotool dbus at-spi2-core python3-pyatspi)"
        exit 77
    fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: $python has no pyatspi (./build.sh install python3-pyatspi)"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$python" "$here/walk.py" "$1" "$work"
