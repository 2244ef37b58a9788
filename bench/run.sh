#!/bin/sh
# Builds the benchmarks in build-bench/ (Release) and runs them all; each
# prints its ratios to its floor at the end. Extra arguments go to every
# benchmark executable, e.g. --benchmark_filter=Open. Exits with the first
# non-zero status of a benchmark program: 1 when one failed, 2 when a figure
# is over its budget.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRIN_BENCH=ON >/dev/null
cmake --build "$build" --target bench_saveset bench_gui bench_longtexts bench_history -- -j2

# A fixed, private environment: a fixed locale and a HOME of its own, so
# that nothing the benchmarks do reaches the user's files.
home=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -m 700 "$home/runtime"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 HOME="$home" \
    XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_RUNTIME_DIR="$home/runtime" QT_LOGGING_RULES='qt.qpa.*=false' \
    KESTRIN_MODULE_PATH="$build/src/app"

# A real X server shows costs the offscreen platform hides (the window icon
# is drawn when the window is created, for one), so the windows are measured
# on Xvfb when it is installed, on the offscreen platform otherwise.
if command -v Xvfb >/dev/null 2>&1; then
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
    xvfb=$!
    tries=0
    while [ ! -s "$home/display" ] && [ $tries -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
fi
if [ -s "$home/display" ]; then
    export DISPLAY=":$(cat "$home/display")" QT_QPA_PLATFORM=xcb
else
    echo "Xvfb is not installed: measuring on the offscreen platform"
    export QT_QPA_PLATFORM=offscreen
fi

# Repetitions in random order, so that a busy moment of the machine falls
# on both sides of a ratio; each ratio is taken from the medians.
status=0
for bench in bench_saveset bench_gui bench_longtexts bench_history; do
    echo "== $bench"
    "$build/bench/$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_enable_random_interleaving=true "$@" || { rc=$?; [ $status -ne 0 ] || status=$rc; }
done
exit $status
